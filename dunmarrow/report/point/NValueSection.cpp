// The N values of the boring log of an analysis point, depth by depth, with
// each soil layer beside the last of its rows and the layers without any N
// value as rows of their own; 45 rows a page. The N printed is the design N
// the judgement uses: a log typed by hand may hold no surveyed N at all.
#include "liquefaction/PrmAnapack.h"
#include "model/Core.h"
#include "outside/printlayout/InsAll3.h"
#include "report/liquefaction/SectionText.h"

using namespace report;

namespace {

// One printed row: a boring row, a layer, or both.
struct NRow
{
    int boring = -1; // -1: a layer without N values
    int layer = -1; // -1: a plain row
};

int LayerOf(CPrmAnapack& p, int boring)
{
    return p.SoilInspect().IndexFromDepth(p.BoringInspect().GetAt(boring)->depth);
}

std::vector<NRow> NRows(CPrmAnapack& p)
{
    std::vector<NRow> rows;
    const CPrmBoring& log = p.BoringInspect();
    const int layers = p.SoilInspect().GetSize();
    for (int i = 0; i < log.GetSize(); ++i) {
        const int k = LayerOf(p, i);
        const bool last = i + 1 >= log.GetSize();
        const int next = last ? k : LayerOf(p, i + 1);
        if (!last && next == k) {
            rows.push_back({i, -1});
            continue;
        }
        rows.push_back({i, k >= 0 && k < layers ? k : -1});
        for (int m = k + 1; m < next && m < layers; ++m)
            rows.push_back({-1, m});
    }
    return rows;
}

CString LayerName(int k) { return FormatInt(k + 1, INT_MIN) + CString(u"層"); }

} // namespace

void CCore::setSoilN(int k, const tagSOIL& soil, double depth)
{
    SetPrintStr(3, LayerName(k));
    SetPrintStr(4, FormatDouble(depth, 3));
    SetPrintStr(5, soil.GetAgeStr(false));
    SetPrintStr(6, soil.GetSoilTypeStr(false));
    SetPrintStr(7, FormatDouble(soil.H, 3));
    SetPrintStr(8, FormatDouble(soil.aveN, 3));
}

void CCore::setSoilNWord(int k, const tagSOIL& soil, double depth)
{
    CWordServer& word = *m_pWord;
    word.SetField(CString(u"地層"), LayerName(k));
    word.SetField(CString(u"地層深度"), FormatDouble(depth, 3));
    word.SetField(CString(u"堆積時代"), soil.GetAgeStr(false));
    word.SetField(CString(u"土質"), soil.GetSoilTypeStr(false));
    word.SetField(CString(u"層厚"), FormatDouble(soil.H, 3));
    word.SetField(CString(u"平均Ｎ値"), FormatDouble(soil.aveN, 3));
}

void CCore::printNdata(CPrmAnapack* p, const CString& form)
{
    if (p == nullptr || m_pInsAll == nullptr)
        return;
    CInsAll3& layout = *m_pInsAll;
    layout.SetPage(form, 1, CString("8"));
    layout.SetPage(form, 1, CString("9"));
    const CPrmSoil& soil = p->SoilInspect();
    int r = 0;
    for (const NRow& row : NRows(*p)) {
        if (r != 0 && r % 45 == 0) {
            layout.SetPage(form, 1, CString("12"));
            layout.SetReturn();
            PrintGyokan(3);
            layout.SetPage(form, 1, CString("9"));
        }
        if (row.boring >= 0) {
            const tagBORING& b = *p->BoringInspect().GetAt(row.boring);
            SetPrintStr(0, No(row.boring + 1));
            SetPrintStr(1, FormatDouble(b.depth, 3));
            SetPrintStr(2, NText(b.N));
        } else {
            setPrintSpace(0, 2);
        }
        if (row.layer >= 0)
            setSoilN(row.layer, *soil.GetAt(row.layer), soil.Depth(row.layer));
        layout.SetPage(form, 1, CString(row.layer >= 0 ? "11" : "10"));
        ++r;
    }
}

void CCore::printNdataWord(CPrmAnapack* p, const CString& prefix)
{
    if (p == nullptr || !m_pWord)
        return;
    CWordServer& word = *m_pWord;
    word.InsertBlock(prefix + CString(u"＿４"));
    word.InsertBlock(prefix + CString(u"＿４＿１"));
    word.SetCell(CString("all"), -1, CString());
    const CPrmSoil& soil = p->SoilInspect();
    const std::vector<NRow> rows = NRows(*p);
    const CString empty;
    int r = 0;
    for (size_t n = 0; n < rows.size(); ++n) {
        const NRow& row = rows[n];
        if (row.boring >= 0) {
            const tagBORING& b = *p->BoringInspect().GetAt(row.boring);
            word.SetField(CString(u"ＮＯ"), No(row.boring + 1));
            word.SetField(CString(u"深度"), FormatDouble(b.depth, 3));
            word.SetField(CString(u"Ｎ値"), NText(b.N));
        } else {
            for (const char16_t* f : {u"ＮＯ", u"深度", u"Ｎ値"})
                word.SetField(CString(f), empty);
        }
        if (row.layer >= 0) {
            setSoilNWord(row.layer, *soil.GetAt(row.layer), soil.Depth(row.layer));
        } else {
            for (const char16_t* f : {u"地層", u"地層深度", u"堆積時代", u"土質", u"層厚", u"平均Ｎ値"})
                word.SetField(CString(f), empty);
        }
        ++r;
        const bool pageFull = r % 45 == 0;
        if (row.layer < 0) {
            if (pageFull) {
                word.InsertBlock(prefix + CString(u"＿４＿３"));
                word.InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
                word.InsertBlock(prefix + CString(u"＿４＿１"));
            } else {
                word.InsertBlock(prefix + CString(u"＿４＿２"));
            }
            continue;
        }
        word.InsertBlock(prefix + CString(u"＿４＿３"));
        // A page ends here only when something follows on the next: after a
        // layer row a further boring row, after an empty layer another one.
        const bool more = row.boring >= 0 ? n + 1 < rows.size() : n + 1 < rows.size() && rows[n + 1].boring < 0;
        if (pageFull && more) {
            word.InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
            word.InsertBlock(prefix + CString(u"＿４＿１"));
        }
    }
}
