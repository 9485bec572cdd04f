/*
 * Links flow entries to saved results and builds the cell texts and backgrounds of their rows.
 * MatchEntries sets the pointer that FlowRow depends on, so it has to run before rows are made
 * from stored entries. FlowRow and ResultRow share FillValues, which keeps the values of a result
 * identical in both tables.
 */
#include "dialogs/result/SaftyDanmenTable.h"

#include "outside/arncalc/CalcResArray.h"
#include "outside/arncalc/SaftyDanmen.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/UnitFilter.h"

namespace {

CString SaftyDanmenValue(double v, int item)
{
    // The value is rounded for its item before it is formatted for that same item.
    return arn::CUnitFilter::ValidValStr(arn::CUnitFilter::RoundUnit(v, item), item);
}

} // namespace

void CSaftyDanmenTable::MatchEntries(arn::CSaftyDanmen& danmen, const arn::CCalcResArray& results)
{
    for (int i = 0; i < danmen.GetSize(); ++i) {
        arn::CSaftyDanmenFlow& e = *danmen.GetAt(i);
        // Cleared before the search, so an entry whose result is gone does not keep a stale
        // pointer.
        e.m_pCase = nullptr;
        for (int r = 0; r < results.GetSize(); ++r) {
            const arn::CCase& c = *results.GetAt(r);
            if (c.GetCaseName() == e.m_strCaseName && c.m_nCalcType == e.m_nCalcType && c.GetCFID() == e.m_nCFID) {
                e.m_pCase = &c;
                break;
            }
        }
    }
}

CString CSaftyDanmenTable::CFaiText(int cf)
{
    CString text;
    if (cf >= 1)
        text.Format(u"%d", cf);
    return text;
}

void CSaftyDanmenTable::FillValues(CSaftyDanmenRow& row, const arn::CCase& c, COLORREF available)
{
    // Dashes go in first; the branches below replace only the cells that have a value to show.
    for (size_t col = 5; col <= 8; ++col)
        row.text[col] = CString(u"---   ");
    const int quake = c.GetQuake();
    // Quake 0 fills the normal state only, 2 the seismic state only, and another value such as 1
    // fills both.
    if (quake != 2) {
        row.text[5] = SaftyDanmenValue(c.m_Fs[0], 13);
        // The required force appears only with a valid planned factor; without one the cell keeps
        // its dashes although Fs is shown.
        if (arn::isvalids(c.m_PFs[0]))
            row.text[7] = SaftyDanmenValue(c.m_Pr[0], 25);
    }
    if (quake != 0) {
        row.text[6] = SaftyDanmenValue(c.m_Fs[1], 13);
        if (arn::isvalids(c.m_PFs[1]))
            row.text[8] = SaftyDanmenValue(c.m_Pr[1], 25);
    }
    row.normalBack = quake != 2 ? available : kGrey;
    row.seismicBack = quake != 0 ? available : kGrey;
}

CSaftyDanmenRow CSaftyDanmenTable::FlowRow(const arn::CSaftyDanmenFlow& entry)
{
    CSaftyDanmenRow row;
    row.normalBack = row.seismicBack = kLocked;
    // The row goes back with empty texts, not dashes, on the locked background.
    if (!entry.m_pCase)
        return row;
    row.text[2] = CFaiText(entry.m_nCFID);
    row.text[3] = entry.m_strCaseName;
    row.text[4] = entry.m_strComment;
    FillValues(row, *entry.m_pCase, kLocked);
    return row;
}

CSaftyDanmenRow CSaftyDanmenTable::ResultRow(const arn::CCase& result)
{
    CSaftyDanmenRow row;
    row.text[2] = CFaiText(result.GetCFID());
    row.text[3] = result.GetCaseName();
    FillValues(row, result, kListBack);
    return row;
}
