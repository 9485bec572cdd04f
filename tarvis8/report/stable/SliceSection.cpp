/*
 * Prepares one section of a slice list for the calculation tables and supplies the paging,
 * geometry cells and sums they share. Make must succeed first: it picks the list, reads the
 * section's range and runs Compute, which fills the driver, the safety factors and the crack
 * values that the row and query methods rely on. Tables then fill slots through BeginRow and print
 * them through the pager, whose three form blocks follow from one base number.
 */
#include "report/stable/SliceSection.h"

#include "app/ARNwinApp.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/Helpers.h"
#include "report/PrnStable.h"

#include <array>

namespace {

// Computing for a table sets the report's method into the case and writes
// results into it; the case keeps its own method and the results the user
// computed (a Newmark or repeated-arc case would otherwise count as
// changed after printing).
class SliceSectionResultKeeper
{
public:
    explicit SliceSectionResultKeeper(arn::CCase& c)
        : m_case(c)
        , m_method(c.m_nCalcType)
        , m_fs(c.m_Fs)
        , m_pr(c.m_Pr)
    {
    }
    // Runs on every way out of Compute, so the case gets its method, m_Fs and m_Pr back even when
    // CreateCalc fails.
    ~SliceSectionResultKeeper()
    {
        m_case.m_nCalcType = m_method;
        m_case.m_Fs = m_fs;
        m_case.m_Pr = m_pr;
    }
    SliceSectionResultKeeper(const SliceSectionResultKeeper&) = delete;
    SliceSectionResultKeeper& operator=(const SliceSectionResultKeeper&) = delete;

private:
    arn::CCase& m_case;
    int m_method;
    std::array<double, 2> m_fs, m_pr;
};

} // namespace

bool CSliceSection::Make(CPrnStable& report, int sectionIndex, arn::CSliceList* given, const void* anchor)
{
    m_report = &report;
    m_anchor = anchor;
    section = sectionIndex;
    arn::CConditionList* cl = GetConditionList();
    if (!report.m_pCase || !cl)
        return false;
    list = given;
    // A list handed in by the caller comes first, then the report's ponding slices, and only
    // without either is one built. Only that last list is owned here; the others must outlive this
    // object.
    if (!list && report.IsTansuiPrintCase() && report.m_pTansuiSlices)
        list = report.m_pTansuiSlices;
    if (!list) {
        m_own = std::make_unique<arn::CSliceList>();
        m_own->SetSliceArray(*cl, *report.m_pCase);
        list = m_own.get();
    }
    // A missing or empty section ends here, before Compute, so the results must not be used after
    // false.
    if (!list->GetKukanInfo(sectionIndex, first, last, start, end, isArc, arc) || last < first)
        return false;
    Compute();
    return true;
}

void CSliceSection::Compute()
{
    arn::CCase& c = *m_report->m_pCase;
    // Must be made before the method is changed, as it records the values to put back.
    SliceSectionResultKeeper keep(c);
    c.m_nCalcType = m_report->m_nCalcMethod;
    driver.SetDataPtr(&c, GetConditionList());
    // The anchor arrives untyped and must point to a CArcAnchorResult; the cast cannot check this.
    driver.SetDataPtrAnchor(static_cast<const arn::CArcAnchorResult*>(m_anchor));
    // Both factors keep this start value when CreateCalc fails.
    fsN = fsQ = -9e32;
    if (driver.CreateCalc(c))
        driver.KeisanFsOnList(fsN, fsQ, *list);
    crackMethod = (m_report->m_nCalcMethod == 5 || m_report->m_nCalcMethod == 6) && list->IsCrack()
        && list->GetCrackSlice() >= 0;
    c0 = crackMethod ? list->GetCrackSlice() : -1;
    c1 = crackMethod ? list->GetCrackLastSlice() : -1;
    crackSection = crackMethod && first == c0;
    Q = list->GetCrownQ();
    Ea = list->GetCrackEa();
    dEa = list->GetCrackDEa();
}

int CSliceSection::SliceNumber(int j) const
{
    // With c0 = 2 and c1 = 4, indices 2, 3 and 4 all give number 3, and index 5 gives 5 + 1 - 2 =
    // 4.
    if (!crackMethod || j <= c0)
        return j + 1;
    if (j <= c1)
        return c0 + 1;
    return j + 1 - (c1 - c0);
}

int CSliceSection::BeginRow(
    CPrnStable& report, const arn::CSlice& slice, int j, arn::CArbitSTArray& out, ArbitRule rule) const
{
    const int number = SliceNumber(j);
    report.SetValue(0, IsSubSlice(j) ? slicefmt::kDitto : slicefmt::N(number, 3));
    // Forces are looked up by printed number, not by list index, so all sub-slices of a crack ask
    // for the same slice.
    int count = list->m_arbitST.GetArbitSliceCount(number - 1, out, true);
    // In a crack section the shared forces are reported only at c1, so they do not repeat on each
    // sub-slice. Only the returned count becomes 0; out keeps what was collected.
    if (rule == kArbitBoth && (!out.IsExist() || (crackSection && j != c1)))
        count = 0;
    if ((rule == kArbitNormal && !out.IsExistN()) || (rule == kArbitSeismic && !out.IsExistQ()))
        count = 0;
    SetSliceGeometrySlots(report, slice);
    return count;
}

// The crown lies in the last section when the right side is the upper one, otherwise in section 0.
bool CSliceSection::IsCrownSection() const { return section == (list->IsRightUpper() ? list->GetKukanSize() - 1 : 0); }

bool CSliceSection::HasCrownThrust() const
{
    return !list->IsCrack() && IsCrownSection() && m_report->m_nCalcMethod == 5 && arn::isvalids(Q);
}

bool CSliceSection::IsInitialSlideCrack(const CPrnStable& report) const
{
    return crackSection && report.m_nCalcMethod == 6 && report.m_nShinJanbuKind == 0;
}

// base is the head block, base + 1 a row and base + 2 the foot; a base of 10 uses blocks 10, 11
// and 12.
CSliceTablePager::CSliceTablePager(CPrnStable& report, CString form, int base)
    : m_report(report)
    , m_title(report, report.m_strTitle)
    , m_form(std::move(form))
    , m_base(base)
{
}

void CSliceTablePager::Head()
{
    m_report.SetValue(18, m_report.m_strUnit);
    m_report.PlaceBlock(m_form, arn::GetIntStr(m_base));
}

void CSliceTablePager::Row()
{
    // The break comes before the row that no longer fits, so a table ending exactly at the limit
    // starts no new page. Later pages take 20 rows.
    if (m_rows >= m_limit) {
        Foot();
        m_report.NewPage(true, 0);
        Head();
        m_rows = 0;
        m_limit = 20;
    }
    m_report.PlaceBlock(m_form, arn::GetIntStr(m_base + 1));
    ++m_rows;
}

void CSliceTablePager::Foot() { m_report.PlaceBlock(m_form, arn::GetIntStr(m_base + 2)); }

// The subtotal row stands between two foot blocks and is not counted in m_rows, so it never causes
// a page break.
void CSliceTablePager::Subtotal()
{
    Foot();
    m_report.PlaceBlock(m_form, arn::GetIntStr(m_base + 1));
    Foot();
}

void SetSliceGeometrySlots(CPrnStable& report, const arn::CSlice& slice)
{
    using namespace slicefmt;
    report.SetValue(1, V(slice.GetDepthLeft(), 8, 19));
    report.SetValue(2, V(slice.GetDepthRight(), 8, 20));
    report.SetValue(3, RB(slice.GetWidth(), 7, 5));
    report.SetValue(4, V(slice.GetLength(), 7, 22));
    report.SetValue(5, RB(slice.m_d.alpha * 180 / 3.1415926536, 7, 2));
    const double hw = slice.GetShowHwater(report.m_pCase);
    // Exactly -1 marks a slice without a water height to show and is printed as a dash.
    report.SetValue(6, hw == -1 ? kDash2 : RB(hw, 8, 18));
    report.SetValue(7, V(slice.GetWeight(), 8, 32));
}

void CSliceSums::Add(const arn::CSlice& slice, double normal, double seismicNormal, double pore)
{
    b += slice.GetWidth();
    l += slice.GetLength();
    w += slice.GetWeight();
    n += normal;
    nq += seismicNormal;
    u += pore;
}

void CSliceSums::Write(CPrnStable& report, bool withSeismic) const
{
    using namespace slicefmt;
    report.SetValue(0, CString(u"小計"));
    report.SetValue(1, kDash2);
    report.SetValue(2, kDash2);
    report.SetValue(3, V(b, 7, 5));
    report.SetValue(4, V(l, 7, 22));
    report.SetValue(5, kDash2);
    report.SetValue(6, kDash2);
    report.SetValue(7, V(w, 8, 32));
    report.SetValue(8, V(n, 8, 24));
    // Slot 9 is left untouched without the seismic column.
    if (withSeismic)
        report.SetValue(9, V(nq, 8, 24));
    report.SetValue(10, V(u, 8, 31));
}
