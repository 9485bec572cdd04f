/*
 * Lays out a grid with one row per judgement record, writes the records into it and takes the
 * user's choices back. InitGrid comes first with the columns and headers; Fill then sizes the grid
 * to the records, formats and locks the rows and lets WriteRecord write each one. ReadChoices
 * later turns the combo cells into the bJudge flags of the boring rows. Row r stands for record r
 * - 1 in both directions, so Fill and ReadChoices need the same record list.
 */
#include "dialogs/liquefaction/LiquidJudgeSetTable.h"

#include "dialogs/liquefaction/LiquidJudgeTable.h"
#include "framework/ui/grid/Spread7.h"
#include "geometry/CommonFunc.h"
#include "liquefaction/PrmAnapack.h"
#include "model/PrmBoring.h"
#include "model/PrmJudge.h"
#include "model/PrmSoil.h"
#include "model/PrmTest.h"
#include "stage/SpreadHelpers.h"

namespace judgesettable {

namespace {

constexpr COLORREF kSelBack = 0xFFFFDB;
constexpr COLORREF kGreen = 0x008000;
// The order counts: WriteRecord and ReadChoices both work by item index, with 0 for a row that is
// judged and 1 for one that is not.
const char16_t* const kChoices = u"する\tしない";
const char16_t* const kChoicesNone = u"する\tしない\t－";

void Header(CSpread7* g, long col, long row, const char16_t* text) { SprSetText(g, col, row, CString(text)); }

bool IsArch(int type) { return type == 3 || type == 9; }

void FormatRow(CSpread7* g, long r)
{
    SprSetCellFloat(g, ColLevel, r, 3, -9999.999, 9999.999);
    SprSetCellFloat(g, ColDepth, r, 3, -9999.999, 9999.999);
    SprSetCellFloat(g, ColTestDepth, r, 3, 0, 9999.999);
    SprSetCellFloat(g, ColFC, r, 1, 0, 100);
    SprSetCellFloat(g, ColCc, r, 1, 0, 100);
    SprSetCellFloat(g, ColIp, r, 1, -9999.9, 9999.9);
    SprSetCellFloat(g, ColD50, r, 3, 0, 9999.999);
    SprSetCellFloat(g, ColD10, r, 3, 0, 9999.999);
    g->SetBlockMode(FALSE);
    g->SetCol(ColJudge);
    g->SetRow(r);
    g->SetCellType(SS_CELL_TYPE_COMBOBOX);
    SprSetComboList(g, ColJudge, r, CString(kChoices));
}

void WriteRecord(CSpread7* g, long r, CPrmAnapack& p, const CPrmJudge& j, bool byHand)
{
    // Records that don't come from the boring log turn green up to ColD10; the last two columns
    // keep the black that Fill sets.
    SprSetBlockForeColor(g, 1, r, ColD10, r, j.kind == CPrmJudge2::KindBoring ? 0 : kGreen);
    // A record with both flags set shows the surface text, since the water level is tested second.
    if (j.bSurface)
        SprSetText(g, ColEdge, r, CString(u"地表"));
    else if (j.bWater)
        SprSetText(g, ColEdge, r, CString(u"水位"));
    if (j.kind != CPrmJudge2::KindTest) {
        SprSetDouble(g, ColLevel, r, j.level, 4, CString());
        SprSetDouble(g, ColDepth, r, j.depth, 4, CString());
    }
    const CPrmSoil& soils = p.SoilPlan();
    if (j.bSoil && j.soilIndex >= 0 && j.soilIndex < soils.GetSize()) {
        const tagSOIL* s = soils.GetAt(j.soilIndex);
        SprSetText(g, ColLayer, r, s->label);
        SprSetTextColor(g, ColAge, r, s->GetAgeColor(), s->GetAgeStr(true));
        SprSetTextColor(g, ColSoil, r, s->GetSoilColor(), s->GetSoilTypeStr(true));
    }
    const CPrmTest& tests = p.test();
    if (j.testIndex >= 0 && j.testIndex < tests.GetSize()) {
        const tagTEST* t = tests.GetAt(j.testIndex);
        // bTest governs the test depth alone; the values from FC to D10 are written for any test
        // index in range.
        if (j.bTest)
            SprSetDouble(g, ColTestDepth, r, t->depth, 4, CString());
        SprSetDouble(g, ColFC, r, t->FC, 4, CString());
        SprSetDouble(g, ColCc, r, t->Cc, 4, CString());
        SprSetDouble(g, ColIp, r, t->Ip, 4, CString());
        SprSetDouble(g, ColD50, r, t->D50, 4, CString());
        SprSetDouble(g, ColD10, r, t->D10, 4, CString());
    }
    const CPrmBoring& boring = p.BoringPlan();
    // Without a boring row there is no flag to switch, so the choice is locked and N and the
    // necessity stay empty. The range test also guards the GetAt below.
    if (j.kind != CPrmJudge2::KindBoring || j.boringIndex < 0 || j.boringIndex >= boring.GetSize()) {
        SprSetBackColor(g, ColJudge, r, kLockBack);
        SprSetLock(g, ColJudge, r, true);
        return;
    }
    const tagBORING* b = boring.GetAt(j.boringIndex);
    SprSetText(g, ColN, r, IsValidValue(b->N) ? TrimZeroStr(FormatDouble(b->N, 2)) : CString());
    SprSetTextColor(g, ColNess, r, NessColor(b->ness), CPrmBoring::MakeNessString(b->ness));
    // Codes above 8 offer a choice: with code 13 and bJudge 1 the cell shows item 0, with any
    // other bJudge item 1. Code 8 and below take the branch with the dash.
    if (b->ness > 8) {
        SprSetComboIndex(g, ColJudge, r, b->bJudge == 1 ? 0 : 1);
        SprSetLock(g, ColJudge, r, !byHand);
        SprSetBackColor(g, ColJudge, r, byHand ? 0xFFFFFF : kLockBack);
    } else {
        // The three-item list has to be in place before index 2 is selected, because FormatRow
        // gave the cell a list of two.
        SprSetComboList(g, ColJudge, r, CString(kChoicesNone));
        SprSetComboIndex(g, ColJudge, r, 2);
        SprSetLock(g, ColJudge, r, true);
        SprSetBackColor(g, ColJudge, r, kLockBack);
    }
}

} // namespace

void InitGrid(CSpread7* g, int type)
{
    g->SetReDraw(FALSE);
    g->SetMaxCols(ColCount);
    g->SetMaxRows(0);
    g->SetColHeaderRows(2);
    g->SetRowHeight(SS_HEADER, 14);
    g->SetRowHeight(SS_HEADER2, 62);
    g->SetSelBackColor(kSelBack);
    g->SetLockBackColor(kLockBack);
    SprSetText(g, SS_HEADER, SS_HEADER, CString(u"No"));
    // Wide enough for the texts in the grid's font.
    const double widths[ColCount] = {5, 5, 5, 5, 6.5, 6.5, 5, 6, 5, 5, 5, 6, 6, 24, 9};
    for (long c = 1; c <= ColCount; ++c)
        g->SetColWidth(c, widths[c - 1]);
    for (long c : {ColEdge, ColLayer, ColAge, ColSoil, ColN, ColNess, ColJudge})
        g->AddCellSpan(c, SS_HEADER, 1, 2);
    Header(g, ColEdge, SS_HEADER, u"境界");
    Header(g, ColLayer, SS_HEADER, u"地層\nNo");
    Header(g, ColAge, SS_HEADER, u"堆積\n時代");
    Header(g, ColSoil, SS_HEADER, u"適用\n土質");
    // Group headers cover the columns that have a second header line: two here, and six from
    // ColTestDepth (8) to ColD10 (13) further down.
    g->AddCellSpan(ColLevel, SS_HEADER, 2, 1);
    Header(g, ColLevel, SS_HEADER, u"深度");
    Header(g, ColLevel, SS_HEADER2, IsArch(type) ? u"(地表)\nz\n(m)" : u"(地表)\nx\n(m)");
    Header(g, ColDepth, SS_HEADER2, IsArch(type) ? u"(調査)\nz\n(m)" : u"(調査)\nx\n(m)");
    Header(g, ColN, SS_HEADER, u"N値\nN");
    g->AddCellSpan(ColTestDepth, SS_HEADER, 6, 1);
    Header(g, ColTestDepth, SS_HEADER, u"試験値");
    Header(g, ColTestDepth, SS_HEADER2, u"深度\n(調査)\nx\n(m)");
    Header(g, ColFC, SS_HEADER2, u"細粒分\n含有率\nFC\n(%)");
    Header(g, ColCc, SS_HEADER2, u"粘土分\n含有率\nCc\n(%)");
    Header(g, ColIp, SS_HEADER2, u"塑性\n指数\nIp");
    Header(g, ColD50, SS_HEADER2, u"平均\n粒径\nD50\n(mm)");
    Header(g, ColD10, SS_HEADER2, u"10%\n粒径\nD10\n(mm)");
    Header(g, ColNess, SS_HEADER, u"液状化\n検討\n(必要性)");
    Header(g, ColJudge, SS_HEADER, u"液状化\n判定\n(FL算出)");
    g->SetReDraw(TRUE);
}

COLORREF NessColor(int code)
{
    // COLORREF keeps blue in the high byte, so codes 9 to 12 come out blue and 13 red.
    if (code >= 9 && code <= 12)
        return 0xFF0000;
    return code == 13 ? 0x0000FF : 0;
}

std::vector<long> UnusedColumns(int type, bool csb)
{
    // csb matters for types 3 and 9 alone, where it brings D50 into use; type 4 uses every test
    // column.
    if (IsArch(type))
        return csb ? std::vector<long> {ColD10} : std::vector<long> {ColD50, ColD10};
    if (type == 4)
        return {};
    return {ColCc};
}

void Fill(CSpread7* g, CPrmAnapack& p, const CPrmJudgeAry& records, int type, bool csb)
{
    // The earlier redraw state is put back at the end, so a caller that has switched drawing off
    // keeps it off.
    const BOOL redraw = g->GetReDraw();
    g->SetReDraw(FALSE);
    SprClearRange(g, 1, 1, ColCount, g->GetMaxRows());
    const long rows = long(records.GetSize());
    g->SetMaxRows(rows);
    for (long r = 1; r <= rows; ++r) {
        FormatRow(g, r);
        SprSetBlockForeColor(g, 1, r, ColCount, r, 0);
    }
    // These block locks must precede WriteRecord, which then locks single choice cells again; the
    // other way round they would open the rows that offer no choice.
    SprSetBlockLock(g, 1, 1, ColNess, rows, true);
    SprSetBlockLock(g, ColJudge, 1, ColJudge, rows, false);
    const bool byHand = p.bInpDoJudge() != 0;
    for (long r = 1; r <= rows; ++r)
        WriteRecord(g, r, p, records.GetAt(int(r) - 1), byHand);
    // The unused columns are coloured after the general locked colour, which would otherwise cover
    // theirs.
    SprSetBlockBackColor(g, 1, 1, ColNess, rows, kLockBack);
    for (long c : UnusedColumns(type, csb))
        SprSetBlockBackColor(g, c, 1, c, rows, kUnused);
    g->SetReDraw(redraw);
}

void ReadChoices(CSpread7* g, CPrmAnapack& p, const CPrmJudgeAry& records)
{
    CPrmBoring& boring = p.BoringPlan();
    for (int i = 0; i < records.GetSize() && i < g->GetMaxRows(); ++i) {
        const CPrmJudge& j = records.GetAt(i);
        if (j.kind != CPrmJudge2::KindBoring || j.boringIndex < 0 || j.boringIndex >= boring.GetSize())
            continue;
        // Item 0 gives 1 and everything else 0, so a row showing the dash (item 2) ends with
        // bJudge 0. Locked cells of boring rows are read too.
        boring.GetAt(j.boringIndex)->bJudge = SprGetComboIndex(g, ColJudge, i + 1) == 0 ? 1 : 0;
    }
}

} // namespace judgesettable
