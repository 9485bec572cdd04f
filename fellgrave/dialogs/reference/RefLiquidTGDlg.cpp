/*
 * Shows a locked table that sorts ground into three types by TG, under a picture and a column
 * heading that both depend on m_nType. SetData has to run before the dialog is initialised,
 * because OnInitDialog reads the type once for both and nothing refreshes them afterwards. The
 * grid is filled between SetReDraw(FALSE) and SetReDraw(TRUE), so it is repainted once and not
 * after each cell.
 */
#include "dialogs/reference/RefLiquidTGDlg.h"

#include "dialogs/reference/RefPicture.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "model/Data.h"
#include "stage/SpreadHelpers.h"

namespace {

// A COLORREF holds blue in its high byte and red in its low one, so 0xFFFFDB is a pale cyan and
// 0xCFFFFF below is a pale yellow.
constexpr COLORREF kSelBack = 0xFFFFDB;
constexpr COLORREF kLockBack = 0xCFFFFF;

} // namespace

CRefLiquidTGDlg::CRefLiquidTGDlg(CWnd* parent)
    : CCommandDlg(IDD, parent)
{
}

CRefLiquidTGDlg::~CRefLiquidTGDlg() = default;

UINT CRefLiquidTGDlg::GetPicture() const { return CData::IsRefLevel3(m_nType) ? IDB_GROUND_PERIOD : IDB_GROUND_TYPE; }

void CRefLiquidTGDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"地盤種別"));
    t.SetSize(322, 150);
    t.Add(0, ControlKind::Static, CString(u"耐震設計上の地盤種別"), 0, 7, 7, 200, 10);
    t.Add(IDC_PICTURE, ControlKind::Picture, CString(), 0, 7, 20, 307, 40);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 64, 307, 58);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"閉じる"), BS_DEFPUSHBUTTON | WS_TABSTOP, 262, 129, 52, 14);
}

void CRefLiquidTGDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_PICTURE, m_picture);
    DDX_Control(dx, IDC_GRID, m_grid);
}

BOOL CRefLiquidTGDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    if (LoadRefPicture(m_bitmap, GetPicture()))
        m_picture.SetBitmapImage(&m_bitmap);

    CSpread7* g = &m_grid;
    g->SetReDraw(FALSE);
    g->SetMaxCols(4);
    g->SetMaxRows(3);
    g->SetColHeaderRows(1);
    g->SetRowHeaderCols(0);
    g->SetSelBackColor(kSelBack);
    g->SetLockBackColor(kLockBack);
    const double widths[4] = {12, 12, 8, 12};
    for (long c = 1; c <= 4; ++c)
        g->SetColWidth(c, widths[c - 1]);
    SprSetText(g, 1, SS_HEADER, CString(u"地盤種別"));
    // The heading spans columns 2 to 4 because lower bound, symbol and upper bound read together
    // as one condition: row 2 gives 0.20≦ TG ＜0.60, while an empty bound in row 1 or 3 leaves that
    // side open.
    g->AddCellSpan(2, SS_HEADER, 3, 1);
    SprSetText(g, 2, SS_HEADER, CData::GetTGName(m_nType));
    const char16_t* const rows[3][4]
        = {{u"Ⅰ種", u"", u"TG", u"＜0.20"}, {u"Ⅱ種", u"0.20≦", u"TG", u"＜0.60"}, {u"Ⅲ種", u"0.60≦", u"TG", u""}};
    for (long r = 1; r <= 3; ++r)
        for (long c = 1; c <= 4; ++c)
            SprSetText(g, c, r, CString(rows[r - 1][c - 1]));
    SprSetBlockLock(g, 1, 1, 4, 3, true);
    g->SetReDraw(TRUE);
    return TRUE;
}
