#include "outside/ui/arncalc/CalcRepeatFilter.h"

#include "framework/MessageBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/RepMesh.h"

#include <QString>

namespace arn {

namespace {

CString Number(double v) { return CString(QString::number(v, 'f', 3)); }

bool Read(const CString& text, double& v)
{
    bool ok = false;
    v = text.ToQString().trimmed().toDouble(&ok);
    return ok;
}

} // namespace

CCalcRepeatFilter::CCalcRepeatFilter(CWnd* parent)
    : CDialog(IDD, parent)
{
}

CCalcRepeatFilter::~CCalcRepeatFilter() = default;

bool CCalcRepeatFilter::Apply(const Entry& entry, CRepeateKey& key, CString& message)
{
    double lo = key.m_fsMin, hi = key.m_fsMax;
    if (entry.filter) {
        if (!Read(entry.fsMin, lo) || !Read(entry.fsMax, hi) || lo < 0 || hi < lo) {
            message = CString(u"安全率の範囲を正しく入力してください。\n(0 以上の数値で、下限 ≦ 上限)");
            return false;
        }
    }
    key.m_nQuake = entry.quake ? 1 : 0;
    key.m_bFilter = entry.filter ? 1 : 0;
    key.m_fsMin = lo;
    key.m_fsMax = hi;
    return true;
}

void CCalcRepeatFilter::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"結果表示条件"));
    t.SetSize(200, 112);
    t.Add(0, ControlKind::GroupBox, CString(u"表示する安全率"), 0, 7, 7, 186, 28);
    t.Add(IDC_NORMAL, ControlKind::RadioButton, CString(u"常時"), WS_TABSTOP | WS_GROUP, 15, 18, 60, 10);
    t.Add(IDC_SEISMIC, ControlKind::RadioButton, CString(u"地震時"), 0, 90, 18, 60, 10);
    t.Add(IDC_FILTER, ControlKind::CheckBox, CString(u"安全率の範囲で絞り込む"), WS_TABSTOP | WS_GROUP, 7, 42, 186, 10);
    t.Add(0, ControlKind::Static, CString(u"Fs ="), SS_LEFT, 15, 58, 20, 10);
    t.Add(IDC_FS_MIN, ControlKind::Edit, CString(), WS_TABSTOP, 38, 56, 50, 13);
    t.Add(0, ControlKind::Static, CString(u"～"), SS_CENTER, 90, 58, 14, 10);
    t.Add(IDC_FS_MAX, ControlKind::Edit, CString(), WS_TABSTOP, 106, 56, 50, 13);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 80, 91, 54, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 139, 91, 54, 14);
}

BOOL CCalcRepeatFilter::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_key) {
        CheckRadioButton(IDC_NORMAL, IDC_SEISMIC, m_key->m_nQuake ? IDC_SEISMIC : IDC_NORMAL);
        CheckDlgButton(IDC_FILTER, m_key->m_bFilter ? 1 : 0);
        SetDlgItemText(IDC_FS_MIN, Number(m_key->m_fsMin));
        SetDlgItemText(IDC_FS_MAX, Number(m_key->m_fsMax));
    }
    return TRUE;
}

void CCalcRepeatFilter::OnOK()
{
    Entry e;
    e.quake = GetCheckedRadioButton(IDC_NORMAL, IDC_SEISMIC) == IDC_SEISMIC ? 1 : 0;
    e.filter = IsDlgButtonChecked(IDC_FILTER) != 0;
    GetDlgItemText(IDC_FS_MIN, e.fsMin);
    GetDlgItemText(IDC_FS_MAX, e.fsMax);
    if (m_key) {
        CRepeateKey work = *m_key;
        CString message;
        if (!Apply(e, work, message)) {
            AfxMessageBox(message, MB_ICONEXCLAMATION);
            return;
        }
        *m_key = work;
    }
    CDialog::OnOK();
}

} // namespace arn
