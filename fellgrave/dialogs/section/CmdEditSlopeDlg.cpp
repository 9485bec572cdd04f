#include "dialogs/section/CmdEditSlopeDlg.h"

#include "dialogs/reference/RefPicture.h"
#include "dialogs/section/EditShapeForm.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "model/settings/SystemEditConfig.h"

namespace {

constexpr UINT kSlopePoint = 0x81B3;
constexpr UINT kSlopeDeleteRow = 0x81B4;

} // namespace

CCmdEditSlopeDlg::CCmdEditSlopeDlg(CWnd* parent)
    : CCommandDlg(IDD, parent, WM_CLOSE_DLG, 1, 0)
{
    // The main frame closes it, whoever its parent is.
    m_toMainWindow = true;
    SetCommandHandler(IDC_FACE, [this] { OnFace(); });
    SetCommandHandler(IDC_BERM, [this] { OnBerm(); });
    SetCommandHandler(IDC_DELETE, [this] { OnDelete(); });
}

CCmdEditSlopeDlg::~CCmdEditSlopeDlg() = default;

void CCmdEditSlopeDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"勾配入力"));
    t.SetSize(233, 161);
    t.Add(IDC_PICTURE, ControlKind::Picture, CString(), 0, 7, 7, 219, 76);
    t.Add(-1, ControlKind::Static, CString(u"開始座標  X"), 0, 7, 90, 44, 8);
    t.Add(IDC_START_X, ControlKind::Edit, CString(), WS_TABSTOP, 52, 88, 40, 12);
    t.Add(-1, ControlKind::Static, CString(u"Y"), 0, 96, 90, 34, 8);
    t.Add(IDC_START_Y, ControlKind::Edit, CString(), WS_TABSTOP, 132, 88, 40, 12);
    t.Add(-1, ControlKind::Static, CString(u"勾配"), 0, 7, 106, 24, 8);
    t.Add(-1, ControlKind::Static, CString(u"1 :"), 0, 36, 106, 14, 8);
    t.Add(IDC_RATE, ControlKind::Edit, CString(), WS_TABSTOP, 52, 104, 40, 12);
    t.Add(-1, ControlKind::Static, CString(u"のり高"), 0, 96, 106, 34, 8);
    t.Add(IDC_HEIGHT, ControlKind::Edit, CString(), WS_TABSTOP, 132, 104, 40, 12);
    t.Add(-1, ControlKind::Static, CString(u"(m)"), 0, 174, 106, 14, 8);
    t.Add(IDC_FACE, ControlKind::PushButton, CString(u"のり面"), WS_TABSTOP, 190, 103, 36, 14);
    t.Add(-1, ControlKind::Static, CString(u"小段幅"), 0, 7, 122, 44, 8);
    t.Add(IDC_WIDTH, ControlKind::Edit, CString(), WS_TABSTOP, 52, 120, 40, 12);
    t.Add(-1, ControlKind::Static, CString(u"小段勾配"), 0, 96, 122, 34, 8);
    t.Add(IDC_WIDTH_RATE, ControlKind::Edit, CString(), WS_TABSTOP, 132, 120, 40, 12);
    t.Add(-1, ControlKind::Static, CString(u"%"), 0, 174, 122, 10, 8);
    t.Add(IDC_BERM, ControlKind::PushButton, CString(u"小段"), WS_TABSTOP, 190, 119, 36, 14);
    t.Add(IDC_DELETE, ControlKind::PushButton, CString(u"削除"), WS_TABSTOP, 7, 140, 40, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"閉じる"), WS_TABSTOP, 186, 140, 40, 14);
}

void CCmdEditSlopeDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_START_X, m_x);
    DDX_Control(dx, IDC_START_Y, m_y);
    DDX_Control(dx, IDC_RATE, m_rate);
    DDX_Control(dx, IDC_HEIGHT, m_height);
    DDX_Control(dx, IDC_WIDTH, m_width);
    DDX_Control(dx, IDC_WIDTH_RATE, m_widthRate);
}

BOOL CCmdEditSlopeDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    for (CExpEdit* metres : {&m_x, &m_y, &m_height, &m_width})
        metres->SetDoubleMode(9, 3, -9999.999, 9999.999, BLANK_DOUBLE);
    m_rate.SetDoubleMode(5, 2, -9.99, 9.99, BLANK_DOUBLE);
    m_widthRate.SetDoubleMode(6, 2, -99.99, 99.99, BLANK_DOUBLE);
    ShowRefPicture(this, IDC_PICTURE, IDB_SLOPE);
    ResetBasePos();
    LoadValues();
    return TRUE;
}

void CCmdEditSlopeDlg::ResetBasePos()
{
    m_start = SystemEditConfig::GetBasePos();
    if (!GetSafeHwnd())
        return;
    const bool given = m_start.IsValid();
    m_x.SetDouble(given ? m_start.x : BLANK_DOUBLE);
    m_y.SetDouble(given ? m_start.y : BLANK_DOUBLE);
    m_x.SetReadOnlyMode(given);
    m_y.SetReadOnlyMode(given);
}

void CCmdEditSlopeDlg::LoadValues()
{
    m_rate.SetDouble(SystemEditConfig::GetSlopeRate());
    m_height.SetDouble(SystemEditConfig::GetSlopeHeight());
    m_width.SetDouble(SystemEditConfig::GetSlopeWidth());
    m_widthRate.SetDouble(SystemEditConfig::GetSlopeWidthRate());
}

void CCmdEditSlopeDlg::StoreValues()
{
    m_start = CDPointM(m_x.GetDouble(), m_y.GetDouble());
    SystemEditConfig::SetSlopeRate(m_rate.GetDouble());
    SystemEditConfig::SetSlopeHeight(m_height.GetDouble());
    SystemEditConfig::SetSlopeWidth(m_width.GetDouble());
    SystemEditConfig::SetSlopeWidthRate(m_widthRate.GetDouble());
}

void CCmdEditSlopeDlg::Send(UINT message, const CDPointM* point)
{
    if (point)
        SystemEditConfig::SetSendPos(*point);
    if (m_pReceiver && m_pReceiver->GetSafeHwnd())
        m_pReceiver->SendMessage(message, 0, 0);
}

void CCmdEditSlopeDlg::Enter(const CDPointM& end)
{
    // A start typed by hand (no base position) goes in before the end.
    if (!m_x.IsReadOnly() && m_start.IsValid())
        Send(kSlopePoint, &m_start);
    if (end.IsValid())
        Send(kSlopePoint, &end);
    ResetBasePos();
}

void CCmdEditSlopeDlg::OnFace()
{
    StoreValues();
    Enter(SlopeFaceEnd(m_start, m_rate.GetDouble(), m_height.GetDouble()));
}

void CCmdEditSlopeDlg::OnBerm()
{
    StoreValues();
    Enter(BermEnd(m_start, m_width.GetDouble(), m_widthRate.GetDouble()));
}

void CCmdEditSlopeDlg::OnDelete()
{
    Send(kSlopeDeleteRow, nullptr);
    ResetBasePos();
}

void CCmdEditSlopeDlg::OnOK()
{
    StoreValues();
    EndAndClose(IDOK, 1);
}

void CCmdEditSlopeDlg::OnCancel()
{
    StoreValues();
    EndAndClose(IDCANCEL, 0);
}

BOOL CCmdEditSlopeDlg::PreTranslateMessage(MSG* msg)
{
    // Enter moves on from any control; only with no focus at all is it OK.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN && GetFocus()) {
        NextDlgCtrl();
        return TRUE;
    }
    return CCommandDlg::PreTranslateMessage(msg);
}
