/*
 * Shows the reference accelerations as a picture, a table and radio buttons, for both units. The
 * constructor's metres flag selects the captions and the table texts, and each class passes its
 * own picture. The grid is also the source of the result: ChosenLevel1Column maps the radio
 * buttons to a column, Highlight colours it, and OnOK reads the number from that same column.
 */
#include "dialogs/reference/RefLiquidAlphaDlg.h"

#include "dialogs/reference/RefPicture.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "stage/SpreadHelpers.h"

namespace {

// Same values as refgrid::kSelBack and refgrid::kLockBack, but held separately: changing those
// does not reach this table.
constexpr COLORREF kAlphaSelBack = 0xFFFFDB;
constexpr COLORREF kAlphaLockBack = 0xCFFFFF;

} // namespace

CRefLiquidAlphaDlg::CRefLiquidAlphaDlg(CWnd* parent)
    : CRefLiquidAlphaDlg(IDD, IDB_PICTURE, false, parent)
{
}

CRefLiquidAlphaDlg::CRefLiquidAlphaDlg(UINT idd, UINT picture, bool metres, CWnd* parent)
    : CCommandDlg(idd, parent)
    , m_nPicture(picture)
    , m_bMetres(metres)
{
    SetCommandHandler(IDC_LEVEL1_LOW, [this] { Highlight(); });
    SetCommandHandler(IDC_LEVEL1_HIGH, [this] { Highlight(); });
}

CRefLiquidAlphaDlg::~CRefLiquidAlphaDlg() = default;

void CRefLiquidAlphaDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"参考値：設計水平加速度"));
    t.SetSize(322, 220);
    t.Add(IDC_PICTURE, ControlKind::Picture, CString(), 0, 7, 7, 307, 114);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 126, 307, 34);
    t.Add(0, ControlKind::GroupBox, CString(u"レベル1"), 0, 7, 164, 150, 28);
    t.Add(IDC_LEVEL1_LOW, ControlKind::RadioButton, CString(m_bMetres ? u"1.5" : u"150"), WS_GROUP | WS_TABSTOP, 17,
        176, 50, 10);
    t.Add(IDC_LEVEL1_HIGH, ControlKind::RadioButton, CString(m_bMetres ? u"2.0" : u"200"), 0, 80, 176, 50, 10);
    t.Add(0, ControlKind::GroupBox, CString(u"レベル2"), 0, 164, 164, 150, 28);
    // WS_GROUP starts a second radio group here, so level 2 stays checked whichever level-1 button
    // is pressed.
    t.Add(IDC_LEVEL2, ControlKind::RadioButton, CString(m_bMetres ? u"3.5" : u"350"), WS_GROUP | WS_TABSTOP, 174, 176,
        50, 10);
    t.Add(IDOK, ControlKind::PushButton, CString(u"代入する"), BS_DEFPUSHBUTTON | WS_TABSTOP, 206, 199, 52, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 262, 199, 52, 14);
}

void CRefLiquidAlphaDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_PICTURE, m_picture);
    DDX_Control(dx, IDC_GRID, m_grid);
}

BOOL CRefLiquidAlphaDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    // If the picture cannot be loaded, the dialog still opens with its table and buttons.
    if (LoadRefPicture(m_bitmap, m_nPicture))
        m_picture.SetBitmapImage(&m_bitmap);

    CSpread7* g = &m_grid;
    g->SetReDraw(FALSE);
    g->SetMaxCols(4);
    g->SetMaxRows(1);
    g->SetColHeaderRows(1);
    g->SetRowHeaderCols(2);
    g->SetSelBackColor(kAlphaSelBack);
    g->SetLockBackColor(kAlphaLockBack);
    g->SetColWidth(SS_HEADER, 7);
    g->SetColWidth(SS_HEADER2, 7);
    g->AddCellSpan(SS_HEADER, SS_HEADER, 2, 1);
    g->AddCellSpan(SS_HEADER, 1, 2, 1);
    for (long c = 1; c <= 4; ++c)
        g->SetColWidth(c, c == 2 ? 4 : 9);
    g->AddCellSpan(1, SS_HEADER, 3, 1);
    SprSetText(g, 1, SS_HEADER, CString(u"レベル1"));
    SprSetText(g, 4, SS_HEADER, CString(u"レベル2"));
    SprSetText(g, SS_HEADER, SS_HEADER, CString(u"設計水平加速度"));
    SprSetText(g, SS_HEADER, 1, CString(m_bMetres ? u"αmax(m/s2)" : u"αmax(cm/s2)"));
    // The first row is in cm/s2 and the second in m/s2, so 150 and 1.5 are the same acceleration.
    // OnOK parses these texts, so columns 1, 3 and 4 must stay plain numbers and agree with the
    // radio captions in LayoutDialog. Column 2 holds only the range sign.
    const char16_t* const values[2][4] = {{u"150", u"～", u"200", u"350"}, {u"1.5", u"～", u"2.0", u"3.5"}};
    for (long c = 1; c <= 4; ++c)
        SprSetText(g, c, 1, CString(values[m_bMetres ? 1 : 0][c - 1]));
    SprSetBlockLock(g, 1, 1, 4, 1, true);
    g->SetReDraw(TRUE);

    // The higher level-1 value is the starting choice, so column 3 is highlighted first.
    CheckRadioButton(IDC_LEVEL1_LOW, IDC_LEVEL1_HIGH, IDC_LEVEL1_HIGH);
    CheckDlgButton(IDC_LEVEL2, BST_CHECKED);
    Highlight();
    return TRUE;
}

long CRefLiquidAlphaDlg::ChosenLevel1Column() const
{
    // Anything but the low button gives column 3; the range sign's column 2 is never returned.
    return IsDlgButtonChecked(IDC_LEVEL1_LOW) == BST_CHECKED ? 1 : 3;
}

void CRefLiquidAlphaDlg::Highlight()
{
    const long chosen = ChosenLevel1Column();
    SprSetForeColor(&m_grid, chosen, SS_ALL, kChosen);
    // The other level-1 column goes back to black, or both would look chosen after a switch.
    SprSetForeColor(&m_grid, chosen == 1 ? 3 : 1, SS_ALL, RGB(0, 0, 0));
    SprSetForeColor(&m_grid, 4, SS_ALL, kChosen);
}

void CRefLiquidAlphaDlg::OnOK()
{
    // With the high button in m/s2 this reads "2.0" from column 3. On cancel neither member is
    // written and both stay at -9e32.
    m_alpha1 = SprGetDouble(&m_grid, ChosenLevel1Column(), 1);
    // Level 2 has the one value.
    m_alpha2 = SprGetDouble(&m_grid, 4, 1);
    EndDialog(IDOK);
}
