// The surcharge summary of one load kind: slice by slice every surcharge
// load on the slices of the slip with its components and a subtotal per
// slice (per crack block), then the arbitrary deterrent forces the slice
// list carries with their total.
#include "app/ARNwinApp.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/ArbitST.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SpOverLoad.h"
#include "report/PrnStable.h"
#include "report/stable/ArbitLoadRows.h"
#include "report/stable/InputTables.h"
#include "report/stable/ReportSliceList.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

const CString kSliceKajuForm(u"SliceKaju.gfm");
const CString kKajuDash(u"   －");

// The five components of a sum record, in the table's order.
std::array<double, 5> KajuParts(const arn::RESULTKAJU& k) { return {k.Qh, k.QvN, k.QvT, k.QN, k.QT}; }

// A sum record holds a set, non-zero component.
bool KajuRecordSet(const arn::RESULTKAJU& k)
{
    // Components that isvalids rejects count as absent, so a record of unset values and zeros is
    // not a load.
    for (double v : KajuParts(k))
        if (arn::isvalids(v) && v != 0)
            return true;
    return false;
}

// Prints the rows of one load kind. The slices must already hold their sums from CalcKaju, because
// LoadRows takes the subtotals from them instead of adding up the printed rows. The load vector is
// held by reference and must outlive the writer. m_state is 0 for kind 0 and 1 for every other
// kind; it selects both the sum record of a slice and the flag that lets an arbitrary force into
// the list.
class CSliceKajuWriter
{
public:
    CSliceKajuWriter(
        CPrnStable& r, arn::CSliceList& list, const std::vector<const arn::CSpOverLoad*>& loads, int kind, bool exist)
        : m_r(r)
        , m_list(list)
        , m_loads(loads)
        , m_kind(kind)
        , m_state(kind == 0 ? 0 : 1)
        , m_exist(exist)
        , m_kh(kind == 0 || !arn::isvalids(r.m_pCase->m_Kh) ? 0.0 : r.m_pCase->m_Kh)
    {
    }

    // Tries every load on every slice and prints a row only where CalcQ reports an effect. A slice
    // without rows leaves no trace in the table, and a crack block is closed once, at its last
    // sub-slice.
    void LoadRows()
    {
        // The crack block here follows the list's crack flag alone.
        const slicetables::CrackBlock crack = slicetables::CrackOf(m_list, m_r.m_nCalcMethod, false);
        const bool rightUpper = m_list.IsRightUpper();
        const int n = m_list.GetSize();
        arn::RESULTKAJU block;
        int numberSlice = -1;
        int rows = 0;
        for (int i = 0; i < n; ++i) {
            const arn::CSlice& s = *m_list.GetSlicePtr(i);
            const arn::RESULTKAJU& own = s.m_kaju[size_t(m_state)];
            const bool inBlock = crack.Inside(i);
            if (inBlock) {
                // The block sums start afresh at c0 and grow with each sub-slice. With c0 = 2 and
                // c1 = 4, the records of slices 2, 3 and 4 are added before the subtotal at slice
                // 4 shows them.
                if (i == crack.c0) {
                    block.Init();
                    numberSlice = -1;
                }
                block.Qh += own.Qh;
                block.QvN += own.QvN;
                block.QvT += own.QvT;
                block.QN += own.QN;
                block.QT += own.QT;
                // The number goes to the first sub-slice with a non-zero record, since c0 itself
                // may carry no load and print no row. If only slice 3 of a block 2 to 4 is loaded,
                // slice 3 prints the block's number, 3.
                if (numberSlice < 0 && KajuRecordSet(own))
                    numberSlice = i;
            }
            const bool numbered = !inBlock || i == numberSlice;
            bool first = true;
            for (const arn::CSpOverLoad* load : m_loads) {
                // Kind 0 takes only loads flagged normal and kind 2 only those flagged seismic;
                // for another kind neither flag is looked at.
                if (!load->IsValidSettings() || (m_kind == 0 && !load->m_bNormal) || (m_kind == 2 && !load->m_bSeismic))
                    continue;
                // The slots are filled before it is known whether the load gives a row. If it
                // gives none, first stays true and the next load fills them again, so the number,
                // width and angle appear on the first row really printed.
                SliceSlots(s, first, numbered ? crack.Number(i) : -1);
                arn::sKaju rec;
                rec.Init();
                const bool on
                    = load->CalcQ(rightUpper, s.GetLeftX(), s.GetRightX(), s.GetWidth(), s.m_d.alpha, rec, m_kh);
                if (on) {
                    if (m_r.IsPageFull(1260)) {
                        m_r.PlaceBlock(kSliceKajuForm, CString(u"5"));
                        m_r.NewPage(false, 0);
                        // Slot 9 holds the unit for the table head here; Row then overwrites it
                        // with a load component, so the head must be placed before Row is called.
                        m_r.SetValue(9, m_r.m_strUnit);
                        m_r.PrintGyokan(5);
                        if (m_exist)
                            m_r.PlaceBlock(kSliceKajuForm, CString(u"0"));
                    }
                    Row(*load, rec);
                    ++rows;
                    first = false;
                }
                // A concentrated load at the right end of the last slice.
                rec.Init();
                const double x = s.GetRightX(), reach = arn::CSliceList::kEndLoadReach;
                // The second try uses a narrow window around the right edge of the last slice. It
                // is made only when the normal try found nothing, so such a load is not listed
                // twice.
                if (!on && i == n - 1 && load->IsSyutyu()
                    && load->CalcQ(rightUpper, x - reach, x + reach, s.GetWidth(), s.m_d.alpha, rec, m_kh)) {
                    Row(*load, rec);
                    ++rows;
                    first = false;
                }
            }
            // Skipping the rest also skips the reset of rows, so one row on each of two sub-slices
            // counts as 2 at c1 and brings a subtotal.
            if (inBlock && i != crack.c1)
                continue; // the block's rows count on across its slices
            // A single row is already the slice's total, so the subtotal is printed from two rows
            // on. Without rows no closing block is placed either.
            if (rows >= 2) {
                m_r.PlaceBlock(kSliceKajuForm, CString(u"4"));
                Subtotal(inBlock ? block : own);
                m_r.PlaceBlock(kSliceKajuForm, CString(u"2"));
                m_r.PlaceBlock(kSliceKajuForm, CString(u"3"));
            } else if (rows == 1) {
                m_r.PlaceBlock(kSliceKajuForm, CString(u"3"));
            }
            rows = 0;
        }
        if (m_exist)
            m_r.PlaceBlock(kSliceKajuForm, CString(u"5"));
    }

    // Expects at least one force, because the total row and the closing block are placed even when
    // the loop has printed nothing.
    void ArbitList()
    {
        const arn::CArbitSTArray& forces = m_list.m_arbitST;
        m_r.SetValue(9, m_r.m_strUnit);
        for (int k = 0; k < forces.GetSize(); ++k) {
            const bool full = m_r.IsPageFull(1080);
            // The head depends on the index and the page, not on printed rows, so it also appears
            // when the first force is then left out for its state.
            if (k == 0 || full) {
                if (full) {
                    m_r.NewPage(false, 0);
                    m_r.PrintGyokan(0);
                } else {
                    m_r.PrintGyokan(1);
                }
                m_r.PlaceBlock(kSliceKajuForm, CString(u"7"));
            }
            const arn::CArbitST& f = forces.GetAt(k);
            if (!(m_state ? f.m_bSeismic : f.m_bNormal))
                continue;
            slicetables::SetArbitRow(m_r, f, m_state, m_list, CString());
            m_r.PlaceBlock(kSliceKajuForm, CString(u"8"));
        }
        slicetables::SetArbitTotal(m_r, forces, m_state, CString(u"合計"));
        m_r.PlaceBlock(kSliceKajuForm, CString(u"8"));
        m_r.PlaceBlock(CString(u"InpKajyu2.gfm"), CString(u"4"));
    }

private:
    // Slots 0-2 on a slice's first row (number -1: none, inside a crack
    // block), all empty on its further rows; the load cells dashed.
    void SliceSlots(const arn::CSlice& s, bool first, int number)
    {
        CString no, width, theta;
        if (first) {
            if (number >= 0)
                no = inputtables::FormatNo(number, 3);
            width = inputtables::FormatRB(s.GetWidth(), 8, 5);
            double degrees = s.m_d.alpha / 3.1415926536 * 180;
            // Tiny angles of either sign become plain 0 before formatting.
            if (std::fabs(degrees) < 0.0001)
                degrees = 0;
            theta = inputtables::FormatRB(degrees, 7, 2);
        }
        m_r.SetValue(0, no);
        m_r.SetValue(1, width);
        m_r.SetValue(2, theta);
        // The dashes are the default for load cells; Row overwrites those its load type uses and
        // leaves the others dashed.
        for (int slot = 3; slot <= 10; ++slot)
            m_r.SetValue(slot, kKajuDash);
    }

    void Row(const arn::CSpOverLoad& load, const arn::sKaju& rec)
    {
        // A distributed load shows its two intensities in slots 4 and 5, any other load its force
        // and angle in slots 3 and 6.
        if (load.IsBunpu()) {
            m_r.SetValue(4, inputtables::FormatV(rec.q1, 7, 39));
            m_r.SetValue(5, inputtables::FormatV(rec.q2, 7, 39));
        } else {
            m_r.SetValue(3, inputtables::FormatV(rec.Q, 7, 39));
            m_r.SetValue(6, inputtables::FormatV(rec.alpha, 7, 40));
        }
        const std::array<double, 5> parts {rec.Qh, rec.QvN, rec.QvT, rec.QN, rec.QT};
        for (size_t k = 0; k < parts.size(); ++k)
            m_r.SetValue(7 + int(k), inputtables::FormatV(parts[k], 8, 32));
        m_r.PlaceBlock(kSliceKajuForm, CString(u"1"));
    }

    void Subtotal(const arn::RESULTKAJU& sums)
    {
        // The slots still hold the values of the last load row, so they are emptied before the
        // label goes into slot 1.
        for (int slot = 0; slot <= 6; ++slot)
            m_r.SetValue(slot, CString());
        m_r.SetValue(1, CString(u"集計"));
        const std::array<double, 5> parts = KajuParts(sums);
        for (size_t k = 0; k < parts.size(); ++k)
            m_r.SetValue(7 + int(k), inputtables::FormatV(parts[k], 8, 32));
    }

    CPrnStable& m_r;
    arn::CSliceList& m_list;
    const std::vector<const arn::CSpOverLoad*>& m_loads;
    int m_kind;
    int m_state;
    bool m_exist;
    double m_kh; // the seismic coefficient the kind's loads take (0 normal)
};

// Some load, or an arbitrary force of the state, reaches a slice.
bool AnyKajuSlice(const arn::CSliceList& list, const std::vector<const arn::CSpOverLoad*>& loads, int kind)
{
    const int n = list.GetSize();
    for (int i = 0; i < n; ++i) {
        const arn::CSlice& s = *list.GetSlicePtr(i);
        // The end window matches the one in LoadRows, so a concentrated load at the end of the
        // slip is not missed here. The load's normal and seismic flags are not tested at this
        // point.
        const double x = s.GetRightX(), reach = arn::CSliceList::kEndLoadReach;
        for (const arn::CSpOverLoad* load : loads)
            if (load->IsInRange(s.GetLeftX(), x)
                || (i == n - 1 && load->IsSyutyu() && load->IsInRange(x - reach, x + reach)))
                return true;
        arn::CArbitSTArray work;
        list.m_arbitST.GetArbitSliceCount(i, work, true);
        if (kind == 0 ? work.IsExistN() : work.IsExistQ())
            return true;
    }
    return false;
}

} // namespace

// Every false return comes before a page or block is placed, so false means that nothing was
// printed. True means the table has been started on the page.
bool CPrnStable::PrintSliceKaju(int loadKind, bool previousPrinted)
{
    const arn::CConditionList* cl = GetConditionList();
    if (!cl || !m_pCase)
        return false;
    std::vector<arn::CShape*> shapes;
    if (m_pCase->GetShapeActiveList(arn::kOverLoad, *cl, shapes) == 0)
        return false;
    std::vector<const arn::CSpOverLoad*> loads;
    for (const arn::CShape* shape : shapes)
        if (const auto* load = dynamic_cast<const arn::CSpOverLoad*>(shape))
            loads.push_back(load);

    // Must live to the end of the function: list refers into it, and it keeps the case on the
    // report's method while the rows are calculated.
    slicetables::CReportSliceList source;
    if (m_pNewmark)
        source.BuildDisplaced(*this);
    else
        source.BuildReport(*this, true);
    arn::CSliceList& list = source.List();
    // A failed build leaves the list without slices, which this test turns into false, so the
    // results of the two builders need no check of their own.
    if (!AnyKajuSlice(list, loads, loadKind))
        return false;
    const int forces = list.m_arbitST.GetSize();
    // Fills the sum records that IsKajuExist and the writer read, so it has to come before both.
    list.CalcKaju(*cl, *m_pCase);
    const bool exist = list.IsKajuExist(loadKind);
    // Arbitrary forces alone are enough to go on; the load table's head and end blocks are then
    // left out through exist.
    if (!exist && forces == 0)
        return false;

    m_strTitle = CString(u"上載荷重集計表");
    if (loadKind == 0)
        m_strTitle += CString(u" (常時)");
    else if (loadKind == 2)
        m_strTitle += CString(u" (地震時)");
    if (previousPrinted && !IsPageFull(4200)) {
        // Under the other kind's table, after a case-name line that names
        // no case.
        const int kept = m_nPrintCaseName;
        m_nPrintCaseName = 0;
        PrintCaseName(false, 0);
        m_nPrintCaseName = kept;
    } else {
        NewPage(false, 0);
    }
    PrintCaseMemo(false);
    const TableTitle title(*this, m_strTitle);
    SetValue(9, m_strUnit);
    if (exist)
        PlaceBlock(kSliceKajuForm, CString(u"0"));
    CSliceKajuWriter writer(*this, list, loads, loadKind, exist);
    writer.LoadRows();
    if (m_pCase->IsExistLoad(false, loadKind, *cl) && forces > 0)
        writer.ArbitList();
    return true;
}
