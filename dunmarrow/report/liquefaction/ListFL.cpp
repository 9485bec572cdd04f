// The FL list: every boring depth down to the analysis depth with its N value
// and, per quake level of the report, FL and its judgement, beside the FL
// figures of the point.
#include "liquefaction/PrmAnapack.h"
#include "liquefaction/PrmLiqRes.h"
#include "liquefaction/PrmLiquid.h"
#include "model/Core.h"
#include "model/Data.h"
#include "outside/printlayout/InsAll3.h"
#include "report/liquefaction/BoringRows.h"
#include "report/liquefaction/SectionText.h"

#include <QImage>

using namespace report;

namespace {

const CPrmLiqRes* RowOf(const CPrmLiquid* list, int i) { return list != nullptr ? list->GetAt(i) : nullptr; }

// Judgement of the pair-level lists, which spell the liquefying case out.
CString PairJudge(int judge)
{
    if (judge == 1)
        return CString(u"液状化する");
    if (judge == 2)
        return CString(u"しない");
    return Dash();
}

// The rows of a pair-level list: each row of the log down to the depth whose
// results exist in the levels it shows (both, or the one shown), with the
// count of rows listed before it. A row without them has nothing to list.
template <class Row>
void ForEachPairRow(CPrmAnapack& p, double maxDepth, const CPrmLiquid* first, const CPrmLiquid* second, Row row)
{
    int n = 0;
    for (int i = 0; i < p.BoringPlan().GetSize(); ++i) {
        const tagBORING& b = *p.BoringPlan().GetAt(i);
        if (b.depth > maxDepth)
            continue;
        const CPrmLiqRes* ra = RowOf(first, i);
        const CPrmLiqRes* rb = second != nullptr ? RowOf(second, i) : nullptr;
        if (ra == nullptr || (second != nullptr && rb == nullptr))
            continue;
        row(n++, b, *ra, rb);
    }
}

struct ListBlocks
{
    const char* title;
    const char* continued; // the title of a page the list goes on to
    const char* headTwo;
    const char* rowTwo;
    const char* headOne;
    const char* rowOne;
};

ListBlocks BlocksOf(int type)
{
    if (type >= 0 && type <= 2)
        return {"0", kContinuedTitle, "4", "5", "6", "7"};
    if (type == 9)
        return {"0", kContinuedTitle, "8", "12", "10", "14"};
    return {"9", kContinuedTitle2, "11", "12", "13", "14"};
}

} // namespace

void CCore::PrintListFL(CData* data, int type, int quakeChoice)
{
    CPrmAnapack* p = m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
    CDataRef* ref = data != nullptr ? data->GetDataRef(type) : nullptr;
    if (p == nullptr || ref == nullptr || m_pInsAll == nullptr)
        return;
    CInsAll3& layout = *m_pInsAll;
    // The level columns are headed with the levels' names.
    setQuakeName(type);
    const CString form("LiqListFL.gfm");
    const CPrmLiquid* a = p->pLiquid(type == 0 ? 2 : 0);
    const CPrmLiquid* b = p->pLiquid(type == 0 ? 3 : 1);
    const ListBlocks blocks = BlocksOf(type);
    layout.SetPage(form, 1, CString(blocks.title));
    layout.SetPage(form, 0, CString("1"));
    const double maxDepth = p->GetMaxDepthAnalyze(ref);
    const bool two = quakeChoice == 2;
    const CString header(two ? blocks.headTwo : blocks.headOne);
    const CString rowBlock(two ? blocks.rowTwo : blocks.rowOne);
    const CPrmLiquid* shown = quakeChoice == 1 ? b : a;
    layout.SetPage(form, 1, header);
    ForEachPairRow(*p, maxDepth, two ? a : shown, two ? b : nullptr,
        [&](int n, const tagBORING& row, const CPrmLiqRes& ra, const CPrmLiqRes* rb) {
            if (n == 45 || n == 90) {
                layout.SetReturn();
                layout.SetPage(form, 1, CString(blocks.continued));
                layout.SetPage(form, 0, CString(n == 45 ? "2" : "3"));
                layout.SetPage(form, 1, header);
            }
            SetPrintStr(0, FormatDouble(row.depth, 3));
            SetPrintStr(1, row.N == BLANK_DOUBLE ? CString() : NText(row.N));
            setPrintDbl(2, ra.FL, 3, Dash2());
            SetPrintStr(3, PairJudge(ra.judge));
            if (rb != nullptr) {
                setPrintDbl(4, rb->FL, 3, Dash2());
                SetPrintStr(5, PairJudge(rb->judge));
            }
            layout.SetPage(form, 1, rowBlock);
        });
}

void CCore::PrintListFL_Quake(CData* data, int type)
{
    CPrmAnapack* p = m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
    CDataRef* ref = data != nullptr ? data->GetDataRef(type) : nullptr;
    if (p == nullptr || ref == nullptr || m_pInsAll == nullptr)
        return;
    CInsAll3& layout = *m_pInsAll;
    // The level columns are headed with the levels' names.
    setQuakeName(type);
    const CString form("LiqListFL_H24.gfm");
    CArray<CPrmLiquid*> lists;
    getAryLiquid(p, lists);
    const int c = m_CoreCommon.m_PrmQuake.GetChoiceQuakeCount();
    layout.SetPage(form, 1, CString("0"));
    layout.SetPage(form, 0, CString("1"));
    const CString header(c == 3 ? "4" : c == 2 ? "8" : "6");
    const CString rowBlock(c == 3 ? "5" : c == 2 ? "9" : "7");
    const double maxDepth = p->GetMaxDepthAnalyze(ref);
    layout.SetPage(form, 1, header);
    ListBoringRows(
        p->boring(), maxDepth, {45, 90},
        [&](int n) {
            layout.SetReturn();
            layout.SetPage(form, 1, kContinuedTitle);
            layout.SetPage(form, 0, CString(n == 45 ? "2" : "3"));
            layout.SetPage(form, 1, header);
        },
        [&](int i, const tagBORING& row, int, int) {
            SetPrintStr(0, FormatDouble(row.depth, 3));
            SetPrintStr(1, row.N == BLANK_DOUBLE ? CString() : NText(row.N));
            for (int j = 0; j < lists.GetSize() && j < 3; ++j) {
                if (const CPrmLiqRes* r = RowOf(lists.GetAt(j), i)) {
                    setPrintDbl(2 * j + 2, r->FL, 3, Dash2());
                    SetPrintStr(2 * j + 3, getJudgeStr(r->judge));
                } else {
                    setPrintSpace(2 * j + 2, 2 * j + 3);
                }
            }
            layout.SetPage(form, 1, rowBlock);
        });
}

void CCore::insertFLFigures()
{
    if (!m_pWord)
        return;
    // An empty holder (no level with a calculable FL) has nothing to insert.
    static const char16_t* const names[] = {u"ＦＬ図", u"ＦＬ図２", u"ＦＬ図３"};
    for (int slot = 0; slot < 3; ++slot) {
        if (std::unique_ptr<QImage> image = m_Bitmap[slot].Detach())
            m_pWord->InsertPicture(CString(names[slot]), std::move(image));
    }
}

void CCore::PrintListFLWord(CData* data, int type, int quakeChoice)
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
    word.InsertBlock(CString(u"ＬｉｑＬｉｓｔＦＬ＿１"));
    const double maxDepth = p->GetMaxDepthAnalyzeContext(ref);
    insertFLFigures();
    word.SetCell(CString("all"), -1, CString());
    const bool two = quakeChoice == 2;
    const CPrmLiquid* shown = quakeChoice == 1 ? b : a;
    const CString table(u"ＬｉｑＬｉｓｔＦＬ＿２＿");
    CString suffix(two ? u"１" : u"４");
    // The rows the paper lists: a table row of depth and N alone would carry
    // the list onto pages the paper does not have. The page breaks before
    // the 45th and the 89th listed row.
    ForEachPairRow(*p, maxDepth, two ? a : shown, two ? b : nullptr,
        [&](int n, const tagBORING& row, const CPrmLiqRes& ra, const CPrmLiqRes* rb) {
            if (n == 44 || n == 88) {
                word.InsertBlock(table + suffix);
                word.InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
                suffix = CString(n == 44 ? (two ? u"２" : u"５") : (two ? u"３" : u"６"));
                word.SetCell(CString("all"), -1, CString());
                word.InsertBlock(CString(u"ＬｉｑＬｉｓｔＦＬ＿１"));
            }
            const int r = n < 44 ? n : n < 88 ? n - 44 : n - 88;
            word.SetCell(CString(u"深度"), r, FormatDouble(row.depth, 3));
            word.SetCell(CString(u"Ｎ値"), r, row.N == BLANK_DOUBLE ? CString() : NText(row.N));
            word.SetCell(CString(u"ＦＬ１"), r, Value(ra.FL, 3, Dash2()));
            word.SetCell(CString(u"判定１"), r, PairJudge(ra.judge));
            if (rb != nullptr) {
                word.SetCell(CString(u"ＦＬ２"), r, Value(rb->FL, 3, Dash2()));
                word.SetCell(CString(u"判定２"), r, PairJudge(rb->judge));
            }
        });
    word.InsertBlock(table + suffix);
}

void CCore::PrintListFLWord_Quake(CData* data, int type)
{
    CPrmAnapack* p = m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
    CDataRef* ref = data != nullptr ? data->GetDataRef(type) : nullptr;
    if (p == nullptr || ref == nullptr || !m_pWord)
        return;
    CWordServer& word = *m_pWord;
    // The level columns are headed with the levels' names.
    setQuakeNameWord(type);
    CArray<CPrmLiquid*> lists;
    getAryLiquid(p, lists);
    const int c = m_CoreCommon.m_PrmQuake.GetChoiceQuakeCount();
    word.InsertBlock(CString(u"ＬｉｑＬｉｓｔＦＬ＿１"));
    insertFLFigures();
    word.SetCell(CString("all"), -1, CString());
    const CString table = CString(u"ＬｉｑＬｉｓｔＦＬ＿２＿") + getNoStr(c - 1) + CString(u"＿");
    CString suffix(u"１");
    const double maxDepth = p->GetMaxDepthAnalyze(ref);
    ListBoringRows(
        p->boring(), maxDepth, {44, 88},
        [&](int n) {
            word.InsertBlock(table + suffix);
            word.InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
            suffix = CString(n == 44 ? u"２" : u"３");
            word.SetCell(CString("all"), -1, CString());
            word.InsertBlock(CString(u"ＬｉｑＬｉｓｔＦＬ＿１"));
        },
        [&](int i, const tagBORING& row, int, int r) {
            word.SetCell(CString(u"深度"), r, FormatDouble(row.depth, 3));
            word.SetCell(CString(u"Ｎ値"), r, row.N == BLANK_DOUBLE ? CString() : NText(row.N));
            for (int j = 0; j < lists.GetSize() && j < 3; ++j) {
                if (const CPrmLiqRes* res = RowOf(lists.GetAt(j), i)) {
                    addWordDbl(CString(u"ＦＬ") + getNoStr(j), r, res->FL, 3, Dash2());
                    word.SetCell(CString(u"判定") + getNoStr(j), r, getJudgeStr(res->judge));
                }
            }
        });
    word.InsertBlock(table + suffix);
}
