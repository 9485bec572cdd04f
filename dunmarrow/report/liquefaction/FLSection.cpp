// The resistance factor FL of each listed boring row with the ratios L and R
// it is the quotient of and the row's judgement, for one or two levels or
// for the chosen levels of the three-level standards.
#include "liquefaction/PrmAnapack.h"
#include "liquefaction/PrmLiqRes.h"
#include "liquefaction/PrmLiquid.h"
#include "model/Core.h"
#include "model/Data.h"
#include "outside/printlayout/InsAll3.h"
#include "report/liquefaction/BoringRows.h"
#include "report/liquefaction/SectionText.h"

using namespace report;

namespace {

const CPrmLiqRes* RowOf(const CPrmLiquid* list, int i) { return list != nullptr ? list->GetAt(i) : nullptr; }

CString JudgeText(const tagBORING& b)
{
    if (!b.IsJudgeRequired())
        return Dash();
    return CString(b.bJudge ? u"する" : u"しない");
}

bool NeedsNote(const CPrmLiquid* list) { return list != nullptr && list->IsExistNeedFL(); }

} // namespace

void CCore::PrintFL(CData* data, int type, int quakeChoice)
{
    CPrmAnapack* p = m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
    CDataRef* ref = data != nullptr ? data->GetDataRef(type) : nullptr;
    if (p == nullptr || ref == nullptr || m_pInsAll == nullptr)
        return;
    CInsAll3& layout = *m_pInsAll;
    // The level columns are headed with the levels' names.
    setQuakeName(type);
    const CString form("LiqCalcFL2.gfm");
    const CPrmLiquid* a = p->pLiquid(type == 0 ? 2 : 0);
    const CPrmLiquid* b = p->pLiquid(type == 0 ? 3 : 1);
    layout.SetPage(form, 1, CString("0"));
    const double maxDepth = p->GetMaxDepthAnalyzeContext(ref);
    const bool two = quakeChoice == 2;
    const CString header(two ? "1" : "3");
    const CString rowBlock(two ? "2" : "4");
    const CPrmLiquid* shown = quakeChoice == 1 ? b : a;
    const CPrmLiquid* note = two ? a : shown;
    layout.SetPage(form, 1, header);
    ListBoringRows(
        p->BoringPlan(), maxDepth, {30, 75},
        [&](int) {
            if (NeedsNote(note))
                layout.SetPage(form, 1, CString("5"));
            layout.SetReturn();
            layout.SetPage(form, 1, kContinuedTitle);
            layout.SetPage(form, 1, header);
        },
        [&](int i, const tagBORING& row, int, int) {
            SetPrintStr(0, No(i + 1));
            SetPrintStr(1, FormatDouble(row.depth, 3));
            SetPrintStr(2, NText(row.N));
            const CPrmLiqRes* ra = RowOf(shown, i);
            const CPrmLiqRes* rb = nullptr;
            if (two) {
                ra = RowOf(a, i);
                rb = RowOf(b, i);
            }
            if (ra == nullptr || (two && rb == nullptr)) {
                setPrintSpace(3, two ? 9 : 6);
            } else {
                SetPrintStr(3, JudgeText(row));
                setPrintDbl(4, ra->L, 3, Dash2());
                setPrintDbl(5, ra->R, 3, Dash2());
                setPrintDbl(6, ra->FL, 3, Dash2());
                if (two) {
                    setPrintDbl(7, rb->L, 3, Dash2());
                    setPrintDbl(8, rb->R, 3, Dash2());
                    setPrintDbl(9, rb->FL, 3, Dash2());
                }
            }
            layout.SetPage(form, 1, rowBlock);
        });
}

void CCore::PrintFL_Quake(CData* data, int type)
{
    CPrmAnapack* p = m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
    CDataRef* ref = data != nullptr ? data->GetDataRef(type) : nullptr;
    if (p == nullptr || ref == nullptr || m_pInsAll == nullptr)
        return;
    CInsAll3& layout = *m_pInsAll;
    const CString form("LiqCalcFL_H24_2.gfm");
    // Each level's L, R and FL stand under the level's name.
    setQuakeName(type);
    CArray<CPrmLiquid*> lists;
    getAryLiquid(p, lists);
    const int c = m_CoreCommon.m_PrmQuake.GetChoiceQuakeCount();
    layout.SetPage(form, 1, CString("0"));
    const CString header(c == 3 ? "1" : c == 2 ? "6" : "3");
    const CString rowBlock(c == 3 ? "2" : c == 2 ? "7" : "4");
    const double maxDepth = p->GetMaxDepthAnalyzeContext(ref);
    layout.SetPage(form, 1, header);
    ListBoringRows(
        p->BoringPlan(), maxDepth, {30, 75},
        [&](int) {
            if (lists.GetSize() > 0 && NeedsNote(lists.GetAt(0)))
                layout.SetPage(form, 1, CString("5"));
            layout.SetReturn();
            layout.SetPage(form, 1, kContinuedTitle);
            layout.SetPage(form, 1, header);
        },
        [&](int i, const tagBORING& row, int, int) {
            SetPrintStr(0, No(i + 1));
            SetPrintStr(1, FormatDouble(row.depth, 3));
            SetPrintStr(2, NText(row.N));
            for (int j = 0; j < lists.GetSize() && j < 3; ++j) {
                const CPrmLiqRes* r = RowOf(lists.GetAt(j), i);
                if (r == nullptr) {
                    // No row of this level here: its columns are empty rather
                    // than those of the row before.
                    if (j == 0)
                        SetPrintStr(3, CString());
                    setPrintSpace(4 + 3 * j, 6 + 3 * j);
                    continue;
                }
                if (j == 0)
                    SetPrintStr(3, JudgeText(row));
                setPrintDbl(4 + 3 * j, r->L, 3, Dash2());
                setPrintDbl(5 + 3 * j, r->R, 3, Dash2());
                setPrintDbl(6 + 3 * j, r->FL, 3, Dash2());
            }
            layout.SetPage(form, 1, rowBlock);
        });
}

void CCore::PrintFLWord(CData* data, int type, int quakeChoice)
{
    CPrmAnapack* p = m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
    CDataRef* ref = data != nullptr ? data->GetDataRef(type) : nullptr;
    if (p == nullptr || ref == nullptr || !m_pWord)
        return;
    CWordServer& word = *m_pWord;
    // The level columns are headed with the levels' names.
    setQuakeNameWord(type);
    const CPrmLiquid* a = p->pLiquid(type == 0 ? 2 : 0);
    const CPrmLiquid* b = p->pLiquid(type == 0 ? 3 : 1);
    word.InsertBlock(CString(u"ＬｉｑＣａｌｃＦＬ２＿１"));
    const double maxDepth = p->GetMaxDepthAnalyzeContext(ref);
    word.SetCell(CString("all"), -1, CString());
    const bool two = quakeChoice == 2;
    const CString table(two ? u"ＬｉｑＣａｌｃＦＬ２＿２＿１" : u"ＬｉｑＣａｌｃＦＬ２＿２＿２");
    const CPrmLiquid* shown = quakeChoice == 1 ? b : a;
    const CPrmLiquid* note = two ? a : shown;
    ListBoringRows(
        p->BoringPlan(), maxDepth, {30, 75},
        [&](int) {
            word.InsertBlock(table);
            if (NeedsNote(note))
                word.InsertBlock(CString(u"ＬｉｑＣａｌｃＦＬ２＿３"));
            word.InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
            word.SetCell(CString("all"), -1, CString());
            word.InsertBlock(CString(u"ＬｉｑＣａｌｃＦＬ２＿１"));
        },
        [&](int i, const tagBORING& row, int, int r) {
            word.SetCell(CString(u"ＮＯ"), r, No(i + 1));
            word.SetCell(CString(u"深度"), r, FormatDouble(row.depth, 3));
            word.SetCell(CString(u"Ｎ値"), r, NText(row.N));
            const CPrmLiqRes* ra = two ? RowOf(a, i) : RowOf(shown, i);
            const CPrmLiqRes* rb = two ? RowOf(b, i) : nullptr;
            const bool present = ra != nullptr && (!two || rb != nullptr);
            word.SetCell(CString(u"判定"), r, present ? JudgeText(row) : CString());
            const struct
            {
                const char16_t* name;
                const CPrmLiqRes* res;
                double CPrmLiqRes::*value;
            } cells[] = {{u"応力比１", ra, &CPrmLiqRes::L}, {u"強度比１", ra, &CPrmLiqRes::R},
                {u"抵抗率１", ra, &CPrmLiqRes::FL}, {u"応力比２", rb, &CPrmLiqRes::L},
                {u"強度比２", rb, &CPrmLiqRes::R}, {u"抵抗率２", rb, &CPrmLiqRes::FL}};
            for (int k = 0; k < (two ? 6 : 3); ++k)
                word.SetCell(
                    CString(cells[k].name), r, present ? Value(cells[k].res->*cells[k].value, 3, Dash2()) : CString());
        });
    word.InsertBlock(table);
}

void CCore::PrintFLWord_Quake(CData* data, int type)
{
    CPrmAnapack* p = m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
    CDataRef* ref = data != nullptr ? data->GetDataRef(type) : nullptr;
    if (p == nullptr || ref == nullptr || !m_pWord)
        return;
    CWordServer& word = *m_pWord;
    CArray<CPrmLiquid*> lists;
    getAryLiquid(p, lists);
    const CPrmQuake& quake = m_CoreCommon.m_PrmQuake;
    const int c = quake.GetChoiceQuakeCount();
    // Each level's L, R and FL stand under the level's name.
    setQuakeNameWord(type);
    word.InsertBlock(CString(u"ＬｉｑＣａｌｃＦＬ２＿１"));
    word.SetCell(CString("all"), -1, CString());
    const CString table = CString(u"ＬｉｑＣａｌｃＦＬ２＿２＿") + getNoStr(c - 1);
    const bool note = quake.bQuake[0] != 0 && lists.GetSize() > 0 && NeedsNote(lists.GetAt(0));
    const double maxDepth = p->GetMaxDepthAnalyzeContext(ref);
    ListBoringRows(
        p->BoringPlan(), maxDepth, {30, 75},
        [&](int) {
            word.InsertBlock(table);
            if (note)
                word.InsertBlock(CString(u"ＬｉｑＣａｌｃＦＬ２＿３"));
            word.InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
            word.SetCell(CString("all"), -1, CString());
            word.InsertBlock(CString(u"ＬｉｑＣａｌｃＦＬ２＿１"));
        },
        [&](int i, const tagBORING& row, int, int r) {
            word.SetCell(CString(u"ＮＯ"), r, No(i + 1));
            word.SetCell(CString(u"深度"), r, FormatDouble(row.depth, 3));
            word.SetCell(CString(u"Ｎ値"), r, NText(row.N));
            word.SetCell(CString(u"判定"), r, JudgeText(row));
            for (int j = 0; j < lists.GetSize() && j < 3; ++j) {
                const CPrmLiqRes* res = RowOf(lists.GetAt(j), i);
                if (res == nullptr)
                    continue;
                addWordDbl(CString(u"応力比") + getNoStr(j), r, res->L, 3, Dash2());
                addWordDbl(CString(u"強度比") + getNoStr(j), r, res->R, 3, Dash2());
                addWordDbl(CString(u"抵抗率") + getNoStr(j), r, res->FL, 3, Dash2());
            }
        });
    word.InsertBlock(table);
}
