/*
 * Turns computed circles into the rows of the result grid and the lines of a clipboard copy, and
 * the settings into summary texts. Points resolves listed indexes to circles, Layout shapes the
 * grid for their number, and Fill then installs a row source that formats a cell when the grid
 * asks for it. One column table supplies headers, unit items and sort keys. The class holds no
 * state, but the grid keeps pointers to the circles after Fill, so the mesh has to outlive what is
 * shown.
 */
#include "dialogs/calc/RepeatedArcTable.h"

#include "framework/ui/grid/Spread7.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/MeshDataMinMaxInfo.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/UnitFilter.h"

#include <QString>

#include <array>

namespace {

// The place in the table is the list column less one: column 7 is entry 6, with item 13 and sort
// key 4. Layout, Fill and the clipboard text name columns by number, so inserting one means
// changing them as well.
struct RepeatedArcColumn
{
    const char16_t* header;
    int item;
    int sortKey;
};

// Headers in tf; the force columns read kN/m with the SI flag.
constexpr std::array<RepeatedArcColumn, CRepeatedArcTable::kColumns> kRepeatedArcColumns {{
    {u"表示", 0, 0},
    {u"中心X", 33, 1},
    {u"中心Y", 34, 2},
    {u"半径", 33, 3},
    {u"常時\nすべり\n抵抗力\n(tf/m)", 28, 22},
    {u"常時\nすべり力\n(tf/m)", 29, 20},
    {u"常時\n安全率", 13, 4},
    {u"常時\n抑止力\n(tf/m)", 25, 5},
    {u"最大\n深度\n(m)", 33, 6},
    {u"地震時\nすべり\n抵抗力\n(tf/m)", 28, 23},
    {u"地震時\nすべり力\n(tf/m)", 29, 21},
    {u"地震時\n安全率", 13, 7},
    {u"地震時\n抑止力\n(tf/m)", 25, 8},
}};

// Both ends are excluded, and a NaN fails the comparisons, so it counts as out of range too. A
// safety factor must be positive, while a deterrent force may be negative.
bool RepeatedArcFsShown(double fs) { return fs > 0 && fs < 100000; }
bool RepeatedArcPrShown(double pr) { return pr > -100000 && pr < 100000; }

// A value in the unit filter's decimals of its item; blank: empty.
CString RepeatedArcValue(double v, int item)
{
    return arn::isvalids(v) ? arn::CUnitFilter::ValidValStr(arn::CUnitFilter::RoundUnit(v, item), item) : CString();
}

// A coordinate with the item's digit count as "%.<n>lf"; blank: empty.
CString RepeatedArcDigits(double v, int item)
{
    // The format is built first: a digit count of 2 turns "%%.%dlf" into "%.2lf", which then
    // prints the value.
    CString text;
    if (arn::isvalids(v)) {
        CString format;
        format.Format(u"%%.%dlf", arn::CUnitFilter::ValidDigit(item));
        text.Format(format, v);
    }
    return text;
}

CString RepeatedArcFixed3(double v)
{
    CString text;
    if (arn::isvalids(v))
        text.Format(u"%.3lf", v);
    return text;
}

// Leaves block mode on, so that the settings that follow reach the whole block; the caller
// switches it off before addressing single cells.
void RepeatedArcBlock(CSpread7& grid, long col, long row, long col2, long row2)
{
    grid.SetCol(col);
    grid.SetRow(row);
    grid.SetCol2(col2);
    grid.SetRow2(row2);
    grid.SetBlockMode(TRUE);
}

} // namespace

CString CRepeatedArcTable::Header(int col, bool si)
{
    if (col < 1 || col > kColumns)
        return CString();
    // The replacement works on a copy and needs the exact text "(tf/m)" in the table; a header
    // with "(m)" is left as it is.
    QString text = QString::fromUtf16(kRepeatedArcColumns[size_t(col - 1)].header);
    if (si)
        text.replace(QStringLiteral("(tf/m)"), QStringLiteral("(kN/m)"));
    return CString(text);
}

// The display column gives 0, which is distinct from the -1 of a column outside the list.
int CRepeatedArcTable::SortKey(int col)
{
    return col >= 1 && col <= kColumns ? kRepeatedArcColumns[size_t(col - 1)].sortKey : -1;
}

int CRepeatedArcTable::ItemNumber(int col)
{
    return col >= 1 && col <= kColumns ? kRepeatedArcColumns[size_t(col - 1)].item : 0;
}

// An index without a circle is dropped, so the result may be shorter than the list, and row
// numbers follow the result. The pointers are borrowed from the mesh.
std::vector<const arn::CRepMeshPoint*> CRepeatedArcTable::Points(
    const arn::CRepMesh* mesh, const std::vector<int>& list)
{
    std::vector<const arn::CRepMeshPoint*> points;
    if (!mesh)
        return points;
    points.reserve(list.size());
    for (int index : list)
        if (const arn::CRepMeshPoint* p = mesh->GetAt(index))
            points.push_back(p);
    return points;
}

// Runs before Fill, which sets neither the row count nor the headers; rows should therefore be the
// number of circles Fill will get.
void CRepeatedArcTable::Layout(CSpread7& grid, int rows, int quake, bool si)
{
    // A search may list a million circles: the rows are made from the
    // circles when shown, none until Fill names them.
    grid.SetRowSource([](long, long, SpreadCell&) {});
    grid.SetMaxCols(kColumns);
    grid.SetMaxRows(rows);
    for (int col = 1; col <= kColumns; ++col) {
        // The column before left block mode on, which would spread the header settings over its
        // rows.
        grid.SetBlockMode(FALSE);
        grid.SetCol(col);
        grid.SetRow(SS_HEADER);
        grid.SetText(Header(col, si));
        grid.SetTypeHAlign(SS_ALIGN_CENTER);
        // Without circles there is no block from row 1 to set up, but the headers are still
        // written.
        if (rows < 1)
            continue;
        RepeatedArcBlock(grid, col, 1, col, rows);
        if (col == 1) {
            grid.SetCellType(SS_CELL_TYPE_CHECKBOX);
            grid.SetTypeHAlign(SS_ALIGN_CENTER);
            grid.SetBackColor(kGrey);
        } else {
            grid.SetCellType(SS_CELL_TYPE_STATIC);
            grid.SetTypeHAlign(SS_ALIGN_RIGHT);
            grid.SetLock(TRUE);
            // Columns 2 to 4 and 9 get three decimals, as the row source prints them; the others
            // follow the unit filter.
            const bool coordinate = col <= 4 || col == 9;
            grid.SetTypeFloatDecPlaces(short(coordinate ? 3 : arn::CUnitFilter::ValidDigit(ItemNumber(col))));
        }
    }
    grid.SetBlockMode(FALSE);
    grid.SetColWidth(1, 4);
    for (int col = 2; col <= kColumns; ++col)
        grid.SetColWidth(col, col <= 4 ? 7.5 : 8.5);
    grid.SetColHeaderRows(1);
    for (int col = 10; col <= kColumns; ++col) {
        grid.SetCol(col);
        // Set in both directions, so laying the same grid out again with another mode brings the
        // columns back.
        grid.SetColHidden(quake == 0 ? TRUE : FALSE);
    }
}

void CRepeatedArcTable::Fill(CSpread7& grid, const std::vector<const arn::CRepMeshPoint*>& points, int quake)
{
    const long rows = long(points.size());
    if (rows > 0) {
        // Every row read-only: the display column toggles through its click.
        RepeatedArcBlock(grid, 1, 1, kColumns, rows);
        grid.SetLock(TRUE);
        for (int col : {5, 6, 7, 8, 10, 11, 12, 13}) {
            RepeatedArcBlock(grid, col, 1, col, rows);
            grid.SetTypeFloatDecPlaces(short(arn::CUnitFilter::ValidDigit(ItemNumber(col))));
        }
        for (int col : {7, 8, 12, 13}) {
            RepeatedArcBlock(grid, col, 1, col, rows);
            grid.SetForeColor(kBlack);
        }
        grid.ClearRange(5, 1, 8, rows);
    }
    grid.SetBlockMode(FALSE);
    // Taken over the listed circles, not the whole mesh: when a filter hides the weakest circle,
    // red moves to the weakest one still listed.
    arn::sMeshDataMinMaxInfo extremes;
    extremes.Init();
    extremes.Collect(points);
    std::array<double, 2> leastFs {}, mostPr {};
    std::array<bool, 2> hasLeast {}, hasMost {};
    for (int q = 0; q < 2; ++q) {
        hasLeast[size_t(q)] = extremes.minFs[q].IsSet();
        leastFs[size_t(q)] = extremes.minFs[q].value;
        hasMost[size_t(q)] = extremes.maxPr[q].IsSet();
        mostPr[size_t(q)] = extremes.maxPr[q].value;
    }
    // Captures by value: the vector of pointers and the extremes are copied, because the grid
    // calls this long after Fill has returned. The circles themselves are not copied.
    grid.SetRowSource([=](long col, long row, SpreadCell& cell) {
        // A header row or a row past the list leaves the cell untouched.
        if (row < 1 || row > long(points.size()))
            return;
        const arn::CRepMeshPoint& p = *points[size_t(row - 1)];
        cell.fore = kBlack;
        switch (col) {
        case 1:
            cell.text = CString(p.disp ? u"1" : u"0");
            return;
        case 2:
            cell.text = RepeatedArcFixed3(p.xc);
            return;
        case 3:
            cell.text = RepeatedArcFixed3(p.yc);
            return;
        case 4:
            cell.text = RepeatedArcFixed3(p.r);
            return;
        case 9:
            cell.text = RepeatedArcFixed3(p.depth);
            return;
        default:
            break;
        }
        // Index 0 is the normal state, 1 the seismic one. The state that the mode does not compute
        // shows empty cells instead of stale figures.
        const size_t q = col >= 10 ? 1 : 0;
        if ((q == 0 && quake == 2) || (q == 1 && quake == 0) || col < 5 || col > kColumns) {
            cell.text.Empty();
            return;
        }
        // Both groups of four share one switch: columns 5 to 8 and 10 to 13 give 0 to 3, so column
        // 12 gives 7 % 5 = 2, the safety factor. Column 9 has returned above.
        switch ((col - 5) % 5) {
        case 0:
            cell.text = RepeatedArcValue(p.S[q], 28);
            return;
        case 1:
            cell.text = RepeatedArcValue(p.T[q], 29);
            return;
        case 2:
            cell.text = FsCell(p.fs[q]);
            // The comparison is exact, so circles that tie for the least value all turn red; a
            // cell showing "########" stays black.
            if (RepeatedArcFsShown(p.fs[q]) && hasLeast[q] && p.fs[q] == leastFs[q])
                cell.fore = kRed;
            return;
        default:
            cell.text = PrCell(p.pr[q]);
            if (RepeatedArcPrShown(p.pr[q]) && hasMost[q] && p.pr[q] == mostPr[q])
                cell.fore = kRed;
            return;
        }
    });
    if (rows > 0) {
        RepeatedArcBlock(grid, 5, 1, 8, rows);
        // White is set explicitly to undo the grey of an earlier fill in mode 2.
        grid.SetBackColor(quake == 2 ? kGrey : kWhite);
        grid.SetBlockMode(FALSE);
    }
}

// A result whose circles are all filtered out still shows the list: with hasResult true and 0 rows
// the row controls are visible but disabled.
CRepeatedArcState CRepeatedArcTable::StateOf(bool hasResult, int rows)
{
    CRepeatedArcState state;
    state.listShown = hasResult;
    state.hintsShown = !hasResult;
    state.rowControlsShown = hasResult;
    state.rowButtonsEnabled = rows >= 1;
    return state;
}

CString CRepeatedArcTable::FsCell(double fs)
{
    return RepeatedArcFsShown(fs) ? RepeatedArcValue(fs, 13) : CString(u"########");
}

CString CRepeatedArcTable::PrCell(double pr)
{
    return RepeatedArcPrShown(pr) ? RepeatedArcValue(pr, 25) : CString(u"########");
}

// The order has to match ClipboardText: the normal group stands before the depth, the seismic one
// after it. Mode 1 gives 14 fields, modes 0 and 2 give 10.
CString CRepeatedArcTable::ClipboardHeader(int quake, bool si)
{
    CString text(u"No. \t 表示 \t 中心X \t 中心Y \t 半径 \t");
    if (quake != 2) {
        text += CString(si ? u" 常時すべり抵抗力(kN/m) \t 常時すべり力(kN/m) \t"
                           : u" 常時すべり抵抗力(tf/m) \t 常時すべり力(tf/m) \t");
        text += CString(u" 常時安全率 \t");
        text += CString(si ? u" 常時抑止力(kN/m) \t" : u" 常時抑止力(tf/m) \t");
    }
    text += CString(u" 最大深度(m) ");
    if (quake != 0) {
        text += CString(si ? u"\t 地震時すべり抵抗力(kN/m)\t 地震時すべり力(kN/m)"
                           : u"\t 地震時すべり抵抗力(tf/m)\t 地震時すべり力(tf/m)");
        text += CString(u"\t 地震時安全率 \t");
        text += CString(si ? u" 地震時抑止力(kN/m) \n" : u" 地震時抑止力(tf/m) \n");
    } else {
        text += CString(u"\n");
    }
    return text;
}

CString CRepeatedArcTable::ClipboardText(const std::vector<const arn::CRepMeshPoint*>& points, int quake, bool si)
{
    CString text = ClipboardHeader(quake, si);
    const CString tab(u"\t");
    // A safety factor or deterrent force out of its range stays empty.
    const auto forces = [&](const arn::CRepMeshPoint& p, int q) {
        return RepeatedArcValue(p.S[q], 28) + tab + RepeatedArcValue(p.T[q], 29) + tab
            + (RepeatedArcFsShown(p.fs[q]) ? RepeatedArcValue(p.fs[q], 13) : CString()) + tab
            + (RepeatedArcPrShown(p.pr[q]) ? RepeatedArcValue(p.pr[q], 25) : CString());
    };
    for (size_t row = 0; row < points.size(); ++row) {
        const arn::CRepMeshPoint& p = *points[row];
        CString line;
        line.Format(u"%d\t", int(row) + 1);
        line += CString(p.disp ? u"○\t" : u"\t");
        // Coordinates use the unit filter's digits here, whereas the grid prints three decimals,
        // so the two may differ in length.
        line
            += RepeatedArcDigits(p.xc, 33) + tab + RepeatedArcDigits(p.yc, 34) + tab + RepeatedArcDigits(p.r, 33) + tab;
        // The forces text ends without a tab. The normal group therefore adds one behind it and
        // the seismic group one in front, which keeps the depth in its own field.
        if (quake != 2)
            line += forces(p, 0) + tab;
        line += RepeatedArcFixed3(p.depth);
        if (quake != 0)
            line += tab + forces(p, 1);
        text += line + CString(u"\n");
    }
    return text;
}

CString CRepeatedArcTable::FormulaText(const arn::CRepeateKey& key, const arn::CCase* c)
{
    // A negative type in the key means the case's formula; without a case it falls back to 0.
    const int formula = key.m_nCalcType >= 0 ? key.m_nCalcType : (c ? c->m_nCalcType : 0);
    CString text;
    // Formula 7 carries its pore-pressure note behind the name, the others in front.
    if (formula != 7)
        text = CString(key.m_bPorePressure ? u"間隙水圧考慮-" : u"間隙水圧無視-");
    text += arn::CCalcDriver::CalcNameFromID(formula, -1, -1, -1);
    if (formula == 7)
        text += CString(key.m_bPorePressure ? u"(港湾式に間隙水圧を考慮した式)" : u"(港湾式)");
    return text;
}

// Mode 0 is normal, 2 seismic, and any other value reads as both. Without a case the text ends
// after the state, as the coefficient and the planned factors come from the case.
CString CRepeatedArcTable::QuakeText(const arn::CRepeateKey& key, const arn::CCase* c)
{
    const int quake = key.GetQuake();
    CString text(quake == 0 ? u"常時" : quake == 2 ? u"地震時" : u"常時 + 地震時");
    if (!c)
        return text;
    // A planned factor that is zero, negative or 1e30 and above shows as "-".
    const auto planned = [c](int state) {
        const double v = c->m_PFs[size_t(state)];
        return v > 0 && v < 1e30 ? arn::CUnitFilter::ValidValStr(arn::CUnitFilter::RoundUnit(v, 14), 14)
                                 : CString(u"-");
    };
    if (quake != 0) {
        CString format, kh;
        format.Format(u"　Kh = %%.%df", arn::CUnitFilter::ValidDigit(21));
        kh.Format(format, c->m_Kh);
        text += kh;
    }
    text += CString(u"　計画安全率 ");
    if (quake == 1)
        text += CString(u"常時 ") + planned(0) + CString(u" / 地震時 ") + planned(1);
    else
        text += planned(quake == 2 ? 1 : 0);
    return text;
}

// Only the value 1 counts as a crack; any other reads as none.
CString CRepeatedArcTable::CrackText(const arn::CArcCase& arc)
{
    return CString(arc.GetStrengthKey().m_nCrack == 1 ? u"亀裂を考慮する" : u"亀裂なし");
}

CString CRepeatedArcTable::StrengthText(int type, const arn::CConditionList* cl)
{
    switch (type) {
    case 2:
        return CString(u"地層値");
    case 3:
        return CString(u"地層値 C = 0");
    case 4:
    case 5: {
        CString text(type == 4 ? u"指定値１" : u"指定値２");
        // Types 4 and 5 map to the designated sets 1 and 2. Without a condition list the labels
        // stay and their values are empty.
        const int set = type - 3;
        text += CString(u"  Ｃ=") + (cl ? RepeatedArcValue(cl->GetDesignatedC(set), 3) : CString());
        text += CString(u"　φ=") + (cl ? RepeatedArcValue(cl->GetDesignatedPhi(set), 10) : CString());
        return text;
    }
    default:
        return CString();
    }
}

// The arc case is not const because counting all circles changes its key for a moment.
CString CRepeatedArcTable::FilterText(arn::CArcCase& arc, bool withResult, int listed)
{
    const arn::CRepeateKey& key = arc.GetKey();
    std::vector<CString> parts {key.GetHyouji_Fs(), key.GetHyouji_Pr(), key.GetHyouji_T(), key.GetHyouji_Depth()};
    if (key.m_bNoOverhang)
        parts.emplace_back(u"ｵｰﾊﾞｰﾊﾝｸﾞ除外");
    if (key.m_bNoAbnormal)
        parts.emplace_back(u"異常値除外");
    CString text;
    for (const CString& part : parts) {
        if (part.IsEmpty())
            continue;
        if (!text.IsEmpty())
            text += CString(u", ");
        text += part;
    }
    text += CString(u"\n");
    if (arc.GetResultMesh() && withResult) {
        // The count of every computed circle: the list of the key without
        // its filters.
        const arn::CRepeateKey kept = arc.GetKey();
        // SerialResult lists by the live key, so the filters are taken off, the circles counted
        // and the saved key copied back. A return added between these steps would leave the user's
        // filters lost. With 12 circles listed of 300 computed, the line ends in 12 and 300.
        arc.GetKey().SetNoFilter();
        std::vector<int> all;
        const int total = arc.SerialResult(all);
        arc.GetKey().Copy(kept);
        CString count;
        count.Format(u"表示件数 %d / 全データ件数 %d", listed, total);
        text += count;
    }
    return text;
}
