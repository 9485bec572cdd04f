// The per-section tables of the summary: one row per section of the slip
// line with its width and summed forces, and for the residential-land
// methods its forces and moments, with a total row.
#include "app/ARNwinApp.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arnplan/TakuchiData.h"
#include "report/PrnStable.h"
#include "report/stable/SlotFormat.h"

namespace {

// Prints the section tables by running a single row loop, KaniSectionRows, under two different
// column layouts. PrintKaniSectionTable and PrintKaniReportTK both rebuild m_arrWork2, leave if it
// is empty, let OpenKaniSectionTable settle the starting page, and hand over a lambda that writes
// the slots of a row. The row loop owns the sums and the page breaks inside the table. A line
// counter travels through all of them, so that whatever prints next knows how much of the page is
// taken.
CString KaniSectionBlock(int n) { return arn::GetIntStr(n); }

// The sums of the rows of a per-section table.
struct KaniSectionSums
{
    // One record added to a zeroed instance gives a section's own row, and the printed records
    // added to another give the total, so the fill callbacks take their figures from the same type
    // in both cases.
    double b = 0, l = 0, W = 0, N = 0, U = 0, S = 0, T = 0, NNe = 0, Se = 0, TTe = 0, H = 0;
    double MR[2] = {0, 0}, MD[2] = {0, 0};

    void Add(const arn::RESULTSLICE& r)
    {
        b += r.b;
        l += r.l;
        W += r.W;
        N += r.GetN(false);
        U += r.U;
        S += r.S;
        T += r.GetT(false);
        NNe += r.GetNNe();
        Se += r.Se;
        TTe += r.GetTTe();
        H += r.H;
        // The two elements are summed apart because PrintKaniReportTK prints index 1 in the slots
        // next to the seismic forces and index 0 in those next to the normal ones.
        for (int k = 0; k < 2; ++k) {
            MR[k] += r.MR[k];
            MD[k] += r.MD[k];
        }
    }
};

// The rows of one table (head, row and foot blocks), broken into pages of
// 36 rows: each record whose section the list describes, numbered by its
// section, then the total row of the records printed. fill(values, i,
// total, isArc) writes a row's slots.
template <class Fill>
int KaniSectionRows(CPrnStable& report, const arn::CSliceList& list,
    const std::vector<std::unique_ptr<arn::RESULTSLICE>>& records, const CString& form, const CString blocks[3],
    int counter, Fill fill)
{
    report.PlaceBlock(form, blocks[0]);
    KaniSectionSums sums;
    const int n = int(records.size());
    // Runs one step past the records: the pass with i == n is the total row and must not index the
    // records or the list. With 3 records, passes 0 to 2 are sections and pass 3 is the total.
    for (int i = 0; i <= n; ++i) {
        const bool total = i == n;
        KaniSectionSums one;
        bool isArc = false;
        if (!total) {
            int first = 0, last = 0;
            arn::CDPoint start, end;
            arn::CArc arc;
            // A skipped record stays out of the sums as well, so the total matches the rows on
            // paper. Record i has to belong to section i of the list. If record 1 of 0 to 2 is
            // skipped, the labels read 1, 3 and the total.
            if (!list.GetKukanInfo(i, first, last, start, end, isArc, arc))
                continue;
            one.Add(*records[size_t(i)]);
            sums.Add(*records[size_t(i)]);
        }
        report.SetValue(4, total ? CString(u"合計") : slotfmt::FN(i + 1, 4));
        fill(total ? sums : one, i, total, isArc);
        // Tested before the row is placed, so the total row can move to a new page too. The foot
        // closes the table on the old page before the head opens it again.
        if (counter > 35) {
            report.PlaceBlock(form, blocks[2]);
            report.NewPage(false, 0);
            report.PlaceBlock(form, blocks[0]);
            counter = 0;
        }
        report.PlaceBlock(form, blocks[1]);
        ++counter;
    }
    report.PlaceBlock(form, blocks[2]);
    return counter;
}

} // namespace

void CPrnStable::OpenKaniSectionTable(int& counter)
{
    // Otherwise 4 lines are charged before the first row: a counter of 30 becomes 34, which leaves
    // room for two rows before the break in KaniSectionRows.
    if (counter > 30) {
        NewPage(false, 0);
        counter = 0;
    } else {
        PrintGyokan(2);
        counter += 4;
    }
}

void CPrnStable::PrintKaniSectionTable(const arn::CSliceList& list, int& counter)
{
    MakeKukanResultSlice();
    if (m_arrWork2.empty())
        return;
    OpenKaniSectionTable(counter);

    const int q = m_pCase->GetQuake();
    const bool seismicOnly = q == 2 && !m_pCase->IsTansuiKeisanModeNow() && !m_pCase->IsCalcBishopJanbu();
    const int base = (m_nCalcMethod >= 4 && m_nCalcMethod <= 6) ? 6 : 0;
    // Each layout is three consecutive blocks. Method 5 with m_bQuake 1 and not seismic-only gives
    // 6 + 3 = 9, so head, row and foot are 9, 10 and 11.
    const int head = seismicOnly ? base : base + 3 * (m_bQuake == 1 ? 1 : 0);
    CString form(u"KaniReport2.gfm");
    if (m_nCalcMethod == 3)
        form = CString(u"KaniReportRA.gfm");
    else if (m_nTansuiPrint == 2 && !m_pCase->IsEnableU())
        form = CString(u"KaniReport3.gfm");
    const CString blocks[3] = {KaniSectionBlock(head), KaniSectionBlock(head + 1), KaniSectionBlock(head + 2)};
    SetValue(37, m_strUnit);
    using namespace slotfmt;
    counter = KaniSectionRows(
        *this, list, m_arrWork2, form, blocks, counter, [&](const KaniSectionSums& v, int i, bool total, bool isArc) {
            SetValue(5, FV(v.b, 8, 5));
            SetValue(6, FV(v.l, 8, 22));
            SetValue(7, FV(v.W, 9, 32));
            // In the seismic-only layout slots 8, 10 and 11 are written here first and overwritten
            // further down, so the normal values must stay ahead of the seismic ones.
            SetValue(8, FV(v.N, 9, 24));
            SetValue(9, FV(v.U, 9, 31));
            SetValue(10, FV(v.S, 11, 28));
            SetValue(11, FV(v.T, 11, 29));
            // The seismic-only layout shows the seismic values in the
            // normal columns.
            SetValue(seismicOnly ? 8 : 12, FV(v.NNe, 9, 24));
            SetValue(seismicOnly ? 10 : 40, FV(v.Se, 11, 28));
            SetValue(seismicOnly ? 11 : 44, FV(v.TTe, 11, 29));
            if (!total && isArc) {
                CString ra;
                FormatValueBlank(list.GetKukanRa(i), 7, 5, -9e32, ra, false);
                SetValue(45, ra);
            } else {
                SetValue(45, CString(u"  -"));
            }
        });
    if (list.m_arbitST.GetSize() > 0) {
        PlaceBlock(CString(u"KaniReport4.gfm"), CString(u"15"));
        ++counter;
    }
}

void CPrnStable::PrintKaniReportTK(int lines, bool second, int* linesOut)
{
    // Nothing is written to linesOut when this check fails, so the caller's own value stands.
    if (!m_pTakuchiData || !m_pTakuchiData->GetActiveRes(-1) || !m_pCase)
        return;
    *linesOut = lines;
    MakeTakuchiResultSlice();
    if (m_arrWork2.empty())
        return;
    int counter = lines;
    OpenKaniSectionTable(counter);
    arn::CSliceList list;
    double fsN = -9e32, fsQ = -9e32;
    // The row loop asks this list for its sections, so it has to be filled first; the two factors
    // are only received.
    CalcTakuchiSlices(list, true, fsN, fsQ);

    const int q = m_pCase->GetQuake();
    const CString form(q == 2 ? u"KaniReportTakuchi2.gfm" : u"KaniReportTakuchi.gfm");
    CString blocks[3] = {CString(u"0"), CString(u"1"), CString(u"2")};
    if (q == 1 && !second)
        blocks[0] = CString(u"4"), blocks[1] = CString(u"5"), blocks[2] = CString(u"3");
    else if (q == 1)
        blocks[0] = CString(u"6"), blocks[1] = CString(u"7"), blocks[2] = CString(u"8");
    using namespace slotfmt;
    *linesOut = KaniSectionRows(
        *this, list, m_arrWork2, form, blocks, counter, [&](const KaniSectionSums& v, int, bool total, bool) {
            SetValue(5, FV(v.b, 8, 5));
            SetValue(6, FV(v.l, 8, 22));
            SetValue(7, FV(v.W, 9, 32));
            SetValue(10, FV(v.U, 9, 31));
            SetValue(8, FV(v.NNe, 9, 24));
            SetValue(18, FV(v.N, 9, 24));
            SetValue(9, FV(v.Se, 10, 28));
            SetValue(19, FV(v.S, 10, 28));
            SetValue(11, q == 0 ? CString(u"-") : FR(v.H, 9, 50));
            SetValue(12, FR(v.MR[1], 11, 52));
            SetValue(22, FR(v.MR[0], 11, 52));
            SetValue(13, FR(v.MD[1], 11, 53));
            SetValue(23, FR(v.MD[0], 11, 53));
            if (total)
                SetValue(45, CString(u"  -"));
        });
}
