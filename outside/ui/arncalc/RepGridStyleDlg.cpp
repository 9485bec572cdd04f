/*
 * Edits the drawing style held in a key that belongs to the caller. OnInitDialog fills the
 * controls from the key, UpdateControls disables the fields that the current choice does not use,
 * and OnOK gathers the controls into an Entry for Apply. Apply checks the texts on a copy, so a
 * refused entry leaves the key as it was and the dialog open. The key and m_bNoCentreGrid have to
 * be set before the dialog opens, because OnInitDialog reads both.
 */
#include "outside/ui/arncalc/RepGridStyleDlg.h"

#include "framework/MessageBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/RepMesh.h"

#include <QString>

namespace arn {

namespace {

// Writes v only on success, so the caller's old value survives a bad text. The test is !(d > 0)
// rather than d <= 0 so that a NaN is refused too.
bool ReadPositive(const CString& text, double& v)
{
    bool ok = false;
    const double d = text.ToQString().trimmed().toDouble(&ok);
    if (!ok || !(d > 0))
        return false;
    v = d;
    return true;
}

CString Number(double v, int decimals) { return CString(QString::number(v, 'f', decimals)); }

} // namespace

CRepGridStyleDlg::CRepGridStyleDlg(CWnd* parent)
    : CDialog(IDD, parent)
{
    // Runs over the ids 9191 to 9194, so the four radio buttons have to keep consecutive ids.
    for (int id = IDC_LEAST; id <= IDC_BELOW; ++id)
        SetCommandHandler(id, [this] { UpdateControls(); });
    SetCommandHandler(IDC_CONTOUR, [this] { UpdateControls(); });
}

CRepGridStyleDlg::~CRepGridStyleDlg() = default;

bool CRepGridStyleDlg::Apply(const Entry& entry, bool noCentreGrid, CRepeateKey& key, CString& message)
{
    CRepeateKey t = key;
    t.m_nDrawMode = entry.mode;
    // The limit is read in this mode only. In the other modes its text may be anything, and the
    // key keeps its earlier limit.
    if (entry.mode == CRepeateKey::kDrawBelowLimit && !ReadPositive(entry.limit, t.m_drawFsLimit)) {
        message = CString(u"描画する安全率の上限を 0 より大きい数値で入力してください。");
        return false;
    }
    // Without a grid of centres a ticked contour box counts as off, and the pitch is then neither
    // checked nor changed.
    const bool contour = entry.contour && !noCentreGrid;
    if (contour && !ReadPositive(entry.pitch, t.m_contourPitch)) {
        message = CString(u"等高線の間隔を 0 より大きい数値で入力してください。");
        return false;
    }
    t.m_bContour = contour ? 1 : 0;
    t.m_bCentreValue = entry.centreValue && !noCentreGrid ? 1 : 0;
    key = t;
    return true;
}

void CRepGridStyleDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"作図の設定"));
    t.SetSize(230, 158);
    t.Add(0, ControlKind::GroupBox, CString(u"描画する円弧"), 0, 7, 7, 216, 72);
    t.Add(IDC_LEAST, ControlKind::RadioButton, CString(u"各中心の最小安全率円弧"), WS_TABSTOP | WS_GROUP, 15, 19, 150,
        10);
    t.Add(IDC_MARKED, ControlKind::RadioButton, CString(u"表示にチェックした円弧"), 0, 15, 33, 150, 10);
    t.Add(IDC_SELECTED, ControlKind::RadioButton, CString(u"選択した円弧のみ"), 0, 15, 47, 150, 10);
    t.Add(IDC_BELOW, ControlKind::RadioButton, CString(u"安全率が次の値以下の円弧"), 0, 15, 61, 120, 10);
    t.Add(0, ControlKind::Static, CString(u"Fs ≦"), SS_RIGHT, 136, 62, 24, 10);
    t.Add(IDC_LIMIT, ControlKind::Edit, CString(), WS_TABSTOP, 164, 59, 50, 13);
    t.Add(0, ControlKind::GroupBox, CString(u"円弧中心"), 0, 7, 84, 216, 46);
    t.Add(IDC_CONTOUR, ControlKind::CheckBox, CString(u"安全率の等高線"), WS_TABSTOP, 15, 97, 100, 10);
    t.Add(0, ControlKind::Static, CString(u"間隔"), SS_RIGHT, 136, 98, 24, 10);
    t.Add(IDC_PITCH, ControlKind::Edit, CString(), WS_TABSTOP, 164, 95, 50, 13);
    t.Add(IDC_CENTRE_VALUE, ControlKind::CheckBox, CString(u"中心点に安全率を表示"), WS_TABSTOP, 15, 113, 150, 10);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 110, 137, 54, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 169, 137, 54, 14);
}

BOOL CRepGridStyleDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const CRepeateKey key = m_key ? *m_key : CRepeateKey();
    // The draw mode is the offset from the first radio button: mode 3 checks id 9194. OnOK turns
    // the id back the same way, so the button order has to follow the mode numbers.
    CheckRadioButton(IDC_LEAST, IDC_BELOW, IDC_LEAST + key.m_nDrawMode);
    SetDlgItemText(IDC_LIMIT, Number(key.m_drawFsLimit, 3));
    CheckDlgButton(IDC_CONTOUR, key.m_bContour && !m_bNoCentreGrid ? 1 : 0);
    SetDlgItemText(IDC_PITCH, Number(key.m_contourPitch, 3));
    CheckDlgButton(IDC_CENTRE_VALUE, key.m_bCentreValue && !m_bNoCentreGrid ? 1 : 0);
    // Comes after the checks are set, because it reads them back from the controls.
    UpdateControls();
    return TRUE;
}

void CRepGridStyleDlg::UpdateControls()
{
    GetDlgItem(IDC_LIMIT)->EnableWindow(GetCheckedRadioButton(IDC_LEAST, IDC_BELOW) == IDC_BELOW);
    GetDlgItem(IDC_CONTOUR)->EnableWindow(!m_bNoCentreGrid);
    GetDlgItem(IDC_CENTRE_VALUE)->EnableWindow(!m_bNoCentreGrid);
    GetDlgItem(IDC_PITCH)->EnableWindow(!m_bNoCentreGrid && IsDlgButtonChecked(IDC_CONTOUR));
}

void CRepGridStyleDlg::OnOK()
{
    Entry e;
    const int id = GetCheckedRadioButton(IDC_LEAST, IDC_BELOW);
    // With no button checked the id is 0, and the mode falls back to 0 instead of a negative
    // offset.
    e.mode = id ? id - IDC_LEAST : 0;
    GetDlgItemText(IDC_LIMIT, e.limit);
    e.contour = IsDlgButtonChecked(IDC_CONTOUR) != 0;
    GetDlgItemText(IDC_PITCH, e.pitch);
    e.centreValue = IsDlgButtonChecked(IDC_CENTRE_VALUE) != 0;
    if (m_key) {
        CRepeateKey work = *m_key;
        CString message;
        if (!Apply(e, m_bNoCentreGrid, work, message)) {
            AfxMessageBox(message, MB_ICONEXCLAMATION);
            return;
        }
        *m_key = work;
    }
    CDialog::OnOK();
}

} // namespace arn
