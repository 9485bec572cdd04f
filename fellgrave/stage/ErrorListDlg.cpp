#include "stage/ErrorListDlg.h"

#include "framework/ui/WidgetPeer.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "stage/SpreadHelpers.h"

#include <algorithm>

#include <QFontMetrics>
#include <QIcon>
#include <QStyle>
#include <QWidget>

namespace {
const char16_t* const kTooMany = u" エラーの数が多すぎます。表示はここで打ち切ります。";
} // namespace

bool EnterMovesToNextControl(CDialog* dialog, MSG* msg)
{
    if (msg->message != WM_KEYDOWN || msg->wParam != VK_RETURN)
        return false;
    CWnd* focus = CWnd::GetFocus();
    if (focus && focus->GetDlgCtrlID() == IDOK)
        return false;
    dialog->SendMessage(WM_NEXTDLGCTL, 0, 0);
    return true;
}

bool PassEscapeToFocus(MSG* msg)
{
    if (msg->message != WM_KEYDOWN || msg->wParam != VK_ESCAPE)
        return false;
    if (CWnd* focus = CWnd::GetFocus())
        focus->SendMessage(WM_KEYDOWN, msg->wParam, msg->lParam);
    return true;
}

CErrorListDlg::CErrorListDlg(CWnd* parent)
    : CDialog(IDD, parent)
{
}

CErrorListDlg::~CErrorListDlg() = default;

void CErrorListDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"入力エラー"));
    t.SetSize(320, 180);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 7, 306, 146);
    t.Add(IDOK, ControlKind::PushButton, CString(u"閉じる"), BS_DEFPUSHBUTTON | WS_TABSTOP, 256, 159, 57, 14);
}

void CErrorListDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_GRID, m_grid);
    DDX_Control(dx, IDOK, m_close);
}

BOOL CErrorListDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (QWidget* w = CWidgetPeer::WidgetOf(this))
        w->setWindowIcon(QIcon(QStringLiteral(":/bitmaps/3031.png")));

    CRect window;
    GetWindowRect(&window);
    m_resize.RemoveAll();
    m_resize.SetBaseRect(
        window.left, window.top, window.right, window.bottom, window.Width(), 250, window.Width() + 9999, 9999);
    m_resize.AddCtrl(this, &m_grid, false, false, true, true, true);
    m_resize.AddCtrl(this, &m_close, true, true, false, false, false);

    m_grid.SetSelBackColor(RGB(219, 255, 255));
    m_grid.SetLockBackColor(RGB(255, 255, 184));
    int n = int(m_errors.size());
    const bool cut = m_cap != -1 && n > m_cap;
    if (cut)
        n = m_cap + 1;
    m_grid.SetMaxCols(1);
    m_grid.SetMaxRows(n);
    m_grid.SetColWidth(1, 80);
    for (int i = 0; i < n && i < int(m_errors.size()); ++i)
        SprSetText(&m_grid, 1, i + 1, CString(u" ") + m_errors[size_t(i)]);
    if (cut)
        SprSetText(&m_grid, 1, n, CString(kTooMany));
    FitMessages();
    m_initialising = false;
    return TRUE;
}

void CErrorListDlg::FitMessages()
{
    // A plain list: no lettered column head and no line numbers; the one
    // column spans the grid and a long message wraps onto the lines it
    // needs, so that each is read whole from its first character.
    m_grid.SetColHeaderRows(0);
    m_grid.SetRowHeaderCols(0);
    QWidget* view = CWidgetPeer::WidgetOf(&m_grid);
    if (!view)
        return;
    const QFontMetrics fm(view->font());
    CRect client;
    m_grid.GetClientRect(&client);
    const int width = client.Width() - view->style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 8;
    if (width <= 0 || fm.averageCharWidth() <= 0)
        return;
    m_grid.SetColWidth(1, double(width - 6) / fm.averageCharWidth());
    const double pointsPerPixel = 72.0 / view->logicalDpiY();
    const int textWidth = width - 12;
    for (long r = 1; r <= m_grid.GetMaxRows(); ++r) {
        const int advance = fm.horizontalAdvance(SprGetText(&m_grid, 1, r).ToQString());
        const int lines = std::max(1, (advance + textWidth - 1) / std::max(1, textWidth));
        if (lines > 1)
            m_grid.SetRowHeight(r, (lines * fm.lineSpacing() + 4) * pointsPerPixel);
    }
}

BOOL CErrorListDlg::PreTranslateMessage(MSG* msg)
{
    if (EnterMovesToNextControl(this, msg))
        return TRUE;
    return CDialog::PreTranslateMessage(msg);
}

void CErrorListDlg::OnSizing(UINT edge, CRect* rect)
{
    CDialog::OnSizing(edge, rect);
    if (m_initialising)
        return;
    if (!m_suspended) {
        m_grid.SetReDraw(FALSE);
        m_suspended = true;
    }
    m_resize.Resize(*rect);
}

void CErrorListDlg::OnCaptureChanged(CWnd* wnd)
{
    CDialog::OnCaptureChanged(wnd);
    if (!m_suspended)
        return;
    m_grid.SetReDraw(TRUE);
    m_grid.Refresh();
    m_suspended = false;
    m_resized = true;
}

void CErrorListDlg::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    if (m_initialising)
        return;
    // The window system here ends a drag without a capture change: the
    // grid draws again at the size step that follows its sizing.
    if (m_suspended)
        OnCaptureChanged(nullptr);
    CRect window;
    GetWindowRect(&window);
    m_resize.Resize(window);
    if (m_resized) {
        Invalidate(TRUE);
        UpdateWindow();
        m_resized = false;
    }
}

void CErrorListDlg::OnGetMinMaxInfo(MINMAXINFO* info)
{
    info->ptMinTrackSize = m_resize.GetMinTrackSize();
    info->ptMaxTrackSize = m_resize.GetMaxTrackSize();
}
