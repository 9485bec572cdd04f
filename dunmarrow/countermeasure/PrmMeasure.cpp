#include "countermeasure/PrmMeasure.h"

#include "framework/Exception.h"

bool CPrmMeasure::CalcMeasure(int, CPrmAnalyzeArray*, CCoreCommon*, CData*, CEstyManager*) { return false; }

bool CPrmMeasure::GetMeasureRect(CPrmAnapack*, double&, double&, double&, double&) const { return false; }

void CPrmMeasure::Draw(CViewInfo*, CPrmAnalyzeArray*, bool, bool) const { }

void CPrmMeasure::Store(CArchive&, int) const { throw CArchiveException(CArchiveException::badSchema); }

void CPrmMeasure::Load(CArchive&, int) { throw CArchiveException(CArchiveException::badSchema); }
