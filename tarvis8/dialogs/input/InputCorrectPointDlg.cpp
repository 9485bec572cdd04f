/*
 * Asks for an X and a Y amount and keeps them in m_dX and m_dY for the caller, which does the
 * moving itself. EnableFields has to be called before the dialog opens, because the flags are read
 * once, in OnInitDialog.
 */
#include "dialogs/input/InputCorrectPointDlg.h"

#include "dialogs/shell/EnterMovesFocus.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"

namespace {
// The unit labels have ids of their own, unlike the other fixed texts with -1, because they are
// looked up to be greyed with their field.
constexpr int kUnitX = 1319;
constexpr int kUnitY = 1320;
} // namespace

CInputCorrectPointDlg::CInputCorrectPointDlg()
    : CDialog(IDD, nullptr)
{
}

CInputCorrectPointDlg::~CInputCorrectPointDlg() = default;

void CInputCorrectPointDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"座標データの修正"));
    t.SetFont(CString(u"ＭＳ Ｐゴシック"), 9);
    t.SetSize(220, 120);
    t.Add(-1, ControlKind::Static, CString(u"選択した座標データを修正します。"), SS_LEFT, 7, 7, 200, 10);
    t.Add(-1, ControlKind::Static, CString(u"増加させるには、正の値を、"), SS_LEFT, 7, 19, 200, 10);
    t.Add(-1, ControlKind::Static, CString(u"減少させるには、負の値を入力してください。"), SS_LEFT, 7, 31, 200, 10);
    t.Add(IDC_DX_LABEL, ControlKind::Static, CString(u"X座標における増減値"), SS_LEFT, 7, 50, 90, 10);
    t.Add(IDC_DX, ControlKind::Edit, CString(), WS_TABSTOP | ES_RIGHT, 100, 48, 60, 13);
    t.Add(kUnitX, ControlKind::Static, CString(u"(m)"), SS_LEFT, 164, 50, 20, 10);
    t.Add(IDC_DY_LABEL, ControlKind::Static, CString(u"Ｙ座標における増減値"), SS_LEFT, 7, 68, 90, 10);
    t.Add(IDC_DY, ControlKind::Edit, CString(), WS_TABSTOP | ES_RIGHT, 100, 66, 60, 13);
    t.Add(kUnitY, ControlKind::Static, CString(u"(m)"), SS_LEFT, 164, 68, 20, 10);
    t.Add(-1, ControlKind::Static, CString(u"を入力してください。"), SS_LEFT, 7, 84, 200, 10);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 107, 100, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 163, 100, 50, 14);
}

void CInputCorrectPointDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_DX, m_x);
    DDX_Control(dx, IDC_DY, m_y);
}

BOOL CInputCorrectPointDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The base call above has attached the edit fields, so they can be set up now. Both start at
    // 0, which means no movement.
    for (CV_Edit* e : {&m_x, &m_y}) {
        e->SetNumberMode(3, -999.999, 9999.999);
        e->SetValue(0);
    }
    // The amounts are taken over when a field is committed, not on OK. A field that is emptied
    // counts as 0, and one that is never committed leaves its amount at the initial 0.
    m_x.OnCommitted = [this] { m_dX = m_x.IsBlank() ? 0 : m_x.GetValue(); };
    m_y.OnCommitted = [this] { m_dY = m_y.IsBlank() ? 0 : m_y.GetValue(); };
    // Label, field and unit are greyed together.
    for (int id : {int(IDC_DX), int(IDC_DX_LABEL), kUnitX})
        GetDlgItem(id)->EnableWindow(m_bX ? TRUE : FALSE);
    for (int id : {int(IDC_DY), int(IDC_DY_LABEL), kUnitY})
        GetDlgItem(id)->EnableWindow(m_bY ? TRUE : FALSE);
    return TRUE;
}

BOOL CInputCorrectPointDlg::PreTranslateMessage(MSG* msg)
{
    return EnterMovesFocus(*this, msg) || CDialog::PreTranslateMessage(msg);
}
