// The average-FL list: one row per judgement depth; a boring row shows its
// weight, resistance ratio and FL per quake level, the row at the bottom of
// a soil layer the layer's weight sum, averaged RL and average FL.
#include "liquefaction/PrmAnapack.h"
#include "liquefaction/PrmLiqRes.h"
#include "liquefaction/PrmLiquid.h"
#include "model/Core.h"
#include "model/Data.h"
#include "model/PrmJudge2.h"
#include "outside/printlayout/InsAll3.h"
#include "report/liquefaction/SectionText.h"

using namespace report;

namespace {

// Lays out one table in four variants: a pair of quake levels or the chosen levels up to three,
// each on paper or in Word. A print method returns without output when the analysis point, the
// data reference or its sink is absent. Otherwise it builds the records through AveRecords,
// reduces each to an AveRow with ViewOf, fills the columns and sends a row block. Columns are
// emptied and refilled before a record's block goes out, so that no figure of an earlier record is
// repeated. Missing results travel as null or BLANK_DOUBLE and end as a dash or an empty column.
const CPrmLiqRes* RowOf(const CPrmLiquid* list, int i)
{
    return list != nullptr && i >= 0 && i < list->GetSize() ? list->GetAt(i) : nullptr;
}

// The judgement depths with soil-layer and boring rows shown and soil tests
// hidden; the point's display switches are as before whatever happens.
class AveRecords
{
public:
    // The member initialisers save the switches before the body overwrites them, and the records
    // are built only after the new settings are in place. The settings stay in force as long as
    // the object lives, so the whole print loop runs under them.
    explicit AveRecords(CPrmAnapack& p)
        : m_p(p)
        , m_soil(p.bDispSoil())
        , m_n(p.bDispN())
        , m_test(p.bDispTest())
    {
        p.bDispSoil() = 1;
        p.bDispN() = 1;
        p.bDispTest() = 0;
        p.MakeRecordNew2(rows);
    }
    // Each print method holds the object as a local, so the saved switches return when the method
    // ends. Only a reference to the point is kept; the point has to outlive the object.
    ~AveRecords()
    {
        m_p.bDispSoil() = m_soil;
        m_p.bDispN() = m_n;
        m_p.bDispTest() = m_test;
    }
    // A copy would write the saved switches back a second time, perhaps over a later change.
    AveRecords(const AveRecords&) = delete;
    AveRecords& operator=(const AveRecords&) = delete;

    CPrmJudge2Ary rows;

private:
    CPrmAnapack& m_p;
    int m_soil, m_n, m_test;
};

// What every sink shows of one record, whatever its columns.
struct AveRow
{
    CString edge; // "地表", "水位", the layer label or nothing
    // Points into the point's soil plan and is not owned; null when the record shows no layer
    // figures.
    const tagSOIL* layer = nullptr; // a layer row's layer
    // Indexes both the boring plan and the result lists; -1 means that the record has no depth
    // values.
    int boring = -1; // a depth row's boring row
};

// The layer and the boring row are found independently, so one record can carry both. An index
// outside the soil plan leaves the layer null; the boring index is checked only from below here,
// and RowOf and Wi check its upper end.
AveRow ViewOf(CPrmAnapack& p, const CPrmJudge2& r)
{
    AveRow v;
    if (r.soilIndex >= 0 && r.bSoil && r.soilIndex < p.SoilPlan().GetSize())
        v.layer = p.SoilPlan().GetAt(r.soilIndex);
    if (r.boringIndex >= 0 && r.kind == CPrmJudge2::KindBoring)
        v.boring = r.boringIndex;
    // Only one text fits the column: the surface wins over the water level, and both win over the
    // layer label. A record that is surface and layer row at once shows "地表" but still keeps its
    // layer figures.
    if (r.bSurface)
        v.edge = CString(u"地表");
    else if (r.bWater)
        v.edge = CString(u"水位");
    else if (v.layer != nullptr)
        v.edge = v.layer->label;
    return v;
}

// The number, edge and depths that every record shows, the other columns
// emptied first on paper.
void RecordSlots(CCore& core, int i, const AveRow& v, const CPrmJudge2& r)
{
    // Slots 0 to 14 include the value columns, so this has to run before a record's values are
    // set; called later it would wipe them.
    core.setPrintSpace(0, 14);
    core.SetPrintStr(0, No(i + 1));
    core.SetPrintStr(1, v.edge);
    core.SetPrintStr(2, FormatDouble(r.level, 3));
    core.SetPrintStr(3, FormatDouble(r.depth, 3));
    core.SetPrintStr(4, FormatDouble(r.interval, 3));
}

// Nothing is emptied here, unlike in RecordSlots; the Word methods empty the value fields
// themselves.
void RecordFields(CWordServer& word, int i, const AveRow& v, const CPrmJudge2& r)
{
    word.SetField(CString(u"ＮＯ"), No(i + 1));
    word.SetField(CString(u"境界"), v.edge);
    word.SetField(CString(u"地表Ｘ"), FormatDouble(r.level, 3));
    word.SetField(CString(u"調査Ｘ"), FormatDouble(r.depth, 3));
    word.SetField(CString(u"Ｈｉ"), FormatDouble(r.interval, 3));
}

// The resistance column: RLi, or tau_l under the building standards.
double Resistance(const CPrmLiqRes* r, int type)
{
    // The row must not be null; the callers test the result of RowOf first. A building-standard
    // row of another class makes the cast null and gives a blank, which the callers show as a
    // dash.
    if (CData::IsRefArch(type)) {
        const auto* arch = dynamic_cast<const CPrmLiqResArch*>(r);
        return arch != nullptr ? arch->tauL : BLANK_DOUBLE;
    }
    return r->RL;
}

double Wi(CPrmAnapack& p, int boring)
{
    return boring >= 0 && boring < p.BoringPlan().GetSize() ? p.BoringPlan().GetAt(boring)->thickness : BLANK_DOUBLE;
}

// For types 4 to 8 a depth row keeps its number, edge and depths, and its Wi column stays at the
// dash set beforehand.
bool ShowsDepthValues(int type) { return (type >= 0 && type <= 3) || type == 9; }

// The levels of a pair-level report: which is shown first, and the labels.
struct AvePair
{
    int first = 0; // quake slot of the first level of the pair
    int second = 1;
    // False when both levels or neither is chosen, so the pair then starts with its first level.
    bool onlySecond = false; // only the pair's second level is chosen
    CString label1, label2;
};

// Type 0 takes its pair from quake slots 2 and 3, the other types from 0 and 1. With type 0,
// bQuake[2] = 0 and bQuake[3] = 1, onlySecond becomes true and the callers read slot 3 for their
// first column.
AvePair PairOf(const CPrmQuake& quake, int type)
{
    AvePair pair;
    if (type == 0) {
        pair.first = 2;
        pair.second = 3;
        pair.label1 = CString(u"タイプⅠ");
        pair.label2 = CString(u"タイプⅡ");
    } else {
        pair.label1 = CString(u"レベル1");
        pair.label2 = CString(u"レベル2");
    }
    pair.onlySecond = quake.bQuake[pair.first] == 0 && quake.bQuake[pair.second] != 0;
    return pair;
}

} // namespace

void CCore::PrintListAveFL(CData* data, int type, int quakeChoice)
{
    CPrmAnapack* p = m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
    if (p == nullptr || data == nullptr || data->GetDataRef(type) == nullptr || m_pInsAll == nullptr)
        return;
    CInsAll3& layout = *m_pInsAll;
    // The level columns are headed with the levels' names.
    setQuakeName(type);
    const bool two = quakeChoice == 2;
    const CString group(type == 0 ? "_Road" : type == 1 || type == 2 ? "" : "_Arch");
    // Two levels for type 0 give "LiqCalcAveFL_Road.gfm"; a single level for type 9 gives
    // "LiqCalcAveFL1_Arch.gfm".
    const CString form = CString(two ? "LiqCalcAveFL" : "LiqCalcAveFL1") + group + CString(".gfm");
    const AvePair pair = PairOf(m_CoreCommon.m_PrmQuake, type);
    // With only the second level chosen, both lists below come from the same slot, so the first
    // column shows that level and not the unchosen one.
    const int firstSlot = pair.onlySecond ? pair.second : pair.first;
    SetPrintStr(27, FormatDouble(p->Khg(firstSlot), 2) + CString(" "));
    SetPrintStr(28, pair.onlySecond ? pair.label2 : pair.label1);
    const CPrmQuake& quake = m_CoreCommon.m_PrmQuake;
    // True when exactly one level is chosen. With both or neither the second coefficient and label
    // are filled in.
    if ((quake.bQuake[pair.first] != 0) != (quake.bQuake[pair.second] != 0)) {
        // One level of the pair: its coefficient and label alone.
        setPrintSpace(29, 30);
    } else {
        SetPrintStr(29, FormatDouble(p->Khg(pair.second), 2));
        SetPrintStr(30, pair.label2);
    }
    const CPrmLiquid* l1 = p->pLiquid(firstSlot);
    const CPrmLiquid* l2 = p->pLiquid(pair.second);

    layout.SetPage(form, 1, CString(type == 9 ? "11" : "0"));
    // The block numbers depend on the model: model 0 uses 6 to 10, the others 1 to 5. Heading,
    // rows and footer must come from the same set.
    const bool surveyed = p->Model() == 0;
    const CString heading(surveyed ? (type == 9 ? "10" : "6") : (type == 9 ? "5" : "1"));
    const CString layerRow(surveyed ? "7" : "2");
    const CString depthRow(surveyed ? "8" : "3");
    const CString footer(surveyed ? "9" : "4");
    layout.SetPage(form, 1, heading);
    // A page the table goes on to is headed with the section's title.
    const CString continued(type == 9 ? kContinuedTitle2 : kContinuedTitle);
    AveRecords records(*p);
    for (int i = 0; i < records.rows.GetSize(); ++i) {
        // The first page holds 36 records and the next 45, hence 36 and 36 + 45 = 81. The footer
        // closes the table before the page turns, and title and heading open it again.
        if (i == 36 || i == 81) {
            layout.SetPage(form, 1, footer);
            layout.SetReturn();
            layout.SetPage(form, 1, continued);
            layout.SetPage(form, 1, heading);
        }
        const CPrmJudge2& r = records.rows.GetAt(i);
        const AveRow v = ViewOf(*p, r);
        RecordSlots(*this, i, v, r);
        if (v.boring >= 0) {
            // The dash stands when the type shows no depth values or the first level has no result
            // row; otherwise the thickness replaces it.
            SetPrintStr(8, Dash1());
            if (ShowsDepthValues(type)) {
                if (const CPrmLiqRes* a = RowOf(l1, v.boring)) {
                    setPrintDbl(5, Resistance(a, type), 3, Dash1());
                    setPrintDbl(6, a->FL, 3, Dash2());
                    setPrintDbl(8, Wi(*p, v.boring), 3, Dash1());
                }
                if (const CPrmLiqRes* b = RowOf(l2, v.boring))
                    setPrintDbl(7, b->FL, 3, Dash2());
            }
        }
        // Slot 11 follows the first level shown, so it takes aveFL[1] when only the second is
        // chosen. Slots 12 and 14 hold fixed positions whatever the choice.
        if (v.layer != nullptr) {
            setPrintDbl(9, v.layer->sumThick, 3, Dash2());
            setPrintDbl(10, v.layer->aveRL, 3, Dash2());
            setPrintDbl(11, v.layer->aveFL[pair.onlySecond ? 1 : 0], 3, Dash2());
            setPrintDbl(12, v.layer->aveFL[1], 3, Dash2());
            setPrintDbl(14, v.layer->aveFL[0], 3, Dash2());
        }
        // The block follows the record's own flag, not v.layer: a soil record whose index lies
        // outside the plan still gets a layer row, with its layer columns empty.
        layout.SetPage(form, 1, r.bSoil ? layerRow : depthRow);
    }
    layout.SetPage(form, 1, footer);
}

void CCore::PrintListAveFL_Quake(CData* data, int type)
{
    CPrmAnapack* p = m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
    if (p == nullptr || data == nullptr || data->GetDataRef(type) == nullptr || m_pInsAll == nullptr)
        return;
    CInsAll3& layout = *m_pInsAll;
    // The level columns are headed with the levels' names.
    setQuakeName(type);
    const CPrmQuake& quake = m_CoreCommon.m_PrmQuake;
    const int c = quake.GetChoiceQuakeCount();
    // Each count of chosen levels has its own form; a count other than 2 or 3 falls to the
    // one-level form.
    const CString form(c == 3 ? "LiqCalcAveFL3_H24.gfm" : c == 2 ? "LiqCalcAveFL2_H24.gfm" : "LiqCalcAveFL1_H24.gfm");
    CArray<CPrmLiquid*> lists;
    getAryLiquid(p, lists);
    layout.SetPage(form, 1, CString("0"));
    const bool surveyed = p->Model() == 0;
    const CString heading(surveyed ? "6" : "1");
    const CString layerRow(surveyed ? "7" : "2");
    const CString depthRow(surveyed ? "8" : "3");
    const CString footer(surveyed ? "9" : "4");
    layout.SetPage(form, 1, heading);
    AveRecords records(*p);
    for (int i = 0; i < records.rows.GetSize(); ++i) {
        // Breaks fall at 36, 81, 126 and so on, since 81 - 36 = 45 and 126 - 36 = 90 divide by 45.
        if (i >= 36 && (i - 36) % 45 == 0) {
            layout.SetPage(form, 1, footer);
            layout.SetReturn();
            layout.SetPage(form, 1, kContinuedTitle);
            layout.SetPage(form, 1, heading);
        }
        const CPrmJudge2& r = records.rows.GetAt(i);
        const AveRow v = ViewOf(*p, r);
        RecordSlots(*this, i, v, r);
        if (v.boring >= 0) {
            SetPrintStr(9, Dash2());
            // The limit of three keeps FL in slots 6 to 8; a fourth list would write over slot 9,
            // the thickness.
            for (int j = 0; j < lists.GetSize() && j < 3; ++j) {
                const CPrmLiqRes* res = RowOf(lists.GetAt(j), v.boring);
                if (res == nullptr)
                    continue;
                // Resistance and thickness have one column each and come with the first list. If
                // that list lacks the row, slot 5 stays empty and slot 9 keeps its dash, while the
                // other levels still show FL.
                if (j == 0) {
                    setPrintDbl(5, res->RL, 3, Dash2());
                    setPrintDbl(9, Wi(*p, v.boring), 3, Dash2());
                }
                setPrintDbl(6 + j, res->FL, 3, Dash2());
            }
        }
        if (v.layer != nullptr) {
            setPrintDbl(10, v.layer->sumThick, 3, Dash2());
            setPrintDbl(11, v.layer->aveRL, 3, Dash2());
            int k = 0;
            for (int position = 0; position < 3; ++position) {
                // The three averages belong to quake slots 0, 2 and 3. Because k advances only for
                // a chosen slot, the columns close up: with slots 2 and 3 chosen, aveFL[1] goes to
                // slot 12 and aveFL[2] to 13.
                if (quake.bQuake[position == 0 ? 0 : position + 1] != 0)
                    setPrintDbl(12 + k++, v.layer->aveFL[position], 3, Dash2());
            }
        }
        layout.SetPage(form, 1, r.bSoil ? layerRow : depthRow);
    }
    layout.SetPage(form, 1, footer);
}

void CCore::PrintListAveFLWord(CData* data, int type, int quakeChoice)
{
    CPrmAnapack* p = m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
    if (p == nullptr || data == nullptr || data->GetDataRef(type) == nullptr || !m_pWord)
        return;
    CWordServer& word = *m_pWord;
    // The level columns are headed with the levels' names.
    setQuakeNameWord(type);
    const bool two = quakeChoice == 2;
    const AvePair pair = PairOf(m_CoreCommon.m_PrmQuake, type);
    if (type >= 0 && type <= 2) {
        // A one-level table names the level it really shows, which is the second when only that
        // one is chosen.
        word.SetField(CString(u"タイプ１"), pair.onlySecond && !two ? pair.label2 : pair.label1);
        word.SetField(CString(u"タイプ２"), pair.label2);
    }
    const int firstSlot = pair.onlySecond ? pair.second : pair.first;
    const CPrmLiquid* l1 = p->pLiquid(firstSlot);
    const CPrmLiquid* l2 = p->pLiquid(pair.second);
    // All table blocks share this prefix and differ in the last digit: １ heads the table, ２ is a
    // layer row, ３ a depth row and ４ closes it.
    CString prefix(two ? u"ＬｉｑＣａｌｃＡｖｅＦＬ＿" : u"ＬｉｑＣａｌｃＡｖｅＦＬ１＿");
    prefix += CString(p->Model() == 0 ? u"２＿" : u"調査以外＿");
    word.InsertBlock(CString(u"ＬｉｑＣａｌｃＡｖｅＦＬ＿１"));
    word.InsertBlock(prefix + CString(u"１"));
    AveRecords records(*p);
    const CString empty;
    for (int i = 0; i < records.rows.GetSize(); ++i) {
        // The first page holds 32 records here, against 36 on paper, and the next 45: 32 + 45 =
        // 77.
        if (i == 32 || i == 77) {
            word.InsertBlock(prefix + CString(u"４"));
            word.InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
            word.InsertBlock(CString(u"ＬｉｑＣａｌｃＡｖｅＦＬ＿１"));
            word.InsertBlock(prefix + CString(u"１"));
        }
        const CPrmJudge2& r = records.rows.GetAt(i);
        const AveRow v = ViewOf(*p, r);
        // Emptied before RecordFields and the values, so a layer row without a boring row does not
        // repeat the depth values above it.
        for (const char16_t* f : {u"ＲＬｉ", u"ＦＬｉ１", u"ＦＬｉ２", u"ＦＬｉ３", u"Ｗｉ"})
            word.SetField(CString(f), empty);
        RecordFields(word, i, v, r);
        if (v.layer != nullptr) {
            setWordDbl(CString(u"ΣＷｉ"), v.layer->sumThick, 3, Dash2());
            setWordDbl(CString(u"ＲＬ"), v.layer->aveRL, 3, Dash2());
            setWordDbl(CString(u"ＦＬ１"), v.layer->aveFL[pair.onlySecond ? 1 : 0], 3, Dash2());
            setWordDbl(CString(u"ＦＬ２"), v.layer->aveFL[1], 3, Dash2());
            setWordDbl(CString(u"ＦＬ３"), v.layer->aveFL[2], 3, Dash2());
        } else {
            for (const char16_t* f : {u"ΣＷｉ", u"ＲＬ", u"ＦＬ１", u"ＦＬ２", u"ＦＬ３"})
                word.SetField(CString(f), empty);
        }
        if (v.boring >= 0) {
            // The dash is written first and gives way to the thickness only if the first level has
            // a result row.
            word.SetField(CString(u"Ｗｉ"), Dash1());
            if (ShowsDepthValues(type)) {
                if (const CPrmLiqRes* a = RowOf(l1, v.boring)) {
                    setWordDbl(CString(u"Ｗｉ"), Wi(*p, v.boring), 3, Dash1());
                    setWordDbl(CString(u"ＲＬｉ"), Resistance(a, type), 3, Dash1());
                    setWordDbl(CString(u"ＦＬｉ１"), a->FL, 3, Dash2());
                }
                if (const CPrmLiqRes* b = RowOf(l2, v.boring))
                    setWordDbl(CString(u"ＦＬｉ２"), b->FL, 3, Dash2());
            }
        }
        word.InsertBlock(prefix + CString(r.bSoil ? u"２" : u"３"));
    }
    word.InsertBlock(prefix + CString(u"４"));
}

void CCore::PrintListAveFLWord_Quake(CData* data, int type)
{
    CPrmAnapack* p = m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
    if (p == nullptr || data == nullptr || data->GetDataRef(type) == nullptr || !m_pWord)
        return;
    CWordServer& word = *m_pWord;
    // The level columns are headed with the levels' names.
    setQuakeNameWord(type);
    const CPrmQuake& quake = m_CoreCommon.m_PrmQuake;
    const int c = quake.GetChoiceQuakeCount();
    CArray<CPrmLiquid*> lists;
    getAryLiquid(p, lists);
    word.InsertBlock(CString(u"ＬｉｑＣａｌｃＡｖｅＦＬ＿ＴＩＴＬＥ"));
    // getNoStr is given numbers counted from 0, here as for the level fields, so a three-level
    // table passes 2.
    const CString name = CString(u"ＬｉｑＣａｌｃＡｖｅＦＬ＿") + getNoStr(c - 1);
    const CString suffix(p->Model() == 0 ? u"" : u"＿調査以外");
    const CString heading = name + CString(u"＿ＨＥＡＤ") + suffix;
    const CString layerRow = name + CString(u"＿ＤＡＴＡ") + suffix;
    const CString depthRow = name + CString(u"＿ＤＡＴＡ２") + suffix;
    const CString footer = name + CString(u"＿ＦＯＯＴ") + suffix;
    word.InsertBlock(heading);
    AveRecords records(*p);
    const CString empty;
    for (int i = 0; i < records.rows.GetSize(); ++i) {
        // The first page holds 34 records and the following ones 45, so breaks fall at 34, 79, 124
        // and so on.
        if (i >= 34 && (i - 34) % 45 == 0) {
            word.InsertBlock(footer);
            word.InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
            word.InsertBlock(CString(u"ＬｉｑＣａｌｃＡｖｅＦＬ＿ＴＩＴＬＥ"));
            word.InsertBlock(heading);
        }
        const CPrmJudge2& r = records.rows.GetAt(i);
        const AveRow v = ViewOf(*p, r);
        word.SetField(CString(u"ＲＬｉ"), empty);
        for (int j = 0; j < c && j < 3; ++j)
            word.SetField(CString(u"ＦＬｉ") + getNoStr(j), empty);
        word.SetField(CString(u"Ｗｉ"), empty);
        RecordFields(word, i, v, r);
        if (v.layer != nullptr) {
            setWordDbl(CString(u"ΣＷｉ"), v.layer->sumThick, 3, Dash2());
            setWordDbl(CString(u"ＲＬ"), v.layer->aveRL, 3, Dash2());
            int k = 0;
            for (int position = 0; position < 3; ++position) {
                // The chosen averages close up as on paper: with only slot 3 chosen, aveFL[2] goes
                // into the field numbered by getNoStr(0).
                if (quake.bQuake[position == 0 ? 0 : position + 1] != 0)
                    setWordDbl(CString(u"ＦＬ") + getNoStr(k++), v.layer->aveFL[position], 3, Dash2());
            }
        } else {
            word.SetField(CString(u"ΣＷｉ"), empty);
            word.SetField(CString(u"ＲＬ"), empty);
            for (int j = 0; j < c && j < 3; ++j)
                word.SetField(CString(u"ＦＬ") + getNoStr(j), empty);
        }
        if (v.boring >= 0) {
            word.SetField(CString(u"Ｗｉ"), Dash1());
            for (int j = 0; j < lists.GetSize() && j < 3; ++j) {
                const CPrmLiqRes* res = RowOf(lists.GetAt(j), v.boring);
                if (res == nullptr)
                    continue;
                if (j == 0) {
                    // Two dashes can appear here: the one set above when the first list has no
                    // row, and Dash2 when the row exists but its thickness is blank.
                    setWordDbl(CString(u"Ｗｉ"), Wi(*p, v.boring), 3, Dash2());
                    setWordDbl(CString(u"ＲＬｉ"), res->RL, 3, Dash2());
                }
                setWordDbl(CString(u"ＦＬｉ") + getNoStr(j), res->FL, 3, Dash2());
            }
        }
        word.InsertBlock(r.bSoil ? layerRow : depthRow);
    }
    word.InsertBlock(footer);
}
