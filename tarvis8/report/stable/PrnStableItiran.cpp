// The result comparison lists: every saved calculation result side by side
// with the C-φ numbers they use, and the results of the residential-land
// calculation of the case.
#include "app/ARNwinApp.h"
#include "dialogs/result/CalcResults.h"
#include "outside/arninput/CFSet.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/TakuchiData.h"
#include "outside/printlayout/InsAll3.h"
#include "report/PrnStable.h"
#include "report/stable/SlotFormat.h"

#include <algorithm>
#include <vector>

namespace {

const CString kItiranForm(u"CaseItiran.gfm");
const CString kTakuchiKekkaForm(u"TakuchiKekka.gfm");
// An empty value cell: six spaces and a hyphen.
const CString kItiranEmpty(u"      -");

CString ItiranBlock(int n) { return arn::GetIntStr(n); }

// A whole number in width 4; -1 blank.
CString ItiranNumber(int n)
{
    CString s;
    CPrnARN::FormatValueBlank(n, 4, 0, -1, s, false);
    return s;
}

} // namespace

// The guard object below must outlive the whole call, because PrintCaseItiran opens new pages for
// both of its tables.
void CPrnStable::PrintResultList()
{
    m_strTitle = CString(u"計算結果一覧表");
    PrintCaseMemo(false);
    // Both tables compare the saved results: each page they go on to says so.
    const TableTitle title(*this, m_strTitle);
    PrintCaseItiran();
}

// Works in two passes. The first finds which states the cases cover and so fixes the form; the
// second writes the rows and marks the C-φ numbers met, which become the second table.
void CPrnStable::PrintCaseItiran()
{
    const int n = GetCalcResultSize();
    if (n < 1)
        return;
    const arn::CConditionList* cl = GetConditionList();
    // The state is 0 for normal, 2 for seismic and 1 for both. The limits start crossed over, so
    // the first case read sets both of them.
    int minQ = 2, maxQ = 0;
    for (int i = 0; i < n; ++i)
        if (const arn::CCase* c = GetCalcResult(i)) {
            minQ = std::min(minQ, c->GetQuake());
            maxQ = std::max(maxQ, c->GetQuake());
        }
    // Two-state columns are needed when the cases differ or when they all have both states. States
    // 0 and 2 together give m = 1 and blocks 3, 4 and 5; seismic cases alone give m = 0 and blocks
    // 0, 1 and 2.
    const int m = (minQ != maxQ || minQ == 1) ? 1 : 0;
    const CString head = ItiranBlock(3 * m), row = ItiranBlock(3 * m + 1), foot = ItiranBlock(3 * m + 2);
    // A row that would run past the page's foot goes on a page of its own
    // under the head: the layout's own break would leave the page without
    // its title and head.
    CInsAll3* layout = Layout();
    // The foot's height is included so that the table can still be closed below the last row that
    // fits.
    const int rowSpace
        = layout ? layout->GetBlockHeight(kItiranForm, row) + layout->GetBlockHeight(kItiranForm, foot) : 0;
    int count = 0;
    // A table of one state has no column heads to tell which one it is, so a caption says it and
    // takes up one line of the count.
    if (m == 0) {
        SetValue(0, CString(minQ == 2 ? u"(地震時)" : u"(常時)"));
        PlaceBlock(kItiranForm, CString(u"10"));
        count = 1;
    }
    SetValue(9, m_strUnit);
    PlaceBlock(kItiranForm, head);
    // Indexed by C-φ number. A case may hold a number beyond the library's present size, so the
    // loop below lengthens the list when it has to.
    std::vector<int> used(size_t(cl ? cl->GetCFSize() : 0) + 1, 0);
    using namespace slotfmt;
    // The safety factor, and with a valid planned one that factor and the
    // required deterrent force, of one state into three slots.
    auto state = [this](const arn::CCase& c, int q, int slot) {
        SetValue(slot, FVB(c.m_Fs[size_t(q)], 8, 13));
        // Without a valid planned factor the two slots keep the hyphen they were given at the
        // start of the row.
        if (arn::isvalids(c.m_PFs[size_t(q)])) {
            SetValue(slot + 1, FVB(c.m_PFs[size_t(q)], 8, 14));
            SetValue(slot + 2, FVB(c.m_Pr[size_t(q)], 8, 25));
        }
    };
    for (int i = 0; i < n; ++i) {
        const arn::CCase* c = GetCalcResult(i);
        if (!c)
            continue;
        // All nine slots are set again for every case, otherwise a state this case lacks would
        // show the figures of the row before.
        for (int slot = 0; slot <= 2; ++slot)
            SetValue(slot, CString());
        for (int slot = 3; slot <= 8; ++slot)
            SetValue(slot, kItiranEmpty);
        SetValue(0, c->GetCaseName());
        SetValue(1, ItiranNumber(c->GetCFID()));
        SetValue(2, GetCalcMethodName(c->m_nCalcType, c->m_nTansuiMethod, c->m_nJanbuType, c->m_nSlipType));
        // If the lowest state is 2, every case is seismic and the single column group takes the
        // seismic values. Otherwise slots 3 to 5 are normal and 6 to 8 seismic: in a mixed list a
        // seismic case leaves hyphens in the first group.
        if (minQ == 2)
            state(*c, 1, 3);
        else if (c->GetQuake() != 2)
            state(*c, 0, 3);
        if (m == 1 && c->GetQuake() != 0)
            state(*c, 1, 6);
        // The count limit holds for the two-state form alone and lets 26 rows on a page, counts 0
        // to 25. The single-state form relies on the measured height.
        if ((m == 1 && count > 25) || IsPageFull(rowSpace)) {
            PlaceBlock(kItiranForm, foot);
            NewPage(false, 0);
            PlaceBlock(kItiranForm, head);
            count = 0;
        }
        PlaceBlock(kItiranForm, row);
        ++count;
        const int id = c->GetCFID();
        if (id >= 0) {
            if (size_t(id) >= used.size())
                used.resize(size_t(id) + 1, 0);
            used[size_t(id)] = 1;
        }
    }
    PlaceBlock(kItiranForm, foot);

    // The C-φ numbers the listed cases use, from the library's first one.
    if (std::find(used.begin(), used.end(), 1) == used.end())
        return;
    // Two-state rows are weighted by one and a half when judging the room left: 20 rows count as
    // 30 and the next table stays on this page, 21 count as 31 and it moves to a new one.
    if (m == 1)
        count = int(count * 1.5);
    if (count > 30) {
        NewPage(false, 0);
        count = 0;
    } else {
        PrintGyokan(2);
        count += 4;
    }
    SetValue(9, m_strUnit);
    PlaceBlock(kItiranForm, CString(u"6"));
    // The index is the C-φ number itself, so the table runs in ascending order and names a number
    // once however many cases share it.
    for (size_t j = 0; j < used.size(); ++j) {
        if (!used[j])
            continue;
        SetValue(10, ItiranNumber(int(j)));
        // A case can outlive the C-φ set it refers to; such a number is still listed, with a note
        // that it was deleted.
        const arn::SCF* set = cl ? cl->GetCF(int(j)) : nullptr;
        if (!set) {
            SetValue(11, CString(u"リストから削除されています"));
            for (int slot = 12; slot <= 15; ++slot)
                SetValue(slot, CString(u"  -"));
        } else {
            SetValue(
                11, GetCalcMethodName(set->m_nCalcType, set->m_nTansuiMethod, set->m_nJanbuType, set->m_nSlipType));
            SetValue(12, FRB(arn::CUnitFilter::RoundUnit(set->m_c, 3), 8, 3));
            SetValue(13, FRB(arn::CUnitFilter::RoundUnit(set->m_phi, 10), 8, 10));
            // The tangent is taken from the stored φ, not from the rounded one shown beside it.
            SetValue(14, FRB(TanDeg(set->m_phi), 8, 11));
            SetValue(15, CString(set->m_nQuake == 2 ? u"地震時" : u"常時"));
        }
        // The count carries on from the first table. At its highest, 30 + 4 = 34, two rows still
        // fit before the break.
        if (count > 35) {
            PlaceBlock(kItiranForm, CString(u"8"));
            NewPage(false, 0);
            PlaceBlock(kItiranForm, CString(u"6"));
            count = 0;
        }
        PlaceBlock(kItiranForm, CString(u"7"));
        ++count;
    }
    PlaceBlock(kItiranForm, CString(u"8"));
}

// Prints nothing unless there are both a case and at least one result.
void CPrnStable::PrintTakuchiKekka()
{
    if (!m_pTakuchiData || m_pTakuchiData->GetResSize() < 1 || !m_pCase)
        return;
    m_strTitle = CString(u"計算結果一覧表");
    PrintCaseMemo(false);
    const int quake = m_pCase->GetQuake();
    // The state picks the blocks: normal uses 1, 3, 6, 5, seismic 0, 3, 4, 5 and both states 0, 7,
    // 8, 9, as caption, head, row and foot. A change to one set has to keep its four blocks
    // matched.
    const char16_t* caption = quake == 0 ? u"1" : u"0";
    const char16_t* head = quake == 1 ? u"7" : u"3";
    const char16_t* row = quake == 0 ? u"6" : (quake == 2 ? u"4" : u"8");
    const char16_t* foot = quake == 1 ? u"9" : u"5";
    int count = 2;
    using namespace slotfmt;
    SetValue(1, FVB(m_pCase->m_Kh, 6, 21));
    SetValue(2, CString());
    PlaceBlock(kTakuchiKekkaForm, CString(caption));
    ++count;
    SetValue(37, m_strUnit);
    PlaceBlock(kTakuchiKekkaForm, CString(head));
    for (int i = 0; i < m_pTakuchiData->GetResSize(); ++i) {
        const arn::CTakuchiResult* r = m_pTakuchiData->GetActiveRes(i);
        // The first page reaches its first row with the count at 3 and takes 35 rows; later pages
        // start at 1 and take 37.
        if (count > 37) {
            PlaceBlock(kTakuchiKekkaForm, CString(foot));
            NewPage(false, 0);
            count = 0;
            PlaceBlock(kTakuchiKekkaForm, CString(caption));
            ++count;
            PlaceBlock(kTakuchiKekkaForm, CString(head));
        }
        CString number;
        FormatValue(i + 1, 4, 0, number, false);
        SetValue(14, number);
        SetValue(15, FV(r->XO, 8, 33));
        SetValue(16, FV(r->YO, 8, 34));
        // Both sets of moments and factors are filled whatever the state; the row block chosen
        // above is what differs.
        SetValue(17, FV(r->MR[1], 13, 52));
        SetValue(18, FV(r->MD[1], 13, 53));
        SetValue(19, FV(r->Fs[1], 8, 13));
        SetValue(27, FV(r->MR[0], 13, 52));
        SetValue(28, FV(r->MD[0], 13, 53));
        SetValue(29, FV(r->Fs[0], 8, 13));
        PlaceBlock(kTakuchiKekkaForm, CString(row));
        ++count;
    }
    PlaceBlock(kTakuchiKekkaForm, CString(foot));
}
