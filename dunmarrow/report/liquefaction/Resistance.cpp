// The cyclic resistance ratio R of each listed boring row with the soil-test
// values, the N-value conversion and the correction factor of each level;
// first the blocks of the formulas in force, then the table on a new page.
#include "liquefaction/PrmAnapack.h"
#include "liquefaction/PrmLiqRes.h"
#include "liquefaction/PrmLiquid.h"
#include "model/Core.h"
#include "model/Data.h"
#include "model/PrmBoring.h"
#include "model/PrmSoil.h"
#include "model/PrmTest.h"
#include "outside/printlayout/InsAll3.h"
#include "report/liquefaction/BoringRows.h"
#include "report/liquefaction/SectionText.h"

using namespace report;

namespace {

// Prints the section on the resistance ratio R in paper and Word form. Each public method checks
// its inputs, stores the notes and formula texts, places the formula blocks and then lists the
// boring rows down to the analysis depth. PrintR and PrintRWord handle one or two levels
// themselves, while the other methods hand over to printRQuakeRows or printRQuakeWordRows, which
// show up to three. Paper text passes through numbered slots that the formulas and rows share, so
// the formulas must be placed before the first row. In Word the cells are collected first and the
// table block follows them. RowOf lets a level without results count as a missing row.
const CPrmLiqRes* RowOf(const CPrmLiquid* list, int i) { return list != nullptr ? list->GetAt(i) : nullptr; }

CString ClayNote() { return CString(u"※粘性土は砂質土扱いとした"); }

// Formula blocks of the N-value conversion: by the clay treatment and the
// geologic age of the point, and the RL note when tests give RL.
CString FormulaBlocks(CPrmAnapack& p)
{
    // Each part ends in a comma because the caller appends a further block number. Flag 0 with
    // diluvial treatment and tests that are not all automatic gives "0,15,", to which PrintR adds
    // "1" or "2".
    CString blocks;
    if (p.GetCalcNaFlg() == 0)
        blocks = CString(p.bDiluvial() ? "0," : "3,");
    else
        blocks = CString(p.bDiluvial() ? "10," : "13,");
    if (!p.test().IsAllAuto())
        blocks += CString("15,");
    return blocks;
}

// The Word counterpart of FormulaBlocks: the same two choices select one of four block suffixes.
// The RL note is not part of the suffix here; the Word methods set it as a field.
CString NoteNumber(CPrmAnapack& p)
{
    if (p.GetCalcNaFlg() == 0)
        return CString(p.bDiluvial() ? u"１" : u"２");
    return CString(p.bDiluvial() ? u"３" : u"４");
}

CString RLNote() { return CString(u"なお、繰返し三軸強度比RLは試験値または下式の値を用いる。"); }

// RL from Na as the engine computes it where no test gives it, with the
// reference data's bound of Na: the river body's formula under types 6
// and 8, else the road body's, whose diluvial layers take their own when
// the point treats them so. Paper raises the powers with the form's markup;
// the Word templates hold the same lines with the bound as a field.
CString RLBound(const CDataRef& ref) { return TrimZeroStr(FormatDouble(ref.m_dLimNaRL, 3)); }

bool RiverRL(int type) { return type == 6 || type == 8; }

void SetRLFormula(CCore& core, const CDataRef& ref, int type, bool diluvial)
{
    // The bound is formatted once, so the conditions and the power term show the same number. With
    // a bound of 14 the power reads "×10{^−6}(Na−14){^4.5}", and QString::arg then puts both texts
    // in at every place they occur.
    const QString b = RLBound(ref).ToQString();
    const QString power = QStringLiteral("×10{^−6}(Na−%1){^4.5}").arg(b);
    // The river formula has a different lower branch but the same upper one. At a bound of 14 the
    // two meet: 0.85×14 + 2.1 is 14, so both give 0.0882√(14/1.7), the power term being zero
    // there. The early return leaves slot 21 unset whatever the diluvial setting.
    if (RiverRL(type)) {
        core.SetPrintStr(20,
            CString(QStringLiteral("RL = 0.0882√((0.85Na+2.1)/1.7)（Na＜%1）、 0.0882√(Na/1.7) + 1.6%2（Na≧%1）")
                        .arg(b, power)));
        return;
    }
    core.SetPrintStr(
        20, CString(QStringLiteral("RL = 0.0882√(Na/1.7)（Na＜%1）、 0.0882√(Na/1.7) + 1.6%2（Na≧%1）").arg(b, power)));
    // Slot 21 is filled under the same condition under which RLBlocks lists block 21; the two must
    // change together, or the block would show a text that was not set for it.
    if (diluvial)
        core.SetPrintStr(21,
            CString(
                QStringLiteral("洪積土 RL = 0.0882√(Na/1.7) + 0.05（Na＜%1）、 0.0882√(Na/1.7) + 6%2 + 0.05（Na≧%1）")
                    .arg(b, power)));
}

// The list starts with a comma, as it is appended to block numbers already present. Callers must
// pass the same type and diluvial setting as to SetRLFormula.
CString RLBlocks(int type, bool diluvial) { return CString(!RiverRL(type) && diluvial ? ",20,21" : ",20"); }

void InsertRLFormula(CWordServer& word, const CDataRef& ref, int type, bool diluvial)
{
    word.SetField(CString(u"ＲＬ境界"), RLBound(ref));
    // As on paper, the river body has a single formula and ignores the diluvial setting.
    if (RiverRL(type)) {
        word.InsertBlock(CString(u"ＬｉｑＣａｌｃＦＬ＿ＲＬ＿河川"));
        return;
    }
    word.InsertBlock(CString(u"ＬｉｑＣａｌｃＦＬ＿ＲＬ＿道路"));
    if (diluvial) {
        // Each block takes the fields set since the one before.
        word.SetField(CString(u"ＲＬ境界"), RLBound(ref));
        word.InsertBlock(CString(u"ＬｉｑＣａｌｃＦＬ＿ＲＬ＿洪積"));
    }
}

// The line of the gravel's Na, printed under the N-value formulas when a
// listed row takes its Na from the mean grain size: the formula line names
// the fines correction only. Empty when no listed row does.
CString GravelNaLine(CPrmAnapack& p, int type, double maxDepth)
{
    // Type 8 is handled as if the flag were 0, whatever the analysis has stored.
    const int mode = type == 8 ? 0 : p.GetCalcNaFlg();
    CPrmBoring& rows = p.BoringPlan();
    const CPrmSoil& layers = p.SoilPlan();
    bool gravel = false;
    // One gravel row is enough for the line, so the search ends at the first.
    for (int i = 0; i < rows.GetSize() && !gravel; ++i) {
        const tagBORING& b = *rows.GetAt(i);
        // Rows below the analysis depth are passed over, and so are rows whose soil index names no
        // layer, which could not be looked up further down.
        if (b.depth > maxDepth || b.soilIndex < 0 || b.soilIndex >= layers.GetSize())
            continue;
        bool computed = false;
        // A row counts if at least one of the four level slots holds a valid Na for it. A slot
        // without a list or without this row is skipped through RowOf.
        for (int slot = 0; slot < 4 && !computed; ++slot) {
            const CPrmLiqRes* r = RowOf(p.pLiquid(slot), i);
            computed = r != nullptr && IsValidValue(r->Na);
        }
        const tagTEST* test = p.test().GetAtDepth(b.depth);
        const tagSOIL& layer = *layers.GetAt(b.soilIndex);
        // The choice is left to the function of CPrmLiquid, so the line follows its rule. A depth
        // without a test passes a blank D50.
        gravel = computed
            && CPrmLiquid::NaFormulaOf(mode, layer.soilType, layer.exam, test != nullptr ? test->D50 : BLANK_DOUBLE)
                == CPrmLiquid::NaFormula::gravel;
    }
    if (!gravel)
        return CString();
    // The factor is 1 at a D50 of 2, where the logarithm is zero, and falls to 0.64 at 20, where
    // log10(10) is 1.
    const CString formula(u"Na = {1−0.36・log10(D50/2)}・N1");
    // Mode 1 introduces the line by the soil being gravelly, the other modes by D50 being 2 mm or
    // more.
    return CString(mode == 1 ? u"ただし、礫質土は " : u"ただし、D50≧2mm の層は ") + formula;
}

// The paged block of that line after the formula blocks, its text in slot 22.
CString GravelNaBlock(CCore& core, CPrmAnapack& p, int type, double maxDepth)
{
    const CString line = GravelNaLine(p, type, maxDepth);
    if (line.IsEmpty())
        return CString();
    // Filling the slot is a side effect of building the list. Callers therefore have to evaluate
    // this before the page is placed, which holds even inside the arguments of SetPage.
    core.SetPrintStr(22, line);
    return CString(",22");
}

void InsertGravelNa(CWordServer& word, CPrmAnapack& p, int type, double maxDepth)
{
    const CString line = GravelNaLine(p, type, maxDepth);
    if (line.IsEmpty())
        return;
    // The field has to be set before its block is inserted. With no gravel row neither happens,
    // and the Word text goes on without a gap.
    word.SetField(CString(u"Ｎａ礫"), line);
    word.InsertBlock(CString(u"ＬｉｑＣａｌｃＦＬ＿Ｎａ＿礫"));
}

// Soil-test values for one printed row; both stay blank if no test exists at that depth.
struct TestValues
{
    double fc = BLANK_DOUBLE;
    double d50 = BLANK_DOUBLE;
};

TestValues TestAt(CPrmAnapack& p, double depth)
{
    TestValues t;
    if (const tagTEST* test = p.test().GetAtDepth(depth)) {
        t.fc = test->FC;
        t.d50 = test->D50;
    }
    return t;
}

} // namespace

void CCore::PrintR(CData* data, int type, int quakeChoice)
{
    CPrmAnapack* p = m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
    CDataRef* ref = data != nullptr ? data->GetDataRef(type) : nullptr;
    // The selected analysis, the reference data of the type and the print target are all needed;
    // without one of them the section is left out.
    if (p == nullptr || ref == nullptr || m_pInsAll == nullptr)
        return;
    CInsAll3& layout = *m_pInsAll;
    // The level columns are headed with the levels' names.
    setQuakeName(type);
    const CString form("LiqCalcFL.gfm");
    // Type 0 compares level slots 2 and 3, the other types slots 0 and 1. The lists may lack rows,
    // which is dealt with row by row below.
    CPrmLiquid* a = p->pLiquid(type == 0 ? 2 : 0);
    CPrmLiquid* b = p->pLiquid(type == 0 ? 3 : 1);
    // Slot 1 later carries the depth of each row, so this note must be placed with the formula
    // blocks before the listing starts.
    if (p->GetCalcNaFlg() != 0)
        SetPrintStr(1, ClayNote());
    SetRLFormula(*this, *ref, type, p->bDiluvial() != 0);
    const double maxDepth = p->GetMaxDepthAnalyzeContext(ref);
    // The pieces join into one list. With flag 0, no diluvial treatment, tests not all automatic,
    // type 1 and a gravel row, it reads "3,15,2,22,20".
    layout.SetPage(form, 1,
        FormulaBlocks(*p) + CString(type == 0 ? "1" : "2") + GravelNaBlock(*this, *p, type, maxDepth)
            + RLBlocks(type, p->bDiluvial() != 0));
    // A quakeChoice of 2 shows both levels side by side, 1 shows the second alone and other values
    // the first. Header and row blocks have to be of the same width.
    const bool two = quakeChoice == 2;
    const CString header(two ? "5" : "7");
    const CString rowBlock(two ? "6" : "8");
    const CPrmLiquid* shown = quakeChoice == 1 ? b : a;
    layout.SetPage(form, 1, header);
    ListBoringRows(
        p->BoringPlan(), maxDepth, BreakEvery(kRowsBelowHeading, 45),
        [&](int) {
            // A new page starts without column heads, so the header is placed again before the
            // next row.
            layout.SetReturn();
            layout.SetPage(form, 1, header);
        },
        [&](int i, const tagBORING& row, int, int) {
            const TestValues t = TestAt(*p, row.depth);
            SetPrintStr(0, No(i + 1));
            SetPrintStr(1, FormatDouble(row.depth, 3));
            SetPrintStr(2, NText(row.N));
            SetPrintStr(3, FormatDouble(t.fc, 1));
            SetPrintStr(4, FormatDouble(t.d50, 3));
            const CPrmLiqRes* ra = RowOf(two ? a : shown, i);
            const CPrmLiqRes* rb = two ? RowOf(b, i) : nullptr;
            const int last = two ? 14 : 12;
            // Slots keep their text from row to row, so the result columns must be blanked here or
            // the row above would show through. In the two-level table one missing side empties
            // both.
            if (ra == nullptr || (two && rb == nullptr)) {
                setPrintSpace(5, last);
            } else {
                setPrintDbl(5, ra->SgmvN, 2, Dash2());
                setPrintDbl(6, ra->c1, 2, Dash1());
                setPrintDbl(7, ra->c2, 2, Dash1());
                setPrintDbl(8, ra->N1, 3, Dash2());
                setPrintDbl(9, ra->Na, 3, Dash2());
                setPrintDbl(10, ra->RL, 3, Dash1());
                setPrintDbl(11, ra->Cw, 3, Dash1());
                setPrintDbl(12, ra->R, 3, Dash1());
                // The columns up to RL are taken from the first level; the second adds just its
                // own Cw and R in slots 13 and 14.
                if (two) {
                    setPrintDbl(13, rb->Cw, 3, Dash1());
                    setPrintDbl(14, rb->R, 3, Dash1());
                }
            }
            layout.SetPage(form, 1, rowBlock);
        });
}

// Shared paper listing of the three methods below. It dereferences the analysis, the data, the
// reference data and m_pInsAll directly, so the caller must have checked them and must have placed
// its formula blocks already, as the rows reuse the low slots.
void CCore::printRQuakeRows(CData* data, int type, const CString& form, bool withC2)
{
    CPrmAnapack* p = m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
    CDataRef* ref = data->GetDataRef(type);
    CInsAll3& layout = *m_pInsAll;
    // The level columns are headed with the levels' names.
    setQuakeName(type);
    CArray<CPrmLiquid*> lists;
    getAryLiquid(p, lists);
    const int c = m_CoreCommon.m_PrmQuake.GetChoiceQuakeCount();
    // Header and row block belong together for each number of chosen levels: 5 and 6 for three, 11
    // and 12 for two, 7 and 8 otherwise.
    const CString header(c == 3 ? "5" : c == 2 ? "11" : "7");
    const CString rowBlock(c == 3 ? "6" : c == 2 ? "12" : "8");
    const double maxDepth = p->GetMaxDepthAnalyzeContext(ref);
    layout.SetPage(form, 1, header);
    ListBoringRows(
        p->BoringPlan(), maxDepth, BreakEvery(kRowsBelowHeading, 45),
        [&](int) {
            layout.SetReturn();
            layout.SetPage(form, 1, header);
        },
        [&](int i, const tagBORING& row, int, int) {
            const TestValues t = TestAt(*p, row.depth);
            SetPrintStr(0, No(i + 1));
            SetPrintStr(1, FormatDouble(row.depth, 3));
            SetPrintStr(2, NText(row.N));
            setPrintDbl(3, t.fc, 1, CString());
            setPrintDbl(4, t.d50, 3, CString());
            // The position in the list fixes the columns: Cw and R go to slots 11 and 12 for the
            // first level, 13 and 14 for the second and 15 and 16 for the third. Further lists are
            // ignored.
            for (int j = 0; j < lists.GetSize() && j < 3; ++j) {
                const CPrmLiqRes* r = RowOf(lists.GetAt(j), i);
                if (r == nullptr) {
                    // Nothing at this depth for the level: its columns are empty
                    // rather than those of the row before.
                    if (j == 0)
                        setPrintSpace(5, 10);
                    setPrintSpace(11 + 2 * j, 12 + 2 * j);
                    continue;
                }
                // Overburden, corrections, N values and RL have one set of columns for all levels
                // and are taken from the first list.
                if (j == 0) {
                    setPrintDbl(5, r->SgmvN, 2, Dash2());
                    setPrintDbl(6, r->c1, 2, Dash1());
                    // Forms without a c2 column leave slot 7 untouched, but the other slot numbers
                    // stay the same, so one listing serves all three forms.
                    if (withC2)
                        setPrintDbl(7, r->c2, 2, Dash1());
                    setPrintDbl(8, r->N1, 3, Dash2());
                    setPrintDbl(9, r->Na, 3, Dash2());
                    setPrintDbl(10, r->RL, 3, Dash2());
                }
                setPrintDbl(11 + 2 * j, r->Cw, 3, Dash2());
                setPrintDbl(12 + 2 * j, r->R, 3, Dash2());
            }
            layout.SetPage(form, 1, rowBlock);
        });
}

void CCore::PrintR_Quake(CData* data, int type)
{
    CPrmAnapack* p = m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
    if (p == nullptr || data == nullptr || data->GetDataRef(type) == nullptr || m_pInsAll == nullptr)
        return;
    const CString form("LiqCalcFL_H24.gfm");
    if (p->GetCalcNaFlg() != 0)
        SetPrintStr(1, ClayNote());
    // The formula texts go into their slots before the page that shows them. The note in slot 1
    // has to be printed by this page too, since the rows overwrite that slot.
    CDataRef* ref = data->GetDataRef(type);
    SetRLFormula(*this, *ref, type, p->bDiluvial() != 0);
    m_pInsAll->SetPage(form, 1,
        FormulaBlocks(*p) + CString("1") + GravelNaBlock(*this, *p, type, p->GetMaxDepthAnalyzeContext(ref))
            + RLBlocks(type, p->bDiluvial() != 0));
    printRQuakeRows(data, type, form, true);
}

void CCore::PrintR_RoadH29(CData* data, int type)
{
    CPrmAnapack* p = m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
    if (p == nullptr || data == nullptr || data->GetDataRef(type) == nullptr || m_pInsAll == nullptr)
        return;
    const CString form("LiqCalcFL_RoadH29.gfm");
    CDataRef* ref = data->GetDataRef(type);
    // This form has no separate diluvial line, so false is passed here and to RLBlocks below; both
    // calls must agree.
    SetRLFormula(*this, *ref, type, false);
    // Block 1 joins the list when the tests are not all automatic. With a gravel row as well, the
    // list becomes "0,1,2,22,20".
    m_pInsAll->SetPage(form, 1,
        CString(p->test().IsAllAuto() ? "0,2" : "0,1,2")
            + GravelNaBlock(*this, *p, type, p->GetMaxDepthAnalyzeContext(ref)) + RLBlocks(type, false));
    printRQuakeRows(data, type, form, false);
}

void CCore::PrintR_River(CData* data, int type)
{
    CPrmAnapack* p = m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
    if (p == nullptr || data == nullptr || data->GetDataRef(type) == nullptr || m_pInsAll == nullptr)
        return;
    const CString form("LiqCalcFL_River.gfm");
    CString blocks(p->test().IsAllAuto() ? "0" : "0,1");
    // The flag decides which of two N-value blocks follows the heading blocks. All pieces added
    // from here on begin with a comma.
    blocks += CString(p->GetCalcNaFlg() != 0 ? ",3" : ",2");
    CDataRef* ref = data->GetDataRef(type);
    blocks += GravelNaBlock(*this, *p, type, p->GetMaxDepthAnalyzeContext(ref));
    SetRLFormula(*this, *ref, type, false);
    m_pInsAll->SetPage(form, 1, blocks + RLBlocks(type, false));
    printRQuakeRows(data, type, form, false);
}

void CCore::PrintRWord(CData* data, int type, int quakeChoice)
{
    CPrmAnapack* p = m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
    CDataRef* ref = data != nullptr ? data->GetDataRef(type) : nullptr;
    if (p == nullptr || ref == nullptr || !m_pWord)
        return;
    CWordServer& word = *m_pWord;
    // The level columns are headed with the levels' names.
    setQuakeNameWord(type);
    CPrmLiquid* a = p->pLiquid(type == 0 ? 2 : 0);
    CPrmLiquid* b = p->pLiquid(type == 0 ? 3 : 1);
    // Fields are set ahead of the block that takes them up, so both notes come before the first
    // InsertBlock.
    if (p->GetCalcNaFlg() != 0)
        word.SetField(CString(u"土質注記"), ClayNote());
    if (!p->test().IsAllAuto())
        word.SetField(CString(u"ＲＬ入力"), RLNote());
    word.InsertBlock(CString(u"ＬｉｑＣａｌｃＦＬ＿１＿") + NoteNumber(*p));
    const double maxDepth = p->GetMaxDepthAnalyzeContext(ref);
    InsertGravelNa(word, *p, type, maxDepth);
    InsertRLFormula(word, *ref, type, p->bDiluvial() != 0);
    // Empties the table cells before the rows are filled, so that a cell not written shows
    // nothing.
    word.SetCell(CString("all"), -1, CString());
    const bool two = quakeChoice == 2;
    const CString table(two ? u"ＬｉｑＣａｌｃＦＬ＿２＿１" : u"ＬｉｑＣａｌｃＦＬ＿２＿２");
    // The single-level table has one set of columns, whichever level is shown, so the second level
    // alone also goes into the cells numbered 1.
    const CPrmLiquid* shown = quakeChoice == 1 ? b : a;
    ListBoringRows(
        p->BoringPlan(), maxDepth, BreakEvery(kRowsBelowHeading, 45),
        [&](int) {
            // The rows filled so far are placed as a finished table before the break; the cells
            // are then emptied for the rows that follow.
            word.InsertBlock(table);
            word.InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
            word.SetCell(CString("all"), -1, CString());
        },
        [&](int i, const tagBORING& row, int, int r) {
            // r counts rows within the current Word table, while i is the index in the whole
            // boring list, from which the printed number is made.
            const TestValues t = TestAt(*p, row.depth);
            word.SetCell(CString(u"ＮＯ"), r, No(i + 1));
            word.SetCell(CString(u"深度"), r, FormatDouble(row.depth, 3));
            word.SetCell(CString(u"Ｎ値"), r, NText(row.N));
            word.SetCell(CString(u"ＦＣ"), r, FormatDouble(t.fc, 1));
            word.SetCell(CString(u"Ｄ５０"), r, FormatDouble(t.d50, 3));
            const CPrmLiqRes* ra = RowOf(two ? a : shown, i);
            const CPrmLiqRes* rb = two ? RowOf(b, i) : nullptr;
            const bool present = ra != nullptr && (!two || rb != nullptr);
            // Writes one result cell through a pointer to member. The value is read just when the
            // row is present, so res may be null otherwise and the cell becomes empty. As in
            // PrintR, the two-level table needs both levels for a row to count as present.
            auto cell = [&](const char16_t* name, const CPrmLiqRes* res, double CPrmLiqRes::*value, int decimals,
                            const CString& blank) {
                word.SetCell(CString(name), r, present ? Value(res->*value, decimals, blank) : CString());
            };
            cell(u"有効上載圧", ra, &CPrmLiqRes::SgmvN, 2, Dash2());
            cell(u"ｃ１", ra, &CPrmLiqRes::c1, 2, Dash1());
            cell(u"ｃ２", ra, &CPrmLiqRes::c2, 2, Dash1());
            cell(u"Ｎ１", ra, &CPrmLiqRes::N1, 3, Dash2());
            cell(u"Ｎａ", ra, &CPrmLiqRes::Na, 3, Dash2());
            cell(u"ＲＬ", ra, &CPrmLiqRes::RL, 3, Dash1());
            cell(u"Ｃｗ１", ra, &CPrmLiqRes::Cw, 3, Dash1());
            cell(u"Ｒ１", ra, &CPrmLiqRes::R, 3, Dash1());
            if (two) {
                cell(u"Ｃｗ２", rb, &CPrmLiqRes::Cw, 3, Dash1());
                cell(u"Ｒ２", rb, &CPrmLiqRes::R, 3, Dash1());
            }
        });
    // Places the rows gathered since the last break, which no callback does for the final part.
    word.InsertBlock(table);
}

// Word counterpart of printRQuakeRows, with the same preconditions: the caller has checked the
// analysis, the data, the reference data and m_pWord and has placed the formulas. The table name
// passed in must fit the number of chosen levels, as it is used both at the breaks and at the end.
void CCore::printRQuakeWordRows(CData* data, int type, const CString& table, bool river)
{
    CPrmAnapack* p = m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
    CDataRef* ref = data->GetDataRef(type);
    CWordServer& word = *m_pWord;
    // The level columns are headed with the levels' names.
    setQuakeNameWord(type);
    CArray<CPrmLiquid*> lists;
    getAryLiquid(p, lists);
    word.SetCell(CString("all"), -1, CString());
    const double maxDepth = p->GetMaxDepthAnalyzeContext(ref);
    ListBoringRows(
        p->BoringPlan(), maxDepth, BreakEvery(kRowsBelowHeading, 45),
        [&](int) {
            word.InsertBlock(table);
            word.InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
            word.SetCell(CString("all"), -1, CString());
        },
        [&](int i, const tagBORING& row, int, int r) {
            const TestValues t = TestAt(*p, row.depth);
            word.SetCell(CString(u"ＮＯ"), r, No(i + 1));
            word.SetCell(CString(u"深度"), r, FormatDouble(row.depth, 3));
            word.SetCell(CString(u"Ｎ値"), r, NText(row.N));
            addWordDbl(CString(u"ＦＣ"), r, t.fc, 1, CString());
            addWordDbl(CString(u"Ｄ５０"), r, t.d50, 3, CString());
            for (int j = 0; j < lists.GetSize() && j < 3; ++j) {
                const CPrmLiqRes* res = RowOf(lists.GetAt(j), i);
                // Unlike the paper slots, the cells were emptied at the start of the table, so a
                // missing level can simply be skipped.
                if (res == nullptr)
                    continue;
                if (j == 0)
                    addWordDbl(CString(u"有効上載圧"), r, res->SgmvN, 2, Dash2());
                // The river table shows c1 under its own column name and has no c2; its shared
                // columns come from the first level.
                if (river) {
                    if (j == 0) {
                        addWordDbl(CString(u"ｃＦＣ"), r, res->c1, 2, Dash1());
                        addWordDbl(CString(u"Ｎ１"), r, res->N1, 3, Dash2());
                        addWordDbl(CString(u"Ｎａ"), r, res->Na, 3, Dash2());
                        addWordDbl(CString(u"ＲＬ"), r, res->RL, 3, Dash1());
                    }
                } else {
                    // These cells carry no level number, so each level with a result writes the
                    // same ones and the last of them stays. A row missing in the first level can
                    // still be filled by a later one.
                    addWordDbl(CString(u"ｃ１"), r, res->c1, 2, Dash1());
                    addWordDbl(CString(u"ｃ２"), r, res->c2, 2, Dash1());
                    addWordDbl(CString(u"Ｎ１"), r, res->N1, 3, Dash1());
                    addWordDbl(CString(u"Ｎａ"), r, res->Na, 3, Dash1());
                    addWordDbl(CString(u"ＲＬ"), r, res->RL, 3, Dash1());
                }
                // The level's position makes the cell name, so each level gets its own pair of Cw
                // and R.
                addWordDbl(CString(u"Ｃｗ") + getNoStr(j), r, res->Cw, 3, Dash1());
                addWordDbl(CString(u"Ｒ") + getNoStr(j), r, res->R, 3, Dash1());
            }
        });
    word.InsertBlock(table);
}

void CCore::PrintRWord_Quake(CData* data, int type)
{
    CPrmAnapack* p = m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
    if (p == nullptr || data == nullptr || data->GetDataRef(type) == nullptr || !m_pWord)
        return;
    CWordServer& word = *m_pWord;
    if (p->GetCalcNaFlg() != 0)
        word.SetField(CString(u"土質注記"), ClayNote());
    if (!p->test().IsAllAuto())
        word.SetField(CString(u"ＲＬ入力"), RLNote());
    word.InsertBlock(CString(u"ＬｉｑＣａｌｃＦＬ＿１＿") + NoteNumber(*p));
    InsertGravelNa(word, *p, type, p->GetMaxDepthAnalyzeContext(data->GetDataRef(type)));
    InsertRLFormula(word, *data->GetDataRef(type), type, p->bDiluvial() != 0);
    const int c = m_CoreCommon.m_PrmQuake.GetChoiceQuakeCount();
    // The table variant is numbered from zero by the chosen levels: three levels pass 2 to
    // getNoStr.
    printRQuakeWordRows(data, type, CString(u"ＬｉｑＣａｌｃＦＬ＿２＿") + getNoStr(c - 1), false);
}

void CCore::PrintRWord_River(CData* data, int type)
{
    CPrmAnapack* p = m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
    if (p == nullptr || data == nullptr || data->GetDataRef(type) == nullptr || !m_pWord)
        return;
    CWordServer& word = *m_pWord;
    if (!p->test().IsAllAuto())
        word.SetField(CString(u"ＲＬ入力"), RLNote());
    word.InsertBlock(CString(u"ＬｉｑＣａｌｃＦＬ＿Ｒ＿ＴＩＴＬＥ"));
    // Type 8 takes the D50 variant whatever the flag says, in line with GravelNaLine, which treats
    // the flag as 0 for that type.
    const bool d50 = type == 8 || p->GetCalcNaFlg() == 0;
    word.InsertBlock(CString(d50 ? u"ＬｉｑＣａｌｃＦＬ＿Ｒ＿ＳＯＩＬ＿Ｄ５０" : u"ＬｉｑＣａｌｃＦＬ＿Ｒ＿ＳＯＩＬ"));
    InsertGravelNa(word, *p, type, p->GetMaxDepthAnalyzeContext(data->GetDataRef(type)));
    // The diluvial setting is not passed on, so the additional diluvial block is left out for this
    // section.
    InsertRLFormula(word, *data->GetDataRef(type), type, false);
    const int c = m_CoreCommon.m_PrmQuake.GetChoiceQuakeCount();
    // The last argument selects the river columns, which must match the river table named here.
    printRQuakeWordRows(data, type, CString(u"ＬｉｑＣａｌｃＦＬ＿Ｒ＿ＬＩＳＴ＿") + getNoStr(c - 1), true);
}
