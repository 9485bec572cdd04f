/*
 * Describes the result dialogs as table rows, one per variant, and derives from a row the motion
 * buttons, the PL grid, the input messages and the print choice. A dialog looks up its row with
 * FindResultVariant and passes it to the other functions together with bQuake, the four flags of
 * the chosen motions. Two numberings run through the code: k is a motion's position within the
 * variant, and quakeSlots[k] is its slot in bQuake and in the point's judgements. InitPLGrid has
 * to run before FillPLGrid, which relies on its columns and, for three motions, on its row labels.
 */
#include "dialogs/liquefaction/LiquidResultVariant.h"

#include "framework/ui/grid/Spread7.h"
#include "liquefaction/PrmAnapack.h"
#include "liquefaction/PrmLiquid.h"
#include "map/DataZoning.h"
#include "model/PrintInfo.h"
#include "stage/SpreadHelpers.h"

namespace {

constexpr COLORREF kSelBack = 0xFFFFDB;
constexpr COLORREF kLockBack = 0xCFFFFF;

// This macro and the two below supply the middle initializers of a kVariants row, starting with
// slotCount and quakeSlots, so their order is tied to the member order of LiquidResultVariant. The
// -1 fills the unused third slot of a two-motion variant.
#define TWO_ROAD                                                                                                       \
    2, {2, 3, -1}, u"レベル2地震動の種類", {u"タイプⅠ", u"タイプⅡ", u"両方表示 (Ⅰ,Ⅱ)", nullptr},                       \
        {u"タイプⅠ", u"タイプⅡ", nullptr},                                                                             \
    {                                                                                                                  \
        u"タイプⅠ", u"タイプⅡ", nullptr                                                                                \
    }
#define TWO_LEVEL                                                                                                      \
    2, {0, 1, -1}, u"地震動の種類", {u"レベル 1", u"レベル 2", u"両方表示 (1,2)", nullptr},                            \
        {u"レベル 1", u"レベル 2", nullptr},                                                                           \
    {                                                                                                                  \
        u"レベル 1", u"レベル 2", nullptr                                                                              \
    }
#define THREE_LEVEL                                                                                                    \
    3, {0, 2, 3}, u"地震動の種類", {u"レベル1", u"レベル2(タイプⅠ)", u"レベル2(タイプⅡ)", u"両方表示"},                \
        {u"ﾚﾍﾞﾙ1", u"ﾚﾍﾞﾙ2 (ﾀｲﾌﾟⅠ)", u"ﾚﾍﾞﾙ2 (ﾀｲﾌﾟⅡ)"},                                                                \
    {                                                                                                                  \
        u"レベル1", u"レベル2 (タイプⅠ)", u"レベル2(タイプⅡ)"                                                  \
    }

const LiquidResultVariant kVariants[] = {
    {0, 5105, 654, 354, TWO_ROAD, JudgeLayout::TwoMotion, true, false, false, u"平均FL"},
    {1, 5106, 654, 354, TWO_LEVEL, JudgeLayout::TwoMotion, false, false, false, u"平均FL"},
    {2, 5107, 654, 354, TWO_LEVEL, JudgeLayout::TwoMotion, true, true, false, u"平均FL"},
    {3, 5108, 639, 354, TWO_LEVEL, JudgeLayout::Building, true, false, false, u"平均Fl"},
    {5, 5155, 654, 361, THREE_LEVEL, JudgeLayout::ThreeMotion, true, false, false, u"平均FL"},
    {6, 5372, 654, 361, THREE_LEVEL, JudgeLayout::ThreeMotionCFC, true, false, false, u"平均FL"},
    {7, 8074, 654, 361, THREE_LEVEL, JudgeLayout::ThreeMotion, true, false, false, u"平均FL"},
    {8, 8076, 654, 361, THREE_LEVEL, JudgeLayout::ThreeMotionCFC, true, false, false, u"平均FL"},
    {9, 8085, 639, 354, TWO_LEVEL, JudgeLayout::Building, true, false, true, u"平均FL"},
};

#undef TWO_ROAD
#undef TWO_LEVEL
#undef THREE_LEVEL

// Returns false for slots outside 0 to 3, so the -1 filler in quakeSlots can be passed without a
// check.
bool Chosen(const int bQuake[4], int slot) { return slot >= 0 && slot < 4 && bQuake[slot] != 0; }

} // namespace

// Returns a pointer into the constant table, which the caller must not free, or null when no row
// has the type.
const LiquidResultVariant* FindResultVariant(int type)
{
    for (const LiquidResultVariant& v : kVariants)
        if (v.type == type)
            return &v;
    return nullptr;
}

// Returns the index of the button to select and fills all four entries of enabled. The button
// after the single motions shows them together: index 2 with two motions, 3 with three.
int InitialQuakeSelection(const LiquidResultVariant& v, const int bQuake[4], bool enabled[4])
{
    for (int i = 0; i < 4; ++i)
        enabled[i] = i <= v.slotCount;
    if (v.slotCount == 2) {
        const bool a = Chosen(bQuake, v.quakeSlots[0]);
        const bool b = Chosen(bQuake, v.quakeSlots[1]);
        // Only one motion chosen selects its button and disables the other two; both or neither
        // selects the combined button. With slots {2, 3} and bQuake {0, 0, 1, 0} the result is 0
        // and only enabled[0] stays true.
        const int sel = a && !b ? 0 : (b && !a ? 1 : 2);
        if (sel != 2) {
            enabled[2] = false;
            enabled[sel == 0 ? 1 : 0] = false;
        }
        return sel;
    }
    int count = 0;
    int only = 0;
    for (int k = 0; k < 3; ++k) {
        enabled[k] = Chosen(bQuake, v.quakeSlots[k]);
        if (enabled[k]) {
            ++count;
            only = k;
        }
    }
    // The combined view is pointless for a single motion. With slots {0, 2, 3}, bQuake {1, 0, 1,
    // 0} enables buttons 0, 1 and 3 and returns 3, while {0, 0, 0, 1} enables button 2 alone and
    // returns 2.
    enabled[3] = count != 1;
    if (count >= 2)
        return 3;
    return count == 1 ? only : 0;
}

void InitPLGrid(CSpread7* grid, const LiquidResultVariant& v)
{
    grid->SetMaxCols(2);
    grid->SetMaxRows(v.slotCount);
    grid->SetVisibleRows(v.slotCount);
    grid->SetSelBackColor(kSelBack);
    grid->SetLockBackColor(kLockBack);
    SprSetText(grid, SS_HEADER, SS_HEADER, CString(u"液状化指数"));
    SprSetText(grid, 1, SS_HEADER, CString(u"PL(m2)"));
    SprSetText(grid, 2, SS_HEADER, CString(u"判定"));
    for (int k = 0; k < v.slotCount; ++k)
        SprSetText(grid, SS_HEADER, k + 1, CString(v.plLabels[k]));
    // The three-motion labels are the longest.
    grid->SetColWidth(SS_HEADER, v.slotCount == 3 ? 17 : 12);
    grid->SetColWidth(1, 7.5);
    grid->SetColWidth(2, 7);
    SprSetBlockLock(grid, 1, 1, 2, v.slotCount, true);
}

// Can be called again whenever the point or the chosen motions change. Two-motion variants resize
// the grid to the rows needed, while three-motion variants keep their three rows and hide the ones
// not chosen.
void FillPLGrid(CSpread7* grid, const LiquidResultVariant& v, const CPrmAnapack& point, const int bQuake[4],
    const CDataZoning& zoning)
{
    grid->SetReDraw(FALSE);
    for (long r = 1; r <= grid->GetMaxRows(); ++r) {
        SprSetText(grid, 1, r, CString(u"－   "));
        SprSetText(grid, 2, r, CString(u"－"));
    }
    // Takes the grid row and the motion position separately, because with a single chosen motion
    // out of two, position 1 is shown in row 1.
    auto write = [&](long row, int k) {
        const int slot = v.quakeSlots[k];
        const CPrmLiquid* liquid = point.pLiquid(slot);
        if (!liquid || liquid->IsExistInputError()) {
            SprSetText(grid, 1, row, CString(u" "));
            SprSetText(grid, 2, row, CString(u" "));
            return;
        }
        // When this is false the PL cell is left as it was, but the judgement text is still
        // written.
        if (liquid->IsExistCanFL())
            SprSetDouble(grid, 1, row, liquid->PL(), 3, CString());
        // The zoning is asked by slot, not by position: in a three-motion variant position 1 is
        // slot 2.
        SprSetText(grid, 2, row, zoning.JudgePLStr(liquid->PL(), slot));
    };
    if (v.slotCount == 2) {
        const bool a = Chosen(bQuake, v.quakeSlots[0]);
        const bool b = Chosen(bQuake, v.quakeSlots[1]);
        // Exactly one chosen motion gives one row; both or neither gives two.
        const int rows = a != b ? 1 : 2;
        grid->SetMaxRows(rows);
        grid->SetVisibleRows(rows);
        if (rows == 1) {
            const int k = a ? 0 : 1;
            // The label is rewritten on each fill, since row 1 may have carried the other motion's
            // name the last time.
            SprSetText(grid, SS_HEADER, 1, CString(v.plLabels[k]));
            write(1, k);
        } else {
            SprSetText(grid, SS_HEADER, 1, CString(v.plLabels[0]));
            SprSetText(grid, SS_HEADER, 2, CString(v.plLabels[1]));
            write(1, 0);
            write(2, 1);
        }
    } else {
        for (int k = 0; k < 3; ++k) {
            const bool shown = Chosen(bQuake, v.quakeSlots[k]);
            // Motion k always stays in row k + 1, so the labels set by InitPLGrid remain right
            // while rows are hidden.
            SprSetRowHidden(grid, k + 1, !shown);
            if (shown)
                write(k + 1, k);
        }
    }
    grid->SetReDraw(TRUE);
}

// Looks at chosen motions only and uses the same test that makes FillPLGrid blank a row: no
// judgement object, or one with an input error.
bool HasInputError(const LiquidResultVariant& v, const CPrmAnapack& point, const int bQuake[4])
{
    for (int k = 0; k < v.slotCount; ++k) {
        if (!Chosen(bQuake, v.quakeSlots[k]))
            continue;
        const CPrmLiquid* liquid = point.pLiquid(v.quakeSlots[k]);
        if (!liquid || liquid->IsExistInputError())
            return true;
    }
    return false;
}

CString InputErrorMessage()
{
    return CString(u"条件不足の箇所があります。\n[土質条件]や[地盤種別]に戻って値を設定してください。");
}

// Names the missing values of the chosen motions, or returns an empty text when no layer reports
// any. A motion without a judgement object is passed over here though HasInputError counts it, so
// an empty text does not prove that the input is complete.
CString MissingInputMessage(const LiquidResultVariant& v, const CPrmAnapack& point, const int bQuake[4])
{
    int lack = 0;
    for (int k = 0; k < v.slotCount; ++k) {
        const CPrmLiquid* liquid = Chosen(bQuake, v.quakeSlots[k]) ? point.pLiquid(v.quakeSlots[k]) : nullptr;
        for (int i = 0; liquid != nullptr && i < liquid->GetSize(); ++i)
            if (liquid->GetAt(i)->state == LIQ_STATE_INPUT_ERROR)
                lack |= liquid->GetAt(i)->lack;
    }
    if (lack == 0)
        return CString();
    return FormatString(CString(u"地点「%s」の液状化の判定に必要な値が入力されていません。\n"), point.Name())
        + CPrmLiqRes::LackText(lack) + CString(u"\n") + CPrmLiqRes::LackScreens(lack)
        + CString(u"で入力してください。");
}

// Returns 1 when several motions are chosen and leaves info untouched. Otherwise it returns 0, and
// a single chosen motion is marked in info.bLevel; with none chosen info stays as it was.
int ListPrintMotions(const LiquidResultVariant& v, const int bQuake[4], tagPRINTINFO& info)
{
    int chosen = 0;
    int only = -1;
    for (int k = 0; k < v.slotCount; ++k) {
        if (Chosen(bQuake, v.quakeSlots[k])) {
            ++chosen;
            only = v.quakeSlots[k];
        }
    }
    int all = chosen;
    // Three-motion variants count all four slots, including slot 1, which is not among their own.
    // With bQuake {1, 1, 0, 0} chosen is 1 but all is 2, so the result is 1.
    if (v.slotCount == 3) {
        all = 0;
        for (int s = 0; s < 4; ++s)
            all += Chosen(bQuake, s) ? 1 : 0;
    }
    if (all > 1 && (v.slotCount == 3 || chosen == 2))
        return 1;
    if (chosen == 1) {
        // All four entries are written, so a level marked earlier is cleared. Slots {2, 3} with
        // bQuake {1, 0, 1, 0} give bLevel {0, 0, 1, 0}, because slot 0 does not belong to that
        // variant.
        for (int s = 0; s < 4; ++s)
            info.bLevel[s] = s == only ? 1 : 0;
    }
    return 0;
}
