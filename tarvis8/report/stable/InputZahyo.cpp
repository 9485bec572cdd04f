/*
 * Merges terrain, water level and slip surface into one list of rows keyed by x, and prints that
 * list and two smaller input tables through the report object. MakeZahyoList builds the rows in a
 * local vector and hands copies to the list, which owns them; PrintInpZahyo calls it only while
 * the list is empty, then walks the rows by index. Output follows one pattern: numbered value
 * slots are filled first, then a block of a form is placed, so each SetValue has to come before
 * the PlaceBlock that shows it.
 */
#include "report/stable/InputZahyo.h"

#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/SpSlideFace.h"
#include "report/PrnARN.h"
#include "report/stable/InputTables.h"

#include <algorithm>

namespace {

// Matches the default of the row members and the blank that FormatRB prints as empty. The merge
// and the printing test it with ==, so all of them must keep exactly this value.
constexpr double kZahyoBlank = -9e32;
const CString kInpZahyoForm(u"InpZahyo.gfm");
const CString kInpTisLineForm(u"InpTisLine.gfm");

} // namespace

// Returns the index of the new row. A null pointer is stored like a row and counts in GetPointNum;
// PrintInpZahyo skips it, but the number it would have had stays used.
int CPrnInpZahyo::AddPoint(std::unique_ptr<CPrnInpZahyoPoint> p)
{
    m_points.push_back(std::move(p));
    return int(m_points.size()) - 1;
}

int CPrnInpZahyo::AddPoint(double x, double terrainY, double waterY, double slipY, int slipIndex)
{
    return AddPoint(std::make_unique<CPrnInpZahyoPoint>(x, terrainY, waterY, slipY, slipIndex));
}

CPrnInpZahyoPoint* CPrnInpZahyo::GetPoint(int i) const
{
    return i >= 0 && i < GetPointNum() ? m_points[size_t(i)].get() : nullptr;
}

// Destroys the row, so a pointer got earlier from GetPoint for it dangles; later rows move down by
// one index.
void CPrnInpZahyo::RemovePoint(int i)
{
    if (i >= 0 && i < GetPointNum())
        m_points.erase(m_points.begin() + i);
}

void CPrnInpZahyo::InsertPoint(int i, std::unique_ptr<CPrnInpZahyoPoint> p)
{
    // With 3 rows, -1 inserts at the front and 9 becomes 3, which appends.
    i = std::clamp(i, 0, GetPointNum());
    m_points.insert(m_points.begin() + i, std::move(p));
}

bool CTyokusen::GetLineCoef(double& slope, double& intercept) const
{
    if (m_x2 == m_x1)
        return false;
    // Through (0, 1) and (2, 5) the slope is 4 / 2 = 2 and the intercept 1 - 2 * 0 = 1. The
    // constructor takes both x values before the y values.
    slope = (m_y2 - m_y1) / (m_x2 - m_x1);
    intercept = m_y1 - slope * m_x1;
    return true;
}

namespace inputtables {

void MakeZahyoList(CPrnInpZahyo& list, const arn::CShape* terrain, const arn::CShape* water, const arn::CShape* slip)
{
    std::vector<CPrnInpZahyoPoint> rows;
    if (terrain)
        for (int i = 0; i < terrain->GetSize(); ++i)
            rows.emplace_back(terrain->GetAt(i)->x, terrain->GetAt(i)->y, kZahyoBlank, kZahyoBlank, -1);
    for (const arn::CShape* shape : {water, slip}) {
        if (!shape)
            continue;
        const bool isSlip = shape == slip;
        for (int m = 0; m < shape->GetSize(); ++m) {
            const arn::CDPoint& p = *shape->GetAt(m);
            // The x values are compared exactly, so points that differ in the last bit get
            // separate rows. If the terrain has two points at x = 10, the first water point at 10
            // fills the first row, the second fills the second, and a third gets a row of its own.
            // Slip points come last and can also join rows that only the water level made.
            const auto free = std::find_if(rows.begin(), rows.end(), [&](const CPrnInpZahyoPoint& row) {
                return row.m_x == p.x && (isSlip ? row.m_slipY : row.m_waterY) == kZahyoBlank;
            });
            if (free != rows.end()) {
                (isSlip ? free->m_slipY : free->m_waterY) = p.y;
                if (isSlip)
                    free->m_slipIndex = m;
            } else if (isSlip) {
                rows.emplace_back(p.x, kZahyoBlank, kZahyoBlank, p.y, m);
            } else {
                rows.emplace_back(p.x, kZahyoBlank, p.y, kZahyoBlank, -1);
            }
        }
    }
    // Unmatched points were appended at the end, so the sort moves them into place; it must be
    // stable to keep the upper and lower points of a vertical step in their entered order.
    std::stable_sort(
        rows.begin(), rows.end(), [](const CPrnInpZahyoPoint& a, const CPrnInpZahyoPoint& b) { return a.m_x < b.m_x; });
    for (const CPrnInpZahyoPoint& row : rows)
        list.AddPoint(std::make_unique<CPrnInpZahyoPoint>(row));
}

void PrintInpZahyo(CPrnARN& r, const arn::CCase& c, const arn::CConditionList& cl, CPrnInpZahyo& list)
{
    const arn::CShape* terrain = c.GetActiveShape(arn::kTerrain, cl);
    if (!terrain)
        return;
    const arn::CShape* water = c.GetActiveShape(arn::kWaterLevel, cl);
    const auto* slip = dynamic_cast<const arn::CSpSlideFace*>(c.GetActiveShape(arn::kSlideFace, cl));
    // A list that already has rows is printed as it stands; its slip indexes must then refer to
    // the points of this same slip surface.
    if (list.GetPointNum() == 0)
        MakeZahyoList(list, terrain, water, slip);
    if (terrain->IsVerticalOverhung()) {
        PrintIdvZahyo(r, *terrain);
        if (!slip || slip->GetSize() == 0)
            return;
        PrintIdvSuberi(r, *slip);
        if (water)
            PrintIdvZahyo(r, *water);
        return;
    }
    r.SetValue(0, terrain->GetName());
    r.SetValue(1, water ? water->GetName() : CString());
    r.SetValue(2, slip ? slip->GetName() : CString());
    r.PlaceBlock(kInpZahyoForm, CString(u"0"));
    int counter = 0;
    for (int b = 0; b < list.GetPointNum(); ++b) {
        const CPrnInpZahyoPoint* row = list.GetPoint(b);
        if (!row)
            continue;
        CString no;
        no.Format(u"%5d", b + 1);
        r.SetValue(3, no);
        r.SetValue(4, inputtables::FormatRB(row->m_x, 8, 33));
        r.SetValue(5, inputtables::FormatRB(row->m_terrainY, 12, 34));
        r.SetValue(6, inputtables::FormatRB(row->m_waterY, 12, 34));
        r.SetValue(7, inputtables::FormatRB(row->m_slipY, 12, 34));
        // The style and strength kind are looked up by slip point index, so rows without a slip
        // point get empty texts instead.
        const bool segment = row->m_slipY != kZahyoBlank && row->m_slipIndex != -1 && slip;
        r.SetValue(8, segment ? slip->GetStyleString(row->m_slipIndex) : CString());
        r.SetValue(9, segment ? StrengthTypeText(slip->GetStrengthType(row->m_slipIndex)) : CString());
        // The test comes before the row is placed: the 37th row finds counter at 36, closes the
        // table and opens a new one. A list of exactly 36 rows therefore leaves no empty table
        // behind.
        if (counter > 35) {
            r.PlaceBlock(kInpZahyoForm, CString(u"2"));
            r.NewPage(false, 0);
            r.PlaceBlock(kInpZahyoForm, CString(u"0"));
            counter = 0;
        }
        r.PlaceBlock(kInpZahyoForm, CString(u"1"));
        ++counter;
    }
    r.PlaceBlock(kInpZahyoForm, CString(u"2"));
}

void PrintInpTisLine(CPrnARN& r, const arn::CConditionList& cl)
{
    std::vector<const arn::CShape*> lines;
    for (int i = 0; i < cl.GetShapeSize(arn::kStratumLine); ++i)
        if (const arn::CShape* s = cl.GetShape(arn::kStratumLine, i); s && s->GetSize() > 0)
            lines.push_back(s);
    const int m = int(lines.size());
    // Seven lines make groups of 3, 3 and 1.
    for (int g = 0; g * 3 < m; ++g) {
        const int k = std::min(3, m - g * 3);
        if (g > 0) {
            r.PrintGyokan(2);
            if (r.IsPageFull(2500))
                r.NewPage(false, 0);
        }
        // Each column count has its own three blocks: one line uses 0, 1, 2, two lines use 3, 4, 5
        // and three lines use 6, 7, 8.
        const CString header = inputtables::BlockText(3 * (k - 1)), row = inputtables::BlockText(3 * (k - 1) + 1),
                      end = inputtables::BlockText(3 * (k - 1) + 2);
        int rows = 0;
        for (int l = 0; l < k; ++l) {
            r.SetValue(3 * l + 1, lines[size_t(g * 3 + l)]->GetName());
            rows = std::max(rows, lines[size_t(g * 3 + l)]->GetSize());
        }
        if (g == 0)
            r.PlaceBlock(kInpTisLineForm, CString(u"9"));
        r.PlaceBlock(kInpTisLineForm, header);
        for (int j = 0; j < rows; ++j) {
            if (r.IsPageFull(900)) {
                r.PlaceBlock(kInpTisLineForm, end);
                r.NewPage(false, 0);
                r.PlaceBlock(kInpTisLineForm, header);
            }
            CString no;
            no.Format(u"%5d", j + 1);
            r.SetValue(0, no);
            for (int l = 0; l < k; ++l) {
                const arn::CShape& line = *lines[size_t(g * 3 + l)];
                // The group is as long as its longest line; shorter ones get empty cells, which
                // also keeps GetAt within range.
                const bool has = j < line.GetSize();
                r.SetValue(3 * l + 2, has ? inputtables::FormatV(line.GetAt(j)->x, 8, 33) : CString());
                r.SetValue(3 * l + 3, has ? inputtables::FormatV(line.GetAt(j)->y, 8, 34) : CString());
            }
            r.PlaceBlock(kInpTisLineForm, row);
        }
        r.PlaceBlock(kInpTisLineForm, end);
    }
}

void PrintInpShitei(CPrnARN& r, const arn::CConditionList& cl)
{
    r.SetValue(0, r.m_strUnit);
    r.SetValue(1, inputtables::FormatRB(cl.GetDesignatedC(1), 8, 3));
    r.SetValue(2, inputtables::FormatRB(cl.GetDesignatedPhi(1), 8, 10));
    r.SetValue(3, inputtables::FormatRB(cl.GetDesignatedC(2), 8, 3));
    r.SetValue(4, inputtables::FormatRB(cl.GetDesignatedPhi(2), 8, 10));
    r.PlaceBlock(CString(u"InpKajyu.gfm"), CString(u"3"));
}

} // namespace inputtables
