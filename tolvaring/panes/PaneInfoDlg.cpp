#include "panes/PaneInfoDlg.h"

#include "framework/WinUser.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"

namespace {

constexpr UINT WM_SCALE_CHOSEN = 0x8003;
constexpr UINT WM_MOUSE_HELP = 0x8009;
constexpr UINT WM_DISPLAY_MODE = 0x801B;
constexpr UINT WM_DRAW_MODE = 0x801D;
constexpr UINT WM_REDRAW = 0x800E;

constexpr const char16_t* kStaffNames[] = {u"標尺 10m", u"標尺 25m", u"標尺 50m", u"標尺 75m", u"標尺100m"};

constexpr const char16_t* kMapScales[] = {u"1/500", u"1/750", u"1/1,000", u"1/1,250", u"1/1,500", u"1/2,000",
    u"1/2,500", u"1/3,000", u"1/5,000", u"1/6,000", u"1/7,500", u"1/10,000", u"1/12,500", u"1/15,000", u"1/20,000",
    u"1/25,000", u"1/30,000", u"1/50,000", u"1/60,000", u"1/75,000", u"1/100,000", u"1/125,000", u"1/150,000",
    u"1/200,000", u"1/250,000", u"1/300,000", u"1/500,000", u"1/600,000", u"1/750,000", u"1/100万", u"1/125万",
    u"1/150万", u"1/200万", u"1/250万", u"1/300万", u"1/500万"};

LRESULT SendMain(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    CWnd* main = AfxGetMainWnd();
    return main ? main->SendMessage(message, wParam, lParam) : 0;
}

} // namespace

CPaneInfoDlg::CPaneInfoDlg()
    : CDialogEx(IDD, nullptr)
{
}

CPaneInfoDlg::~CPaneInfoDlg() = default;

void CPaneInfoDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetStyle(WS_CHILD);
    t.SetSize(452, 20);
    t.Add(IDC_GUIDE, ControlKind::Static, CString(u"○○設計指針"), SS_LEFT, 4, 5, 80, 10);
    t.Add(IDC_ZONE, ControlKind::Static, CString(), SS_CENTER, 150, 5, 50, 10);
    t.Add(IDC_X, ControlKind::Static, CString(), SS_RIGHT, 202, 5, 70, 10);
    t.Add(IDC_Y, ControlKind::Static, CString(), SS_RIGHT, 273, 5, 70, 10);
    t.Add(IDC_SELECTOR, ControlKind::ComboBox, CString(), DWORD(CBS_DROPDOWNLIST) | WS_VSCROLL | WS_TABSTOP, 346, 3, 66,
        150);
    t.Add(IDC_VIEW_MODE, ControlKind::PushButton, CString(), BS_OWNERDRAW, 414, 2, 16, 15);
    t.Add(IDC_MOUSE_HELP, ControlKind::PushButton, CString(), BS_OWNERDRAW, 432, 2, 16, 15);
    t.Add(IDC_SPARE, ControlKind::Static, CString(), SS_LEFT, 86, 5, 60, 10);
}

void CPaneInfoDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_SELECTOR, m_selector);
    DDX_Control(dx, IDC_MOUSE_HELP, m_mouseHelp);
    DDX_Control(dx, IDC_VIEW_MODE, m_viewMode);
}

BOOL CPaneInfoDlg::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    for (int id : {IDC_GUIDE, IDC_SPARE})
        if (CWnd* w = GetDlgItem(id))
            w->ShowWindow(SW_HIDE);
    FillSelector();
    SetDlgItemText(IDC_X, CString(u"X: "));
    SetDlgItemText(IDC_Y, CString(u"Y: "));
    m_viewMode.SetBitmaps(475, 477, 476, false);
    m_mouseHelp.SetBitmaps(412, 413, false);
    SetCommandHandler(
        IDC_SELECTOR, [this] { OnSelectorChanged(); }, CBN_SELCHANGE);
    SetCommandHandler(
        IDC_VIEW_MODE, [this] { OnViewModeButton(); }, BN_CLICKED);
    SetCommandHandler(
        IDC_MOUSE_HELP, [] { SendMain(WM_MOUSE_HELP); }, BN_CLICKED);
    SwitchMode(3);
    return TRUE;
}

bool CPaneInfoDlg::IsStaffMode() const
{
    return m_mode == 1 || (m_mode == 4 && (m_measureType == 1 || m_measureType == 2));
}

void CPaneInfoDlg::FillSelector()
{
    m_selector.ResetContent();
    if (IsStaffMode()) {
        for (const char16_t* name : kStaffNames)
            m_selector.AddString(CString(name));
        m_selector.SetCurSel(1);
    } else if (m_mode == 3) {
        for (const char16_t* name : kMapScales)
            m_selector.AddString(CString(name));
    }
}

void CPaneInfoDlg::UpdateVisibility()
{
    auto show = [this](int id, bool on) {
        if (CWnd* w = GetDlgItem(id))
            w->ShowWindow(on ? SW_SHOW : SW_HIDE);
    };
    show(IDC_X, m_mode == 2 || m_mode == 3);
    show(IDC_Y, m_mode == 2 || m_mode == 3);
    show(IDC_SELECTOR, m_mode == 1 || m_mode == 3 || (m_mode == 4 && (m_measureType == 1 || m_measureType == 2)));
    show(IDC_ZONE, m_mode == 3);
    m_viewMode.ShowWindow(SW_SHOW);
    m_viewMode.EnableWindow(m_buttonEnabled ? TRUE : FALSE);
}

void CPaneInfoDlg::MarkViewMode()
{
    if (m_mode == 2 || m_mode == 4)
        m_viewMode.SetChecked(m_mode == 2);
}

void CPaneInfoDlg::Configure(int mode, int stage, bool buttonEnabled, int phase, int measureType)
{
    m_mode = mode;
    m_stage = stage;
    m_buttonEnabled = buttonEnabled;
    m_phase = phase;
    m_measureType = measureType;
    MarkViewMode();
    FillSelector();
    UpdateVisibility();
}

void CPaneInfoDlg::SwitchMode(int mode)
{
    m_mode = mode;
    MarkViewMode();
    UpdateVisibility();
    FillSelector();
    SendMain(WM_DISPLAY_MODE, WPARAM(mode));
}

void CPaneInfoDlg::SetScale(int value)
{
    if (m_mode == 1 || m_mode == 4) {
        for (int i = 0; i < 5; ++i)
            if (kStaffs[i] == value)
                m_selector.SetCurSel(i);
    } else if (m_mode == 3) {
        m_selector.SetCurSel(value);
    }
}

void CPaneInfoDlg::SetCoordSystem(const CString& name) { SetDlgItemText(IDC_ZONE, name + CString(u"系")); }

void CPaneInfoDlg::SetCursorCoord(double x, double y)
{
    if (m_mode != 2 && m_mode != 3)
        return;
    CString text;
    text.Format(u"X: %.2lf", x);
    SetDlgItemText(IDC_X, text);
    text.Format(u"Y: %.2lf", y);
    SetDlgItemText(IDC_Y, text);
}

void CPaneInfoDlg::OnSelectorChanged()
{
    const int index = m_selector.GetCurSel();
    LPARAM staff = 0;
    if (m_mode == 1 || m_mode == 4)
        staff = (index >= 0 && index < 5) ? kStaffs[index] : 25;
    SendMain(WM_SCALE_CHOSEN, WPARAM(index), staff);
}

void CPaneInfoDlg::OnViewModeButton()
{
    auto life = LifeToken();
    SwitchMode(2);
    if (life.expired())
        return;
    SendMain(WM_DRAW_MODE, 2);
    SendMain(WM_REDRAW);
}

void CPaneInfoDlg::OnSize(UINT type, int cx, int cy)
{
    CDialogEx::OnSize(type, cx, cy);
    if (m_selector.GetSafeHwnd())
        Layout();
}

void CPaneInfoDlg::Layout()
{
    CRect client;
    GetClientRect(&client);
    // Right-aligned from the right edge, each control keeping its width and
    // its vertical place.
    int right = client.Width() - 7;
    auto place = [this, &right](int id, int gap) {
        CWnd* w = GetDlgItem(id);
        if (!w)
            return;
        CRect r;
        w->GetWindowRect(&r);
        ScreenToClient(&r);
        const int width = r.Width();
        w->MoveWindow(right - width, r.top, width, r.Height());
        right -= width + gap;
    };
    place(IDC_MOUSE_HELP, 6);
    place(IDC_VIEW_MODE, 7);
    place(IDC_SELECTOR, 5);
    place(IDC_Y, 1);
    place(IDC_X, 1);
    place(IDC_ZONE, 0);
}
