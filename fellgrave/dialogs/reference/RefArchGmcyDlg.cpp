/*
 * Shows a strain chart with a cross line and three read-only values under it. SetFigure has to
 * supply the chart before the window is made, because OnInitDialog hands it to the graph once.
 * After that SetCrossLine drives the display: it stores the pair of values, reads the strain from
 * the chart, fills the edits and repaints. Closing only notifies the owner, so the dialog does not
 * end itself.
 */
#include "dialogs/reference/RefArchGmcyDlg.h"

#include "dialogs/reference/RefDlgSupport.h"
#include "framework/ui/WidgetDC.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/CommonFunc.h"
#include "liquefaction/CalcDcy.h"
#include "model/reference/DataRefArch.h"
#include "stage/UiFunc.h"

#include <QWidget>

CRefArchGmcyDlg::CRefArchGmcyDlg(CWnd* parent)
    : CCommandDlg(IDD, parent, WM_CLOSE_CHART)
{
}

CRefArchGmcyDlg::~CRefArchGmcyDlg() = default;

// Keeps a pointer into the option, not a copy, so the option must stay alive while the dialog uses
// it. A null option makes GetGammaCY return blank.
void CRefArchGmcyDlg::SetFigure(CDataRefArchOption* option) { m_pChart = option ? &option->m_calcDcy : nullptr; }

// The two reference types are tried one after the other by dynamic_cast; a null ref fails both
// casts and gives null.
CDataRefArchOption* CRefArchGmcyDlg::OptionOf(CDataRef* ref)
{
    if (auto* arch = dynamic_cast<CDataRefArch*>(ref))
        return &arch->m_option;
    if (auto* arch = dynamic_cast<CDataRefArch2019*>(ref))
        return &arch->m_option;
    return nullptr;
}

void CRefArchGmcyDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"補正N値と繰返しせん断ひずみの関係"));
    t.SetSize(300, 268);
    // Hidden control: it only marks the rectangle that GetDlgItemRect reads back, for the graph's
    // area in OnInitDialog and for the repaint in RedrawGraph.
    t.Add(IDC_GRAPH, ControlKind::Static, CString(), 0, 7, 7, 286, 200)->hide();
    t.Add(-1, ControlKind::Static, CString(u"補正N値"), 0, 7, 214, 40, 8);
    t.Add(-1, ControlKind::Static, CString(u"Na="), 0, 50, 214, 30, 8);
    t.Add(IDC_NA, ControlKind::Edit, CString(), 0, 82, 212, 44, 12);
    t.Add(-1, ControlKind::Static, CString(u"応力比"), 0, 7, 230, 40, 8);
    t.Add(-1, ControlKind::Static, CString(u"τd/σ'z="), 0, 50, 230, 30, 8);
    t.Add(IDC_RATIO, ControlKind::Edit, CString(), 0, 82, 228, 44, 12);
    t.Add(-1, ControlKind::Static, CString(u"せん断ひずみ"), 0, 150, 214, 48, 8);
    t.Add(-1, ControlKind::Static, CString(u"γcy="), 0, 200, 214, 22, 8);
    t.Add(IDC_GAMMA, ControlKind::Edit, CString(), 0, 224, 212, 36, 12);
    t.Add(-1, ControlKind::Static, CString(u"(%)"), 0, 264, 214, 20, 8);
    t.Add(-1, ControlKind::Static, CString(u"読取方法："), 0, 150, 230, 48, 8);
    t.Add(IDC_HOKAN, ControlKind::Static, CString(u"対数補間"), 0, 200, 230, 60, 8);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"閉じる"), BS_DEFPUSHBUTTON | WS_TABSTOP, 241, 248, 52, 14);
}

void CRefArchGmcyDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_NA, m_naEdit);
    DDX_Control(dx, IDC_RATIO, m_ratioEdit);
    DDX_Control(dx, IDC_GAMMA, m_gammaEdit);
}

BOOL CRefArchGmcyDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    // Beside the owner: on its right edge, level with its top.
    if (CWnd* owner = GetOwner()) {
        CRect ownerRect, own;
        owner->GetWindowRect(&ownerRect);
        GetWindowRect(&own);
        SetWindowPos(nullptr, ownerRect.right, ownerRect.top, own.Width(), own.Height(), SWP_NOZORDER);
        Invalidate();
    }
    m_graph.SetData(GetDlgItemRect(this, IDC_GRAPH));
    if (m_pChart)
        m_graph.SetGraphLine(*m_pChart);
    for (CExpEdit* edit : {&m_naEdit, &m_ratioEdit, &m_gammaEdit})
        edit->SetReadOnlyMode(true);
    m_naEdit.SetDoubleMode(7, 3, 0.0, 999.999, BLANK_DOUBLE);
    m_ratioEdit.SetDoubleMode(7, 3, 0.0, 999.999, BLANK_DOUBLE);
    m_gammaEdit.SetDoubleMode(5, 1, 0.0, 999.9, BLANK_DOUBLE);
    if (m_pChart)
        SetDlgItemText(IDC_HOKAN, m_pChart->GetHokanName());
    RedrawGraph();
    return TRUE;
}

double CRefArchGmcyDlg::GetGammaCY() const
{
    // The chart is consulted only when both values are valid, so a missing Na or ratio gives a
    // blank strain.
    if (!m_pChart || !IsValidValue(m_na) || !IsValidValue(m_ratio))
        return BLANK_DOUBLE;
    return m_pChart->CalcGammaCY(m_na, m_ratio);
}

void CRefArchGmcyDlg::SetCrossLine(double na, double ratio)
{
    m_na = na;
    m_ratio = ratio;
    m_graph.SetCrossLine(na, ratio);
    m_naEdit.SetDouble(na);
    m_ratioEdit.SetDouble(ratio);
    // Has to follow the two member assignments above, since GetGammaCY reads m_na and m_ratio
    // rather than the arguments.
    m_gammaEdit.SetDouble(GetGammaCY());
    RedrawGraph();
}

void CRefArchGmcyDlg::RedrawGraph()
{
    // Only the graph's rectangle is invalidated, without erasing the background, and UpdateWindow
    // has it painted at once instead of with the next paint message.
    const CRect area = GetDlgItemRect(this, IDC_GRAPH);
    InvalidateRect(&area, FALSE);
    UpdateWindow();
}

void CRefArchGmcyDlg::OnPaint()
{
    QWidget* w = Widget();
    if (!w)
        return;
    CPaintDC dc(w);
    m_graph.DrawGraph(&dc);
}

BOOL CRefArchGmcyDlg::PreTranslateMessage(MSG* msg)
{
    if (RefEnterMovesFocus(*this, msg, nullptr, kEnterStaysOnOk))
        return TRUE;
    return CCommandDlg::PreTranslateMessage(msg);
}

void CRefArchGmcyDlg::OnCancel()
{
    // The owner deletes the chart in its answer: nothing may follow.
    if (CWnd* owner = GetOwner())
        owner->SendMessage(WM_CLOSE_CHART, 2, 0);
}
