#pragma once
// The program-wide result stores beside the result dialogs: the results a
// calculation leaves pending, the saved results the site file keeps, and
// the safety cross-sections.
#include "framework/String.h"

#include <array>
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
int GetCalcResultSize();
// The saved result at the index; null outside the store.
arn::CCase* GetCalcResult(int index);
// The print items of the standard stability report ("総括表" to
// "ケース名も印刷"); the result list writes them.
std::array<int, 12>& CalcPrintItems();
// 0 for an index outside 0 to 11.
int GetPrintItem(unsigned int item);
// The saved result chosen in the result list; -1 when none.
int& SelCalcResultIndex();
// The saved result at SelCalcResultIndex; null when it is outside the store.
arn::CCase* GetSelectedCalcResult();
// A loaded site's stores replace the saved results and the safety
// cross-sections.
void AdoptCalcResults(std::unique_ptr<arn::CCalcResArray> saved, std::unique_ptr<arn::CSaftyDanmen> danmen);
