/*
 * Holds the values of seven civil standards as constant tables and copies one set into a CDataRef.
 * The type number selects a row of STANDARDS, whose flags and table pointers tell Apply which
 * optional groups to write. A false flag or null pointer leaves that group's members as they were,
 * which means blank on a newly constructed object. DE factors are kept as fractions in text form
 * and become pairs of text and number while they are copied.
 */
#include "model/reference/CivilDefaults.h"

#include "model/reference/DataRef.h"

namespace {

constexpr double B = BLANK_DOUBLE;

struct AreaRow
{
    const char16_t* name;
    double value;
};

struct AreaH24Row
{
    const char16_t* name;
    double value[3]; // level 1, level 2 type I, level 2 type II
};

// Regional zones of the older standards.
constexpr AreaRow AREA_ROAD_SEWER[4] = {{u"A地域", 1.0}, {u"B地域", 0.85}, {u"C地域", 0.7}, {u"", B}};
// All four rows are used here, whereas the road and sewer table pads its last row with an empty
// name and a blank to reach AREA_COUNT.
constexpr AreaRow AREA_WATER[4] = {{u"A地域", 1.0}, {u"B地域", 0.9}, {u"C地域", 0.8}, {u"沖縄", 0.7}};

// Regional zones of the newer standards, the same in all four.
constexpr AreaH24Row AREA_H24[5] = {
    {u"A1地域", {1.0, 1.2, 1.0}},
    {u"A2地域", {1.0, 1.0, 1.0}},
    {u"B1地域", {0.85, 1.2, 0.85}},
    {u"B2地域", {0.85, 1.0, 0.85}},
    {u"C地域", {0.7, 0.8, 0.7}},
};

// Ground types I, II and III.
constexpr const char16_t* GROUND_NAME[3] = {u"Ⅰ種", u"Ⅱ種", u"Ⅲ種"};
using GroundTable = double[3][6];
constexpr GroundTable GROUND_ROAD_2002 = {
    {0.3, 0.8, B, B, B, B},
    {0.35, 0.7, B, B, B, B},
    {0.4, 0.6, B, B, B, B},
};
constexpr GroundTable GROUND_SEWER_2006 = {
    {0.15, 0.8, B, B, B, B},
    {0.15, 0.7, B, B, B, B},
    {0.15, 0.6, B, B, B, B},
};
// This table uses all six columns. Apply copies six for every standard, so the shorter tables are
// padded with blanks.
constexpr GroundTable GROUND_WATER_2009 = {
    {0.16, 0.15, 0.6, 0.7, 0.4, 0.5},
    {0.2, 0.15, 0.7, 0.8, 0.4, 0.5},
    {0.24, 0.15, 0.4, 0.6, 0.4, 0.5},
};
constexpr GroundTable GROUND_NEWER = {
    {0.12, 0.5, 0.8, B, B, B},
    {0.15, 0.45, 0.7, B, B, B},
    {0.18, 0.4, 0.6, B, B, B},
};

// DE tables as published: a row per FL class, then for R <= 0.3 the depth
// classes 0, 1, 2 and for R > 0.3 the same.
using DETable = const char16_t* [4][6];
constexpr DETable DE_L1 = {
    {u"1/6", u"2/3", u"1", u"1/3", u"2/3", u"1"},
    {u"2/3", u"1", u"1", u"1", u"1", u"1"},
    {u"1", u"1", u"1", u"1", u"1", u"1"},
    {u"1", u"1", u"1", u"1", u"1", u"1"},
};
constexpr DETable DE_L2 = {
    {u"0", u"1/3", u"1", u"1/6", u"1/3", u"1"},
    {u"1/3", u"2/3", u"1", u"2/3", u"2/3", u"1"},
    {u"2/3", u"1", u"1", u"1", u"1", u"1"},
    {u"1", u"1", u"1", u"1", u"1", u"1"},
};

// The number each DE text stands for.
struct DEValue
{
    const char16_t* text;
    double value;
};
// Each text used in the DE tables needs a row here, since DEEntry returns a blank entry for a text
// it cannot find.
const DEValue DE_VALUES[5] = {{u"0", 0.0}, {u"1/6", 1.0 / 6.0}, {u"1/3", 1.0 / 3.0}, {u"2/3", 2.0 / 3.0}, {u"1", 1.0}};

// Rows are initialised by position, so a field added in the middle has to be added at the same
// place in every row of STANDARDS.
struct Standard
{
    int type;
    const char16_t* title;
    const char16_t* publisher;
    const char16_t* year;
    double depthLiquid;
    bool capN; // sets the N caps of the shear-wave velocity
    double fcC1[3];
    bool fcC2; // sets the bounds of c2
    const AreaRow* area; // older regional zones, or null
    bool areaH24; // newer regional zones
    const GroundTable* ground;
    const DETable* deBlock0; // null: no DE in this standard
    const DETable* deBlock1; // null: block 1 stays empty
    double deDepthBound1; // lower depth class ends here
};

// Searched by the type field and not indexed, so types 3 and 4 find no row. The rows that name
// DE_L2 first put the level 2 factors in block 0, which is the block DEOne reads.
const Standard STANDARDS[] = {
    {0, u"道路橋示方書・同解説　Ⅴ耐震設計編", u"(社)日本道路協会", u"平成14年", 20.0, true, {0, 10, 60}, true,
        AREA_ROAD_SEWER, false, &GROUND_ROAD_2002, &DE_L1, &DE_L2, 20.0},
    {1, u"下水道施設の耐震対策指針と解説", u"(社)日本下水道協会", u"平成18年", 20.0, true, {0, 10, 60}, true,
        AREA_ROAD_SEWER, false, &GROUND_SEWER_2006, nullptr, nullptr, B},
    {2, u"水道施設耐震工法指針・解説", u"(社)日本水道協会", u"平成21年", 25.0, false, {0, 10, 60}, true, AREA_WATER,
        false, &GROUND_WATER_2009, &DE_L1, &DE_L2, 25.0},
    {5, u"道路橋示方書・同解説　Ⅴ耐震設計編", u"(社)日本道路協会", u"平成24年", 20.0, true, {0, 10, 60}, true, nullptr,
        true, &GROUND_NEWER, &DE_L2, nullptr, 20.0},
    {6, u"河川堤防の液状化対策の手引き", u"(国研)土木研究所", u"平成28年", 20.0, true, {0, 10, 40}, false, nullptr,
        true, &GROUND_NEWER, &DE_L2, nullptr, 20.0},
    {7, u"下水道施設の耐震対策指針と解説", u"(公社)日本下水道協会", u"平成26年", 20.0, true, {0, 10, 60}, true, nullptr,
        true, &GROUND_NEWER, &DE_L2, nullptr, 20.0},
    {8, u"道路橋示方書・同解説　Ⅴ耐震設計編", u"(公社)日本道路協会", u"平成29年", 20.0, true, {0, 10, 40}, false,
        nullptr, true, &GROUND_NEWER, &DE_L2, nullptr, 20.0},
};

tagTYPEDE DEEntry(const char16_t* text)
{
    tagTYPEDE entry;
    for (const DEValue& v : DE_VALUES) {
        if (CString(v.text) == CString(text)) {
            entry.strValue = v.text;
            entry.dValue = v.value;
        }
    }
    return entry;
}

void FillDE(tagTYPEDE (&block)[CDataRef::DE_ENTRY_COUNT], const DETable& table)
{
    // The table has a row per FL class with both R groups side by side, while the block keeps R
    // outermost. For f 1, r 1, d 2 the text comes from row 1, column 5 and lands at index 17.
    for (int f = 0; f < 4; ++f)
        for (int r = 0; r < 2; ++r)
            for (int d = 0; d < 3; ++d)
                block[CDataRef::DEIndex(r, f, d)] = DEEntry(table[f][3 * r + d]);
}

void Apply(CDataRef& ref, const Standard& s)
{
    ref.m_reference.strTitle = s.title;
    ref.m_reference.strPublisher = s.publisher;
    ref.m_reference.strYear = s.year;

    // Shared by every civil standard.
    ref.m_nMaxN = 50;
    ref.m_dSpare = 2.0;
    ref.m_aLimTG[0] = 0.2;
    ref.m_aLimTG[1] = 0.6;
    ref.m_aLimRLCw[0] = 0.1;
    ref.m_aLimRLCw[1] = 0.4;
    ref.m_dLimNaRL = 14.0;
    ref.m_dLimFC = 35.0;
    ref.m_dLimIp = 15.0;
    ref.m_dLimD50 = 10.0;
    ref.m_dLimD10 = 1.0;
    ref.m_dLimFL = 1.0;

    ref.m_dDepthLiquid = s.depthLiquid;
    // Only type 2 has this flag off; its two caps keep their earlier values.
    if (s.capN) {
        ref.m_nLimClayN = 25;
        ref.m_nLimSandN = 50;
    }
    for (int i = 0; i < 3; ++i)
        ref.m_aLimFCc1[i] = s.fcC1[i];
    if (s.fcC2) {
        ref.m_aLimFCc2[0] = 0.0;
        ref.m_aLimFCc2[1] = 10.0;
    }

    // Each row of STANDARDS sets either the older zones or the newer ones, and the other table is
    // left alone.
    if (s.area) {
        for (int i = 0; i < CDataRef::AREA_COUNT; ++i) {
            ref.m_aTypeArea[i].strName = s.area[i].name;
            ref.m_aTypeArea[i].dValue = s.area[i].value;
        }
    }
    if (s.areaH24) {
        for (int i = 0; i < CDataRef::AREA_H24_COUNT; ++i) {
            ref.m_aTypeAreaH24[i].strName = AREA_H24[i].name;
            for (int k = 0; k < 3; ++k)
                ref.m_aTypeAreaH24[i].dValue[k] = AREA_H24[i].value[k];
        }
    }
    for (int g = 0; g < CDataRef::GROUND_COUNT; ++g) {
        ref.m_aTypeGround[g].strName = GROUND_NAME[g];
        for (int k = 0; k < 6; ++k)
            ref.m_aTypeGround[g].dValue[k] = (*s.ground)[g][k];
    }

    // Without block 0 the DE limits are skipped too, and a block 1 given alone would not be read.
    // DEClassDepth counts a bound as part of the lower class: for type 0 a depth of 10 is class 0,
    // 15 and 20 are class 1, and 21 is class 2.
    if (s.deBlock0) {
        ref.m_dLimRDE = 0.3;
        ref.m_aLimFLDE[0] = 1.0 / 3.0;
        ref.m_aLimFLDE[1] = 2.0 / 3.0;
        ref.m_aLimFLDE[2] = 1.0;
        ref.m_aLimitDepthDE[0] = 10.0;
        ref.m_aLimitDepthDE[1] = s.deDepthBound1;
        FillDE(ref.m_aTypeDE[0], *s.deBlock0);
        if (s.deBlock1)
            FillDE(ref.m_aTypeDE[1], *s.deBlock1);
    }
}

} // namespace

namespace civil {

void Default(CDataRef& ref, int type)
{
    for (const Standard& s : STANDARDS) {
        if (s.type == type) {
            Apply(ref, s);
            return;
        }
    }
}

} // namespace civil
