/*
 * Edits the calculation conditions for newly created sites, held in the CAppSystemData that
 * m_pSystemData points to. OnInitDialog saves a copy in m_backup, fills the two combo boxes and
 * calls ShowValues, which carries the data into the controls. OnOK checks the unit weight of water
 * and then carries the controls back into the data. The reset button changes the data at once,
 * while the dialog is still open, so OnCancel has to put the copy back.
 */
#include "dialogs/shell/AppSystemDlg.h"

#include "dialogs/shell/EnterMovesFocus.h"

#include "framework/ui/WidgetPeer.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/DPoint.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/UnitFilter.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <cmath>
#include <cstdlib>

// The order matters: GalEntry returns an index into this array, and ShowValues uses it as the
// position in the combo box. The leading spaces do not disturb CNumber, since atof skips them.
const char16_t* const CAppSystemDlg::kGalEntries[6] = {u"1000", u" 980", u" 981", u" 980.7", u" 980.67", u" 980.665"};

namespace {

// Text that does not start with a number gives 0, and whatever follows the number is ignored.
double CNumber(const CString& text) { return std::atof(QString(text).toLatin1().constData()); }

} // namespace

CAppSystemDlg::CAppSystemDlg()
    : CAppSystemDlg(UINT(IDD))
{
}

CAppSystemDlg::CAppSystemDlg(UINT templateId)
    : CDialog(templateId, nullptr)
{
}

CAppSystemDlg::~CAppSystemDlg() = default;

// The value is written even when the answer is false, so a caller may use it only after true. The
// upper limit lies 1e-8 above 999.99999, so that a rounding error in the conversion does not
// refuse the largest permitted entry. A number that needs more than five decimals is refused as
// well.
bool CAppSystemDlg::IsGammaAccepted(const CString& text, double& value)
{
    // The decimals the number needs, not the digits typed: "9.8000000" is
    // 9.8 and as good as the "9.800" the field shows.
    const int decimals = arn::CUnitFilter::GetDoubleDigit(CNumber(text));
    value = arn::ConvDbl(arn::TrimString(text), 5, arn::kBlank);
    return value >= 0.0 && value <= 999.99999001 && decimals <= 5;
}

// Compares the parsed numbers with a tolerance of 1e-9 instead of the texts, so padding does not
// count: 980.665 gives 5. A number that is not in the list gives 1, the 980 entry, and OnOK then
// stores 980 in its place.
int CAppSystemDlg::GalEntry(double gal)
{
    for (int i = 0; i < 6; ++i)
        if (std::fabs(CNumber(CString(kGalEntries[i])) - gal) < 1e-9)
            return i;
    return 1;
}

void CAppSystemDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"現場新規作成時の計算条件"));
    t.SetSize(300, 250);
    t.Add(-1, ControlKind::GroupBox, CString(u"Fellenius法"), 0, 7, 7, 140, 52);
    t.Add(-1, ControlKind::Static, CString(u"N - U < 0.0 の場合"), SS_LEFT, 14, 18, 120, 10);
    t.Add(IDC_NU_KEEP, ControlKind::RadioButton, CString(u"そのまま"), WS_GROUP | WS_TABSTOP, 20, 30, 110, 10);
    t.Add(IDC_NU_ZERO, ControlKind::RadioButton, CString(u"N - U = 0.0 とする"), 0, 20, 42, 110, 10);
    t.Add(1333, ControlKind::GroupBox, CString(u"水位線"), 0, 153, 7, 140, 52);
    t.Add(IDC_FIT_LABEL, ControlKind::Static, CString(u"地形より上の水位"), SS_LEFT, 160, 18, 120, 10);
    t.Add(IDC_FIT_KEEP, ControlKind::RadioButton, CString(u"そのまま"), WS_GROUP | WS_TABSTOP, 166, 30, 110, 10);
    t.Add(IDC_FIT_GROUND, ControlKind::RadioButton, CString(u"水位を地形に合わせる"), 0, 166, 42, 110, 10);
    t.Add(-1, ControlKind::GroupBox, CString(u"C,φ逆算値"), 0, 7, 64, 286, 48);
    t.Add(IDC_C_LABEL, ControlKind::Static, CString(), SS_LEFT, 14, 76, 100, 20);
    t.Add(IDC_H_MAX, ControlKind::RadioButton, CString(u"h = 最大層厚"), WS_GROUP | WS_TABSTOP, 130, 76, 100, 10);
    t.Add(IDC_H_AVERAGE, ControlKind::RadioButton, CString(u"h = 平均層厚"), 0, 130, 90, 100, 10);
    t.Add(-1, ControlKind::GroupBox, CString(u"水の単位体積重量"), 0, 7, 116, 286, 30);
    t.Add(IDC_GAMMA_LABEL, ControlKind::Static, CString(u"γ<sub>w</sub> ="), SS_LEFT, 14, 129, 40, 12);
    // This box also takes typed text, while the gal box below offers only its list. That is why
    // OnOK has a range check for this field alone.
    t.Add(IDC_GAMMA, ControlKind::ComboBox, CString(), CBS_DROPDOWN | WS_TABSTOP, 60, 127, 80, 80);
    t.Add(IDC_UNIT, ControlKind::Static, CString(), SS_LEFT, 146, 129, 60, 12);
    t.Add(1467, ControlKind::GroupBox, CString(u"ニューマーク法の計算条件"), 0, 7, 150, 286, 58);
    t.Add(-1, ControlKind::Static, CString(u"震度係数換算"), SS_LEFT, 14, 163, 60, 10);
    t.Add(1468, ControlKind::Static, CString(u"(Kh = 1.0)  ⇔"), SS_LEFT, 78, 163, 60, 10);
    t.Add(IDC_GAL, ControlKind::ComboBox, CString(), CBS_DROPDOWNLIST | WS_TABSTOP, 140, 161, 70, 80);
    t.Add(1469, ControlKind::Static, CString(u"(gal)"), SS_LEFT, 214, 163, 30, 10);
    t.Add(IDC_KY, ControlKind::CheckBox, CString(u"降伏震度 Ky<0.0 のとき Ky=0.0 として計算する"), WS_TABSTOP, 14, 182,
        260, 12);
    t.Add(IDC_RESET, ControlKind::PushButton, CString(u"初期状態に戻す"), WS_TABSTOP, 7, 226, 80, 14);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 186, 226, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 243, 226, 50, 14);
}

// OnInitDialog fills both combo boxes through these members, so they must be bound to their
// controls before it adds the entries.
void CAppSystemDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_GAMMA, m_gamma);
    DDX_Control(dx, IDC_GAL, m_gal);
}

BOOL CAppSystemDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!m_pSystemData)
        return TRUE;
    m_backup.CopyFrom(*m_pSystemData);
    const int si = arn::CUnitFilter::IsEnableSIUnit();
    // The labels show the superscript and subscript as rich text.
    if (auto* unit = qobject_cast<QLabel*>(CWidgetPeer::WidgetOf(GetDlgItem(IDC_UNIT)))) {
        unit->setTextFormat(Qt::RichText);
        unit->setText(si == 1 ? QStringLiteral("(kN/m<sup>3</sup>)") : QStringLiteral("(tf/m<sup>3</sup>)"));
    }
    if (auto* label = qobject_cast<QLabel*>(CWidgetPeer::WidgetOf(GetDlgItem(IDC_GAMMA_LABEL))))
        label->setTextFormat(Qt::RichText);
    SetDlgItemText(
        IDC_C_LABEL, si == 1 ? CString(u"\"C = h\"\n に設定するとき") : CString(u"\"C = 1/10h\"\n に設定するとき"));
    if (si)
        for (const char16_t* v : {u"10.0", u" 9.8", u" 9.81", u" 9.807", u" 9.8067", u" 9.80665"})
            m_gamma.AddString(CString(v));
    else
        m_gamma.AddString(CString(u"1.000"));
    // Added in array order and without a sorting style, so that the list positions match the
    // indexes from GalEntry.
    for (const char16_t* v : kGalEntries)
        m_gal.AddString(CString(v));
    // The choice for water above the ground is shown but cannot be changed by hand. ShowValues
    // still sets its buttons and OnOK reads them back, so the stored flag passes through the
    // dialog unchanged unless the reset alters it.
    for (int id : {IDC_FIT_LABEL, IDC_FIT_KEEP, IDC_FIT_GROUND})
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(FALSE);
    SetCommandHandler(IDC_RESET, [this] {
        m_pSystemData->SetDefault();
        ShowValues();
    });
    // The text is tidied when editing ends, not on each key, so it does not change under the
    // user's typing. Passing the line edit as the context ends the connection together with it.
    if (auto* combo = qobject_cast<QComboBox*>(CWidgetPeer::WidgetOf(&m_gamma)))
        if (QLineEdit* edit = combo->lineEdit())
            QObject::connect(edit, &QLineEdit::editingFinished, edit, [this] { ReformatGamma(); });
    ShowValues();
    return TRUE;
}

void CAppSystemDlg::ShowValues()
{
    const CAppSystemData& d = *m_pSystemData;
    // At least three decimals are shown, and more when the number needs them: 9.8 appears as
    // 9.800, while 9.80665 keeps its five.
    const int decimals = std::max(3, arn::CUnitFilter::GetDoubleDigit(d.m_dGammaW));
    m_gamma.SetWindowText(arn::GetFormatStr(d.m_dGammaW, -1, decimals, CString()));
    CheckRadioButton(IDC_NU_KEEP, IDC_NU_ZERO, d.m_bNU0 ? IDC_NU_ZERO : IDC_NU_KEEP);
    CheckRadioButton(IDC_FIT_KEEP, IDC_FIT_GROUND, d.m_bFitWtoG ? IDC_FIT_GROUND : IDC_FIT_KEEP);
    CheckRadioButton(IDC_H_MAX, IDC_H_AVERAGE, d.m_bHMax ? IDC_H_MAX : IDC_H_AVERAGE);
    m_gal.SetCurSel(GalEntry(d.m_dUnitGal));
    CheckDlgButton(IDC_KY, d.m_bKyMinusTo0 ? 1 : 0);
}

void CAppSystemDlg::ReformatGamma()
{
    // An empty field is left empty; CNumber would turn it into 0 and the field would then show
    // 0.000 as if it had been entered.
    const CString text = arn::TrimString(m_gamma.GetWindowText());
    if (text.IsEmpty())
        return;
    const double v = CNumber(text);
    m_gamma.SetWindowText(arn::GetFormatStr(v, -1, std::max(3, arn::CUnitFilter::GetDoubleDigit(v)), CString()));
}

void CAppSystemDlg::OnOK()
{
    double value = 0;
    // The check comes before the first assignment, so a refused entry leaves the data untouched
    // and the dialog open.
    if (!IsGammaAccepted(m_gamma.GetWindowText(), value)) {
        AfxMessageBox(CString(u"未入力 or 入力範囲外 の欄があります\n（入力範囲 ： 0.0～999.99999 / 小数5桁）"), MB_OK);
        return;
    }
    CAppSystemData& d = *m_pSystemData;
    d.m_dGammaW = value;
    d.m_bNU0 = GetCheckedRadioButton(IDC_NU_KEEP, IDC_NU_ZERO) == IDC_NU_ZERO ? 1 : 0;
    d.m_bFitWtoG = GetCheckedRadioButton(IDC_FIT_KEEP, IDC_FIT_GROUND) == IDC_FIT_GROUND ? 1 : 0;
    d.m_bHMax = GetCheckedRadioButton(IDC_H_MAX, IDC_H_AVERAGE) == IDC_H_MAX ? 1 : 0;
    CString gal;
    if (m_gal.GetCurSel() >= 0)
        m_gal.GetLBText(m_gal.GetCurSel(), gal);
    // The number is taken from the text of the selected entry, so the list texts themselves decide
    // what is stored: " 980.67" gives 980.67.
    d.m_dUnitGal = CNumber(gal);
    d.m_bKyMinusTo0 = IsDlgButtonChecked(IDC_KY) ? 1 : 0;
    EndDialog(IDOK);
}

void CAppSystemDlg::OnCancel()
{
    m_pSystemData->CopyFrom(m_backup);
    EndDialog(IDCANCEL);
}

BOOL CAppSystemDlg::PreTranslateMessage(MSG* msg)
{
    // When EnterMovesFocus returns true the message counts as handled and the base class does not
    // see it.
    return EnterMovesFocus(*this, msg) || CDialog::PreTranslateMessage(msg);
}
