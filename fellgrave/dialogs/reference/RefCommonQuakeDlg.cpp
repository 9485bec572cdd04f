/*
 * Fills read-only grids with the seismic zones, their correction factors and the areas they cover,
 * and shows them in modal dialogs. The zone columns and the area lines are written separately:
 * WriteZone merges a zone's cells over a given number of rows, while WriteLines puts one printed
 * line in each row beside them. The two stay level only while those row counts match the lengths
 * of the line arrays. OnInitDialog runs the matching Init function first and sets the colours
 * afterwards.
 */
#include "dialogs/reference/RefCommonQuakeDlg.h"

#include "dialogs/reference/RefGrid.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "stage/SpreadHelpers.h"

using refgrid::Cell;

namespace {

// The printed lines of the zones' areas.
const char16_t* const kOlderB[] = {
    u"北海道のうち札幌市，函館市，小樽市，室蘭市，北見市，夕張市，",
    u"　ほか一部の市町村",
    u"青森県のうち",
    u"　一部の市町村",
    u"秋田県，山形県",
    u"福島県のうち",
    u"　一部の市町村",
    u"新潟県",
    u"富山県のうち",
    u"　一部の市町村",
    u"石川県のうち",
    u"　一部の市町村",
    u"鳥取県のうち",
    u"　一部の市町村",
    u"島根県",
    u"岡山県",
    u"広島県",
    u"徳島県のうち",
    u"　一部の市町村",
    u"香川県のうち",
    u"　一部の市町村",
    u"愛媛県",
    u"高知県",
    u"熊本県（（三）に掲げる地域を除く。）",
    u"大分県（（三）に掲げる地域を除く。）",
    u"宮崎県",
};

// Ten lines for rows 28 to 37 of the older table, straight after the 26 lines of kOlderB. Okinawa
// is not among them because InitOlder writes its row 38 itself.
const char16_t* const kOlderC[] = {
    u"北海道のうち旭川市，留萌市，稚内市，紋別市，士別市，名寄市，",
    u"　ほか一部の市町村",
    u"山口県",
    u"福岡県",
    u"佐賀県，長崎県",
    u"熊本県のうち",
    u"　一部の市町村",
    u"大分県のうち",
    u"　一部の市町村",
    u"鹿児島県（名瀬市及び大島郡を除く。）",
};

const char16_t* const kH24A1[] = {
    u"千葉県のうち館山市，木更津市，勝浦市，鴨川市，君津市，富津市，南房総市，夷隅郡，安房郡",
    u"神奈川県",
    u"山梨県のうち一部の市町村",
    u"静岡県",
    u"愛知県のうち一部の市町村",
    u"三重県",
    u"　（一部の市町村を除く。）",
    u"和歌山県のうち一部の市町村",
    u"徳島県のうち一部の市町村",
};

// Three lines, as many as InitH24 gives zone B1. Adding or splitting a line in one of the H24
// arrays also means raising that zone's row count and kH24Rows, or the areas below slip against
// their zone names.
const char16_t* const kH24B1[] = {
    u"愛媛県のうち宇和島市，北宇和郡，南宇和郡",
    u"高知県（B2地域に掲げる地域を除く。）",
    u"宮崎県のうち延岡市，日向市，児湯郡（西米良村及び木城町を除く。），東臼杵郡のうち門川町",
};

const char16_t* const kH24B2[] = {
    u"北海道のうち札幌市，函館市，小樽市，ほか一部の市町村",
    u"青森県のうち一部の市町村",
    u"秋田県",
    u"山形県",
    u"福島県のうち一部の市町村",
    u"新潟県",
    u"富山県のうち一部の市町村",
    u"石川県のうち一部の市町村",
    u"鳥取県のうち一部の市町村",
    u"島根県",
    u"岡山県",
    u"広島県",
    u"徳島県のうち一部の市町村",
    u"香川県のうち一部の市町村",
    u"愛媛県（B1地域に掲げる地域を除く。）",
    u"高知県のうち一部の市町村",
    u"熊本県（C地域に掲げる地域を除く。）",
    u"大分県（C地域に掲げる地域を除く。）",
    u"宮崎県（B1地域に掲げる地域を除く。）",
};

const char16_t* const kH24C[] = {
    u"北海道のうち一部の市町村",
    u"山口県，福岡県",
    u"佐賀県，長崎県",
    u"熊本県のうち一部の市町村",
    u"大分県のうち一部の市町村",
    u"鹿児島県（奄美市及び大島郡を除く。）",
    u"沖縄県",
};

// Writes the lines from the row down; returns the row after the last.
template <size_t N> long WriteLines(CSpread7* g, long row, long col, const char16_t* const (&lines)[N])
{
    // The length comes from the array type, so no count or end marker is needed. The returned row
    // lets the caller set the next block directly below: nine lines from row 1 return 10.
    for (const char16_t* line : lines)
        SprSetText(g, col, row++, CString(line));
    return row;
}

// A zone's name, coefficient or clause over the rows of its lines.
void WriteZone(CSpread7* g, long top, long rows, long col, const char16_t* text)
{
    // A zone of one row needs no span. For a taller one the text goes into the top cell, which
    // stands for the whole merged block.
    if (rows > 1)
        g->AddCellSpan(col, top, 1, rows);
    SprSetText(g, col, top, CString(text));
}

// Turns redrawing on again, so both Init functions have to end here after switching it off. The
// last column, which holds the area texts, is left out of the centring but locked like the others.
void Finish(CSpread7* g, long cols, long rows)
{
    RefSetBlockAlign(g, 1, 1, cols - 1, rows, SS_ALIGN_CENTER);
    SprSetBlockLock(g, 1, 1, cols, rows, true);
    g->SetReDraw(TRUE);
}

} // namespace

void refquakezone::InitOlder(CSpread7* g, bool water)
{
    g->SetReDraw(FALSE);
    g->SetMaxCols(kOlderCols);
    g->SetMaxRows(kOlderRows);
    g->SetColHeaderRows(1);
    g->SetRowHeaderCols(0);
    const double widths[kOlderCols] = {9, 9, 7, 62};
    for (long c = 1; c <= kOlderCols; ++c)
        g->SetColWidth(c, widths[c - 1]);
    RefSetCells(g,
        {Cell {1, SS_HEADER, u"地域区分"}, Cell {2, SS_HEADER, u"補正係数 Cz"},
            Cell {3, SS_HEADER, u"対象地域", 2, 1}});
    // A 1 row, B 26, C 10 and Okinawa 1, which the water-supply form makes
    // a zone of its own.
    const long b = 2, c = 2 + 26, okinawa = c + 10;
    WriteZone(g, 1, 1, 1, u"A");
    WriteZone(g, 1, 1, 2, u"1.0");
    WriteZone(g, 1, 1, 3, u"（一）");
    SprSetText(g, 4, 1, CString(u"（二）から（四）までに掲げる地方以外の地方"));
    WriteZone(g, b, 26, 1, u"B");
    WriteZone(g, b, 26, 2, water ? u"0.9" : u"0.85");
    WriteZone(g, b, 26, 3, u"（二）");
    WriteLines(g, b, 4, kOlderB);
    // In the general form Okinawa shares zone C's name and coefficient, so these two cells cover
    // 11 rows, 28 to 38. The water-supply form stops at row 37 and gives row 38 its own name and
    // 0.7. The clause column is split after 10 rows in both forms, since （四） stands alone either
    // way.
    const long cRows = water ? 10 : 11;
    WriteZone(g, c, cRows, 1, u"C");
    WriteZone(g, c, cRows, 2, water ? u"0.8" : u"0.7");
    WriteZone(g, c, 10, 3, u"（三）");
    WriteLines(g, c, 4, kOlderC);
    if (water) {
        WriteZone(g, okinawa, 1, 1, u"沖縄");
        WriteZone(g, okinawa, 1, 2, u"0.7");
    }
    WriteZone(g, okinawa, 1, 3, u"（四）");
    SprSetText(g, 4, okinawa, CString(u"沖縄県"));
    Finish(g, kOlderCols, kOlderRows);
}

void refquakezone::InitH24(CSpread7* g)
{
    g->SetReDraw(FALSE);
    g->SetMaxCols(kH24Cols);
    g->SetMaxRows(kH24Rows);
    g->SetColHeaderRows(2);
    g->SetRowHeaderCols(0);
    const double widths[kH24Cols] = {9, 6, 6, 6, 90};
    for (long c = 1; c <= kH24Cols; ++c)
        g->SetColWidth(c, widths[c - 1]);
    RefSetCells(g,
        {Cell {1, SS_HEADER, u"地域区分", 1, 2}, Cell {2, SS_HEADER, u"地域別補正係数", 3, 1},
            Cell {2, SS_HEADER2, u"Cz"}, Cell {3, SS_HEADER2, u"CＩz"}, Cell {4, SS_HEADER2, u"CIIz"},
            Cell {5, SS_HEADER, u"対象地域", 1, 2}});
    // The factors are in the order of columns 2 to 4, and rows is the number of area lines beside
    // the zone. The sum 9 + 1 + 3 + 19 + 7 = 39 has to equal kH24Rows.
    const struct
    {
        const char16_t* name;
        const char16_t* factors[3];
        long rows;
    } zones[] = {{u"A1", {u"1.0", u"1.2", u"1.0"}, 9}, {u"A2", {u"1.0", u"1.0", u"1.0"}, 1},
        {u"B1", {u"0.85", u"1.2", u"0.85"}, 3}, {u"B2", {u"0.85", u"1.0", u"0.85"}, 19},
        {u"C", {u"0.7", u"0.8", u"0.7"}, 7}};
    long row = 1;
    for (const auto& z : zones) {
        WriteZone(g, row, z.rows, 1, z.name);
        for (long k = 0; k < 3; ++k)
            WriteZone(g, row, z.rows, 2 + k, z.factors[k]);
        // Each zone begins where the one before it ends: A1 at row 1, A2 at 10, B1 at 11, B2 at 14
        // and C at 33.
        row += z.rows;
    }
    row = WriteLines(g, 1, 5, kH24A1);
    // A2 has no array; its single line takes row 10, and the increment moves on to row 11, where
    // B1 begins.
    SprSetText(g, 5, row++, CString(u"A1，B1，B2，C地域以外の地域"));
    row = WriteLines(g, row, 5, kH24B1);
    row = WriteLines(g, row, 5, kH24B2);
    WriteLines(g, row, 5, kH24C);
    Finish(g, kH24Cols, kH24Rows);
}

// ---- CRefCommonQuakeDlg

CRefCommonQuakeDlg::CRefCommonQuakeDlg(CWnd* parent)
    : CCommandDlg(IDD, parent)
{
}

CRefCommonQuakeDlg::~CRefCommonQuakeDlg() = default;

void CRefCommonQuakeDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"地域区分と補正係数"));
    t.SetSize(420, 300);
    // The two tables lie at the same place; the standard shows one.
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 7, 406, 265);
    t.Add(IDC_GRID_WATER, ControlKind::Grid, CString(), WS_TABSTOP, 7, 7, 406, 265);
    t.Add(IDOK, ControlKind::PushButton, CString(u"閉じる"), BS_DEFPUSHBUTTON | WS_TABSTOP, 363, 279, 50, 14);
}

void CRefCommonQuakeDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_GRID, m_grid);
    DDX_Control(dx, IDC_GRID_WATER, m_water);
}

// m_nType is read once, here, so the opener has to set it before the dialog runs. Both tables are
// filled whatever the type.
BOOL CRefCommonQuakeDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    refquakezone::InitOlder(&m_grid, false);
    refquakezone::InitOlder(&m_water, true);
    for (CSpread7* g : {&m_grid, &m_water}) {
        g->SetSelBackColor(refgrid::kSelBack);
        SprSetBlockBackColor(g, 1, 1, refquakezone::kOlderCols, refquakezone::kOlderRows, refgrid::kLockBack);
        // InitOlder has already written this heading on one line, so the form with the line break
        // must be set after it.
        SprSetText(g, 2, SS_HEADER, CString(u"補正係数\nCz"));
    }
    // The grids share one rectangle, so both are hidden before one is chosen. Type 2 shows the
    // water-supply table and the other types from 0 to 9 the general one; a type outside that
    // range leaves both hidden.
    m_grid.ShowWindow(SW_HIDE);
    m_water.ShowWindow(SW_HIDE);
    if (m_nType == 2)
        m_water.ShowWindow(SW_SHOW);
    else if (m_nType >= 0 && m_nType <= 9)
        m_grid.ShowWindow(SW_SHOW);
    return TRUE;
}

// ---- CRefCommonQuakeH24Dlg

CRefCommonQuakeH24Dlg::CRefCommonQuakeH24Dlg(CWnd* parent)
    : CRefCommonQuakeH24Dlg(IDD, parent)
{
}

// Lets a derived dialog pass its own IDD and keep this layout and table, as
// CRefCommonQuakeRiverDlg does.
CRefCommonQuakeH24Dlg::CRefCommonQuakeH24Dlg(UINT idd, CWnd* parent)
    : CCommandDlg(idd, parent)
{
}

CRefCommonQuakeH24Dlg::~CRefCommonQuakeH24Dlg() = default;

void CRefCommonQuakeH24Dlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"地域区分と補正係数"));
    t.SetSize(540, 310);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 7, 526, 275);
    t.Add(IDOK, ControlKind::PushButton, CString(u"閉じる"), BS_DEFPUSHBUTTON | WS_TABSTOP, 483, 289, 50, 14);
}

void CRefCommonQuakeH24Dlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_GRID, m_grid); }

BOOL CRefCommonQuakeH24Dlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    refquakezone::InitH24(&m_grid);
    m_grid.SetSelBackColor(refgrid::kSelBack);
    SprSetBlockBackColor(&m_grid, 1, 1, refquakezone::kH24Cols, refquakezone::kH24Rows, refgrid::kLockBack);
    return TRUE;
}
