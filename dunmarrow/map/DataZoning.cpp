/*
 * Fills the hazard-map legends from built-in tables and answers lookups, text widths and grade
 * conversions from them. The kind number ties the parts together: it indexes the headers in m_Info
 * and picks one of four class tables, while kind 4 has a header alone. A format method resets its
 * header, sets the flags it wants and then overwrites the class table, so calling it discards
 * earlier edits of that kind. Class indices carry meaning between kinds: a landform's rank is a
 * grade-2 class, ChangePossibleToExam turns that into a grade-1 class, and ChangePLToInfluence
 * finds the grade-3 class from a PL value.
 */
#include "map/DataZoning.h"

#include "geometry/CommonFunc.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGrey = RGB(127, 127, 127);
const char16_t* const kZoningManual = u"液状化地域ゾーニングマニュアル(平成10年度版)";
const char16_t* const kMapManual = u"防災地理情報利活用マニュアル(案)(平成19年3月)";

// One built-in landform class. The row number is the class index, because FillTopo copies row i to
// class i; a row inserted in the middle would renumber every class after it.
struct TopoRow
{
    const char16_t* name;
    int r, g, b;
    // Grade-2 class, 0 to 4, and so an index into the possible table. 旧河道 has rank 4, which
    // ChangePossibleToExam turns into grade-1 class 1.
    int rank;
    // 0 keeps the class out of the legend lists and widths, as for the last two rows of
    // kTopoMap25000. Its colour, name and rank are still stored and can still be looked up by
    // index.
    int use;
};

// Classes 0 to 29 of the micro-landform table of the zoning manual.
const TopoRow kTopoZoning[] = {
    {u"除外領域", 127, 127, 127, 0, 1},
    {u"扇状地型谷底平野", 204, 255, 153, 2, 1},
    {u"デルタ型谷底平野", 102, 255, 102, 3, 1},
    {u"扇状地", 0, 204, 102, 2, 1},
    {u"緩扇状地", 51, 153, 51, 3, 1},
    {u"自然堤防", 51, 204, 153, 3, 1},
    {u"蛇行州", 0, 204, 204, 4, 1},
    {u"後背低地", 153, 255, 204, 3, 1},
    {u"旧河道", 51, 102, 153, 4, 1},
    {u"旧池沼", 102, 102, 153, 4, 1},
    {u"湿地", 102, 153, 255, 3, 1},
    {u"砂礫質の河原", 255, 255, 0, 2, 1},
    {u"砂泥質の河原", 204, 153, 0, 4, 1},
    {u"三角州", 255, 153, 102, 3, 1},
    {u"砂州", 255, 153, 153, 3, 1},
    {u"砂礫州", 255, 204, 102, 2, 1},
    {u"砂丘", 255, 255, 153, 2, 1},
    {u"海浜", 102, 102, 255, 2, 1},
    {u"人工海浜", 153, 102, 255, 4, 1},
    {u"砂丘間低地", 153, 102, 51, 4, 1},
    {u"堤間低地", 204, 102, 0, 4, 1},
    {u"干拓地", 204, 51, 0, 3, 1},
    {u"埋立地", 153, 51, 0, 4, 1},
    {u"湧水地点", 204, 204, 255, 4, 1},
    {u"盛土地", 128, 0, 0, 4, 1},
    {u"台地", 102, 51, 0, 1, 1},
    {u"丘陵地", 51, 51, 0, 1, 1},
    {u"山地", 0, 51, 0, 1, 1},
    {u"河道", 102, 255, 255, 0, 1},
    {u"湖沼", 0, 255, 255, 0, 1},
};
// Classes 0 to 60 of the micro-landform table of the disaster-prevention map manual.
const TopoRow kTopoMap25000[] = {
    {u"除外領域", 127, 127, 127, 0, 1},
    {u"斜面(山地)", 4, 130, 4, 1, 1},
    {u"崖", 164, 202, 244, 1, 1},
    {u"壁岩", 148, 86, 88, 1, 1},
    {u"禿しゃ地・露岩", 138, 112, 114, 1, 1},
    {u"地すべり(崩壊部)", 252, 138, 148, 1, 1},
    {u"地すべり(堆積部)", 252, 182, 196, 1, 1},
    {u"高位面", 208, 104, 24, 1, 1},
    {u"上位面", 252, 166, 4, 1, 1},
    {u"中位面", 252, 188, 66, 1, 1},
    {u"下位面", 252, 210, 128, 1, 1},
    {u"低位面", 252, 232, 190, 2, 1},
    {u"台地・段丘", 114, 160, 112, 1, 1},
    {u"対比困難な段丘", 252, 184, 184, 1, 1},
    {u"洪積台地", 162, 160, 64, 1, 1},
    {u"岩石台地", 230, 120, 14, 1, 1},
    {u"溶岩台地", 252, 144, 4, 1, 1},
    {u"麓屑面", 172, 254, 44, 1, 1},
    {u"崖錐", 220, 218, 56, 1, 1},
    {u"土石流堆", 208, 148, 24, 1, 1},
    {u"土石流段丘", 234, 190, 12, 1, 1},
    {u"崖錐・麓屑面・土石流堆", 200, 168, 140, 1, 1},
    {u"扇状地", 234, 212, 12, 2, 1},
    {u"緩扇状地", 202, 228, 182, 3, 1},
    {u"自然堤防", 252, 254, 4, 3, 1},
    {u"砂丘", 234, 160, 12, 2, 1},
    {u"砂(礫)堆・州", 128, 192, 4, 3, 1},
    {u"天井川沿微高地", 224, 184, 16, 3, 1},
    {u"旧天井川の微高地", 230, 202, 14, 3, 1},
    {u"台地・段丘状の地形", 252, 210, 128, 1, 1},
    {u"自然堤防・砂州・砂堆", 244, 230, 140, 3, 1},
    {u"凹地・浅い谷", 132, 2, 132, 2, 1},
    {u"谷底平野・氾濫平野", 130, 192, 96, 3, 1},
    {u"海岸平野・三角州", 252, 194, 204, 3, 1},
    {u"後背低地", 4, 2, 252, 3, 1},
    {u"旧河道", 192, 254, 252, 4, 1},
    {u"湖岸平野・三角州", 190, 146, 216, 3, 1},
    {u"天井川の部分", 232, 208, 226, 0, 1},
    {u"高水敷", 86, 254, 168, 0, 1},
    {u"低水敷・浜", 144, 254, 252, 0, 1},
    {u"湿地・水草地", 220, 254, 252, 0, 1},
    {u"落堀", 132, 2, 132, 0, 1},
    {u"潮汐平地", 48, 254, 252, 0, 1},
    {u"低水敷・浜・潮汐平地", 96, 254, 252, 0, 1},
    {u"水部", 4, 254, 252, 0, 1},
    {u"平坦化地", 252, 128, 128, 1, 1},
    {u"農耕平坦化地", 200, 120, 76, 1, 1},
    {u"切土斜面", 132, 130, 132, 1, 1},
    {u"盛土斜面", 164, 42, 44, 1, 1},
    {u"高い盛土地", 192, 148, 68, 4, 1},
    {u"盛土地", 212, 170, 196, 4, 1},
    {u"埋土地", 4, 2, 132, 4, 1},
    {u"干拓地", 154, 2, 104, 4, 1},
    {u"凹陥地", 100, 160, 142, 4, 1},
    {u"改変工事中", 248, 222, 248, 0, 1},
    {u"火砕丘", 252, 38, 4, 1, 1},
    {u"溶岩円頂丘", 252, 110, 4, 1, 1},
    {u"火口", 252, 2, 4, 1, 1},
    {u"溶岩流地形", 252, 74, 4, 1, 1},
    {u"崩壊地", 252, 194, 204, 1, 0},
    {u"地すべり地", 252, 182, 196, 1, 0},
};

// One landform list broken over two legend lines: where name2 is filled, name1 ends in a comma and
// name2 carries on from it. Width is therefore taken from the longer part, not from the sum.
struct PossibleRow
{
    const char16_t* name1;
    const char16_t* name2;
};

// Degree of possibility for each grade-2 class under the two motion levels. From class 2 on, level
// 2 reads one step higher than level 1: class 3 is 小 in the first and 大 in the second. The order
// must match kPossibleColor and the rows below.
const char16_t* const kPossibleLevel1[5] = {u"－", u"無", u"極小", u"小", u"大"};
const char16_t* const kPossibleLevel2[5] = {u"－", u"無", u"小", u"大", u"極大"};
const COLORREF kPossibleColor[5]
    = {RGB(127, 127, 127), RGB(127, 0, 192), RGB(0, 255, 0), RGB(255, 255, 0), RGB(255, 0, 0)};

// Row i names the landforms that have rank i in kTopoZoning; row 1, for instance, lists the three
// with rank 1. A rank changed there needs its name moved here, as nothing in the code links the
// two.
const PossibleRow kPossibleZoning[5] = {
    {u"除外領域、河道、湖沼", u""},
    {u"台地、丘陵地、山地", u""},
    {u"扇状地、砂礫質の河原、砂礫州、砂丘、海浜、扇状地型谷底平野", u""},
    {u"自然堤防、湿地、砂州、後背低地、三角州、干拓地、緩扇状地、", u"デルタ型谷底平野"},
    {u"埋立地、盛土地、旧河道、旧池沼、蛇行州、砂泥質の河原、", u"人工海浜、砂丘間低地、堤間低地、湧水地点"},
};

const PossibleRow kPossibleMap25000[5] = {
    {u"頻水地形、人工地形(改変工事中)、水部", u""},
    {u"斜面、台地・段丘、火山地形、山麓堆積地形、変形地、",
        u"人工地形(平坦化地・農耕平坦化地・切土地・切土斜面・盛土斜面)"},
    {u"凹地・浅い谷、台地・段丘(低位面)、低地の微高地(扇状地・砂丘)", u""},
    {u"低地の微高地、低地の一般面", u""},
    {u"低地の一般面(旧河道)、", u"人工地形(高い盛土地・盛土地・埋土地・干拓地・凹陥地・埋立地)"},
};

// One grade-3 class. Only the upper bound is held; the lower one is the bound of the row before,
// so rows must ascend. Suffixes 1 and 2 on sign, pl and level stand for the two motion levels, but
// name1 is the short verdict and name2 the full sentence.
struct InfluenceRow
{
    int r, g, b;
    int sign1, sign2;
    double pl1, pl2;
    const char16_t* level1;
    const char16_t* level2;
    const char16_t* name1;
    const char16_t* name2;
};

// Short form that keeps the table columns narrow; it marks a class without a PL bound.
constexpr double B = BLANK_DOUBLE;

// The only one of the three tables whose bounds differ by motion level: PL 17 falls in class 3 at
// level 1 (above 15) but in class 2 at level 2 (up to 20).
const InfluenceRow kInfluenceNormal[] = {
    {127, 127, 127, 0, 0, B, B, u"判定対象外", u"判定対象外", u"無", u"液状化による影響なし"},
    {0, 255, 0, 2, 2, 5, 5, u"0≦PL≦5", u"0≦PL≦5", u"小", u"液状化による影響は小さい"},
    {255, 255, 0, 2, 2, 15, 20, u"5＜PL≦15", u"5＜PL≦20", u"大", u"液状化による影響は大きい"},
    {255, 0, 0, 2, 2, 100, 100, u"15＜PL", u"20＜PL", u"極大", u"液状化による影響は非常に大きい"},
};

// Class 1 has the bound 0 with "less than or equal", which gives PL 0 a class of its own before
// the range up to 5 begins.
const InfluenceRow kInfluenceIwasaki[] = {
    {127, 127, 127, 0, 0, B, B, u"判定対象外", u"判定対象外", u"－", u"液状化危険度はない"},
    {127, 255, 255, 2, 2, 0, 0, u"PL=0", u"PL=0", u"無", u"液状化危険度はかなり低い"},
    {0, 255, 0, 2, 2, 5, 5, u"0＜PL≦5", u"0＜PL≦5", u"小", u"液状化危険度は低い"},
    {255, 255, 0, 2, 2, 15, 15, u"5＜PL≦15", u"5＜PL≦15", u"大", u"液状化危険度が高い"},
    {255, 0, 0, 2, 2, 100, 100, u"15＜PL", u"15＜PL", u"極大", u"液状化危険度が極めて高い"},
};

// Sign 1 leaves the bound itself to the next class: PL 5 is not less than 5, so it goes to class 2
// (5～10). The last row uses sign 2 so that PL 100 still belongs to it.
const InfluenceRow kInfluenceOsaka[] = {
    {127, 127, 127, 0, 0, B, B, u"判定対象外", u"判定対象外", u"－", u"液状化はなし"},
    {0, 255, 0, 1, 1, 5, 5, u"0～5", u"0～5", u"極小", u"液状化はほとんどなし"},
    {160, 255, 0, 1, 1, 10, 10, u"5～10", u"5～10", u"小", u"液状化の程度は小さい"},
    {255, 255, 0, 1, 1, 20, 20, u"10～20", u"10～20", u"中", u"液状化は中程度"},
    {255, 127, 0, 1, 1, 35, 35, u"20～35", u"20～35", u"大", u"激しい液状化"},
    {255, 0, 0, 2, 2, 100, 100, u"35以上", u"35以上", u"極大", u"非常に激しい液状化"},
};

// Writes the first N classes only and leaves the rest as they were, so the caller must follow with
// ClearTopo(N). N must not exceed TOPO_COUNT, which nothing here checks.
template <class Row, size_t N> void FillTopo(tagZONINGTOPO (&topo)[CDataZoning::TOPO_COUNT], const Row (&rows)[N])
{
    for (size_t i = 0; i < N; ++i) {
        tagZONINGTOPO& c = topo[i];
        c.nUse = rows[i].use;
        c.crColor = RGB(rows[i].r, rows[i].g, rows[i].b);
        c.nExtra1 = 1;
        c.nExtra2 = 5;
        c.strName = rows[i].name;
        c.nRank = rows[i].rank;
    }
}

// Replaces all five classes, so no clearing step is needed. Levels and colours are shared by both
// formats; only the landform names come from rows.
void FillPossible(tagZONINGPOSSIBLE (&possible)[CDataZoning::POSSIBLE_COUNT], const PossibleRow (&rows)[5])
{
    for (int i = 0; i < 5; ++i) {
        tagZONINGPOSSIBLE& c = possible[i];
        c.nUse = 1;
        c.crColor = kPossibleColor[i];
        c.nExtra1 = 1;
        c.nExtra2 = 5;
        c.strLevel1 = kPossibleLevel1[i];
        c.strLevel2 = kPossibleLevel2[i];
        c.strName1 = rows[i].name1;
        c.strName2 = rows[i].name2;
    }
}

// Covers the full capacity, not just the N rows, so a shorter table leaves nothing of a longer
// one: going from the Osaka table (6 rows) to the normal one (4 rows) empties classes 4 and 5.
template <size_t N>
void FillInfluence(tagZONINGINFLUENCE (&influence)[CDataZoning::INFLUENCE_COUNT], const InfluenceRow (&rows)[N])
{
    for (int i = 0; i < CDataZoning::INFLUENCE_COUNT; ++i) {
        tagZONINGINFLUENCE& c = influence[i];
        c = tagZONINGINFLUENCE();
        c.crColor = kGrey;
        c.nExtra1 = 1;
        c.nExtra2 = 5;
        // The reset above leaves 0, which is a real bound (class 1 of the Iwasaki table uses it),
        // so a class without a row is marked blank instead.
        c.dPL1 = BLANK_DOUBLE;
        c.dPL2 = BLANK_DOUBLE;
        if (size_t(i) >= N)
            continue;
        const InfluenceRow& r = rows[i];
        c.nUse = 1;
        c.crColor = RGB(r.r, r.g, r.b);
        c.nSign1 = r.sign1;
        c.nSign2 = r.sign2;
        c.dPL1 = r.pl1;
        c.dPL2 = r.pl2;
        c.strLevel1 = r.level1;
        c.strLevel2 = r.level2;
        c.strName1 = r.name1;
        c.strName2 = r.name2;
    }
}

} // namespace

// The kind is not checked and must be 0 to 4. The texts must not be references into the same
// header, because it is cleared before they are read.
void CDataZoning::SetInfo(int kind, const CString& comment, const CString& title, const CString& mapTitle, int alpha,
    int position, int adjust, int descend)
{
    tagZONINGINFO& h = m_Info[kind];
    // Drops all earlier flags, so a caller must set nUsedOnly, nShowLevel and the like after this
    // call, not before.
    h = tagZONINGINFO();
    h.strComment = comment;
    h.strTitle = title;
    h.strMapTitle = mapTitle;
    h.nAlpha = alpha;
    h.nPosition = position;
    h.nAdjust = adjust;
    h.nDescend = descend;
    h.crFillNo = kWhite;
    h.nBackMesh = 1;
}

// Empties the classes from the given index to the end of the capacity; a negative index starts at
// 0. With no use flag and no name, these classes stay out of the legend and do not count as data
// in IsDataExist.
void CDataZoning::ClearTopo(int from)
{
    for (int i = std::max(from, 0); i < TOPO_COUNT; ++i) {
        tagZONINGTOPO& c = m_Topo[i];
        c.nUse = 0;
        c.crColor = kWhite;
        c.nExtra1 = 1;
        c.nExtra2 = 5;
        c.strName.Empty();
        c.nRank = 0;
    }
}

// Fills classes 0 to 29 and clears 30 to 99, which removes what the longer 61-row table may have
// left there.
void CDataZoning::TopoFormat_Zoning()
{
    SetInfo(0, kZoningManual, u"微地形分類", u"微地形分類図", 128, 1, 0, 0);
    m_Info[0].nUsedOnly = 1;
    FillTopo(m_Topo, kTopoZoning);
    ClearTopo(int(std::size(kTopoZoning)));
}

void CDataZoning::TopoFormat_Map25000()
{
    SetInfo(0, kMapManual, u"微地形分類", u"微地形分類図", 128, 1, 0, 0);
    m_Info[0].nUsedOnly = 1;
    FillTopo(m_Topo, kTopoMap25000);
    ClearTopo(int(std::size(kTopoMap25000)));
}

// The order of the two classes is fixed by ChangePossibleToExam, which answers 0 for no study
// needed and 1 for study needed.
void CDataZoning::DefaultExam()
{
    SetInfo(1, kZoningManual, u"液状化検討地域", u"グレード1液状化地域ゾーニングマップ", 128, 1, 0, 0);
    const struct
    {
        const char16_t* name;
        COLORREF color;
    } classes[EXAM_COUNT] = {{u"検討を要しない地域", RGB(127, 127, 127)}, {u"検討を要する地域", RGB(200, 255, 200)}};
    for (int i = 0; i < EXAM_COUNT; ++i) {
        m_Exam[i].nUse = 1;
        m_Exam[i].crColor = classes[i].color;
        m_Exam[i].nExtra1 = 1;
        m_Exam[i].nExtra2 = 5;
        m_Exam[i].strName = classes[i].name;
    }
}

void CDataZoning::PossibleFormat_Zoning()
{
    SetInfo(2, kZoningManual, u"可能性の程度", u"グレード2液状化地域ゾーニングマップ", 128, 1, 0, 0);
    // Only the level column is switched on; nShowName stays 0 from SetInfo. The whole legend then
    // measures 5 characters: 3 for the level column against 6 - 1 for the title.
    m_Info[2].nShowLevel = 1;
    FillPossible(m_Possible, kPossibleZoning);
}

void CDataZoning::PossibleFormat_Map25000()
{
    SetInfo(2, kMapManual, u"可能性の程度", u"グレード2液状化地域ゾーニングマップ", 128, 1, 0, 0);
    m_Info[2].nShowLevel = 1;
    FillPossible(m_Possible, kPossibleMap25000);
}

// Must run after SetInfo, which would reset it. Only nShowName ends up different from what SetInfo
// leaves; the other lines restate its values.
static void SetInfluenceHeader(tagZONINGINFO& h)
{
    h.nShowLevel = 0;
    h.nShowName = 1;
    h.nFillNo = 0;
    h.crFillNo = kWhite;
    h.nBackMesh = 1;
}

void CDataZoning::InfluenceFormat_Normal()
{
    SetInfo(3, kZoningManual, u"液状化の影響", u"グレード3液状化地域ゾーニングマップ", 128, 1, 0, 0);
    SetInfluenceHeader(m_Info[3]);
    FillInfluence(m_Influence, kInfluenceNormal);
}

void CDataZoning::InfluenceFormat_Iwasaki()
{
    SetInfo(3, u"岩崎ら(1980)", u"液状化の影響", u"グレード3液状化地域ゾーニングマップ", 128, 1, 0, 0);
    SetInfluenceHeader(m_Info[3]);
    FillInfluence(m_Influence, kInfluenceIwasaki);
}

void CDataZoning::InfluenceFormat_Osaka()
{
    SetInfo(3, u"大阪府(1997)", u"液状化の影響", u"グレード3液状化地域ゾーニングマップ", 128, 1, 0, 0);
    SetInfluenceHeader(m_Info[3]);
    FillInfluence(m_Influence, kInfluenceOsaka);
}

// This kind has no class table, so resetting the header is all there is to do.
void CDataZoning::DefaultCompose() { SetInfo(4, CString(), CString(), CString(), 128, 1, 0, 0); }

// Compares the whole capacity, so a difference in a class that is not in use also counts.
template <class T, size_t N> static bool SameAll(const T (&a)[N], const T (&b)[N])
{
    for (size_t i = 0; i < N; ++i)
        if (!(a[i] == b[i]))
            return false;
    return true;
}

bool CDataZoning::IsSameTopo(const CDataZoning* o) const
{
    return m_Info[0] == o->m_Info[0] && SameAll(m_Topo, o->m_Topo);
}
bool CDataZoning::IsSameExam(const CDataZoning* o) const
{
    return m_Info[1] == o->m_Info[1] && SameAll(m_Exam, o->m_Exam);
}
bool CDataZoning::IsSamePossible(const CDataZoning* o) const
{
    return m_Info[2] == o->m_Info[2] && SameAll(m_Possible, o->m_Possible);
}
bool CDataZoning::IsSameInfluence(const CDataZoning* o) const
{
    return m_Info[3] == o->m_Info[3] && SameAll(m_Influence, o->m_Influence);
}

// Covers the headers and classes of kinds 0 to 3; the fifth header has no part in the result.
bool CDataZoning::IsSame(const CDataZoning* o) const
{
    return IsSameTopo(o) && IsSameExam(o) && IsSamePossible(o) && IsSameInfluence(o);
}

tagZONINGINFO CDataZoning::GetZoningInfo(int kind) const
{
    if (kind < 0 || kind >= INFO_COUNT)
        return tagZONINGINFO();
    return m_Info[kind];
}

namespace {

// Shared index rule of the class getters: -1 and INT_MIN become class 0, while any other negative
// index, such as -2, or one of N and above gives null. The pointer leads into the table itself.
template <class T, int N> const T* ZoningClass(const T (&table)[N], int index)
{
    if (index == -1 || index == INT_MIN)
        index = 0;
    return index >= 0 && index < N ? &table[index] : nullptr;
}

// Picks the table by kind and calls f on the class found. The return type is spelled out from the
// landform table so that the final "return 0" converts to it; f must give a matching type for all
// four class types.
template <class F> auto ForZoningClass(const CDataZoning& z, int index, int kind, F&& f) -> decltype(f(z.m_Topo[0]))
{
    switch (kind) {
    case 0:
        if (auto* c = ZoningClass(z.m_Topo, index))
            return f(*c);
        break;
    case 1:
        if (auto* c = ZoningClass(z.m_Exam, index))
            return f(*c);
        break;
    case 2:
        if (auto* c = ZoningClass(z.m_Possible, index))
            return f(*c);
        break;
    case 3:
        if (auto* c = ZoningClass(z.m_Influence, index))
            return f(*c);
        break;
    default:
        break;
    }
    return 0;
}

} // namespace

COLORREF CDataZoning::GetZoningColor(int index, int kind) const
{
    return ForZoningClass(*this, index, kind, [](const auto& c) { return COLORREF(c.crColor); });
}

int CDataZoning::GetZoningUse(int index, int kind) const
{
    return ForZoningClass(*this, index, kind, [](const auto& c) { return c.nUse; });
}

namespace {

template <class T, int N> T ClassCopy(const T (&table)[N], int index)
{
    const T* c = ZoningClass(table, index);
    return c ? *c : T();
}

// Collects class indices, not list positions, after emptying the list. With descend the scan runs
// from the end: the normal influence table, with classes 0 to 3 in use, gives 3, 2, 1, 0.
template <class T, int N> int UsedList(const T (&table)[N], bool descend, CUIntArray& list)
{
    list.RemoveAll();
    for (int k = 0; k < N; ++k) {
        const int i = descend ? N - 1 - k : k;
        if (table[i].nUse)
            list.Add(UINT(i));
    }
    return list.GetSize();
}

int Measure(const CString& text, bool width) { return width ? GetStrWidth(text) : text.GetLength(); }

// The level and name columns together, or the one shown, and the title.
int WholeLegend(int level, int name, const CString& title, bool width)
{
    // Two visible columns need one unit between them: level 9 and name 20 give 30. A hidden column
    // comes in as 0, and then the other one alone counts.
    const int columns = level > 0 && name > 0 ? level + name + 1 : std::max(level, name);
    // The title counts one unit less than its length. An empty title gives -1, which cannot win
    // because columns is at least 0.
    return std::max(columns, Measure(title, width) - 1);
}

} // namespace

tagZONINGTOPO CDataZoning::GetZoningTopo(int index) const { return ClassCopy(m_Topo, index); }
tagZONINGEXAM CDataZoning::GetZoningExam(int index) const { return ClassCopy(m_Exam, index); }
tagZONINGPOSSIBLE CDataZoning::GetZoningPossible(int index) const { return ClassCopy(m_Possible, index); }
tagZONINGINFLUENCE CDataZoning::GetZoningInfluence(int index) const { return ClassCopy(m_Influence, index); }

int CDataZoning::GetZoningListTopo(CUIntArray& list) const { return UsedList(m_Topo, m_Info[0].nDescend, list); }
int CDataZoning::GetZoningListExam(CUIntArray& list) const { return UsedList(m_Exam, m_Info[1].nDescend, list); }
int CDataZoning::GetZoningListPossible(CUIntArray& list) const
{
    return UsedList(m_Possible, m_Info[2].nDescend, list);
}
int CDataZoning::GetZoningListInfluence(CUIntArray& list) const
{
    return UsedList(m_Influence, m_Info[3].nDescend, list);
}

int CDataZoning::GetMaxLengthTopo(bool width) const
{
    int widest = 0;
    for (const tagZONINGTOPO& c : m_Topo)
        if (c.nUse)
            widest = std::max(widest, Measure(c.strName, width));
    return std::max(widest, Measure(m_Info[0].strTitle, width) - 1);
}

int CDataZoning::GetMaxLengthExam(bool width) const
{
    int widest = 0;
    for (const tagZONINGEXAM& c : m_Exam)
        if (c.nUse)
            widest = std::max(widest, Measure(c.strName, width));
    return std::max(widest, Measure(m_Info[1].strTitle, width) - 1);
}

// Both columns stay 0 when no class is in use, and the whole legend is then as wide as its title
// requires.
int CDataZoning::GetMaxLengthPossible(int part, bool width) const
{
    const tagZONINGINFO& h = m_Info[2];
    int level = 0;
    int name = 0;
    for (const tagZONINGPOSSIBLE& c : m_Possible) {
        if (!c.nUse)
            continue;
        // Fixed widths chosen by nTogether and the unit, not measured from strLevel1 and
        // strLevel2; longer level texts would need these numbers changed.
        if (h.nShowLevel)
            level = width ? (h.nTogether ? 9 : 5) : (h.nTogether ? 5 : 3);
        if (h.nShowName) {
            name = std::max({name, Measure(c.strName1, width), Measure(c.strName2, width)});
            if (h.nTogether)
                name = std::max(name, width ? 5 : 3);
        }
    }
    if (part == 1)
        return level;
    if (part == 2)
        return name;
    return WholeLegend(level, name, h.strTitle, width);
}

// Unlike the possible legend, the level column is measured from the texts, taking the wider of the
// two motion levels.
int CDataZoning::GetMaxLengthInfluence(int part, bool width) const
{
    const tagZONINGINFO& h = m_Info[3];
    int level = 0;
    int name = 0;
    for (const tagZONINGINFLUENCE& c : m_Influence) {
        if (!c.nUse)
            continue;
        if (h.nShowLevel)
            level = std::max({level, Measure(c.strLevel1, width), Measure(c.strLevel2, width)});
        // Only the full sentence in strName2 is measured, not the short verdict in strName1. In
        // the normal table the longest has 15 characters, more than the title's 6 - 1, so the
        // whole legend is 15.
        if (h.nShowName)
            name = std::max(name, Measure(c.strName2, width));
    }
    if (part == 1)
        return level;
    if (part == 2)
        return name;
    return WholeLegend(level, name, h.strTitle, width);
}

// Classes 0 and 1 (excluded, or no possibility) need no study, 2 to 4 do. -1 marks an unknown
// class and must not be used as an index: the class getters would read it as class 0.
int CDataZoning::ChangePossibleToExam(int possible)
{
    if (possible == 0 || possible == 1)
        return 0;
    if (possible >= 2 && possible <= 4)
        return 1;
    return -1;
}

// Takes the first class whose bound accepts the value, so bounds must ascend with the index. The
// use flag is not looked at.
int CDataZoning::ChangePLToInfluence(double pl, int quake) const
{
    if (quake < 0 || quake > 3)
        return 0;
    for (int i = 0; i < INFLUENCE_COUNT; ++i) {
        const tagZONINGINFLUENCE& c = m_Influence[i];
        // Quake 0 reads the level-1 bound and sign; 1 to 3 all share the level-2 pair.
        const double bound = quake == 0 ? c.dPL1 : c.dPL2;
        const int sign = quake == 0 ? c.nSign1 : c.nSign2;
        if (sign == 1 ? IsLess(pl, bound, 1e-13) : IsLessEqual(pl, bound, 1e-13))
            return i;
    }
    // Class 0 also stands for "no class fits", so a caller cannot tell this result from a quake
    // outside 0 to 3.
    return 0;
}

// Gives the short verdict, such as 大, for either motion level. The index needs no check because
// JudgePL answers within 0 to INFLUENCE_COUNT - 1.
CString CDataZoning::JudgePLStr(double pl, int quake) const { return m_Influence[JudgePL(pl, quake)].strName1; }

// Goes by texts, not use flags: one named class in any table is enough, though the possible and
// influence tables need both level texts in the same class. A newly made object has no texts and
// gives false until a table is filled.
bool CDataZoning::IsDataExist() const
{
    for (const tagZONINGTOPO& c : m_Topo)
        if (!c.strName.IsEmpty())
            return true;
    for (const tagZONINGEXAM& c : m_Exam)
        if (!c.strName.IsEmpty())
            return true;
    for (const tagZONINGPOSSIBLE& c : m_Possible)
        if (!c.strLevel1.IsEmpty() && !c.strLevel2.IsEmpty())
            return true;
    for (const tagZONINGINFLUENCE& c : m_Influence)
        if (!c.strLevel1.IsEmpty() && !c.strLevel2.IsEmpty())
            return true;
    return false;
}
