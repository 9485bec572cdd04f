// The earthquake side of the judgement: the earthquake-condition block, the
// ground-type table with its characteristic period TG, and the design
// seismic coefficients of the chosen levels.
#include "liquefaction/PrmAnapack.h"
#include "model/Core.h"
#include "model/Data.h"
#include "outside/printlayout/InsAll3.h"
#include "report/liquefaction/SectionText.h"

using namespace report;

namespace {

// Fills the earthquake sections of the report, each by a pair of methods: one for the paper forms
// through m_pInsAll, one for Word through m_pWord. Both of a pair draw on the helpers here, so
// they show the same texts. Text goes into numbered slots or named fields first and the block that
// shows it is placed afterwards, so the order of these calls matters. For the ground table,
// MakeLayer turns each soil layer into a row of texts and adds to a GroundSum, whose total and
// note are read after the last layer. The selected analysis supplies the soil values, m_PrmQuake
// the chosen levels.
bool IsLevel3(int type) { return type >= 5 && type <= 8; }

// One printed layer. The first eight members stand in the order of slots 0 to 7, which PrintTG
// relies on; planDepth goes to slot 8 and stays empty unless Model() is 1 or 2.
struct LayerRow
{
    CString name, depth, age, soil, thickness, aveN, vsi, hiVsi, planDepth;
};

// Running state of the ground-type table: the two treatment marks and the
// sum of Hi/Vsi.
struct GroundSum
{
    // The marks are set by MakeLayer and not cleared again, so each table needs a fresh GroundSum
    // that sees every layer.
    bool gravel = false;
    bool bedrock = false;
    double sum = 0;

    CString Note() const
    {
        // The case of both marks has to come first: either single test below would match it too
        // and lose half of the note. With no mark the text is empty.
        if (bedrock && gravel)
            return CString(u" (岩盤は洪積世扱い、礫質土は砂質土扱いとした)");
        if (bedrock)
            return CString(u"(岩盤は洪積世扱いとした)");
        if (gravel)
            return CString(u"(礫質土は砂質土扱いとした)");
        return CString();
    }
};

LayerRow MakeLayer(CPrmAnapack& p, int i, int type, GroundSum& g)
{
    CPrmSoil& soil = p.SoilPlan();
    // The layer is dereferenced directly, so i must lie between 0 and SoilPlan().GetSize() - 1, as
    // the loops of both callers ensure.
    const tagSOIL& s = *soil.GetAt(i);
    LayerRow r;
    r.name = soil.MakeLayerName(i);
    r.depth = FormatDouble(s.depth, 3);
    r.age = s.GetAgeStr(false);
    r.soil = s.GetSoilTypeStr(false);
    r.thickness = FormatDouble(s.H, 3);
    r.aveN = Value(s.aveN, 3, Dash2());
    r.vsi = Value(s.Vsi, 3, Dash3());
    r.hiVsi = Value(s.HVs, 5, Dash3());
    // This mark does not depend on HVs, while the other one needs a layer that counts in the sum.
    if (s.soilType == 2)
        g.gravel = true;
    // BLANK_DOUBLE stands for no value; adding it would spoil the total, so such a layer shows in
    // the table but leaves the sum alone.
    if (s.HVs != BLANK_DOUBLE) {
        g.sum += s.HVs;
        if (type == 2 && s.age == 2)
            g.bedrock = true;
    }
    // These two models show two depths per layer: the depth column is overwritten with DepthInspet
    // and DepthPlan goes to the extra column.
    if (p.Model() == 1 || p.Model() == 2) {
        r.planDepth = FormatDouble(soil.DepthPlan(i), 3);
        r.depth = FormatDouble(soil.DepthInspet(i), 3);
    }
    return r;
}

// Gives an index from 0 to 2 into the three-entry block tables of both TG methods. The bounds
// belong to the upper class: 0.19 gives 0, 0.2 gives 1, 0.59 gives 1 and 0.6 gives 2.
int GroundBlock(double tg) { return tg < 0.2 ? 0 : tg < 0.6 ? 1 : 2; }

std::vector<int> ChosenIDs(const CPrmQuake& quake)
{
    CArray<int> ids;
    quake.GetQuakeIDs(ids);
    std::vector<int> out;
    // At most three IDs are taken, in the order GetQuakeIDs delivers them; the position in the
    // result, not the ID, selects the slot or field of the coefficient.
    for (int i = 0; i < ids.GetSize() && i < 3; ++i)
        out.push_back(ids.GetAt(i));
    return out;
}

// The motions the judgement uses, in one sentence: the report names only the
// levels chosen in the earthquake conditions, as the condition page does.
CString MotionsSentence(const CPrmQuake& quake, int type)
{
    // The older road standard judges the two types of level 2 (slots 2, 3);
    // sewer and water have level 1 and level 2 (slots 0, 1); the newer
    // standards level 1 and the two types of level 2 (slots 0, 2, 3).
    const bool level1 = type != 0 && quake.bQuake[0] != 0;
    const bool typeI = (type == 0 || IsLevel3(type)) && quake.bQuake[2] != 0;
    const bool typeII = (type == 0 || IsLevel3(type)) && quake.bQuake[3] != 0;
    // Slot 1 counts just for the types that do not split level 2, so a mark left there under type
    // 0 or types 5 to 8 has no effect.
    const bool level2 = typeI || typeII || (!IsLevel3(type) && type != 0 && quake.bQuake[1] != 0);
    CString text;
    if (level1)
        text += CString(u"レベル1地震動");
    if (level2) {
        if (level1)
            text += CString(u"および");
        text += CString(u"レベル2地震動");
        if (typeI && typeII)
            text += CString(u"（タイプⅠ・タイプⅡ）");
        else if (typeI)
            text += CString(u"（タイプⅠ）");
        else if (typeII)
            text += CString(u"（タイプⅡ）");
    }
    // With no level chosen the sentence stays empty instead of ending in a bare closing phrase.
    // Under type 6 with slots 0 and 2 set, level1 and typeI hold and the result is
    // "レベル1地震動およびレベル2地震動（タイプⅠ）を考慮する。".
    if (text.IsEmpty())
        return text;
    text += CString(u"を考慮する");
    if (type == 2)
        text += CString(u"（水道施設）");
    return text + CString(u"。");
}

} // namespace

void CCore::PrintCz(CData*, int type, int)
{
    if (m_pInsAll == nullptr)
        return;
    // The sentence must be in slot 50 before SetPage places the block.
    SetPrintStr(50, MotionsSentence(m_CoreCommon.m_PrmQuake, type));
    if (IsLevel3(type))
        m_pInsAll->SetPage(CString("LiqQuake_H24.gfm"), 1, CString("0"));
    else
        m_pInsAll->SetPage(CString("LiqQuake.gfm"), 1, CString(type == 2 ? "1" : "0"));
}

void CCore::PrintCzWord(CData*, int type, int)
{
    if (!m_pWord)
        return;
    m_pWord->SetField(CString(u"考慮地震動"), MotionsSentence(m_CoreCommon.m_PrmQuake, type));
    m_pWord->InsertBlock(CString(type == 2 ? u"ＬｉｑＱｕａｋｅ＿２" : u"ＬｉｑＱｕａｋｅ＿１"));
}

void CCore::PrintTG(CData*, int type, int)
{
    CPrmAnapack* p = m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
    if (p == nullptr || m_pInsAll == nullptr)
        return;
    CInsAll3& layout = *m_pInsAll;
    const bool planned = p->Model() == 1 || p->Model() == 2;
    const CString f(IsLevel3(type) ? "LiqQuake_H24.gfm" : "LiqQuake.gfm");
    // The header, row and total blocks of the table come from h, which differs from f when the
    // extra depth column is needed; the blocks around the table stay with f.
    const CString h = planned ? CString("LiqQuake3.gfm") : f;
    layout.SetPage(f, 1, CString("2"));
    layout.SetPage(f, 1, CString(type == 2 ? "4" : "3"));
    layout.SetPage(h, 1, CString("6"));
    GroundSum g;
    const int n = p->SoilPlan().GetSize();
    for (int i = 0; i < n; ++i) {
        // A long table continues once on a new page; 22 layers still fit.
        if (i == 21 && n >= 23) {
            // With 23 layers the first page holds 21 rows and the next one 2. The column header
            // has to be placed again, as the row blocks do not bring it along.
            layout.SetReturn();
            PrintGyokan(3);
            layout.SetPage(h, 1, CString("6"));
        }
        const LayerRow r = MakeLayer(*p, i, type, g);
        const CString texts[] = {r.name, r.depth, r.age, r.soil, r.thickness, r.aveN, r.vsi, r.hiVsi};
        for (int k = 0; k < 8; ++k)
            SetPrintStr(k, texts[k]);
        if (planned)
            SetPrintStr(8, r.planDepth);
        layout.SetPage(h, 1, CString("7"));
    }
    // The total and, further down, the note are complete once the loop has passed every layer
    // through MakeLayer.
    SetPrintStr(51, FormatDouble(g.sum, 5));
    layout.SetPage(h, 1, CString("8"));
    if (p->Model() != 0 && p->bInspectSurface())
        layout.SetPage(CString("LiqQuake3.gfm"), 0, CString("9"));
    SetPrintStr(52, FormatDouble(p->TG(), 3));
    SetPrintStr(53, g.Note());
    static const char* const ground[] = {"13", "14", "15"};
    // The list joins the block for the source of Vsi with that of the ground class: entered Vsi
    // and a TG of 0.35 give "12,14". The class is taken from the unrounded TG, not from the
    // printed text.
    layout.SetPage(f, 1, CString(p->bInpVsi() ? "12," : "11,") + CString(ground[GroundBlock(p->TG())]));
}

void CCore::PrintTGWord(CData*, int type, int)
{
    CPrmAnapack* p = m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
    if (p == nullptr || !m_pWord)
        return;
    CWordServer& word = *m_pWord;
    const bool planned = p->Model() == 1 || p->Model() == 2;
    word.InsertBlock(CString(u"ＬｉｑＱｕａｋｅ＿３"));
    word.InsertBlock(CString(type == 2 ? u"ＬｉｑＱｕａｋｅ＿５" : u"ＬｉｑＱｕａｋｅ＿４"));
    word.InsertBlock(CString(u"Ｇｙｏｋａｎ＿１"));
    word.SetCell(CString("all"), -1, CString());
    GroundSum g;
    const int n = p->SoilPlan().GetSize();
    // r is the row within the current Word table and i the layer. After the break r restarts, so
    // layer index 21 fills row 0 and index 22 row 1.
    int r = 0;
    for (int i = 0; i < n; ++i, ++r) {
        if (i == 21 && n >= 23) {
            // The cells gathered so far are placed as a table of their own, and then emptied so
            // that the second table does not repeat them.
            word.InsertBlock(CString(planned ? u"ＬｉｑＱｕａｋｅ＿６＿加算控除＿１" : u"ＬｉｑＱｕａｋｅ＿６＿２"));
            word.InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
            r = 0;
            word.SetCell(CString("all"), -1, CString());
        }
        const LayerRow row = MakeLayer(*p, i, type, g);
        word.SetCell(CString(u"地層ＮＯ"), r, row.name);
        word.SetCell(CString(u"深度"), r, row.depth);
        word.SetCell(CString(u"堆積時代"), r, row.age);
        word.SetCell(CString(u"土質"), r, row.soil);
        word.SetCell(CString(u"層厚"), r, row.thickness);
        word.SetCell(CString(u"平均Ｎ値"), r, row.aveN);
        word.SetCell(CString(u"ＶＳＩ"), r, row.vsi);
        word.SetCell(CString(u"ＨＩＶＳＩ"), r, row.hiVsi);
        if (planned)
            word.SetCell(CString(u"深度地表"), r, row.planDepth);
    }
    // The total is set before the closing table block, which differs from the block used at the
    // break.
    word.SetField(CString(u"せん断計"), FormatDouble(g.sum, 5));
    word.InsertBlock(CString(planned ? u"ＬｉｑＱｕａｋｅ＿６＿加算控除" : u"ＬｉｑＱｕａｋｅ＿６"));
    word.SetField(CString(u"ＴＧ"), FormatDouble(p->TG(), 3));
    word.SetField(CString(u"土質扱い追加"), g.Note());
    word.InsertBlock(CString(p->bInpVsi() ? u"ＬｉｑＱｕａｋｅ＿７＿３" : u"ＬｉｑＱｕａｋｅ＿７＿１"));
    if (p->Model() != 0 && p->bInspectSurface())
        word.InsertBlock(CString(u"ＬｉｑＱｕａｋｅ＿７＿調査時地表"));
    word.InsertBlock(CString(u"Ｇｙｏｋａｎ＿１"));
    static const char16_t* const ground[]
        = {u"ＬｉｑＱｕａｋｅ＿８＿１", u"ＬｉｑＱｕａｋｅ＿８＿２", u"ＬｉｑＱｕａｋｅ＿８＿３"};
    word.InsertBlock(CString(ground[GroundBlock(p->TG())]));
}

void CCore::PrintKhg(CData*, int type, int)
{
    CPrmAnapack* p = m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
    if (p == nullptr || m_pInsAll == nullptr)
        return;
    CInsAll3& layout = *m_pInsAll;
    const CString f(IsLevel3(type) ? "LiqQuake_H24_2.gfm" : "LiqQuake2.gfm");
    layout.SetPage(f, 1, CString("0"));
    layout.SetPage(f, 1, CString(type == 0 || IsLevel3(type) ? "1" : type == 1 ? "2" : "3"));
    const std::vector<int> ids = ChosenIDs(m_CoreCommon.m_PrmQuake);
    // Slots 53 to 55 take the coefficients by position. PrintTG uses slot 53 for its note, so they
    // must be filled here before the blocks are placed.
    for (size_t j = 0; j < ids.size(); ++j)
        SetPrintStr(53 + int(j), FormatDouble(p->Khg0(ids[j]), 2));
    // The three-level standards head the columns with the levels' names.
    setQuakeName(type);
    const int c = m_CoreCommon.m_PrmQuake.GetChoiceQuakeCount();
    const char* first = "7";
    const char* second = "12";
    // The two tables switch together. Three chosen levels take blocks 6 and 11, as do two levels
    // outside types 5 to 8; two levels within those types take 8 and 13; other counts keep 7 and
    // 12.
    if (c == 3 || (c == 2 && !IsLevel3(type))) {
        first = "6";
        second = "11";
    } else if (c == 2) {
        first = "8";
        second = "13";
    }
    layout.SetPage(f, 1, CString("5"));
    layout.SetPage(f, 1, CString(first));
    layout.SetPage(f, 1, CString("10"));
    layout.SetPage(f, 1, CString(second));
}

void CCore::PrintKhgWord(CData*, int type, int)
{
    CPrmAnapack* p = m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
    if (p == nullptr || !m_pWord)
        return;
    CWordServer& word = *m_pWord;
    word.InsertBlock(CString(u"ＬｉｑＱｕａｋｅ２＿１"));
    word.InsertBlock(CString(u"ＬｉｑＱｕａｋｅ２＿２＿１"));
    const std::vector<int> ids = ChosenIDs(m_CoreCommon.m_PrmQuake);
    for (size_t j = 0; j < ids.size(); ++j)
        word.SetField(CString(u"ＫＨＧ＿") + getNoStr(int(j)), FormatDouble(p->Khg0(ids[j]), 2));
    setQuakeNameWord(type);
    const int c = m_CoreCommon.m_PrmQuake.GetChoiceQuakeCount();
    // Types 5 to 8 pick the table variant by the number of chosen levels, counted from zero, so
    // three levels pass 2 to getNoStr. Other types know two variants, one for exactly two levels.
    // Both table blocks below take the same suffix.
    const CString s = IsLevel3(type) ? getNoStr(c - 1) : CString(c == 2 ? u"１" : u"２");
    word.InsertBlock(CString(u"ＬｉｑＱｕａｋｅ２＿３"));
    word.InsertBlock(CString(u"ＬｉｑＱｕａｋｅ２＿４＿") + s);
    word.InsertBlock(CString(u"ＬｉｑＱｕａｋｅ２＿５"));
    word.InsertBlock(CString(u"ＬｉｑＱｕａｋｅ２＿６＿") + s);
}
