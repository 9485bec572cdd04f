// The seismic shear stress ratio L of each listed boring row with the
// stresses and the reduction factor it comes from, for one or two levels
// side by side, or for the chosen levels of the three-level standards.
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

// A level without a result list reads as a level without a row, so callers need only one null
// test.
const CPrmLiqRes* RowOf(const CPrmLiquid* list, int i) { return list != nullptr ? list->GetAt(i) : nullptr; }

// The ratio a row shows: τd/σ'z under the building standards, else L.
double Ratio(const CPrmLiqRes* row, bool arch)
{
    // A null row or one of another class fails the cast and gives a blank, which is later shown as
    // a dash.
    if (arch) {
        const auto* a = dynamic_cast<const CPrmLiqResArch*>(row);
        return a != nullptr ? a->tauD : BLANK_DOUBLE;
    }
    // This branch reads the row directly, so the caller has to rule out null first; TwoLevelValues
    // does.
    return row->L;
}

// First magnitude correction factor of the list; blank when no row has one.
double CorrectionFactor(const CPrmLiquid* list)
{
    if (list == nullptr)
        return BLANK_DOUBLE;
    // The search stops at the first row that carries a factor, and later rows are not compared
    // with it.
    for (int i = 0; i < list->GetSize(); ++i) {
        const auto* a = dynamic_cast<const CPrmLiqResArch*>(list->GetAt(i));
        if (a != nullptr && a->rn != BLANK_DOUBLE)
            return a->rn;
    }
    return BLANK_DOUBLE;
}

// The formula the page's ratio comes from, as the standard's judgement
// computes it; the harbour standard computes none.
CString ShearRatioFormula(int type)
{
    // The empty text is still written to its slot or field, so no formula of another standard
    // remains there.
    if (type == 4)
        return CString();
    if (CData::IsRefArch(type))
        return CString(u"τd/σ'z = rn・(αmax/g)・(σv/σv')・rd 、 rn = 0.1(M−1) 、 rd = 1−0.015z （z：深度 m）");
    return CString(u"L = rd・khg・σv/σv' 、 rd = 1.0−0.015x （x：深度 m）");
}

// On paper the formula stands in slot 83 of the title block.
constexpr int kFormulaSlot = 83;

CString GravityText(int type, double g)
{
    // Type 9 divides by 100 and keeps one decimal, the others show a whole number: a stored 980
    // becomes 9.8 for type 9 and 980 elsewhere.
    return type == 9 ? FormatDouble(g / 100, 1) : FormatInt(RoundToInt(g, 1e-13), INT_MIN);
}

// Value texts of a two-level row in slot order 3..7 (σv, σ'v, rd, L of A, L
// of B); with one level the last one stays empty.
struct LValues
{
    // Texts start out empty, so a row that has no result still overwrites what its slots or cells
    // held before.
    CString v[5];
};

// The stresses and the reduction factor are taken from the first level only; the second level adds
// nothing but its ratio. For one level, the caller passes the shown list's row as a, whichever
// level that is.
LValues TwoLevelValues(const CPrmLiqRes* a, const CPrmLiqRes* b, bool two, bool arch)
{
    LValues out;
    const CPrmLiqRes* first = a;
    // With two levels, a missing row in either list empties the whole line, even if the other
    // level has values.
    if (first == nullptr || (two && b == nullptr))
        return out;
    out.v[0] = FormatDouble(first->Sgmv, 2);
    out.v[1] = FormatDouble(first->SgmvE, 2);
    // From here on a blank value inside an existing row shows a dash, which sets it apart from a
    // missing row, shown as nothing.
    out.v[2] = Value(first->rd, 3, Dash2());
    out.v[3] = Value(Ratio(first, arch), 3, Dash2());
    if (two)
        out.v[4] = Value(Ratio(b, arch), 3, Dash2());
    return out;
}

} // namespace

// Lays the table on paper for quakeChoice 0 (first list), 1 (second list) or 2 (both). The form
// and its block numbers are settled first, then ListBoringRows drives the rows and calls back for
// page breaks.
void CCore::PrintL(CData* data, int type, int quakeChoice)
{
    CPrmAnapack* p = m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
    CDataRef* ref = data != nullptr ? data->GetDataRef(type) : nullptr;
    if (p == nullptr || ref == nullptr || m_pInsAll == nullptr)
        return;
    CInsAll3& layout = *m_pInsAll;
    setQuakeName(type);
    const bool arch = CData::IsRefArch(type);
    const int k = quakeChoice;
    // The list numbers match the quake slots of the standard: 2 and 3 for type 0, otherwise 0 and
    // 1.
    CPrmLiquid* a = p->pLiquid(type == 0 ? 2 : 0);
    CPrmLiquid* b = p->pLiquid(type == 0 ? 3 : 1);
    // title1 heads a table of one level, title2 one of two.
    CString title1("7");
    CString title2("6");
    CString form(p->Model() != 0 ? "LiqCalcL3.gfm" : "LiqCalcL.gfm");
    // The remaining standards use another form, whose title also shows the correction factor and
    // gravity, so slots 81 and 82 have to be set before the title block is laid.
    if (type != 0 && type != 1 && type != 2) {
        // A factor no row carries is shown empty rather than left over
        // from an earlier block.
        setPrintDbl(81, CorrectionFactor(k == 1 ? b : a), 2, CString());
        // Only the title blocks differ for type 9; the header and row blocks below are shared.
        if (type == 9) {
            title1 = CString("13");
            title2 = CString("12");
        }
        SetPrintStr(82, GravityText(type, m_CoreCommon.m_PrmQuake.gravity));
        form = CString(p->Model() != 0 ? "LiqCalcL2_3.gfm" : "LiqCalcL2.gfm");
    }
    const double maxDepth = p->GetMaxDepthAnalyzeContext(ref);
    const bool two = k == 2;
    // Header and row block belong together as pairs, 8 with 9 for two levels and 10 with 11 for
    // one.
    const CString header(two ? "8" : "10");
    const CString rowBlock(two ? "9" : "11");
    SetPrintStr(kFormulaSlot, ShearRatioFormula(type));
    layout.SetPage(form, 1, two ? title2 : title1);
    layout.SetPage(form, 1, header);
    // For one level, this is the list in use; for two, both lists are read directly and this one
    // is ignored.
    const CPrmLiquid* shown = k == 1 ? b : a;
    ListBoringRows(
        p->BoringPlan(), maxDepth, {30, 75},
        [&](int) {
            // The page has to end before the headings are laid, and the column header follows the
            // title just as on the first page.
            layout.SetReturn();
            // A page the table goes on to is headed with the section's title.
            layout.SetPage(form, 1, CString(two ? kContinuedTitle2 : kContinuedTitle));
            layout.SetPage(form, 1, header);
        },
        [&](int i, const tagBORING& row, int n, int) {
            // The printed number counts from n, while i finds the row in the result lists; the two
            // must not be swapped.
            SetPrintStr(0, No(n + 1));
            SetPrintStr(1, FormatDouble(row.depth, 3));
            SetPrintStr(2, NText(row.N));
            const LValues v = two ? TwoLevelValues(RowOf(a, i), RowOf(b, i), true, arch)
                                  : TwoLevelValues(RowOf(shown, i), nullptr, false, arch);
            // Two levels fill slots 3 to 7, one level 3 to 6. Slot 7 is then left alone, as the
            // one-level blocks are chosen by the same flag.
            for (int s = 0; s < (two ? 5 : 4); ++s)
                SetPrintStr(3 + s, v.v[s]);
            // Models other than 0 also show the depth with the point's offset added: an offset of
            // 1.5 and a depth of 3.3 give 4.800.
            if (p->Model() != 0)
                SetPrintStr(8, FormatDouble(p->Offset() + row.depth, 3));
            layout.SetPage(form, 1, rowBlock);
        });
}

// Lays the table for up to three chosen levels. The number of levels selects the blocks, and the
// lists from getAryLiquid fill the ratio columns from left to right.
void CCore::PrintL_Quake(CData* data, int type)
{
    CPrmAnapack* p = m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
    CDataRef* ref = data != nullptr ? data->GetDataRef(type) : nullptr;
    if (p == nullptr || ref == nullptr || m_pInsAll == nullptr)
        return;
    CInsAll3& layout = *m_pInsAll;
    setQuakeName(type);
    CArray<CPrmLiquid*> lists;
    getAryLiquid(p, lists);
    const int c = m_CoreCommon.m_PrmQuake.GetChoiceQuakeCount();
    const CString form(p->Model() != 0 ? "LiqCalcL3_H24.gfm" : "LiqCalcL_H24.gfm");
    // Title, header and row block change together with the count: 6, 8, 9 for three levels, 5, 12,
    // 13 for two, and 7, 10, 11 otherwise.
    const char* title = c == 3 ? "6" : c == 2 ? "5" : "7";
    const CString header(c == 3 ? "8" : c == 2 ? "12" : "10");
    const CString rowBlock(c == 3 ? "9" : c == 2 ? "13" : "11");
    CArray<int> ids;
    m_CoreCommon.m_PrmQuake.GetQuakeIDs(ids);
    // Looks only at the first chosen level, and an empty selection counts as not level 1.
    const bool level1 = ids.GetSize() > 0 && ids.GetAt(0) == 0;
    // Exactly one of the two slots gets the closing bracket. The other is emptied explicitly, so
    // that it can't keep an earlier text.
    SetPrintStr(20, level1 ? CString(")") : CString());
    SetPrintStr(21, level1 ? CString() : CString(")"));
    SetPrintStr(kFormulaSlot, ShearRatioFormula(type));
    layout.SetPage(form, 1, CString(title));
    const double maxDepth = p->GetMaxDepthAnalyzeContext(ref);
    layout.SetPage(form, 1, header);
    ListBoringRows(
        p->BoringPlan(), maxDepth, {30, 75},
        [&](int) {
            layout.SetReturn();
            layout.SetPage(form, 1, kContinuedTitle);
            layout.SetPage(form, 1, header);
        },
        [&](int i, const tagBORING& row, int n, int) {
            SetPrintStr(0, No(n + 1));
            SetPrintStr(1, FormatDouble(row.depth, 3));
            SetPrintStr(2, NText(row.N));
            // Ratios go to slots 6 to 8. The limit of three keeps a further list from reaching
            // slot 9, which holds the offset depth.
            for (int j = 0; j < lists.GetSize() && j < 3; ++j) {
                const CPrmLiqRes* r = RowOf(lists.GetAt(j), i);
                if (r == nullptr) {
                    // A level without a row at this depth shows nothing rather
                    // than the values of the row before.
                    if (j == 0)
                        setPrintSpace(3, 5);
                    SetPrintStr(6 + j, CString());
                    continue;
                }
                // The stresses and the reduction factor have one column each and are taken from
                // the first list alone, so a gap there leaves them empty even if later levels have
                // a row.
                if (j == 0) {
                    setPrintDbl(3, r->Sgmv, 2, CString());
                    setPrintDbl(4, r->SgmvE, 2, CString());
                    setPrintDbl(5, r->rd, 3, Dash2());
                }
                setPrintDbl(6 + j, r->L, 3, Dash2());
            }
            if (p->Model() != 0)
                SetPrintStr(9, FormatDouble(p->Offset() + row.depth, 3));
            layout.SetPage(form, 1, rowBlock);
        });
}

// Word counterpart of PrintL, with the same lists and value texts. Rows are collected in cells and
// the table block is inserted once per page, when its rows are complete.
void CCore::PrintLWord(CData* data, int type, int quakeChoice)
{
    CPrmAnapack* p = m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
    CDataRef* ref = data != nullptr ? data->GetDataRef(type) : nullptr;
    if (p == nullptr || ref == nullptr || !m_pWord)
        return;
    CWordServer& word = *m_pWord;
    // The level columns are headed with the levels' names.
    setQuakeNameWord(type);
    const bool arch = CData::IsRefArch(type);
    const int k = quakeChoice;
    CPrmLiquid* a = p->pLiquid(type == 0 ? 2 : 0);
    CPrmLiquid* b = p->pLiquid(type == 0 ? 3 : 1);
    CString prefix(u"ＬｉｑＣａｌｃＬ＿");
    if (type != 0 && type != 1 && type != 2) {
        // For two levels, the factor is taken from the first list, as on paper.
        setWordDbl(CString(u"補正係数"), CorrectionFactor(k == 1 ? b : a), 2, CString());
        word.SetField(CString(u"重力加速度"), GravityText(type, m_CoreCommon.m_PrmQuake.gravity));
        prefix = CString(u"ＬｉｑＣａｌｃＬ２＿");
    }
    const double maxDepth = p->GetMaxDepthAnalyzeContext(ref);
    word.SetCell(CString("all"), -1, CString());
    const bool two = k == 2;
    const bool planned = p->Model() != 0;
    word.SetField(CString(u"Ｌ算定式"), ShearRatioFormula(type));
    // The ending 1 stands for two levels and 2 for one, here and in the table name.
    const CString title = prefix + CString(two ? u"３＿１" : u"３＿２");
    word.InsertBlock(title);
    // Four tables are possible for each prefix. Type 0 with Model 0 and two levels, for instance,
    // gives the prefix followed by ４＿１.
    const CString table = prefix + CString(planned ? u"４＿調査以外＿" : u"４＿") + CString(two ? u"１" : u"２");
    // The stress cells have other names under the building standards, so the names have to follow
    // the standard or the values would miss their columns.
    const CString sv(arch ? u"全土被り圧" : u"全上載圧");
    const CString sve(arch ? u"有効土被り圧" : u"有効上載圧");
    const CPrmLiqRes* none = nullptr;
    const CPrmLiquid* shown = k == 1 ? b : a;
    ListBoringRows(
        p->BoringPlan(), maxDepth, {30, 75},
        [&](int) {
            // The finished table goes in first; only then may the page end and the cells be
            // emptied for the next rows.
            word.InsertBlock(table);
            word.InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
            word.SetCell(CString("all"), -1, CString());
            word.InsertBlock(title);
        },
        [&](int i, const tagBORING& row, int n, int r) {
            // Cells are addressed by r, the row within the page, while the number shown comes from
            // n and the result from i.
            word.SetCell(CString(u"ＮＯ"), r, No(n + 1));
            word.SetCell(CString(u"深度"), r, FormatDouble(row.depth, 3));
            word.SetCell(CString(u"Ｎ値"), r, NText(row.N));
            const LValues v = two ? TwoLevelValues(RowOf(a, i), RowOf(b, i), true, arch)
                                  : TwoLevelValues(RowOf(shown, i), none, false, arch);
            word.SetCell(sv, r, v.v[0]);
            word.SetCell(sve, r, v.v[1]);
            word.SetCell(CString(u"低減係数"), r, v.v[2]);
            word.SetCell(CString(u"せん断応力比１"), r, v.v[3]);
            if (two)
                word.SetCell(CString(u"せん断応力比２"), r, v.v[4]);
            // Written under the same condition that selects the table block with this extra
            // column.
            if (planned)
                word.SetCell(CString(u"地表深度"), r, FormatDouble(p->Offset() + row.depth, 3));
        });
    // The page callback inserts only the pages before a break, so the last page, or an empty
    // table, is inserted here.
    word.InsertBlock(table);
}

// Word counterpart of PrintL_Quake. The level count goes into the block names, and each level's
// ratio goes into a cell numbered by its place in the list.
void CCore::PrintLWord_Quake(CData* data, int type)
{
    CPrmAnapack* p = m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
    CDataRef* ref = data != nullptr ? data->GetDataRef(type) : nullptr;
    if (p == nullptr || ref == nullptr || !m_pWord)
        return;
    CWordServer& word = *m_pWord;
    CArray<CPrmLiquid*> lists;
    getAryLiquid(p, lists);
    const int c = m_CoreCommon.m_PrmQuake.GetChoiceQuakeCount();
    // The index passed is one less than the count, so three levels ask for number 2. Header and
    // table share this suffix and so have the same columns.
    const CString suffix = CString(u"＿") + getNoStr(c - 1);
    // The L columns are headed with their levels' names, as on paper.
    setQuakeNameWord(type);
    word.SetField(CString(u"Ｌ算定式"), ShearRatioFormula(type));
    word.InsertBlock(CString(u"ＬｉｑＣａｌｃＬ＿３＿ＴＩＴＬＥ"));
    word.InsertBlock(CString(u"ＬｉｑＣａｌｃＬ＿３") + suffix);
    word.SetCell(CString("all"), -1, CString());
    const bool planned = p->Model() != 0;
    const CString table = CString(u"ＬｉｑＣａｌｃＬ＿４") + suffix + CString(planned ? u"＿調査以外" : u"");
    const double maxDepth = p->GetMaxDepthAnalyzeContext(ref);
    ListBoringRows(
        p->BoringPlan(), maxDepth, {30, 75},
        [&](int) {
            word.InsertBlock(table);
            word.InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
            word.SetCell(CString("all"), -1, CString());
            word.InsertBlock(CString(u"ＬｉｑＣａｌｃＬ＿３＿ＴＩＴＬＥ"));
            word.InsertBlock(CString(u"ＬｉｑＣａｌｃＬ＿３") + suffix);
        },
        [&](int i, const tagBORING& row, int n, int r) {
            word.SetCell(CString(u"ＮＯ"), r, No(n + 1));
            word.SetCell(CString(u"深度"), r, FormatDouble(row.depth, 3));
            word.SetCell(CString(u"Ｎ値"), r, NText(row.N));
            for (int j = 0; j < lists.GetSize() && j < 3; ++j) {
                const CPrmLiqRes* res = RowOf(lists.GetAt(j), i);
                // Nothing has to be blanked as on paper, because the cells were cleared at the
                // start of the page.
                if (res == nullptr)
                    continue;
                // Each level that has a row writes these shared cells, so a later level takes over
                // from an earlier one and fills in when the first has no row.
                word.SetCell(CString(u"全上載圧"), r, FormatDouble(res->Sgmv, 2));
                word.SetCell(CString(u"有効上載圧"), r, FormatDouble(res->SgmvE, 2));
                addWordDbl(CString(u"低減係数"), r, res->rd, 3, Dash2());
                addWordDbl(CString(u"せん断応力比") + getNoStr(j), r, res->L, 3, Dash2());
            }
            if (planned)
                word.SetCell(CString(u"地表深度"), r, FormatDouble(p->Offset() + row.depth, 3));
        });
    // Inserts the last page's rows, which no page callback has put out.
    word.InsertBlock(table);
}
