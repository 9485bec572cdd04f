#include "panes/FlowArnStageDlg.h"

#include "frame/CaseViewKind.h"
#include "framework/WinUser.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "model/Case.h"
#include "model/CaseArray.h"

#include <QWidget>

#include <algorithm>

namespace {
constexpr int kButtonX = 17;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 24;
} // namespace

CFlowArnStageDlg::CFlowArnStageDlg(UINT templateId, std::vector<Step> steps)
    : CDialogEx(templateId, nullptr)
    , m_steps(std::move(steps))
{
    for (size_t i = 0; i < m_steps.size(); ++i)
        m_buttons.push_back(std::make_unique<CExpButton>());
    m_brush.CreateSolidBrush(RGB(230, 255, 230));
}

CFlowArnStageDlg::~CFlowArnStageDlg() = default;

void CFlowArnStageDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetStyle(WS_CHILD);
    int bottom = 0;
    for (const Step& s : m_steps) {
        // The hidden RL step sits indented behind the value step's row.
        const int x = s.hidden ? 35 : kButtonX;
        t.Add(s.id, ControlKind::PushButton, CString(s.text), DWORD(BS_OWNERDRAW) | WS_TABSTOP, x, s.y, kButtonWidth,
            kButtonHeight);
        bottom = std::max(bottom, s.y + kButtonHeight);
    }
    t.SetSize(kButtonX * 2 + kButtonWidth, bottom + 15);
}

void CFlowArnStageDlg::DoDataExchange(CDataExchange* dx)
{
    for (size_t i = 0; i < m_steps.size(); ++i)
        DDX_Control(dx, m_steps[i].id, *m_buttons[i]);
}

BOOL CFlowArnStageDlg::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    SetBackgroundColor(RGB(230, 255, 230));
    for (size_t i = 0; i < m_steps.size(); ++i) {
        m_buttons[i]->SetStyleType2();
        // The hand shows that a step is a link to its dialog.
        if (QWidget* w = CWidgetPeer::WidgetOf(m_buttons[i].get()))
            w->setCursor(Qt::PointingHandCursor);
        if (m_steps[i].hidden)
            m_buttons[i]->ShowWindow(SW_HIDE);
        const int index = int(i);
        SetCommandHandler(
            UINT(m_steps[i].id), [this, index] { PressStep(index); }, BN_CLICKED);
    }
    return TRUE;
}

int CFlowArnStageDlg::IndexOf(int id) const
{
    for (size_t i = 0; i < m_steps.size(); ++i)
        if (m_steps[i].id == id)
            return int(i);
    return -1;
}

void CFlowArnStageDlg::PressStep(int index)
{
    if (index < 0 || index >= GetStepCount())
        return;
    auto life = LifeToken();
    // The pane is activated as if it had been clicked.
    if (m_pNotify)
        m_pNotify->SendMessage(WM_PARENTNOTIFY, WM_LBUTTONDOWN, 0);
    if (life.expired())
        return;
    for (int i = 0; i < GetStepCount(); ++i)
        m_buttons[size_t(i)]->SetChecked(i == index);
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(m_steps[size_t(index)].message, 0, 0);
}

void CFlowArnStageDlg::SetHover(int index)
{
    for (int i = 0; i < GetStepCount(); ++i)
        m_buttons[size_t(i)]->SetHot(i == index);
}

BOOL CFlowArnStageDlg::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message)
{
    const int index = wnd ? IndexOf(wnd->GetDlgCtrlID()) : -1;
    if (index < 0 || wnd->GetParent() != this)
        return CDialogEx::OnSetCursor(wnd, hitTest, message);
    SetHover(index);
    return TRUE;
}

HBRUSH CFlowArnStageDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT kind)
{
    if (kind == CTLCOLOR_DLG)
        return &m_brush;
    return CDialogEx::OnCtlColor(dc, wnd, kind);
}

CFlowArnStage1Dlg::CFlowArnStage1Dlg()
    : CFlowArnStageDlg(IDD,
        {
            {1139, u"現場情報", 0x83E9, 15, false},
            {1140, u"地形編集", 0x83EA, 45, false},
            {1141, u"地層認識", 0x83F1, 75, false},
            {1142, u"土質条件", 0x83F2, 120, false},
        })
{
}

void CFlowArnStage1Dlg::SetCases(const CCaseArray* cases)
{
    const CCase* active = cases ? cases->GetActiveCase() : nullptr;
    const BOOL edit = (active && GetCaseViewKind(*active) == 0) ? TRUE : FALSE;
    for (int i = 1; i < GetStepCount(); ++i)
        GetStepButton(i).EnableWindow(edit);
}

CFlowArnStage2Dlg::CFlowArnStage2Dlg()
    : CFlowArnStageDlg(IDD,
        {
            {1139, u"安定計算の条件", 0x844D, 15, false},
            {1140, u"FL値境界設定", 0x8456, 45, false},
            {1141, u"FL値入力", 0x8458, 75, false},
            {1142, u"RL値入力", 0x845A, 105, true},
            {1143, u"円弧範囲", 0x844E, 120, false},
            {1144, u"亀裂の設定", 0x845E, 150, false},
            {1145, u"計算結果", 0x845C, 195, false},
        })
{
}

void CFlowArnStage2Dlg::SetCases(const CCaseArray* cases)
{
    const CCase* active = cases ? cases->GetActiveCase() : nullptr;
    if (!active)
        return;
    const int kind = active->m_prmSection.flValueKind;
    GetStepButton(1).EnableWindow(kind == 0 || kind == 1 ? TRUE : FALSE);
    GetStepButton(3).EnableWindow(kind == 2 ? TRUE : FALSE);
    if (kind == 0 || kind == 1) {
        GetStepButton(1).SetWindowText(CString(u"FL値境界設定"));
        GetStepButton(2).SetWindowText(CString(u"FL値入力"));
    } else if (kind == 2) {
        GetStepButton(2).SetWindowText(CString(u"RL値入力"));
    }
}
