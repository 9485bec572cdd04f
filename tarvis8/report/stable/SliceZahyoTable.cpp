// The slice coordinate list: one entry per slice boundary with its x, the
// ground, water and slip elevations and the stratum boundaries crossing it,
// and the slice to its right (segment, strength, boring, centroid).
#include "app/ARNwinApp.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Shape.h"
#include "outside/printlayout/InsAll3.h"
#include "outside/vhenkan/VHenkan.h"
#include "report/PrnStable.h"
#include "report/stable/InputTables.h"
#include "report/stable/ReportSliceList.h"

#include <vector>

namespace {

const CString kSliceZahyoForm(u"SliceZahyo.gfm");
// Rows of a page: a page takes rows while fewer than this many stand on it.
constexpr int kZahyoRowLimit = 35;

CString ZahyoFRB(double x, int width, int code, double blank)
{
    CString s;
    CPrnARN::FormatRoundValueBlank(x, width, code, blank, s, true);
    return s;
}

// The shape names of the table head (slots 12 to 14).
struct ZahyoHead
{
    CString terrain, water, slip;
};

class CSliceZahyoWriter
{
public:
    CSliceZahyoWriter(CPrnStable& r, const ZahyoHead& head)
        : m_r(r)
        , m_head(head)
    {
    }

    void Head()
    {
        m_r.SetValue(12, m_head.terrain);
        m_r.SetValue(13, m_head.water);
        m_r.SetValue(14, m_head.slip);
        m_r.PlaceBlock(kSliceZahyoForm, CString(u"0"));
        m_rows = 0;
    }

    // The rows of every boundary of the list; heads[i]: slice i heads a
    // group of like slices.
    void Rows(arn::CSliceList& list, const std::vector<bool>& heads)
    {
        const int n = list.GetSize();
        const slicetables::CrackBlock crack = slicetables::CrackOf(list, m_r.m_nCalcMethod, true);
        // Without slices there is no boundary: the head and the end only.
        for (int i = 0; n > 0 && i <= n; ++i) {
            if (crack.IsOn() && i > crack.c0 && i <= crack.c1)
                continue;
            Boundary(list, i, heads, crack);
        }
        m_r.PlaceBlock(kSliceZahyoForm, CString(u"3"));
    }

private:
    void Break(const char16_t* end)
    {
        m_r.PlaceBlock(kSliceZahyoForm, CString(end));
        m_r.NewPage(false, 0);
        Head();
    }

    void FirstRow()
    {
        if (CInsAll3* layout = m_r.Layout())
            layout->SetPage(kSliceZahyoForm, 0, CString(u"4"));
        m_r.PlaceBlock(kSliceZahyoForm, CString(u"1"));
    }

    void Boundary(arn::CSliceList& list, int i, const std::vector<bool>& heads, const slicetables::CrackBlock& crack)
    {
        const int n = list.GetSize();
        // The side: the outer boundaries from their own slice; an inner one
        // from the right edge of the slice before it when that slice's last
        // part ends there, else from the left edge of the slice after it.
        const arn::CSlice* edge = nullptr;
        bool right = false;
        if (i == 0) {
            edge = list.GetSlicePtr(0);
        } else if (i == n) {
            edge = list.GetSlicePtr(n - 1);
            right = true;
        } else {
            const arn::CSlice* before = list.GetSlicePtr(i - 1);
            const int last = before->GetTisoCount() - 1;
            right = last >= 0 && vhenkan::f8_45(before->GetTisoHtRight(last), 0.001) == 0;
            edge = right ? before : list.GetSlicePtr(i);
        }
        double waterL = -9e32, waterR = -9e32;
        edge->GetWaterLev(&waterL, &waterR);
        double water = right ? waterR : waterL;
        const double bottom = right ? edge->GetRightBottomY() : edge->GetLeftBottomY();
        // A ponding calculation shows no water below the slip of the slice
        // it is read from.
        if (right && m_r.m_nCalcMethod == 1 && water < edge->GetLeftBottomY() && water < edge->GetRightBottomY())
            water = -9e32;
        const arn::CDPoint ground = right ? edge->GetPointRight(0) : edge->GetPointLeft(0);
        const int parts = edge->GetTisoCount();

        const arn::CSlice* slice = i < n ? list.GetSlicePtr(i) : nullptr;
        for (int slot : {0, 5, 6, 8, 10, 11})
            m_r.SetValue(slot, CString());
        if (slice) {
            const bool head = size_t(i) < heads.size() && heads[size_t(i)];
            m_r.SetValue(0, inputtables::FormatNo(crack.Number(i), 4));
            m_r.SetValue(5, !head ? CString(u" 〃 ") : CString(slice->IsArc() ? u"円弧" : u"直線"));
            m_r.SetValue(6, !head ? CString(u"  〃   ") : inputtables::StrengthTypeText(slice->m_nStrengthType));
            m_r.SetValue(8, slice->GetBoringName());
            const arn::CDPoint g = slice->TotalJuushin(m_r.m_pCase, 0);
            m_r.SetValue(10, ZahyoFRB(g.x, 8, 33, 9e32));
            m_r.SetValue(11, ZahyoFRB(g.y, 8, 34, 9e32));
        }
        m_r.SetValue(1, ZahyoFRB(right ? edge->GetRightX() : edge->GetLeftX(), 8, 33, 9e32));
        m_r.SetValue(2, ZahyoFRB(ground.y, 8, 34, 9e32));
        m_r.SetValue(3, ZahyoFRB(water, 8, 34, -9e32));
        m_r.SetValue(4, ZahyoFRB(bottom, 8, 34, 9e32));
        m_r.SetValue(7, CString());

        if (m_rows + parts > kZahyoRowLimit)
            Break(u"5");
        bool first = true;
        for (double y : slicetables::EdgeBoundaryLevels(*edge, right, water)) {
            m_r.SetValue(7, ZahyoFRB(y, 8, 34, 9e32));
            if (m_rows > kZahyoRowLimit)
                Break(first ? u"5" : u"3");
            if (first)
                FirstRow();
            else
                m_r.PlaceBlock(kSliceZahyoForm, CString(u"2"));
            ++m_rows;
            first = false;
        }
        if (first) {
            if (m_rows > kZahyoRowLimit)
                Break(u"5");
            m_r.SetValue(7, CString());
            FirstRow();
            ++m_rows;
        }
    }

    CPrnStable& m_r;
    ZahyoHead m_head;
    int m_rows = 0;
};

ZahyoHead ZahyoHeadOf(const CPrnStable& r, bool displaced)
{
    ZahyoHead head;
    const arn::CConditionList* cl = GetConditionList();
    if (!cl || !r.m_pCase)
        return head;
    if (const arn::CShape* terrain = r.m_pCase->GetActiveShape(arn::kTerrain, *cl))
        head.terrain = terrain->GetName();
    if (r.IsTansuiPrintCase())
        head.water = CString(u"湛水標高");
    else if (const arn::CShape* water = r.m_pCase->GetActiveShape(arn::kWaterLevel, *cl))
        head.water = water->GetName();
    if (displaced)
        head.slip = CString(u"変化後円弧");
    else
        head.slip = slicetables::SlipFaceTitle(r.m_pCase->GetActiveShape(arn::kSlideFace, *cl));
    return head;
}

std::vector<bool> ZahyoHeadsOf(const arn::CSliceList& list)
{
    std::vector<bool> heads;
    for (int i = 0; i < list.GetSize(); ++i)
        heads.push_back(list.IsGroupHead(i));
    return heads;
}

std::vector<bool> ZahyoHeadsOf(const CPrnStable& r)
{
    CUIntArray flags;
    r.GetGroupHeadFlags(&flags);
    std::vector<bool> heads;
    for (int i = 0; i < flags.GetSize(); ++i)
        heads.push_back(flags.GetAt(i) != 0);
    return heads;
}

} // namespace

void CPrnStable::PrintSliceZahyoTable()
{
    slicetables::CReportSliceList source;
    source.BuildReport(*this);
    const TableTitle title(*this, m_strTitle);
    CSliceZahyoWriter writer(*this, ZahyoHeadOf(*this, false));
    writer.Head();
    writer.Rows(source.List(), ZahyoHeadsOf(*this));
}

void CPrnStable::PrintSliceZahyoNewmark()
{
    slicetables::CReportSliceList source;
    if (!source.BuildDisplaced(*this)) {
        PlaceBlock(CString(u"NewmarkResult1.gfm"), CString(u"13"));
        return;
    }
    const TableTitle title(*this, m_strTitle);
    CSliceZahyoWriter writer(*this, ZahyoHeadOf(*this, true));
    writer.Head();
    writer.Rows(source.List(), ZahyoHeadsOf(source.List()));
}
