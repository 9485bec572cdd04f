// The slice detail table: per slice a row for each stratum part (heights
// at both edges, area, unit weight, weight, above or below the water line,
// soil), the arc part of a slice whose base is an arc, and a total row.
#include "outside/arncalc/SliceList.h"
#include "outside/printlayout/InsAll3.h"
#include "report/PrnStable.h"
#include "report/stable/InputTables.h"
#include "report/stable/ReportSliceList.h"

namespace {

const CString kSliceDetailForm(u"SliceDetail.gfm");
const CString kDetailDash(u"   －");

// The sums a crack block's total row shows.
struct DetailSums
{
    double depthL = 0, depthR = 0, width = 0, area = 0, weight = 0;
};

class CSliceDetailWriter
{
public:
    // newmark: the displaced arc's table (40 lines a page, the width of a
    // total row not rounded).
    CSliceDetailWriter(CPrnStable& r, bool newmark)
        : m_r(r)
        , m_newmark(newmark)
        , m_limit(newmark ? 40 : 38)
    {
    }

    void Print(arn::CSliceList& list)
    {
        Head();
        const slicetables::CrackBlock crack = slicetables::CrackOf(list, m_r.m_nCalcMethod, true);
        DetailSums sums;
        for (int i = 0; i < list.GetSize(); ++i) {
            const arn::CSlice& s = *list.GetSlicePtr(i);
            if (crack.Inside(i)) {
                if (i == crack.c0)
                    sums = DetailSums {s.GetDepthLeft(), 0, 0, 0, 0};
                if (i == crack.c1)
                    sums.depthR = s.GetDepthRight();
                sums.width += s.GetWidth();
                sums.area += s.GetArea(-1);
                sums.weight += s.GetWeight(m_r.m_pCase, -1);
            }
            Slice(s, i, crack, sums);
        }
        m_r.PlaceBlock(kSliceDetailForm, CString(u"6"));
    }

private:
    void Head()
    {
        m_r.SetValue(9, m_r.m_strUnit);
        m_r.PlaceBlock(kSliceDetailForm, CString(u"1"));
        m_lines = 0;
    }

    void PartRow(const arn::CSlice& s, int j, bool arcPart)
    {
        const bool hang = s.IsHang(j);
        m_r.SetValue(1, hang ? CString(u"ｵｰﾊﾞｰﾊﾝｸﾞ") : (arcPart ? CString(u"〃") : s.GetTisoName(j)));
        m_r.SetValue(2, arcPart ? kDetailDash : inputtables::FormatV(s.GetTisoHtLeft(j), 8, 19));
        m_r.SetValue(3, arcPart ? kDetailDash : inputtables::FormatV(s.GetTisoHtRight(j), 8, 20));
        m_r.SetValue(4, inputtables::FormatV(s.GetArea(j), 9, 1));
        m_r.SetValue(5, kDetailDash);
        m_r.SetValue(6, inputtables::FormatVB(s.GetGanma(m_r.m_pCase, j, 0), 8, 15));
        m_r.SetValue(7, inputtables::FormatVB(s.GetWeight(m_r.m_pCase, j), 8, 32));
        CString side;
        if (!hang)
            side = arcPart ? CString(u"円弧") : CString(s.IsMoist(j) ? u"水位線より上" : u"水位線より下");
        m_r.SetValue(8, side);
        m_r.SetValue(10, hang || arcPart ? CString() : s.GetTishituName(j));
    }

    void TotalRow(double depthL, double depthR, double area, double width, double weight)
    {
        m_r.SetValue(1, CString(u"集計"));
        m_r.SetValue(2, inputtables::FormatV(depthL, 8, 19));
        m_r.SetValue(3, inputtables::FormatV(depthR, 8, 20));
        m_r.SetValue(4, inputtables::FormatV(area, 9, 1));
        m_r.SetValue(5, m_newmark ? inputtables::FormatV(width, 8, 5) : inputtables::FormatR(width, 8, 5));
        m_r.SetValue(6, kDetailDash);
        m_r.SetValue(7, inputtables::FormatV(weight, 8, 32));
        m_r.SetValue(8, CString());
        m_r.SetValue(10, CString());
    }

    void Slice(const arn::CSlice& s, int i, const slicetables::CrackBlock& crack, const DetailSums& sums)
    {
        const bool arc = s.IsArc() != 0;
        const int m = s.GetTisoCount() + (arc ? 1 : 0);
        const bool inBlock = crack.Inside(i);
        const bool total = !inBlock || i == crack.c1;
        // Inside a crack block only its first slice carries the number.
        const bool numbered = !inBlock || i == crack.c0;
        const CString number = inputtables::FormatNo(crack.Number(i), 3);
        bool shown = false;
        for (int j = 0; j <= m; ++j) {
            const bool isTotal = j == m;
            if (isTotal && !total)
                break;
            m_r.SetValue(0, numbered && j == m / 2 ? number : CString());
            if (isTotal) {
                if (inBlock)
                    TotalRow(sums.depthL, sums.depthR, sums.area, sums.width, sums.weight);
                else
                    TotalRow(
                        s.GetDepthLeft(), s.GetDepthRight(), s.GetArea(-1), s.GetWidth(), s.GetWeight(m_r.m_pCase, -1));
            } else {
                PartRow(s, j, arc && j == m - 1);
            }
            const bool withNumber = numbered && j == m / 2;
            shown = Place(j, m, isTotal, withNumber, !inBlock && !shown, number) || shown;
        }
    }

    // One row whose slots are filled: page break, the number cell between
    // the middle rows of an even count, the rules around a total row.
    // unshown: a slice outside a crack block whose number no row has shown.
    // True when the row showed the slice's number.
    bool Place(int j, int m, bool isTotal, bool withNumber, bool unshown, const CString& number)
    {
        const int keep = m_newmark ? 0 : 1;
        if (m_lines > m_limit || (j == 0 && m < m_limit && m_lines + m + keep > m_limit)) {
            m_r.PlaceBlock(kSliceDetailForm, CString(u"6"));
            m_r.NewPage(false, 0);
            Head();
        }
        if (m % 2 == 1 && m_lines < m_limit) {
            if (CInsAll3* layout = m_r.Layout())
                layout->SetPage(kSliceDetailForm, 0, CString(u"3"));
            m_r.SetValue(0, CString());
        }
        if (isTotal)
            m_r.PlaceBlock(kSliceDetailForm, CString(u"5"));
        // A slice split over two pages shows its number on the first one's
        // last line too.
        const bool last = m_lines == m_limit && unshown && !withNumber;
        if (last)
            m_r.SetValue(0, number);
        m_r.PlaceBlock(kSliceDetailForm, CString(u"2"));
        ++m_lines;
        if (isTotal)
            m_r.PlaceBlock(kSliceDetailForm, CString(u"4"));
        return withNumber || last;
    }

    CPrnStable& m_r;
    bool m_newmark;
    int m_limit;
    int m_lines = 0;
};

} // namespace

void CPrnStable::PrintSliceDetailTable()
{
    slicetables::CReportSliceList source;
    source.BuildReport(*this);
    const TableTitle title(*this, m_strTitle);
    CSliceDetailWriter(*this, false).Print(source.List());
}

void CPrnStable::PrintSliceDetailNewmark()
{
    slicetables::CReportSliceList source;
    if (!source.BuildDisplaced(*this)) {
        PlaceBlock(CString(u"NewmarkResult1.gfm"), CString(u"13"));
        return;
    }
    const TableTitle title(*this, m_strTitle);
    CSliceDetailWriter(*this, true).Print(source.List());
}
