/*
 * Shows one of the four kinds of zoning classes in a grid and carries edits back to the legend.
 * Columns defines which fields a kind has and in what order; widths, headers, cell types and cell
 * access all follow from it through ColumnOf. InitGrid sets up the grid, ShowClasses then fills
 * it, and ReadRow takes one edited row back. Colours go their own way, through SetClassColor and
 * ShowColor. The file and built-in table functions work on the legend alone, so the grid has to be
 * filled again after they change it.
 */
#include "dialogs/project/ZoningClassTable.h"

#include "framework/ui/grid/Spread7.h"
#include "geometry/CommonFunc.h"
#include "map/DataZoning.h"
#include "stage/SpreadHelpers.h"

#include <algorithm>

namespace zoningtable {

namespace {

// COLORREF holds its bytes as blue, green, red from the top, so this is a light cyan: red DB,
// green FF, blue FF.
constexpr COLORREF kSelBack = 0xFFFFDB;
constexpr double kRowNumberWidth = 3.5;
// "－" none, "＜" less than, "≦" less than or equal: the sign codes 0 to 2.
const char16_t* const kSigns = u"－\t＜\t≦";

using F = Field;

// The usual header and width of a field; HeaderOf and WidthOf test for the kinds that differ
// before falling back to these.
struct ColumnLook
{
    Field field;
    const char16_t* header;
    double width; // characters of the grid font
};

const ColumnLook kLooks[] = {
    {F::Use, u"使用", 5},
    {F::Name, u"名称", 24},
    {F::Rank, u"グレード2\n区分", 10},
    {F::Level1, u"レベル1\n地震動", 8},
    {F::Level2, u"レベル2\n地震動", 8},
    {F::Name1, u"名称", 24},
    {F::Name2, u"名称\n(2行目)", 24},
    {F::Sign1, u"レベル1\n符号", 8},
    {F::PL1, u"レベル1\nPL値", 8},
    {F::Sign2, u"レベル2\n符号", 8},
    {F::PL2, u"レベル2\nPL値", 8},
    {F::Color, u"色", 5},
    {F::ColorButton, u" ", 8},
};

// The search result is dereferenced directly, so kLooks must hold an entry for each Field; a new
// enumerator needs its row there too.
const ColumnLook& LookOf(Field f)
{
    return *std::find_if(std::begin(kLooks), std::end(kLooks), [f](const ColumnLook& l) { return l.field == f; });
}

// Grade 2 lists its landforms in two lines; grade 3 shows a short name and
// a description, and the PL ranges it writes beside its bounds.
CString HeaderOf(int kind, Field f)
{
    if (kind == 2 && f == F::Name1)
        return CString(u"地形");
    if (kind == 2 && f == F::Name2)
        return CString(u"地形\n(2行目)");
    if (kind == 3 && f == F::Level1)
        return CString(u"レベル1\n表示");
    if (kind == 3 && f == F::Level2)
        return CString(u"レベル2\n表示");
    if (kind == 3 && f == F::Name1)
        return CString(u"区分");
    if (kind == 3 && f == F::Name2)
        return CString(u"説明");
    return CString(LookOf(f).header);
}

// Must cover the same columns as the grid shows, since GridWidth adds up these values: a width
// changed only in InitGrid would leave the total wrong.
double WidthOf(int kind, Field f)
{
    if (kind == 2 && (f == F::Name1 || f == F::Name2))
        return 36;
    if (kind == 3 && (f == F::Level1 || f == F::Level2))
        return 11;
    if (kind == 3 && f == F::Name1)
        return 6;
    if (kind == 3 && f == F::Name2)
        return 31;
    return LookOf(f).width;
}

void SetType(CSpread7* g, long col, long row, long type)
{
    // With block mode off the type applies to this one cell. The cell stays the current one, and
    // FormatRow relies on that when it sets alignment, limits, lock or button text right after the
    // call.
    g->SetBlockMode(FALSE);
    g->SetCol(col);
    g->SetRow(row);
    g->SetCellType(type);
}

// The cell types of a row.
void FormatRow(CSpread7* g, int kind, long r)
{
    const std::vector<Field>& cols = Columns(kind);
    for (size_t i = 0; i < cols.size(); ++i) {
        const long c = long(i) + 1;
        switch (cols[i]) {
        case F::Use:
            SetType(g, c, r, SS_CELL_TYPE_CHECKBOX);
            g->SetTypeHAlign(SS_ALIGN_CENTER);
            break;
        case F::Rank:
            SetType(g, c, r, SS_CELL_TYPE_INTEGER);
            g->SetTypeHAlign(SS_ALIGN_RIGHT);
            g->SetTypeFloatMin(0);
            // A rank is the index of a grade 2 class, so with 5 such classes the cell takes 0 to
            // 4.
            g->SetTypeFloatMax(CDataZoning::POSSIBLE_COUNT - 1);
            break;
        case F::Sign1:
        case F::Sign2:
            SetType(g, c, r, SS_CELL_TYPE_COMBOBOX);
            SprSetComboList(g, c, r, CString(kSigns));
            break;
        case F::PL1:
        case F::PL2:
            SprSetCellFloat(g, c, r, 1, 0, 9999.9);
            break;
        case F::Color:
            SetType(g, c, r, SS_CELL_TYPE_STATIC);
            // The cell carries no text to edit; ShowColor paints its background with the class
            // colour.
            g->SetLock(TRUE);
            break;
        case F::ColorButton:
            SetType(g, c, r, SS_CELL_TYPE_BUTTON);
            g->SetTypeButtonText(CString(u"変更..."));
            break;
        default:
            SetType(g, c, r, SS_CELL_TYPE_TEXT);
            // The built-in landform lists run past the grid's usual length.
            g->SetTypeMaxEditLen(0);
            break;
        }
    }
}

void SetUse(CSpread7* g, int kind, long r, int use) { SprSetCheck(g, ColumnOf(kind, F::Use), r, use != 0 ? 1 : 0); }

int ReadUse(CSpread7* g, int kind, long r, int old)
{
    const bool on = SprGetInt(g, ColumnOf(kind, F::Use), r) == 1;
    // The checkbox shows just on or off, so the old flag decides what "on" means: an old 2 still
    // checked stays 2, an old 0 now checked becomes 1, and an unchecked cell gives 0 whatever was
    // stored.
    return on ? (old != 0 ? old : 1) : 0;
}

// Negative codes also land on row 2, like codes above 2.
int SignIndex(int sign) { return sign == 0 || sign == 1 ? sign : 2; }

void SetSign(CSpread7* g, long col, long r, int sign) { SprSetComboIndex(g, col, r, SignIndex(sign)); }

int ReadSign(CSpread7* g, long col, long r, int old)
{
    const int index = SprGetComboIndex(g, col, r);
    // Compares rows, not codes: an old sign of 5 is shown as row 2, and reading row 2 back keeps
    // 5, while picking row 1 stores 1. No selection keeps the old sign as well.
    return index < 0 || index == SignIndex(old) ? old : index;
}

void SetBound(CSpread7* g, long col, long r, double v) { SprSetDoubleBlank(g, col, r, v, BLANK_DOUBLE, 1, CString()); }

void SetText(CSpread7* g, int kind, Field f, long r, const CString& text) { SprSetText(g, ColumnOf(kind, f), r, text); }

CString ReadText(CSpread7* g, int kind, Field f, long r) { return SprGetText(g, ColumnOf(kind, f), r); }

using Loader = bool (CDataZoning::*)(const CString&, bool);
using Saver = bool (CDataZoning::*)(const CString&, bool);
using Table = void (CDataZoning::*)();

// Indexed by kind, so the order has to match kSavers, TablesOf, Columns and ClassCount.
const Loader kLoaders[4] = {&CDataZoning::LoadXmlTopo, &CDataZoning::LoadXmlExam, &CDataZoning::LoadXmlPossible,
    &CDataZoning::LoadXmlInfluence};
const Saver kSavers[4] = {&CDataZoning::SaveXmlTopo, &CDataZoning::SaveXmlExam, &CDataZoning::SaveXmlPossible,
    &CDataZoning::SaveXmlInfluence};

const std::vector<Table>& TablesOf(int kind)
{
    // The position of a table within its kind is the index ApplyBuiltIn takes and the order in
    // which BuiltInNames lists the comments; reorder them only together.
    static const std::vector<Table> tables[4] = {
        {&CDataZoning::TopoFormat_Zoning, &CDataZoning::TopoFormat_Map25000},
        {&CDataZoning::DefaultExam},
        {&CDataZoning::PossibleFormat_Zoning, &CDataZoning::PossibleFormat_Map25000},
        {&CDataZoning::InfluenceFormat_Normal, &CDataZoning::InfluenceFormat_Iwasaki,
            &CDataZoning::InfluenceFormat_Osaka},
    };
    return tables[std::clamp(kind, 0, 3)];
}

} // namespace

int ClassCount(int kind)
{
    const int counts[4]
        = {CDataZoning::TOPO_COUNT, CDataZoning::EXAM_COUNT, CDataZoning::POSSIBLE_COUNT, CDataZoning::INFLUENCE_COUNT};
    // This count bounds the grid rows, the loops over the classes and the index checks of the
    // colour functions and ReadRow.
    return counts[std::clamp(kind, 0, 3)];
}

// The order here is the order on screen. Cells are addressed through ColumnOf, so moving a field
// within a list needs no change elsewhere, but removing one does: ShowClasses and ReadRow still
// ask for it and would get column 0.
const std::vector<Field>& Columns(int kind)
{
    static const std::vector<Field> columns[4] = {
        {F::Use, F::Name, F::Rank, F::Color, F::ColorButton},
        {F::Use, F::Name, F::Color, F::ColorButton},
        {F::Use, F::Level1, F::Level2, F::Name1, F::Name2, F::Color, F::ColorButton},
        {F::Use, F::Name1, F::Sign1, F::PL1, F::Level1, F::Sign2, F::PL2, F::Level2, F::Name2, F::Color,
            F::ColorButton},
    };
    return columns[std::clamp(kind, 0, 3)];
}

long ColumnOf(int kind, Field field)
{
    const std::vector<Field>& cols = Columns(kind);
    const auto at = std::find(cols.begin(), cols.end(), field);
    // For kind 3, PL1 is at offset 3 of the list and so gives column 4.
    return at == cols.end() ? 0 : long(at - cols.begin()) + 1;
}

double GridWidth(int kind)
{
    // For kind 1 this is 3.5 + 5 + 24 + 5 + 8 = 45.5 characters.
    double chars = kRowNumberWidth;
    for (Field f : Columns(kind))
        chars += WidthOf(kind, f);
    return chars;
}

// Sizes the grid before it touches the cells, and gives them their types before ShowClasses writes
// values, which it does without setting types itself. Redrawing is held off until the whole grid
// is set up.
void InitGrid(CSpread7* g, int kind)
{
    const std::vector<Field>& cols = Columns(kind);
    const int rows = ClassCount(kind);
    g->SetReDraw(FALSE);
    g->SetMaxCols(long(cols.size()));
    g->SetMaxRows(rows);
    g->SetColHeaderRows(1);
    g->SetRowHeight(SS_HEADER, 28);
    g->SetSelBackColor(kSelBack);
    g->SetColWidth(SS_HEADER, kRowNumberWidth);
    for (size_t i = 0; i < cols.size(); ++i) {
        g->SetColWidth(long(i) + 1, WidthOf(kind, cols[i]));
        SprSetText(g, long(i) + 1, SS_HEADER, HeaderOf(kind, cols[i]));
    }
    // The class numbers are the numbers the zoning polygons store.
    for (int r = 1; r <= rows; ++r) {
        // Grid rows count from 1 and classes from 0, so row 1 is headed 0. ShowClasses and ReadRow
        // use the same shift.
        SprSetInt(g, SS_HEADER, r, r - 1, CString());
        FormatRow(g, kind, r);
    }
    g->SetReDraw(TRUE);
}

void ShowClasses(CSpread7* g, const CDataZoning& z, int kind)
{
    g->SetReDraw(FALSE);
    for (int i = 0; i < ClassCount(kind); ++i) {
        const long r = i + 1;
        switch (kind) {
        case 0: {
            const tagZONINGTOPO& c = z.m_Topo[i];
            SetUse(g, kind, r, c.nUse);
            SetText(g, kind, F::Name, r, c.strName);
            SprSetInt(g, ColumnOf(kind, F::Rank), r, c.nRank, CString());
            break;
        }
        case 1: {
            const tagZONINGEXAM& c = z.m_Exam[i];
            SetUse(g, kind, r, c.nUse);
            SetText(g, kind, F::Name, r, c.strName);
            break;
        }
        case 2: {
            const tagZONINGPOSSIBLE& c = z.m_Possible[i];
            SetUse(g, kind, r, c.nUse);
            SetText(g, kind, F::Level1, r, c.strLevel1);
            SetText(g, kind, F::Level2, r, c.strLevel2);
            SetText(g, kind, F::Name1, r, c.strName1);
            SetText(g, kind, F::Name2, r, c.strName2);
            break;
        }
        default: {
            const tagZONINGINFLUENCE& c = z.m_Influence[i];
            SetUse(g, kind, r, c.nUse);
            SetSign(g, ColumnOf(kind, F::Sign1), r, c.nSign1);
            SetBound(g, ColumnOf(kind, F::PL1), r, c.dPL1);
            SetText(g, kind, F::Level1, r, c.strLevel1);
            SetSign(g, ColumnOf(kind, F::Sign2), r, c.nSign2);
            SetBound(g, ColumnOf(kind, F::PL2), r, c.dPL2);
            SetText(g, kind, F::Level2, r, c.strLevel2);
            SetText(g, kind, F::Name1, r, c.strName1);
            SetText(g, kind, F::Name2, r, c.strName2);
            break;
        }
        }
        // The kinds share the colour column, so it is filled once here after the fields of the
        // kind.
        ShowColor(g, kind, r, GetClassColor(z, kind, i));
    }
    g->SetReDraw(TRUE);
}

void ShowColor(CSpread7* g, int kind, long row, COLORREF color)
{
    SprSetBackColor(g, ColumnOf(kind, F::Color), row, color);
}

// Overwrites the class in place, text and numbers alike, and needs its current values to decide on
// flags and signs. The colour is not read back, as the grid only displays it.
void ReadRow(CSpread7* g, int kind, long r, CDataZoning& z)
{
    const int i = int(r) - 1;
    // The header row, which gives index -1, and rows past the last class are ignored.
    if (i < 0 || i >= ClassCount(kind))
        return;
    switch (kind) {
    case 0: {
        tagZONINGTOPO& c = z.m_Topo[i];
        c.nUse = ReadUse(g, kind, r, c.nUse);
        c.strName = ReadText(g, kind, F::Name, r);
        c.nRank = SprGetIntCommaDef(g, ColumnOf(kind, F::Rank), r, 0);
        break;
    }
    case 1: {
        tagZONINGEXAM& c = z.m_Exam[i];
        c.nUse = ReadUse(g, kind, r, c.nUse);
        c.strName = ReadText(g, kind, F::Name, r);
        break;
    }
    case 2: {
        tagZONINGPOSSIBLE& c = z.m_Possible[i];
        c.nUse = ReadUse(g, kind, r, c.nUse);
        c.strLevel1 = ReadText(g, kind, F::Level1, r);
        c.strLevel2 = ReadText(g, kind, F::Level2, r);
        c.strName1 = ReadText(g, kind, F::Name1, r);
        c.strName2 = ReadText(g, kind, F::Name2, r);
        break;
    }
    default: {
        tagZONINGINFLUENCE& c = z.m_Influence[i];
        c.nUse = ReadUse(g, kind, r, c.nUse);
        c.nSign1 = ReadSign(g, ColumnOf(kind, F::Sign1), r, c.nSign1);
        c.dPL1 = SprGetDouble(g, ColumnOf(kind, F::PL1), r);
        c.strLevel1 = ReadText(g, kind, F::Level1, r);
        c.nSign2 = ReadSign(g, ColumnOf(kind, F::Sign2), r, c.nSign2);
        c.dPL2 = SprGetDouble(g, ColumnOf(kind, F::PL2), r);
        c.strLevel2 = ReadText(g, kind, F::Level2, r);
        c.strName1 = ReadText(g, kind, F::Name1, r);
        c.strName2 = ReadText(g, kind, F::Name2, r);
        break;
    }
    }
}

COLORREF GetClassColor(const CDataZoning& z, int kind, int index)
{
    // An index outside the kind gives 0, which is black. The legend's own function takes the index
    // first and the kind second, the reverse of the order used here.
    return index >= 0 && index < ClassCount(kind) ? z.GetZoningColor(index, kind) : 0;
}

void SetClassColor(CDataZoning& z, int kind, int index, COLORREF color)
{
    if (index < 0 || index >= ClassCount(kind))
        return;
    switch (kind) {
    case 0:
        z.m_Topo[index].crColor = color;
        break;
    case 1:
        z.m_Exam[index].crColor = color;
        break;
    case 2:
        z.m_Possible[index].crColor = color;
        break;
    default:
        z.m_Influence[index].crColor = color;
        break;
    }
}

// Leaves the other three kinds of the target as they are. The kind indexes m_Info directly, so it
// must be 0 to 3.
void CopyKind(CDataZoning& to, const CDataZoning& from, int kind)
{
    to.m_Info[kind] = from.m_Info[kind];
    switch (kind) {
    case 0:
        std::copy(std::begin(from.m_Topo), std::end(from.m_Topo), std::begin(to.m_Topo));
        break;
    case 1:
        std::copy(std::begin(from.m_Exam), std::end(from.m_Exam), std::begin(to.m_Exam));
        break;
    case 2:
        std::copy(std::begin(from.m_Possible), std::end(from.m_Possible), std::begin(to.m_Possible));
        break;
    default:
        std::copy(std::begin(from.m_Influence), std::end(from.m_Influence), std::begin(to.m_Influence));
        break;
    }
}

bool IsSameKind(const CDataZoning& a, const CDataZoning& b, int kind)
{
    switch (kind) {
    case 0:
        return a.IsSameTopo(&b);
    case 1:
        return a.IsSameExam(&b);
    case 2:
        return a.IsSamePossible(&b);
    default:
        return a.IsSameInfluence(&b);
    }
}

bool LoadKind(CDataZoning& z, int kind, const CString& path)
{
    // The load sets the kind to its built-in table before it reads: a file
    // that does not read must not cost the user the legend being edited.
    CDataZoning scratch(z);
    // An empty path is turned down before the loader is called. Only this kind is copied back
    // afterwards, so whatever else the loader changes in the copy is dropped.
    if (path.IsEmpty() || !(scratch.*kLoaders[std::clamp(kind, 0, 3)])(path, true))
        return false;
    CopyKind(z, scratch, kind);
    return true;
}

bool SaveKind(CDataZoning& z, int kind, const CString& path)
{
    // Runs on the legend itself and not on a copy, so what the saver records in it is kept.
    return (z.*kSavers[std::clamp(kind, 0, 3)])(path, true);
}

std::vector<CString> BuiltInNames(int kind)
{
    std::vector<CString> names;
    for (Table table : TablesOf(kind)) {
        // A fresh legend for each table keeps the comment of one from showing up under the next.
        CDataZoning scratch;
        (scratch.*table)();
        names.push_back(scratch.m_Info[kind].strComment);
    }
    return names;
}

void ApplyBuiltIn(CDataZoning& z, int kind, int index)
{
    const std::vector<Table>& tables = TablesOf(kind);
    // An index outside the list, such as the -1 of an empty selection, changes nothing.
    if (index >= 0 && index < int(tables.size()))
        (z.*tables[size_t(index)])();
}

} // namespace zoningtable
