#include "stage/ShowPolygonDlg.h"

#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "model/AppMessage.h"
#include "model/Case.h"
#include "model/DanmenTikei.h"
#include "model/ManageCore.h"
#include "stage/ErrorListDlg.h"
#include "stage/PolygonList.h"
#include "stage/SpreadHelpers.h"
#include "stage/UiFunc.h"

#include <vector>

namespace {

const COLORREF kPageColor[2] = {RGB(160, 240, 112), RGB(200, 176, 144)};
const COLORREF kLockColor = RGB(255, 255, 184);
const COLORREF kEmptyColor = RGB(216, 216, 216);

void RedrawFrame()
{
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_APP_REDRAW, 0, 0);
}

} // namespace

// ---------------------------------------------------------------------------
// One page

CShowPolygonChildDlg::CShowPolygonChildDlg(CWnd* parent)
    : CDialog(IDD, parent)
{
}

CShowPolygonChildDlg::~CShowPolygonChildDlg() = default;

void CShowPolygonChildDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetStyle(WS_CHILD);
    t.SetSize(200, 260);
    t.Add(IDC_LAYER_LABEL, ControlKind::Static, CString(u"地層名"), 0, 4, 7, 30, 8);
    t.Add(IDC_LAYER, ControlKind::ComboBox, CString(), CBS_DROPDOWNLIST | WS_TABSTOP, 36, 5, 120, 120);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 2, 24, 196, 230);
}

void CShowPolygonChildDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_LAYER, m_combo);
    DDX_Control(dx, IDC_GRID, m_grid);
}

BOOL CShowPolygonChildDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_grid.SetMaxCols(2);
    m_grid.SetMaxRows(100);
    SprSetText(&m_grid, 1, -1000, CString(u"X座標(m)"));
    SprSetText(&m_grid, 2, -1000, CString(u"Y座標(m)"));
    m_grid.SetColWidth(1, 12);
    m_grid.SetColWidth(2, 12);
    SetCommandHandler(
        IDC_LAYER, [this] { FillGrid(); }, CBN_SELCHANGE);
    return TRUE;
}

void CShowPolygonChildDlg::SetTikei(const CDanmenTikei* tikei, int index)
{
    m_tikei = tikei;
    m_index = index;
}

void CShowPolygonChildDlg::InitLayers()
{
    const bool page1 = m_index == 1;
    if (CWnd* label = GetDlgItem(IDC_LAYER_LABEL))
        label->ShowWindow(page1 ? SW_SHOW : SW_HIDE);
    m_combo.ShowWindow(page1 ? SW_SHOW : SW_HIDE);
    if (!page1)
        return;
    m_combo.ResetContent();
    const int n = m_tikei ? m_tikei->blocks.GetSize() : 0;
    for (int i = 0; i < n; ++i)
        m_combo.AddString(m_tikei->blocks.GetAt(i)->stratumProp.GetUniqueStratumName(2));
    const bool any = n > 0;
    m_grid.EnableWindow(any);
    m_combo.EnableWindow(any);
    SprSetBlockBackColor(
        &m_grid, 1, 1, m_grid.GetMaxCols(), m_grid.GetMaxRows(), any ? RGB(255, 255, 255) : kEmptyColor);
    m_combo.SetCurSel(any ? 0 : -1);
}

void CShowPolygonChildDlg::FillGrid()
{
    const CDPolyM* points = nullptr;
    if (m_tikei && m_index == 0) {
        points = &m_tikei->ground;
    } else if (m_tikei && m_tikei->blocks.GetSize() > 0) {
        int sel = m_combo.GetCurSel();
        if (sel < 0 || sel >= m_tikei->blocks.GetSize())
            sel = 0;
        points = m_tikei->blocks.GetAt(sel);
    }
    FillPolygonGrid(&m_grid, points);
}

void CShowPolygonChildDlg::LayoutPage(const CRect& tabRect)
{
    const CRect page(tabRect.left + 2, tabRect.top + 22, tabRect.right - 4, tabRect.bottom - 3);
    MoveWindow(page);
    m_grid.MoveWindow(CRect(0, 37, page.Width(), page.Height() - 9));
}

BOOL CShowPolygonChildDlg::PreTranslateMessage(MSG* msg)
{
    if (PassEscapeToFocus(msg))
        return TRUE;
    return CDialog::PreTranslateMessage(msg);
}

// ---------------------------------------------------------------------------
// The list

CShowPolygonDlg::CShowPolygonDlg(CWnd* parent)
    : CDialog(IDD, parent)
{
}

CShowPolygonDlg::~CShowPolygonDlg()
{
    for (auto& page : m_pages)
        if (page)
            page->DestroyWindow();
}

void CShowPolygonDlg::SetManageCore(CManageCore* core)
{
    m_pManageCore = core;
    m_pCase = core ? core->m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase() : nullptr;
}

void CShowPolygonDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"座標情報"));
    t.SetSize(214, 300);
    t.Add(IDC_TAB, ControlKind::Tab, CString(), WS_TABSTOP, 7, 7, 200, 264);
    t.Add(IDC_COPY, ControlKind::PushButton, CString(u"CP"), BS_OWNERDRAW | WS_TABSTOP, 7, 277, 16, 16);
    t.Add(IDOK, ControlKind::PushButton, CString(u"閉じる"), BS_DEFPUSHBUTTON | WS_TABSTOP, 150, 277, 57, 16);
}

void CShowPolygonDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_TAB, m_tab);
    DDX_Control(dx, IDC_COPY, m_copy);
    DDX_Control(dx, IDOK, m_close);
}

BOOL CShowPolygonDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_tip.Create(this);
    m_tip.AddTool(&m_copy, CString(u"座標をクリップボードへコピー"));
    GetWindowRect(&m_initRect);

    m_tab.InsertItem(0, CString(u"地形線"));
    m_tab.InsertItem(1, CString(u"地層ブロック"));
    const CDanmenTikei* tikei = m_pCase ? &m_pCase->m_prmSection.danmenTikei : nullptr;
    for (int i = 0; i < 2; ++i) {
        m_pages[i] = std::make_unique<CShowPolygonChildDlg>(this);
        m_pages[i]->Create(CShowPolygonChildDlg::IDD, this);
        m_pages[i]->ShowWindow(SW_HIDE);
        CSpread7& grid = m_pages[i]->Grid();
        grid.SetGridColor(RGB(0, 0, 0));
        grid.SetSelBackColor(kPageColor[i]);
        grid.SetLockBackColor(kLockColor);
        m_pages[i]->SetTikei(tikei, i);
    }
    SetCommandHandler(
        IDC_COPY, [this] { OnCopy(); }, BN_CLICKED);
    SetNotifyHandler(TCN_SELCHANGE, IDC_TAB, [this](NMHDR*, LRESULT*) { OnTabChange(); });

    m_copy.SetBitmaps(3023, 3022, false);
    CRect window;
    GetWindowRect(&window);
    MoveWindow(window.left, window.top, m_initRect.Width(), window.Height());

    GetWindowRect(&window);
    m_resize.RemoveAll();
    m_resize.SetBaseRect(window.left, window.top, window.right, window.bottom, window.Width(), window.Height() - 210,
        window.Width(), window.Height() + 1000);
    m_resize.AddCtrl(this, &m_tab, false, false, false, true, true);
    m_resize.AddCtrl(this, &m_copy, false, true, false, false, true);
    m_resize.AddCtrl(this, &m_close, true, true, false, false, true);
    LayoutPages();
    ShowPage(m_page);

    for (auto& page : m_pages) {
        page->InitLayers();
        page->FillGrid();
    }
    m_initialising = false;
    return TRUE;
}

void CShowPolygonDlg::LayoutPages()
{
    CRect tab;
    m_tab.GetWindowRect(&tab);
    ScreenToClient(&tab);
    for (auto& page : m_pages)
        if (page)
            page->LayoutPage(tab);
}

void CShowPolygonDlg::ShowPage(int index)
{
    m_page = index;
    m_tab.SetCurSel(index);
    for (int i = 0; i < 2; ++i)
        if (m_pages[i])
            m_pages[i]->ShowWindow(i == index ? SW_SHOW : SW_HIDE);
}

void CShowPolygonDlg::OnTabChange()
{
    const int sel = m_tab.GetCurSel();
    if (sel < 0 || sel > 1)
        return;
    ShowPage(sel);
    RedrawFrame();
}

CString CShowPolygonDlg::MakeCopyText() const
{
    if (!m_pCase)
        return MakePolygonCopyText(CDPolyM(), {}, {});
    const CDanmenTikei& tikei = m_pCase->m_prmSection.danmenTikei;
    std::vector<const CDPolyM*> blocks;
    std::vector<CString> names;
    for (int i = 0; i < tikei.blocks.GetSize(); ++i) {
        blocks.push_back(tikei.blocks.GetAt(i));
        names.push_back(tikei.blocks.GetAt(i)->stratumProp.GetUniqueStratumName(2));
    }
    return MakePolygonCopyText(tikei.ground, blocks, names);
}

void CShowPolygonDlg::OnCopy() { CopyTextToClipboard(this, MakeCopyText()); }

void CShowPolygonDlg::OnOK()
{
    RedrawFrame();
    EndDialog(IDOK);
}

void CShowPolygonDlg::OnCancel()
{
    RedrawFrame();
    EndDialog(IDCANCEL);
}

BOOL CShowPolygonDlg::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_MOUSEMOVE)
        m_tip.RelayEvent(msg);
    if (PassEscapeToFocus(msg))
        return TRUE;
    return CDialog::PreTranslateMessage(msg);
}

void CShowPolygonDlg::OnSizing(UINT edge, CRect* rect)
{
    CDialog::OnSizing(edge, rect);
    if (m_initialising)
        return;
    // The pages keep their layout while the border is dragged.
    m_sizing = true;
    m_resize.Resize(*rect);
}

void CShowPolygonDlg::OnCaptureChanged(CWnd* wnd)
{
    CDialog::OnCaptureChanged(wnd);
    if (!m_sizing)
        return;
    m_tab.SetRedraw(FALSE);
    LayoutPages();
    m_tab.SetRedraw(TRUE);
    m_sizing = false;
    m_resized = true;
}

void CShowPolygonDlg::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    if (m_initialising)
        return;
    // The window system here ends a drag without a capture change: the
    // pages follow at the size step after the sizing.
    if (m_sizing)
        OnCaptureChanged(nullptr);
    CRect window;
    GetWindowRect(&window);
    m_resize.Resize(window);
    LayoutPages();
    if (m_resized) {
        Invalidate(TRUE);
        UpdateWindow();
        m_resized = false;
    }
}

void CShowPolygonDlg::OnGetMinMaxInfo(MINMAXINFO* info)
{
    info->ptMinTrackSize = m_resize.GetMinTrackSize();
    info->ptMaxTrackSize = m_resize.GetMaxTrackSize();
}
