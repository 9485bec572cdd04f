/*
 * Writes liquefaction results into grid cells by fixed column numbers, which the header set-up and
 * the row writers have to share. After InitOneGrid or InitAllGrid, Fill clears the grid, pairs
 * boring row i with its layer and with result i of each motion, and passes them to SetRowData for
 * one motion or SetRowDataAll for all of them. Both write the ground columns through WriteSoil,
 * the colours through WriteJudge and the verdict through WriteJudgeText. The variant's layout
 * decides which columns exist and where each value goes.
 */
#include "dialogs/liquefaction/LiquidJudgeTable.h"

#include "framework/ui/grid/Spread7.h"
#include "geometry/CommonFunc.h"
#include "liquefaction/PrmAnapack.h"
#include "liquefaction/PrmLiqRes.h"
#include "liquefaction/PrmLiquid.h"
#include "model/PrmBoring.h"
#include "model/PrmSoil.h"
#include "model/PrmTest.h"
#include "model/reference/DataRef.h"
#include "stage/SpreadHelpers.h"
#include "stage/UiFunc.h"

#include <algorithm>

namespace {

constexpr COLORREF kSelBack = 0xFFFFDB;
constexpr COLORREF kLockBack = 0xCFFFFF;
// Text for a value that is blank: a dash and three trailing spaces, with one space more in kBlank5
// for the columns from the resistance ratio on.
const char16_t* const kBlank4 = u"-   ";
const char16_t* const kBlank5 = u"-    ";

void SetDouble(CSpread7* g, long col, long row, double v, int decimals, const char16_t* blank)
{
    SprSetDouble(g, col, row, v, decimals, CString(blank));
}

void SetForeIf(CSpread7* g, long col, long row, bool on, COLORREF color)
{
    if (on)
        SprSetForeColor(g, col, row, color);
}

// Pairs a 1-based column with its header text, so that a list can leave out the columns whose text
// depends on the variant or the Csb switch.
struct Head
{
    int col;
    const char16_t* text;
};

// Frame common to both grids: kJudgeTableRows rows, every cell locked because the tables are for
// reading. Fill repeats the lock when it adds rows.
void SetupGrid(CSpread7* g, int cols, int headerRows, double headerHeight)
{
    g->SetReDraw(FALSE);
    g->SetMaxCols(cols);
    g->SetMaxRows(kJudgeTableRows);
    g->SetColHeaderRows(headerRows);
    g->SetSelBackColor(kSelBack);
    g->SetLockBackColor(kLockBack);
    g->SetRowHeight(SS_HEADER, headerHeight);
    g->SetColWidth(SS_HEADER, 3.5);
    SprSetBlockLock(g, 1, 1, cols, kJudgeTableRows, true);
    g->SetReDraw(TRUE);
}

// The judgement of a row; a row that lacks inputs names them when the mouse
// rests on it.
void WriteJudgeText(CSpread7* g, long col, long row, const CPrmLiqRes& r)
{
    SprSetText(g, col, row, JudgeText(r));
    g->SetCol(col);
    g->SetRow(row);
    // The tip is set in every state, so an empty one replaces the list of missing inputs from an
    // earlier result.
    g->SetCellTip(r.state == LIQ_STATE_INPUT_ERROR ? r.LackText() : CString());
}

void FloatColumn(CSpread7* g, long col, short decimals, double min, double max)
{
    SprSetCellFloat(g, col, SS_ALL, decimals, min, max);
}

} // namespace

CString JudgeText(const CPrmLiqRes& r)
{
    // The type of the result object decides here, not the variant, so the function works without a
    // table.
    if (const auto* a = dynamic_cast<const CPrmLiqResArch*>(&r))
        return a->GetJudgeStr();
    return r.GetJudgeStr(0);
}

// The variant is kept as a reference and soilRef as a pointer, so both must outlive the table.
// With a null soilRef the test values are written without violet marks.
CLiquidJudgeTable::CLiquidJudgeTable(const LiquidResultVariant& variant, const CDataRef* soilRef)
    : m_v(variant)
    , m_ref(soilRef)
{
}

int CLiquidJudgeTable::OneColumns() const { return IsBuilding() ? 19 : 21; }

// Common columns plus one group per motion: 9 + 2 x 4 = 17 for buildings, and for the road types
// 10 + 2 x 5 or 8 + 3 x 4, both 20. InitAllGrid and SetRowDataAll use the same split.
int CLiquidJudgeTable::AllColumns() const { return IsBuilding() ? 17 : 20; }

void CLiquidJudgeTable::InitOneGrid(CSpread7* g, bool csb) const
{
    const int cols = OneColumns();
    SetupGrid(g, cols, 1, 64);
    static const Head common[] = {{1, u"深度\n(調査)\n(m)"}, {2, u"堆積\n時代"}, {3, u"適用\n土質"}, {4, u"N値\n(回)"},
        {5, u"細粒分\n含有率\nFC(%)"}};
    for (const Head& h : common)
        SprSetText(g, h.col, SS_HEADER, CString(h.text));
    FloatColumn(g, 1, 3, 0, 100);
    FloatColumn(g, 5, 1, 0, 100);
    if (IsBuilding()) {
        static const Head heads[] = {{6, u"粘土分\n含有率\nCc(%)"}, {7, u"塑性\n指数\nIp"},
            {8, u"全\n土被り圧\nσz\n(kN/m2)"}, {9, u"有効\n土被り圧\nσ'z\n(kN/m2)"}, {12, u"補正N値\n増分\n⊿Nf"},
            {17, u"繰返し\nせん断\n応力比\nτd/σ'z"}, {19, u"判定結果"}};
        for (const Head& h : heads)
            SprSetText(g, h.col, SS_HEADER, CString(h.text));
        SprSetText(g, 16, SS_HEADER, CString(m_v.arch2019 ? u"液状化\n抵抗比\nτL/σ'z" : u"液状化\n抵抗比\nτl/σ'z"));
        SprSetText(g, 18, SS_HEADER, CString(m_v.arch2019 ? u"液状化\n安全率\nFL" : u"液状化\n安全率\nFl"));
        FloatColumn(g, 6, 1, 0, 100);
        FloatColumn(g, 7, 1, 0, 99.9);
        FloatColumn(g, 8, 2, 0, 99999.99);
        FloatColumn(g, 9, 2, 0, 99999.99);
        // A width of 0 marks columns 10, 11, 13 and 15, whose widths depend on the Csb switch; the
        // loop passes over them and SetColumnHeads sets them along with their headers.
        const double widths[] = {5.5, 5, 5, 4.5, 5.5, 5.5, 4.5, 6.5, 6.5, 0, 0, 5.5, 0, 5, 0, 6, 6.5, 6, 12};
        for (int c = 1; c <= cols; ++c)
            if (widths[c - 1] > 0)
                g->SetColWidth(c, widths[c - 1]);
        SetColumnHeads(g, csb);
        return;
    }
    const bool three = m_v.slotCount == 3;
    // In this layout column 12 carries cFC in place of c1 and column 13 has no value; SetRowData
    // writes a dash there to match.
    const bool cfc = m_v.layout == JudgeLayout::ThreeMotionCFC;
    static const Head heads[] = {{6, u"塑性\n指数\nIp"}, {8, u"10%\n粒径\nD10\n(mm)"}, {9, u"全\n上載圧\nσv\n(kN/m2)"},
        {10, u"有効\n上載圧\nσ'v\n(kN/m2)"}, {11, u"深さ\n方向\n低減\nrd"}, {14, u"換算\nN値\nN1"},
        {15, u"補正\nN値\nNa"}, {16, u"繰返し\n三軸\n強度比\nRL"}, {17, u"地震動\n特定\n補正\ncw"},
        {18, u"動的\nせん断\n強度比\nR"}, {19, u"地震\nせん断\n応力比\nL"}, {20, u"液状化\n抵抗率\nFL"},
        {21, u"判定結果"}};
    for (const Head& h : heads)
        SprSetText(g, h.col, SS_HEADER, CString(h.text));
    SprSetText(g, 7, SS_HEADER, CString(three ? u"50%\n粒径\nD50\n(mm)" : u"平均\n粒径\nD50\n(mm)"));
    SprSetText(g, 12, SS_HEADER, CString(cfc ? u"N値\n補正\n係数\ncFC" : u"N値\n補正\n係数\nc1"));
    SprSetText(g, 13, SS_HEADER, CString(cfc ? u"-" : u"N値\n補正\n係数\nc2"));
    FloatColumn(g, 6, 1, 0, 99.9);
    FloatColumn(g, 7, 3, 0, 9.999);
    FloatColumn(g, 8, 3, 0, 9.999);
    FloatColumn(g, 9, 2, 0, 99999.99);
    FloatColumn(g, 10, 2, 0, 99999.99);
    const double widths[] = {5.5, 5, 5, 4.5, 5.5, 5, 6, 6, 6.5, 6.5, 6, 5, 5, 6.5, 6.5, 5.5, 5.5, 5.5, 5.5, 5.5, 12};
    for (int c = 1; c <= cols; ++c)
        g->SetColWidth(c, widths[c - 1]);
}

void CLiquidJudgeTable::InitAllGrid(CSpread7* g) const
{
    const int cols = AllColumns();
    SetupGrid(g, cols, 2, 18);
    g->SetRowHeight(SS_HEADER2, 52);
    const bool two = m_v.layout == JudgeLayout::TwoMotion;
    // The common part ends with the effective stress for buildings (9) and two motions (10), but
    // with D10 for three motions (8), where the stresses are not shown. SetRowDataAll repeats
    // these numbers and has to change with them.
    const int common = IsBuilding() ? 9 : (two ? 10 : 8);
    // Two motions need a fifth column for cw.
    const int per = two ? 5 : 4;
    // The common columns are those of the one-motion table, spanning both
    // header rows.
    CSpread7 one;
    // A scratch grid supplies the headers, widths and formats, so they are defined once. Passing
    // false for csb makes no difference: the switch affects building columns from 10 on, and a
    // building table copies nine.
    InitOneGrid(&one, false);
    for (int c = 1; c <= common; ++c) {
        g->AddCellSpan(c, SS_HEADER, 1, 2);
        SprSetText(g, c, SS_HEADER, SprGetText(&one, c, SS_HEADER));
        g->SetColWidth(c, one.GetColWidth(c));
        // Row 1 speaks for the whole column, since InitOneGrid formats by column. Columns without
        // a float format, such as the soil names, are left as they are.
        const SpreadCell* cell = one.CellAt(c, 1);
        if (cell && cell->type == SS_CELL_TYPE_FLOAT)
            FloatColumn(g, c, cell->decimals, cell->floatMin, cell->floatMax);
    }
    const char16_t* const twoHeads[]
        = {u"特定\n補正\ncw", u"せん断\n強度比\nR", u"せん断\n応力比\nL", u"液状化\n抵抗率\nFL", u"判定結果"};
    const char16_t* const threeHeads[]
        = {u"せん断\n強度比\nR", u"せん断\n応力比\nL", u"液状化\n抵抗率\nFL", u"判定結果"};
    const char16_t* const archHeads[] = {m_v.arch2019 ? u"液状化\n抵抗比\nτL/σ'z" : u"液状化\n抵抗比\nτl/σ'z",
        u"せん断\n応力比\nτd/σ'z", m_v.arch2019 ? u"液状化\n安全率\nFL" : u"液状化\n安全率\nFl", u"判定結果"};
    const char16_t* const* heads = IsBuilding() ? archHeads : (two ? twoHeads : threeHeads);
    for (int k = 0; k < m_v.slotCount; ++k) {
        // First column of the group of motion k: with two motions and k = 1 this is 10 + 1 + 5 =
        // 16, and the group runs to 20.
        const int base = common + 1 + per * k;
        g->AddCellSpan(base, SS_HEADER, per, 1);
        SprSetText(g, base, SS_HEADER, CString(m_v.motionHeads[k]));
        for (int i = 0; i < per; ++i) {
            SprSetText(g, base + i, SS_HEADER2, CString(heads[i]));
            // The last column of a group holds the verdict text and needs more room than the
            // numbers.
            g->SetColWidth(base + i, i == per - 1 ? 11.5 : (IsBuilding() ? 6.5 : 5.5));
        }
    }
}

// Runs from InitOneGrid and again from each one-motion Fill, so a changed Csb switch shows up
// without laying out the grid anew. The road layouts have nothing that depends on it.
void CLiquidJudgeTable::SetColumnHeads(CSpread7* g, bool csb) const
{
    if (!IsBuilding())
        return;
    SprSetText(g, 10, SS_HEADER, CString(csb ? u"深さ\n方向\n低減\nrd" : u"深さ方向\n低減\nrd"));
    SprSetText(g, 11, SS_HEADER, CString(csb ? u"換算\n係数\nCN" : u"換算係数\nCN"));
    SprSetText(g, 13, SS_HEADER, CString(csb ? u"換算\nN値\nN1" : u"換算N値\nN1"));
    SprSetText(g, 14, SS_HEADER, CString(u"N値\n補正\nCsb"));
    SprSetText(g, 15, SS_HEADER, CString(csb ? u"補正\nN値\nNa" : u"補正N値\nNa"));
    // Column 14 is hidden rather than removed, so the columns after it keep their numbers. The
    // widths below make up for it: 4.5 + 4.5 + 5.5 + 5 + 5.5 with Csb and 6.5 + 6.5 + 6 + 6
    // without both give 25.
    SprSetColHidden(g, 14, !csb);
    g->SetColWidth(10, csb ? 4.5 : 6.5);
    g->SetColWidth(11, csb ? 4.5 : 6.5);
    g->SetColWidth(13, csb ? 5.5 : 6.0);
    g->SetColWidth(15, csb ? 5.5 : 6.0);
}

void CLiquidJudgeTable::WriteSoil(
    CSpread7* g, long row, const tagBORING& boring, const tagSOIL* soil, const CPrmTest& test, bool withTests) const
{
    SetDouble(g, 1, row, boring.depth, 3, u"");
    SprSetText(g, 4, row, IsValidValue(boring.N) ? FormatTrim(FormatDouble(boring.N, 2)) : CString());
    // Depth and N need no layer and are already written; without one, the test values stay empty
    // along with the names.
    if (!soil)
        return;
    SprSetTextColor(g, 2, row, soil->GetAgeColor(), soil->GetAgeStr(true));
    SprSetTextColor(g, 3, row, soil->GetSoilColor(), soil->GetSoilTypeStr(true));
    if (!withTests)
        return;
    // Tests are looked up by the depth of the boring row, not by its index.
    const double x = boring.depth;
    const double fc = test.FC(x);
    const double ip = test.Ip(x);
    if (IsBuilding()) {
        const double cc = test.Cc(x);
        // FC, Cc and Ip are judged together, so the three cells are marked or left as a group.
        const bool mark = m_ref && m_ref->JudgeFCCCIp(fc, cc, ip);
        for (int c = 5; c <= 7; ++c)
            SetForeIf(g, c, row, mark, kJudgeViolet);
        SetDouble(g, 5, row, fc, 1, u"");
        SetDouble(g, 6, row, cc, 1, u"");
        SetDouble(g, 7, row, ip, 1, u"");
        return;
    }
    const double d50 = test.D50(x);
    const double d10 = test.D10(x);
    // For the road types FC and Ip share one mark, while D50 and D10 are each held against their
    // own limit. Column 6 is Ip here, not Cc as in the building table.
    const bool fcIp = m_ref && m_ref->JudgeFCIp(fc, ip);
    SetForeIf(g, 5, row, fcIp, kJudgeViolet);
    SetForeIf(g, 6, row, fcIp, kJudgeViolet);
    SetForeIf(g, 7, row, m_ref && m_ref->JudgeD50(d50), kJudgeViolet);
    SetForeIf(g, 8, row, m_ref && m_ref->JudgeD10(d10), kJudgeViolet);
    SetDouble(g, 5, row, fc, 1, u"");
    SetDouble(g, 6, row, ip, 1, u"");
    SetDouble(g, 7, row, d50, 3, u"");
    SetDouble(g, 8, row, d10, 3, u"");
}

// Adds colours to a row that the caller has already set to black; without that reset, colours of
// an earlier result would remain. Judge 1 stresses FL and the verdict, 2 leaves the row plain, and
// any other value greys the whole given range.
void CLiquidJudgeTable::WriteJudge(
    CSpread7* g, long row, const CPrmLiqRes& r, int flCol, int judgeCol, int greyFrom, int greyTo) const
{
    if (r.judge == 1) {
        SprSetForeColor(g, flCol, row, kJudgeRed);
        SprSetForeColor(g, judgeCol, row, kJudgeBlue);
    } else if (r.judge == 2) {
        SprSetForeColor(g, judgeCol, row, kJudgeBlack);
    } else {
        SprSetBlockForeColor(g, greyFrom, row, greyTo, row, kJudgeGrey);
    }
}

void CLiquidJudgeTable::SetRowData(CSpread7* g, long row, const tagBORING& boring, const tagSOIL* soil,
    const CPrmTest& test, const CPrmLiqRes* r, bool csb) const
{
    // This is the verdict column for buildings but the FL column for the road types, hence the
    // extra 1 in judgeCol. Column 21 is not reset here, but each branch of WriteJudge colours it.
    const int last = IsBuilding() ? 19 : 20;
    SprSetBlockForeColor(g, 5, row, last, row, kJudgeBlack);
    WriteSoil(g, row, boring, soil, test, true);
    if (!r)
        return;
    SetDouble(g, IsBuilding() ? 8 : 9, row, r->Sgmv, 2, u"");
    SetDouble(g, IsBuilding() ? 9 : 10, row, r->SgmvE, 2, u"");
    const int judgeCol = last + (IsBuilding() ? 0 : 1);
    if (IsBuilding()) {
        // An unjudged row greys from σ'z on: the effective stress is the
        // first value the judgement itself decides.
        WriteJudge(g, row, *r, 18, 19, 9, 19);
        // These members exist in the building result class alone; if the cast fails, their cells
        // get the blank text instead.
        const auto* a = dynamic_cast<const CPrmLiqResArch*>(r);
        const double blank = BLANK_DOUBLE;
        SetDouble(g, 10, row, r->rd, 3, kBlank4);
        SetDouble(g, 11, row, a ? a->Cn : blank, 3, kBlank4);
        SetDouble(g, 12, row, a ? a->Nf : blank, 3, kBlank4);
        SetDouble(g, 13, row, r->N1, 3, kBlank4);
        if (csb)
            SetDouble(g, 14, row, a ? a->Csb : blank, 3, kBlank4);
        SetDouble(g, 15, row, r->Na, 3, kBlank4);
        SetDouble(g, 16, row, a ? a->tauL : blank, 3, kBlank5);
        SetDouble(g, 17, row, a ? a->tauD : blank, 3, kBlank5);
        SetDouble(g, 18, row, r->FL, 3, kBlank5);
    } else {
        // Greying starts at rd (11), so the stresses in columns 9 and 10 stay black on an unjudged
        // row.
        WriteJudge(g, row, *r, 20, 21, 11, 21);
        // The grey of the two correction factors has to come after the row has been set to black,
        // or it would be lost.
        if (soil && soil->soilType == 2) {
            SprSetForeColor(g, 12, row, kJudgeGrey);
            SprSetForeColor(g, 13, row, kJudgeGrey);
        }
        SetDouble(g, 11, row, r->rd, 3, kBlank4);
        SetDouble(g, 12, row, r->c1, 2, kBlank4);
        if (m_v.layout == JudgeLayout::ThreeMotionCFC)
            SprSetText(g, 13, row, CString(kBlank4));
        else
            SetDouble(g, 13, row, r->c2, 2, kBlank4);
        SetDouble(g, 14, row, r->N1, 3, kBlank4);
        SetDouble(g, 15, row, r->Na, 3, kBlank4);
        SetDouble(g, 16, row, r->RL, 3, kBlank5);
        SetDouble(g, 17, row, r->Cw, 3, kBlank5);
        SetDouble(g, 18, row, r->R, 3, kBlank5);
        SetDouble(g, 19, row, r->L, 3, kBlank5);
        SetDouble(g, 20, row, r->FL, 3, kBlank5);
    }
    WriteJudgeText(g, judgeCol, row, *r);
    // Comes after WriteJudge so that red replaces the verdict colour chosen there.
    if (r->state == LIQ_STATE_INPUT_ERROR)
        SprSetForeColor(g, judgeCol, row, kJudgeRed);
}

void CLiquidJudgeTable::SetRowDataAll(CSpread7* g, long row, const tagBORING& boring, const tagSOIL* soil,
    const CPrmTest& test, const CPrmLiqRes* const* results) const
{
    SprSetBlockForeColor(g, 5, row, g->GetMaxCols(), row, kJudgeBlack);
    WriteSoil(g, row, boring, soil, test, true);
    const bool two = m_v.layout == JudgeLayout::TwoMotion;
    // Stresses belong to the common columns and are taken from the first motion's result. The
    // three-motion layout has no place for them.
    if ((two || IsBuilding()) && results[0]) {
        const int col = IsBuilding() ? 8 : 9;
        SetDouble(g, col, row, results[0]->Sgmv, 2, u"");
        SetDouble(g, col + 1, row, results[0]->SgmvE, 2, u"");
    }
    const int common = IsBuilding() ? 9 : (two ? 10 : 8);
    const int per = two ? 5 : 4;
    for (int k = 0; k < m_v.slotCount; ++k) {
        const CPrmLiqRes* r = results[k];
        // A motion without a result leaves its group empty; the others keep their places because
        // base is computed from k.
        if (!r)
            continue;
        const int base = common + 1 + per * k;
        // FL and the verdict are the last two columns of a group: with two motions and k = 0, base
        // is 11, flCol 14 and judgeCol 15. The counter c below has to arrive at flCol after the
        // two or three values before FL.
        const int flCol = base + per - 2;
        const int judgeCol = base + per - 1;
        WriteJudge(g, row, *r, flCol, judgeCol, base, judgeCol);
        int c = base;
        if (IsBuilding()) {
            const auto* a = dynamic_cast<const CPrmLiqResArch*>(r);
            SetDouble(g, c++, row, a ? a->tauL : BLANK_DOUBLE, 3, kBlank5);
            SetDouble(g, c++, row, a ? a->tauD : BLANK_DOUBLE, 3, kBlank5);
        } else {
            if (two)
                SetDouble(g, c++, row, r->Cw, 3, kBlank5);
            SetDouble(g, c++, row, r->R, 3, kBlank5);
            SetDouble(g, c++, row, r->L, 3, kBlank5);
        }
        SetDouble(g, c, row, r->FL, 3, kBlank5);
        WriteJudgeText(g, judgeCol, row, *r);
        if (r->state == LIQ_STATE_INPUT_ERROR)
            SprSetForeColor(g, judgeCol, row, kJudgeRed);
    }
}

void CLiquidJudgeTable::Fill(CSpread7* g, CPrmAnapack& point, int motion, bool csb) const
{
    g->SetReDraw(FALSE);
    if (motion >= 0)
        SetColumnHeads(g, csb);
    CPrmBoring& boring = point.BoringPlan();
    CPrmSoil& soils = point.SoilPlan();
    // The grid grows for a long log but is not made smaller again: 130 boring rows give 130 grid
    // rows, and a later log of 20 is written into the same 130.
    const long rows = std::max<long>(kJudgeTableRows, boring.GetSize());
    if (g->GetMaxRows() < rows) {
        g->SetMaxRows(rows);
        SprSetBlockLock(g, 1, 1, g->GetMaxCols(), rows, true);
    }
    SprClearRange(g, 1, 1, g->GetMaxCols(), g->GetMaxRows());
    // Tips are emptied over the whole grid as a block. Block mode must then be off again, since
    // WriteJudgeText picks its cell with SetCol and SetRow alone.
    g->SetBlockMode(TRUE);
    g->SetCol(1);
    g->SetRow(1);
    g->SetCol2(g->GetMaxCols());
    g->SetRow2(g->GetMaxRows());
    g->SetCellTip(CString());
    g->SetBlockMode(FALSE);
    for (int i = 0; i < boring.GetSize(); ++i) {
        const tagBORING* b = boring.GetAt(i);
        // A row without a layer index is left empty but still takes up its grid row, so row
        // numbers keep matching the boring log.
        if (!b || b->soilIndex == -1)
            continue;
        // An index outside the layer list gives a null soil, and the row then still shows its
        // depth and N.
        const tagSOIL* soil = b->soilIndex >= 0 && b->soilIndex < soils.GetSize() ? soils.GetAt(b->soilIndex) : nullptr;
        // Three entries are the limit for slotCount and for motion. quakeSlots translates the
        // dialog's motion k into the point's own slot, and the result rows run parallel to the
        // boring rows, so i serves both.
        const CPrmLiqRes* results[3] = {nullptr, nullptr, nullptr};
        for (int k = 0; k < m_v.slotCount; ++k)
            if (const CPrmLiquid* liquid = point.pLiquid(m_v.quakeSlots[k]))
                results[k] = liquid->GetAt(i);
        if (motion >= 0)
            SetRowData(g, i + 1, *b, soil, point.test(), results[motion], csb);
        else
            SetRowDataAll(g, i + 1, *b, soil, point.test(), results);
    }
    g->SetReDraw(TRUE);
}
