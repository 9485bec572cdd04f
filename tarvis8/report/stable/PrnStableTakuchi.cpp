// The residential-land moment report: the lever arms of every slice, the
// resisting and the driving moments slice by slice with their totals, and
// the safety factor of the active result, for each state the case computes.
#include "app/ARNwinApp.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/TakuchiData.h"
#include "outside/arnplan/TakuchiTerms.h"
#include "report/PrnStable.h"
#include "report/stable/CalcKindScope.h"
#include "report/stable/SlotFormat.h"

namespace {

const CString kTakuchiForm(u"Takuchi.gfm");
const CString kTakuchiSumForm(u"SlideSumTakuchi.gfm");
const CString kTakuchiSumForm2(u"SlideSumTakuchi2.gfm");
constexpr double kTakuchiPi = 3.1415926536;

CString TakuchiBlockName(int n) { return arn::GetIntStr(n); }

// One table of the report: its form, its head, row and foot blocks and the
// centre line of its state, broken into pages of 36 rows.
struct TakuchiTable
{
    // The table borrows the report and places its blocks there. Slot values are set by the caller
    // before each Row call.
    CPrnStable& report;
    CString form;
    // These are block numbers within the form. The row's number is passed to Row, and the foot of
    // the last page is placed by the caller, since Row places a foot only when it breaks the
    // table.
    int head;
    int foot;
    const char16_t* centre;
    // Counts lines used on the page, not just slices. It starts above 0 for the headings already
    // placed: a start of 4 leaves room for 32 rows on the first page, a start of 2 for 34, and
    // later pages take the full 36.
    int counter;

    void Head() { report.PlaceBlock(form, TakuchiBlockName(head)); }
    void Row(int row)
    {
        // The test comes before the row is placed, so a break happens only when another row
        // follows. A table that exactly fills its page does not open an empty one. The waiting
        // row's slots are already filled, so nothing in this branch may overwrite them.
        if (counter > 35) {
            // The foot of a broken table always comes from the first form.
            report.PlaceBlock(kTakuchiSumForm, TakuchiBlockName(foot));
            report.NewPage(false, 0);
            report.PlaceBlock(kTakuchiForm, CString(centre));
            counter = 0;
            Head();
        }
        report.PlaceBlock(form, TakuchiBlockName(row));
        ++counter;
    }
};

} // namespace

// The coefficient shown is the one held by the case at the time of the call. Rows use none of
// slots 2 to 5, so one call serves the centre line on every continuation page of a table.
void CPrnStable::SetTakuchiCentreSlots(double xo, double yo)
{
    SetValue(4, CString());
    SetValue(5, slotfmt::FV(xo, 9, 33));
    SetValue(2, slotfmt::FV(yo, 9, 34));
    SetValue(3, slotfmt::FVB(m_pCase->m_Kh, 6, 21));
}

// Fills the caller's list with slices computed about the active result's centre and returns that
// result. On a missing result, case or condition list it returns null and leaves the list and both
// factors untouched. With dataKh the coefficient of the residential-land data is used during the
// calculation, otherwise the case's own.
const arn::CTakuchiResult* CPrnStable::CalcTakuchiSlices(
    arn::CSliceList& list, bool dataKh, double& fsNormal, double& fsSeismic)
{
    const arn::CConditionList* cl = GetConditionList();
    const arn::CTakuchiResult* res = m_pTakuchiData ? m_pTakuchiData->GetActiveRes(-1) : nullptr;
    if (!res || !m_pCase || !cl)
        return nullptr;
    arn::CCase& c = *m_pCase;
    list.SetSliceArray(*cl, c);
    // The case computes with the report's method and takes its own method
    // and stored results back after.
    CCalcKindScope kind(c, m_nCalcMethod);
    // The method is restored by the scope object, but this coefficient is put back by hand below.
    // A return added in between would leave the case with the borrowed value.
    const double kh = c.m_Kh;
    if (dataKh)
        c.m_Kh = m_pTakuchiData->m_Kh;
    arn::CCalcDriver driver;
    driver.SetMomentCentre(res->XO, res->YO);
    driver.CreateCalc(c);
    driver.SetDataPtr(m_pCase, cl);
    driver.KeisanFs(fsNormal, fsSeismic, &list);
    c.m_Kh = kh;
    return res;
}

// Runs in four parts: lever arms, resisting moments, driving moments and safety factor. The first
// three read the slices computed here, while the last prints the moments and factors stored in the
// active result. Without that result nothing is printed.
void CPrnStable::PrintTakuchiResult()
{
    // The slices computed about the result's centre with the case's own Kh.
    arn::CSliceList list;
    double fsNormal = -9e32, fsSeismic = -9e32;
    const arn::CTakuchiResult* res = CalcTakuchiSlices(list, false, fsNormal, fsSeismic);
    if (!res)
        return;
    list.CalcKaju(*GetConditionList(), *m_pCase);
    const arn::CTakuchiTerms terms = arn::TakuchiTerms(list);

    const int q = m_pCase->GetQuake();
    const bool loadN = list.IsKajuExist(0) || list.m_arbitST.IsExistN();
    const bool loadQ = list.IsKajuExist(2) || list.m_arbitST.IsExistQ();
    // One flag decides the layout for all states printed. With q = 1 and loads in the seismic
    // state only, the normal table gets the load column as well, so the two tables match.
    const bool load = q == 0 ? loadN : (q == 2 ? loadQ : (loadN || loadQ));
    const CString leverForm = q != 0 ? kTakuchiSumForm2 : kTakuchiSumForm;
    const int n = list.GetSize();
    // The caption slot is set in any case, but its line is placed only when both states are
    // printed. Only then does the counter, taken by reference, rise by one, so it must be passed
    // to the table after this call.
    auto caption = [&](const char16_t* text, bool pageBreak, int& counter) {
        SetValue(9, CString(text));
        if (q != 1)
            return;
        if (pageBreak)
            NewPage(false, 0);
        PlaceBlock(kTakuchiForm, CString(u"5"));
        ++counter;
    };

    PlaceBlock(kTakuchiForm, CString(u"4"));
    ResetMidasiNo();
    PrintGyokan(2);

    // 1. Lever arms.
    m_strTitle = CString(u"各モーメントの腕の長さ");
    PrintMidasi(0);
    SetValue(47, m_strUnit);
    SetTakuchiCentreSlots(res->XO, res->YO);
    PlaceBlock(kTakuchiForm, CString(u"2"));
    TakuchiTable lever {*this, leverForm, 0, 2, u"2", 4};
    lever.Head();
    for (int i = 0; i < n; ++i) {
        // Terms are looked up by slice index without a range check, which relies on one entry for
        // each slice of the list they were made from.
        const arn::CTakuchiSliceTerms& t = terms.slices[size_t(i)];
        SetValue(50, slotfmt::FN(i + 1, 4));
        SetValue(13, slotfmt::FR(t.centroid.x, 8, 33));
        SetValue(14, slotfmt::FR(t.centroid.y, 8, 34));
        SetValue(15, slotfmt::FR(t.base.x, 8, 33));
        SetValue(16, slotfmt::FR(t.base.y, 8, 34));
        // Angles are held in radians and printed in degrees: 0.5236 becomes 30.
        SetValue(17, slotfmt::FR(t.alpha * 180 / kTakuchiPi, 9, 2));
        SetValue(18, slotfmt::FR(t.Rw, 9, 51));
        SetValue(19, slotfmt::FR(t.Rr, 9, 51));
        SetValue(20, slotfmt::FR(t.Re, 9, 51));
        SetValue(21, slotfmt::FR(t.Rt, 9, 51));
        lever.Row(1);
    }
    PlaceBlock(leverForm, CString(u"2"));
    NewPage(false, 0);

    // 2. Resisting moments.
    m_strTitle = CString(u"抵抗モーメント");
    PrintMidasi(0);
    SetTakuchiCentreSlots(res->XO, res->YO);
    const bool arbit = list.m_arbitST.IsExist();
    for (int state = 0; state < 2; ++state) {
        const bool seismic = state == 1;
        // The value q = 0 prints the normal state alone, 2 the seismic state alone and 1 both. The
        // same test guards the two later loops.
        if (seismic ? q == 0 : q == 2)
            continue;
        int counter = 2;
        caption(seismic ? u"＜地震時＞" : u"＜常時＞", seismic, counter);
        PlaceBlock(kTakuchiForm, CString(seismic ? u"3" : u"2"));
        TakuchiTable table {*this, kTakuchiSumForm, 4, 6, seismic ? u"3" : u"2", counter};
        table.Head();
        for (int i = 0; i < n; ++i) {
            const arn::CSlice& s = *list.GetSlicePtr(i);
            const arn::SliceForce& f = s.Force(seismic);
            double S = f.S;
            if (arbit) {
                // The forces acting on the slice are summed and the part for this state is added
                // to the printed S only; the moment in slot 1 is taken as it stands in the terms.
                const arn::CArbitST add = list.m_arbitST.CalcSumPerSlice(i);
                S += add.m_addS[state];
            }
            SetValue(50, slotfmt::FN(i + 1, 4));
            SetValue(14, slotfmt::FRB(s.GetWidth(), 8, 5));
            SetValue(16, slotfmt::FV(s.GetLength(), 8, 22));
            SetValue(19, slotfmt::FR(s.m_d.alpha * 180 / kTakuchiPi, 8, 2));
            SetValue(13, slotfmt::FRB(arn::CUnitFilter::RoundUnit(s.GetPhi(), 10), 8, 10));
            SetValue(15, slotfmt::FRB(arn::CUnitFilter::RoundUnit(s.GetC(), 3), 7, 3));
            SetValue(17, slotfmt::FV(seismic ? f.N - f.Ne : f.N, 9, 24));
            SetValue(18, slotfmt::FV(f.U, 9, 31));
            SetValue(0, slotfmt::FV(S, 11, 28));
            SetValue(1, slotfmt::FR(terms.slices[size_t(i)].MR[state], 11, 52));
            table.Row(5);
        }
        PlaceBlock(kTakuchiSumForm, CString(u"6"));
        // Slot 1 held the last row's moment, so the total goes in only after that row has been
        // placed.
        SetValue(1, slotfmt::FR(terms.MR[state], 11, 52));
        PlaceBlock(kTakuchiSumForm, CString(u"7"));
    }
    NewPage(false, 0);

    // 3. Driving moments.
    m_strTitle = CString(u"滑動モーメント");
    PrintMidasi(0);
    SetTakuchiCentreSlots(res->XO, res->YO);
    // Head, row, foot and total are consecutive blocks: 8 to 11 with the load column, 12 to 15
    // without it. Hence the offsets + 1, + 2 and + 3 below.
    const int head = load ? 8 : 12;
    for (int state = 0; state < 2; ++state) {
        const bool seismic = state == 1;
        if (seismic ? q == 0 : q == 2)
            continue;
        const CString form = seismic ? kTakuchiSumForm2 : kTakuchiSumForm;
        int counter = 2;
        caption(seismic ? u"＜地震時＞" : u"＜常時＞", seismic, counter);
        PlaceBlock(kTakuchiForm, CString(seismic ? u"3" : u"2"));
        TakuchiTable table {*this, form, head, head + 2, seismic ? u"3" : u"2", counter};
        table.Head();
        for (int i = 0; i < n; ++i) {
            const arn::CTakuchiSliceTerms& t = terms.slices[size_t(i)];
            SetValue(50, slotfmt::FN(i + 1, 4));
            SetValue(13, slotfmt::FRB(t.W, 8, 32));
            SetValue(14, slotfmt::FV(t.Nd[state], 9, 24));
            // The horizontal force and its moment belong to the seismic state; the normal table
            // shows dashes so that its columns stay filled.
            SetValue(15, seismic ? slotfmt::FR(t.H, 9, 50) : CString(u"     -"));
            SetValue(16, slotfmt::FR(t.WRw, 11, 53));
            SetValue(17, slotfmt::FR(t.NdRr[state], 11, 53));
            SetValue(18, seismic ? slotfmt::FR(t.HRe, 11, 53) : CString(u"      -"));
            if (load)
                SetValue(0, slotfmt::FR(t.QTRt[state], 11, 53));
            SetValue(1, slotfmt::FR(t.MD[state], 11, 53));
            table.Row(head + 1);
        }
        PlaceBlock(form, TakuchiBlockName(head + 2));
        SetValue(1, slotfmt::FR(terms.MD[state], 11, 53));
        PlaceBlock(form, TakuchiBlockName(head + 3));
    }
    NewPage(false, 0);

    // 4. The safety factor of the stored result.
    m_strTitle = CString(u"安全率計算結果");
    PrintMidasi(0);
    PlaceBlock(kTakuchiForm, CString(u"0"));
    const bool modified = m_nCalcMethod == 11;
    for (int state = 0; state < 2; ++state) {
        const bool seismic = state == 1;
        if (seismic ? q == 0 : q == 2)
            continue;
        SetValue(9, arn::SameString(8, CString(u" ")) + CString(seismic ? u"＜地震時＞" : u"＜常時＞"));
        if (q == 1)
            PlaceBlock(kTakuchiForm, CString(u"5"));
        SetValue(1, slotfmt::FR(res->MD[size_t(state)], 13, 53));
        SetValue(2, slotfmt::FR(res->MR[size_t(state)], 13, 52));
        SetValue(7, slotfmt::FV(res->Fs[size_t(state)], 9, 13));
        // The block depends on state, method and loads. Method 11 in the seismic state with loads
        // takes 14, while another method in the normal state without loads takes 8.
        int block;
        if (seismic)
            block = modified ? (load ? 14 : 9) : (load ? 12 : 7);
        else
            block = modified ? (load ? 15 : 10) : (load ? 13 : 8);
        PlaceBlock(kTakuchiForm, TakuchiBlockName(block));
    }
}
