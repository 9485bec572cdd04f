#pragma once
// The program-wide result stores beside the result dialogs: the results a
// calculation leaves pending, the saved results the site file keeps, and
// the safety cross-sections.
#include "framework/String.h"

#include <memory>

class CArchive;

namespace arn {
class CCalcResArray;
class CSaftyDanmen;
class CCase;
class CConditionList;
} // namespace arn

void ClearCalcResults();
void SerializeCalcResults(CArchive& ar);
// The caller has set the unit filter to the target system already.
void ConvertCalcResultSiUnit();
void AddCalcResult(const arn::CCase& c, const arn::CConditionList& cl);
void CommitCalcResults(const arn::CConditionList& cl, int clear);
void AdjustCalcResultSize(const arn::CConditionList& cl);
void RemoveCalcResultShape(int kind, int index);
void RenameCalcResultCase(const CString& oldName, const CString& newName);
void DeleteCalcResultCase(const CString& name);
// The saved store; never null.
arn::CCalcResArray* GetCalcResArray();
arn::CCalcResArray* GetPendingCalcResArray();
arn::CSaftyDanmen* GetSaftyDanmen();
// A loaded site's stores replace the saved results and the safety
// cross-sections.
void AdoptCalcResults(std::unique_ptr<arn::CCalcResArray> saved, std::unique_ptr<arn::CSaftyDanmen> danmen);
