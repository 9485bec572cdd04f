/*
 * Turns a point's judgement records into grid texts and works out which levels, columns and totals
 * the quake settings leave. A level is known by its index in m_levels, which orders columns and
 * cells, and by its slot, which indexes the quake flags, the point's results and the per-row PLi
 * and PLinc; the two must not be mixed. ShownLevels is the base of HiddenColumns, Narrowing and
 * Totals, so these agree with each other, while BuildRows delivers cells for every level, hidden
 * or not.
 */
#include "dialogs/reference/RefLiquidResultPLTable.h"

#include "geometry/CommonFunc.h"
#include "liquefaction/PrmAnapack.h"
#include "liquefaction/PrmLiqRes.h"
#include "liquefaction/PrmLiquid.h"
#include "model/PrmBoring.h"
#include "model/PrmJudge.h"
#include "model/PrmQuake.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTolerance = 1e-13;
// Where the integration starts: the water level, the planned surface, or
// both at once.
constexpr int kStartsAtWater = CPrmJudge2::KindWater;
constexpr int kStartsAtSurface = CPrmJudge2::KindSurface;
// Not compared with a record's kind; BuildRows tests for it separately and then accepts water and
// surface rows alike.
constexpr int kStartsAtBoth = 5;

CString Number(double v, int decimals) { return IsValidValue(v) ? FormatDouble(v, decimals) : CString(); }

CRefLiquidResultPLTable::Cell FLCell(double fl)
{
    CRefLiquidResultPLTable::Cell cell;
    cell.text = Number(fl, 3);
    // The unrounded value is compared: 1.0 itself is red, while 1.0004 prints as 1.000 and stays
    // black.
    if (IsValidValue(fl) && IsLessEqual(fl, 1.0, kTolerance))
        cell.color = CRefLiquidResultPLTable::kLiquefies;
    return cell;
}

} // namespace

CRefLiquidResultPLTable::CRefLiquidResultPLTable(int type, bool threeLevels)
    : m_nType(type)
    , m_bThree(threeLevels)
{
    // The slots are not consecutive: three levels use 0, 2 and 3, and type 0 uses 2 and 3. The
    // first columns step by three after the four fixed ones.
    if (threeLevels)
        m_levels = {{0, 5, u"レベル1"}, {2, 8, u"レベル2(タイプⅠ)"}, {3, 11, u"レベル2(タイプⅡ)"}};
    else if (type == 0)
        m_levels = {{2, 5, u"タイプⅠ"}, {3, 8, u"タイプⅡ"}};
    else
        m_levels = {{0, 5, u"レベル 1"}, {1, 8, u"レベル 2"}};
}

std::vector<int> CRefLiquidResultPLTable::ShownLevels(const CPrmQuake& quake) const
{
    if (m_bThree) {
        const int rd = quake.GetQuakeRd();
        // A value from 0 to 2 is already an index into m_levels; others show all three levels.
        if (rd >= 0 && rd <= 2)
            return {rd};
        return {0, 1, 2};
    }
    // Both flags set and neither set give the same result, both levels.
    const bool first = quake.bQuake[m_levels[0].slot] != 0;
    const bool second = quake.bQuake[m_levels[1].slot] != 0;
    if (first && !second)
        return {0};
    if (second && !first)
        return {1};
    return {0, 1};
}

std::vector<long> CRefLiquidResultPLTable::HiddenColumns(const CPrmQuake& quake) const
{
    const std::vector<int> shown = ShownLevels(quake);
    std::vector<long> hidden;
    for (size_t k = 0; k < m_levels.size(); ++k)
        if (std::find(shown.begin(), shown.end(), int(k)) == shown.end())
            for (long c = 0; c < 3; ++c)
                hidden.push_back(m_levels[k].firstCol + c);
    return hidden;
}

int CRefLiquidResultPLTable::Narrowing(const CPrmQuake& quake) const
{
    return kLevelWidth * int(m_levels.size() - ShownLevels(quake).size());
}

std::vector<std::optional<double>> CRefLiquidResultPLTable::Totals(
    const CPrmAnapack& point, const CPrmQuake& quake) const
{
    std::vector<std::optional<double>> totals;
    for (int k : ShownLevels(quake)) {
        const CPrmLiquid* liquid = point.pLiquid(m_levels[size_t(k)].slot);
        // A level without a result still adds an entry, so that the later totals keep their edits.
        if (liquid && liquid->IsExistCanFL())
            totals.emplace_back(liquid->PL());
        else
            totals.emplace_back(std::nullopt);
    }
    return totals;
}

bool CRefLiquidResultPLTable::IsFilled(const CPrmQuake& quake, int level) const
{
    // Two-level tables fill both levels whatever is chosen; an unchosen one is merely hidden.
    return !m_bThree || quake.bQuake[m_levels[size_t(level)].slot] != 0;
}

std::vector<CRefLiquidResultPLTable::Row> CRefLiquidResultPLTable::BuildRows(
    CPrmAnapack& point, const CPrmQuake& quake, CDataRef* ref, bool& note) const
{
    const double offset = point.Offset();
    const double water = point.Plan().hw();
    int start = kStartsAtSurface;
    // The sign of water + offset selects the start. With an offset of -2.0, a water level of 2.0
    // gives both, 3.5 gives the water level and 1.0 the surface.
    if (std::fabs(water + offset) < kTolerance)
        start = kStartsAtBoth;
    else if (water + offset > kTolerance)
        start = kStartsAtWater;
    const bool trapezoid = quake.PLmethod == 0;
    CPrmBoring& boring = point.BoringPlan();

    CPrmJudgeAry records;
    point.MakeRecord(records, ref, 3);
    std::vector<Row> rows;
    for (int i = 0; i < records.GetSize(); ++i) {
        const CPrmJudge2& rec = records.GetAt(i);
        Row row;
        row.name = rec.name;
        row.depths[0] = Number(rec.level, 4);
        row.depths[1] = Number(rec.depth, 4);
        row.depths[2] = Number(rec.height, 4);
        // Cells of unfilled levels stay empty; filled ones begin as dashes that valid values
        // replace below.
        row.cells.assign(m_levels.size() * 3, Cell());
        for (size_t k = 0; k < m_levels.size(); ++k)
            if (IsFilled(quake, int(k)))
                for (size_t c = 0; c < 3; ++c)
                    row.cells[k * 3 + c].text = Dash();
        // A record without a matching boring row keeps its name, depths and dashes.
        const int b = rec.boringIndex;
        if (b < 0 || b >= boring.GetSize()) {
            rows.push_back(row);
            continue;
        }
        // The FL of each level at the row's boring row.
        std::vector<const CPrmLiqRes*> results(m_levels.size(), nullptr);
        // An entry stays null if the level is unfilled, has no results or has too few for row b,
        // so each use below tests it.
        for (size_t k = 0; k < m_levels.size(); ++k) {
            const CPrmLiquid* liquid = point.pLiquid(m_levels[k].slot);
            if (IsFilled(quake, int(k)) && liquid && liquid->GetSize() > b)
                results[k] = liquid->GetAt(b);
        }
        const auto put = [&](size_t k, size_t c, double v) {
            if (IsValidValue(v))
                row.cells[k * 3 + c].text = FormatDouble(v, 3);
        };
        if (rec.kind == CPrmJudge2::KindWater || rec.kind == CPrmJudge2::KindSurface) {
            // Only the boundary where the integration starts gets values; the other one keeps its
            // dashes.
            if (start != kStartsAtBoth && rec.kind != start) {
                rows.push_back(row);
                continue;
            }
            std::vector<double> pli(m_levels.size(), BLANK_DOUBLE);
            if (trapezoid) {
                // Depth used for the pLi: 0 at the surface, and at the water level hw, with the
                // offset added unless bInspectSurface() holds.
                double z = 0;
                if (rec.kind == CPrmJudge2::KindWater)
                    z = point.hw() + (point.bInspectSurface() ? 0.0 : offset);
                for (size_t k = 0; k < m_levels.size(); ++k) {
                    if (!results[k])
                        continue;
                    row.cells[k * 3] = FLCell(results[k]->FL);
                    if (IsValidValue(results[k]->FL))
                        note = true;
                    pli[k] = CalcPLi(results[k]->FL, z);
                }
            }
            for (size_t k = 0; k < m_levels.size(); ++k) {
                if (!IsFilled(quake, int(k)))
                    continue;
                // The boundary shows the pLi and PL stored with the boring row above it. At b = 0
                // there is none, so the pLi calculated from FL and z stands in and the PL keeps
                // its dash.
                if (b > 0) {
                    const tagBORING& above = *boring.GetAt(b - 1);
                    put(k, 1, above.PLi[m_levels[k].slot]);
                    put(k, 2, above.PLinc[m_levels[k].slot]);
                } else {
                    put(k, 1, pli[k]);
                }
            }
            rows.push_back(row);
            continue;
        }
        const tagBORING& w = *boring.GetAt(b);
        // Values need a depth at or below both the water level and -offset: with hw 1.5 and offset
        // -2.0, a row at 1.8 keeps its dashes and one at 2.3 is filled.
        if (point.hw() <= w.depth && w.depth >= -offset)
            for (size_t k = 0; k < m_levels.size(); ++k) {
                if (!IsFilled(quake, int(k)))
                    continue;
                if (results[k] && IsValidValue(results[k]->FL))
                    row.cells[k * 3] = FLCell(results[k]->FL);
                put(k, 1, w.PLi[m_levels[k].slot]);
                put(k, 2, w.PLinc[m_levels[k].slot]);
            }
        rows.push_back(row);
    }
    return rows;
}
