#include "panes/PaneArnFlowDlg.h"

#include "framework/WinUser.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"

#include <algorithm>

namespace {
constexpr UINT kStageMessages[2] = {0x83E8, 0x844C};
}

CPaneArnFlowDlg::CPaneArnFlowDlg()
    : CDialogEx(IDD, nullptr)
{
}

CPaneArnFlowDlg::~CPaneArnFlowDlg() = default;

void CPaneArnFlowDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetStyle(WS_CHILD);
    t.SetSize(120, 300);
    t.Add(
        IDC_STAGE1, ControlKind::PushButton, CString(u"1: 共通設定"), DWORD(BS_OWNERDRAW) | WS_TABSTOP, 0, 0, 120, 16);
    t.Add(IDC_STAGE2, ControlKind::PushButton, CString(u"2: 安定計算"), DWORD(BS_OWNERDRAW) | WS_TABSTOP, 0, 284, 120,
        16);
    t.Add(IDC_SCROLL, ControlKind::ScrollBar, CString(), SBS_VERT, 110, 16, 10, 268);
    t.Add(IDC_HOST, ControlKind::Static, CString(u"Static"), SS_LEFT, 0, 16, 110, 268);
}

void CPaneArnFlowDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_STAGE1, m_stageButtons[0]);
    DDX_Control(dx, IDC_STAGE2, m_stageButtons[1]);
    DDX_Control(dx, IDC_SCROLL, m_scroll);
    DDX_Control(dx, IDC_HOST, m_host);
}

BOOL CPaneArnFlowDlg::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    m_host.SetWindowText(CString());
    m_stage1.Create(CFlowArnStage1Dlg::IDD, &m_host);
    m_stage2.Create(CFlowArnStage2Dlg::IDD, &m_host);
    m_stage = 0;
    for (int s = 0; s < 2; ++s) {
        GetStepDlg(s).SetNotifyWnd(m_pNotify);
        CRect r;
        GetStepDlg(s).GetWindowRect(&r);
        m_height[size_t(s)] = r.Height();
        m_pos[size_t(s)] = 0;
        m_stageButtons[size_t(s)].SetStyleType3Cyan();
        SetCommandHandler(
            UINT(IDC_STAGE1 + s), [this, s] { PressStage(s); }, BN_CLICKED);
    }
    Layout();
    ShowStage();
    return TRUE;
}

CFlowArnStageDlg& CPaneArnFlowDlg::GetStepDlg(int stage)
{
    if (stage == 0)
        return m_stage1;
    return m_stage2;
}

void CPaneArnFlowDlg::OnSize(UINT type, int cx, int cy)
{
    CDialogEx::OnSize(type, cx, cy);
    if (!m_host.GetSafeHwnd())
        return;
    Layout();
    ShowStage();
}

void CPaneArnFlowDlg::Layout()
{
    CRect client;
    GetClientRect(&client);
    const int W = client.Width();
    const int H = client.Height();
    CRect b;
    m_stageButtons[0].GetWindowRect(&b);
    const int h = b.Height();
    for (int i = 0; i < 2; ++i) {
        const int y = i <= m_stage ? i * h : H - (2 - i) * h;
        m_stageButtons[size_t(i)].MoveWindow(0, y, W, h);
    }
    CRect s;
    m_scroll.GetWindowRect(&s);
    const int sw = s.Width();
    const int top = (m_stage + 1) * h;
    const int bottom = H - (1 - m_stage) * h;
    const int band = std::max(0, bottom - top);
    m_scroll.MoveWindow(W - sw, top, sw, band);
    m_host.MoveWindow(0, top, std::max(0, W - sw), band);
}

CRect CPaneArnFlowDlg::HostRect() const
{
    CRect r;
    m_host.GetClientRect(&r);
    return r;
}

void CPaneArnFlowDlg::ShowStage()
{
    const int other = 1 - m_stage;
    GetStepDlg(other).ShowWindow(SW_HIDE);
    m_stageButtons[size_t(other)].SetChecked(false);

    const int height = m_height[size_t(m_stage)];
    const CRect host = HostRect();
    const int page = std::min(host.Height(), height);
    int& pos = m_pos[size_t(m_stage)];
    if (pos > height - page)
        pos = std::max(0, height - page);
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = std::max(0, height - 1);
    info.nPage = UINT(std::max(0, page));
    info.nPos = pos;
    m_scroll.SetScrollInfo(&info);

    CFlowArnStageDlg& dlg = GetStepDlg(m_stage);
    dlg.MoveWindow(0, -pos, host.Width(), height);
    dlg.ShowWindow(SW_SHOW);
    m_stageButtons[size_t(m_stage)].SetChecked(true);
}

void CPaneArnFlowDlg::SetStage(int stage)
{
    if (stage < 0 || stage > 1 || !m_host.GetSafeHwnd())
        return;
    m_stage = stage;
    Layout();
    ShowStage();
}

void CPaneArnFlowDlg::PressStage(int stage)
{
    auto life = LifeToken();
    if (m_pNotify)
        m_pNotify->SendMessage(WM_PARENTNOTIFY, WM_LBUTTONDOWN, 0);
    if (life.expired() || stage == m_stage)
        return;
    m_pos[size_t(m_stage)] = m_scroll.GetScrollPos();
    SetStage(stage);
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(kStageMessages[stage], 0, 0);
}

void CPaneArnFlowDlg::ScrollTo(int pos)
{
    const int height = m_height[size_t(m_stage)];
    pos = std::clamp(pos, 0, std::max(0, height - 1));
    m_pos[size_t(m_stage)] = pos;
    m_scroll.SetScrollPos(pos);
    GetStepDlg(m_stage).MoveWindow(0, -pos, HostRect().Width(), height);
}

void CPaneArnFlowDlg::OnVScroll(UINT code, UINT pos, CScrollBar* bar)
{
    if (bar && bar != &m_scroll && bar->GetDlgCtrlID() != IDC_SCROLL) {
        CDialogEx::OnVScroll(code, pos, bar);
        return;
    }
    int p = m_scroll.GetScrollPos();
    switch (code) {
    case SB_LINEUP:
        p -= kLineStep;
        break;
    case SB_LINEDOWN:
        p += kLineStep;
        break;
    case SB_PAGEUP:
        p -= kPageStep;
        break;
    case SB_PAGEDOWN:
        p += kPageStep;
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        p = int(pos);
        break;
    default:
        return;
    }
    ScrollTo(p);
}
