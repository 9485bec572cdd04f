/*
 * Implements the small settings dialogs: text height, building-standard options, soil colours,
 * backups and drawing sizes. Each fills its controls from stored settings in OnInitDialog and
 * writes them back in OnOK only after its input checks, so Cancel discards the edits. The
 * building-standard pages share a base class that copies the options out of the document, has the
 * page read and check them, and copies them back. The colour, backup and text-height dialogs go
 * through SystemConfig and end with UpdateConfig, while the drawing sizes go straight into the
 * core's drawing settings.
 */
#include "dialogs/project/SetSettingsDlg.h"

#include "dialogs/project/FormLayout.h"
#include "dialogs/project/SettingsForm.h"
#include "framework/MessageBox.h"
#include "framework/WinUser.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/CommonFunc.h"
#include "geometry/DrawSetM.h"
#include "model/Data.h"
#include "model/ManageCore.h"
#include "model/settings/SystemConfig.h"

#include <QLineEdit>

#include <vector>

namespace {

// Only BST_CHECKED counts as on; an indeterminate or unchecked box reads as off.
bool SettingChecked(const CDialog& d, int id) { return d.IsDlgButtonChecked(id) == BST_CHECKED; }

void SettingCheck(CDialog& d, int id, bool on) { d.CheckDlgButton(id, on ? BST_CHECKED : BST_UNCHECKED); }

// False after the field's own message when its text is no acceptable number.
bool SettingFieldReads(CDialog& d, CExpEdit& e)
{
    // Empty text passes without a check, so a caller that needs a value must test for blank
    // itself. On a failed check the focus goes to the field after the message is closed.
    const int check = e.GetText().IsEmpty() ? 0 : e.CheckInput();
    if (check == 0)
        return true;
    AfxMessageBox(e.CheckMessage(check), MB_OK | MB_ICONEXCLAMATION);
    d.GotoDlgCtrl(&e);
    return false;
}

} // namespace

// --- Text height

CSetDrawInfoDlg::CSetDrawInfoDlg(CWnd* parent)
    : CCommandDlg(IDD, parent)
{
}

void CSetDrawInfoDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"描画の設定"));
    CFormLayout form(t, 150, 50, 20);
    form.Edit(IDC_HEIGHT, CString(u"解析地点・対策工の文字の高さ"), CString(u"mm"));
    form.Finish();
}

void CSetDrawInfoDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_HEIGHT, m_height); }

BOOL CSetDrawInfoDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    m_height.SetDoubleMode(6, 2, 0.01, 99.99, BLANK_DOUBLE);
    // The stored height is in drawing units, so it is converted to millimetres and shown with two
    // decimals; OnOK converts it the other way.
    m_height.SetText(FormatDouble(AdjustDrawToMm(SystemConfig::GetAdjustDraw()), 2));
    return TRUE;
}

void CSetDrawInfoDlg::OnOK()
{
    if (!SettingFieldReads(*this, m_height))
        return;
    const double mm = m_height.GetDouble();
    // Catches what the field check lets through: a blank field, and a height so small that it
    // converts to less than one drawing unit.
    if (!IsValidValue(mm) || MmToAdjustDraw(mm) < 1) {
        AfxMessageBox(CString(u"文字の高さを入力してください。"), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // The new value must be in SystemConfig before UpdateConfig is called.
    SystemConfig::SetAdjustDraw(MmToAdjustDraw(mm));
    SystemConfig::UpdateConfig(1);
    m_bEdit = true;
    CCommandDlg::OnOK();
}

// --- Building-standard options

CSetArchOptionDlg::CSetArchOptionDlg(UINT idd, CWnd* parent)
    : CCommandDlg(idd, parent)
{
}

// Must run before the dialog opens, since the caption uses m_nType and the controls are filled
// from m_option. Type 9 selects the 2019 options and any other type is treated as 3. With null
// data m_option keeps its present values.
void CSetArchOptionDlg::SetData(CData* data, int type)
{
    m_pData = data;
    m_nType = type == 9 ? 9 : 3;
    if (data)
        m_option = m_nType == 9 ? data->m_refArch2019.m_option : data->m_refArch.m_option;
}

void CSetArchOptionDlg::OnOK()
{
    // ReadPage comes first because Check looks at m_option, not at the controls. ReadPage reports
    // its own errors, while Check returns the message to show, empty when the values are
    // acceptable. Either failure leaves the dialog open and the document untouched.
    if (!ReadPage())
        return;
    const CString error = Check();
    if (!error.IsEmpty()) {
        AfxMessageBox(error, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // The conditional yields a reference to one of the two option sets, so the assignment writes
    // to the same set that SetData read from.
    if (m_pData)
        (m_nType == 9 ? m_pData->m_refArch2019.m_option : m_pData->m_refArch.m_option) = m_option;
    CCommandDlg::OnOK();
}

CSetArchCsbDlg::CSetArchCsbDlg(CWnd* parent)
    : CSetArchOptionDlg(IDD, parent)
{
    for (int id : {int(IDC_CSB), int(IDC_CONST)})
        SetCommandHandler(id, [this] { OnPageChanged(); });
    // A combo box reports a new selection with CBN_SELCHANGE, so that code is named here; the
    // check boxes above use the handler's default notification.
    SetCommandHandler(
        IDC_LINE, [this] { OnPageChanged(); }, CBN_SELCHANGE);
}

// The fields' widgets may outlive the dialog by a turn of the event loop:
// their connections go with the dialog.
struct CSetArchCsbDlg::Typing
{
    std::vector<QMetaObject::Connection> connections;
    ~Typing()
    {
        // Disconnecting a connection whose sender is already destroyed does nothing, so the order
        // in which widgets and dialog go away does not matter.
        for (const QMetaObject::Connection& c : connections)
            QObject::disconnect(c);
    }
};

CSetArchCsbDlg::~CSetArchCsbDlg() = default;

void CSetArchCsbDlg::LayoutDialog(CDialogTemplate& t)
{
    // The title part depends on m_nType, which SetData must have set by now.
    t.SetCaption(CString(u"粒径による補正係数 Csb の設定  ") + CData::GetRefTitle(m_nType));
    CFormLayout form(t, 100, 140, 20);
    form.Check(IDC_CSB, CString(u"Csb による補正を行う"));
    form.Combo(IDC_LINE, CString(u"Csb の直線"));
    form.EditInRow(IDC_D50_1, CString(u"点1  D50 (mm)"), 60, 40, false);
    form.EditInRow(IDC_CSB_1, CString(u"Csb"), 20, 40, true);
    form.EditInRow(IDC_D50_2, CString(u"点2  D50 (mm)"), 60, 40, false);
    form.EditInRow(IDC_CSB_2, CString(u"Csb"), 20, 40, true);
    form.Check(IDC_CONST, CString(u"点2より粗い粒径では点2の Csb で一定とする"));
    form.Gap();
    form.Note(CString(), 1, IDC_FORMULA);
    form.Note(CString(), 1, IDC_NOTE);
    form.Finish();
}

void CSetArchCsbDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_D50_1, m_d50[0]);
    DDX_Control(dx, IDC_CSB_1, m_csb[0]);
    DDX_Control(dx, IDC_D50_2, m_d50[1]);
    DDX_Control(dx, IDC_CSB_2, m_csb[1]);
}

BOOL CSetArchCsbDlg::OnInitDialog()
{
    CSetArchOptionDlg::OnInitDialog();
    if (auto* line = dynamic_cast<CComboBox*>(GetDlgItem(IDC_LINE))) {
        line->AddString(CString(u"標準の直線"));
        line->AddString(CString(u"直線を指定する"));
        // The list position carries the meaning: 0 is the standard line and 1 the user's own, so
        // the order of the two AddString calls must match this and OnPageChanged.
        line->SetCurSel(m_option.m_bCsbUser ? 1 : 0);
    }
    SettingCheck(*this, IDC_CSB, m_option.m_bCsb != 0);
    SettingCheck(*this, IDC_CONST, m_option.m_bCsbConst == 1);
    for (int i = 0; i < 2; ++i) {
        m_d50[i].SetDoubleMode(8, 3, 0.001, 99.0, BLANK_DOUBLE);
        m_d50[i].SetDouble(m_option.m_aCsbD50[i]);
        m_csb[i].SetDoubleMode(8, 3, 0.0, 9.999, BLANK_DOUBLE);
        m_csb[i].SetDouble(m_option.m_aCsb[i]);
    }
    // The fields keep their change notices to themselves; the formula
    // follows their text as it is typed.
    m_typing = std::make_unique<Typing>();
    // The lambda captures the dialog, but the connection's context is the line edit, so Qt alone
    // would not drop it when the dialog dies. Storing the connections in m_typing ties them to the
    // dialog instead. A field without a QLineEdit is skipped, and its text is then read at the
    // next change elsewhere or on OK.
    for (CExpEdit* e : {&m_d50[0], &m_csb[0], &m_d50[1], &m_csb[1]})
        if (auto* line = qobject_cast<QLineEdit*>(CWidgetPeer::WidgetOf(e)))
            m_typing->connections.push_back(
                QObject::connect(line, &QLineEdit::textChanged, line, [this] { OnPageChanged(); }));
    // Set only once all controls are filled. An earlier pass through OnPageChanged would read
    // fields that are still empty into m_option and lose the stored points. The call that follows
    // sets the enabled states and the formula for the first time.
    m_bReady = true;
    OnPageChanged();
    return TRUE;
}

// Fields are checked point by point, and the first that fails gets the focus. Disabled fields are
// checked too. OnPageChanged then moves the accepted values into m_option, ready for Check.
bool CSetArchCsbDlg::ReadPage()
{
    for (CExpEdit* e : {&m_d50[0], &m_csb[0], &m_d50[1], &m_csb[1]})
        if (!SettingFieldReads(*this, *e))
            return false;
    OnPageChanged();
    return true;
}

CString CSetArchCsbDlg::Check() const { return CheckArchCsb(m_option); }

// The one path from the controls to m_option, run on each click, selection and keystroke. It may
// therefore take in half-typed numbers; that only affects the working copy and the formula shown,
// since OnOK checks the fields before anything reaches the document.
void CSetArchCsbDlg::OnPageChanged()
{
    // The fields report changes while they are first filled.
    if (!m_bReady)
        return;
    auto* line = dynamic_cast<CComboBox*>(GetDlgItem(IDC_LINE));
    m_option.m_bCsb = SettingChecked(*this, IDC_CSB) ? 1 : 0;
    m_option.m_bCsbUser = line && line->GetCurSel() == 1 ? 1 : 0;
    m_option.m_bCsbConst = SettingChecked(*this, IDC_CONST) ? 1 : 0;
    for (int i = 0; i < 2; ++i) {
        m_option.m_aCsbD50[i] = m_d50[i].GetDouble();
        m_option.m_aCsb[i] = m_csb[i].GetDouble();
    }
    // Two levels of enabling: the line choice and the constant box need the correction switched
    // on, while the four point fields also need the user's own line. With the correction on and
    // the standard line chosen, on is true and own false, so the points are greyed but keep their
    // numbers.
    const bool on = m_option.m_bCsb != 0;
    const bool own = on && m_option.m_bCsbUser != 0;
    if (line)
        line->EnableWindow(on);
    for (int i = 0; i < 2; ++i) {
        m_d50[i].EnableWindow(own);
        m_csb[i].EnableWindow(own);
    }
    if (CWnd* c = GetDlgItem(IDC_CONST))
        c->EnableWindow(on);
    // With the correction off the factor is shown as 1 and the note is cleared, whatever the
    // points hold.
    SetDlgItemText(IDC_FORMULA, on ? m_option.GetFormulaCsb() : CString(u"Csb ＝ 1"));
    SetDlgItemText(IDC_NOTE, on ? m_option.GetFormulaNote() : CString());
}

CSetArchTauLDlg::CSetArchTauLDlg(CWnd* parent)
    : CSetArchOptionDlg(IDD, parent)
{
    SetCommandHandler(IDC_USER, [this] { UpdateEnabled(); });
}

void CSetArchTauLDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"液状化抵抗比 τl/σ'z の設定  ") + CData::GetRefTitle(m_nType));
    CFormLayout form(t, 120, 60, 20);
    form.Check(IDC_USER, CString(u"Na の境界と τl/σ'z を指定する"));
    form.Edit(IDC_NA_LOW, CString(u"Na の下限"));
    form.Edit(IDC_TAUL_LOW, CString(u"下限未満の τl/σ'z"));
    form.Edit(IDC_NA_HIGH, CString(u"Na の上限"));
    form.Edit(IDC_TAUL_HIGH, CString(u"上限を超える τl/σ'z"));
    form.Finish();
}

void CSetArchTauLDlg::DoDataExchange(CDataExchange* dx)
{
    // Index 0 is the lower Na bound with its ratio and index 1 the upper, matching m_aNa and
    // m_aTauL in the options.
    DDX_Control(dx, IDC_NA_LOW, m_na[0]);
    DDX_Control(dx, IDC_NA_HIGH, m_na[1]);
    DDX_Control(dx, IDC_TAUL_LOW, m_tauL[0]);
    DDX_Control(dx, IDC_TAUL_HIGH, m_tauL[1]);
}

BOOL CSetArchTauLDlg::OnInitDialog()
{
    CSetArchOptionDlg::OnInitDialog();
    SettingCheck(*this, IDC_USER, m_option.m_bTauLUser != 0);
    for (int i = 0; i < 2; ++i) {
        m_na[i].SetDoubleMode(8, 2, 0.0, 999.99, BLANK_DOUBLE);
        m_na[i].SetDouble(m_option.m_aNa[i]);
        m_tauL[i].SetDoubleMode(8, 3, 0.0, 9.999, BLANK_DOUBLE);
        m_tauL[i].SetDouble(m_option.m_aTauL[i]);
    }
    // Setting the check box from code is not relied on to run the click handler, so the enabled
    // state is set here once.
    UpdateEnabled();
    return TRUE;
}

// Changes only which fields can be edited; the numbers stay in them and m_option is not touched
// until ReadPage.
void CSetArchTauLDlg::UpdateEnabled()
{
    const bool own = SettingChecked(*this, IDC_USER);
    for (int i = 0; i < 2; ++i) {
        m_na[i].EnableWindow(own);
        m_tauL[i].EnableWindow(own);
    }
}

bool CSetArchTauLDlg::ReadPage()
{
    // The order follows the fields down the dialog, so the user is sent to the topmost bad one
    // first.
    for (CExpEdit* e : {&m_na[0], &m_tauL[0], &m_na[1], &m_tauL[1]})
        if (!SettingFieldReads(*this, *e))
            return false;
    // Reached only when all four fields read, so a rejected field leaves m_option as it was. The
    // bounds and ratios are stored even when the box is off, which keeps them for the next time it
    // is switched on.
    m_option.m_bTauLUser = SettingChecked(*this, IDC_USER) ? 1 : 0;
    for (int i = 0; i < 2; ++i) {
        m_option.m_aNa[i] = m_na[i].GetDouble();
        m_option.m_aTauL[i] = m_tauL[i].GetDouble();
    }
    return true;
}

CString CSetArchTauLDlg::Check() const { return CheckArchTauL(m_option); }

// --- Boring-log colours

CSetBoringDlg::CSetBoringDlg(CWnd* parent)
    : CCommandDlg(IDD, parent)
{
    // The three button IDs must be consecutive from IDC_COLOR1. The index is captured by value
    // because the handler runs long after the loop has ended.
    for (int i = 0; i < 3; ++i)
        SetCommandHandler(IDC_COLOR1 + i, [this, i] { m_color[i].OnClicked(); });
    SetCommandHandler(IDC_DEFAULT, [this] { OnDefault(); });
}

void CSetBoringDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"柱状図の表示設定"));
    const char16_t* names[3] = {u"粘性土", u"砂質土", u"礫質土"};
    t.Add(0, ControlKind::Static, CString(u"土質の色"), 0, 7, 7, 120, 10);
    for (int i = 0; i < 3; ++i) {
        // Rows are 18 units apart: the labels sit at 25, 43 and 61, and the buttons two units
        // higher at 23, 41 and 59.
        t.Add(0, ControlKind::Static, CString(names[i]), 0, 19, 25 + 18 * i, 40, 10);
        t.Add(IDC_COLOR1 + i, ControlKind::PushButton, CString(), BS_OWNERDRAW | WS_TABSTOP, 64, 23 + 18 * i, 30, 14);
    }
    t.Add(IDC_DEFAULT, ControlKind::PushButton, CString(u"初期値に戻す"), WS_TABSTOP, 7, 81, 60, 14);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 73, 105, 54, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 131, 105, 54, 14);
    t.SetSize(192, 126);
}

void CSetBoringDlg::DoDataExchange(CDataExchange* dx)
{
    for (int i = 0; i < 3; ++i)
        DDX_Control(dx, IDC_COLOR1 + i, m_color[i]);
}

BOOL CSetBoringDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    // The buttons hold the colours being edited; SystemConfig keeps the old ones until OK.
    for (int i = 0; i < 3; ++i)
        m_color[i].SetColor(SystemConfig::GetSoilColor(i));
    return TRUE;
}

void CSetBoringDlg::OnDefault()
{
    // The program's defaults, shown until OK takes them.
    COLORREF kept[3];
    // InitSoilColor overwrites the colours in SystemConfig itself, so the current ones are saved
    // first and put back below. Otherwise Cancel after this button would still leave the defaults
    // in force.
    for (int i = 0; i < 3; ++i)
        kept[i] = SystemConfig::GetSoilColor(i);
    SystemConfig::InitSoilColor();
    for (int i = 0; i < 3; ++i) {
        // The default must be read before the next line restores the kept colour at the same
        // index. The button is then invalidated so that it is repainted with the new colour.
        m_color[i].SetColor(SystemConfig::GetSoilColor(i));
        SystemConfig::SetSoilColor(i, kept[i]);
        m_color[i].Invalidate(TRUE);
    }
}

void CSetBoringDlg::OnOK()
{
    for (int i = 0; i < 3; ++i)
        SystemConfig::SetSoilColor(i, m_color[i].GetColor());
    // Called once, after all three colours are in place.
    SystemConfig::UpdateConfig(1);
    CCommandDlg::OnOK();
}

// --- Backups

CSetBackUpDlg::CSetBackUpDlg(CWnd* parent)
    : CCommandDlg(IDD, parent)
{
    // Greys the interval as the box is clicked; OnInitDialog applies the same rule for the stored
    // state.
    SetCommandHandler(IDC_AUTO, [this] {
        if (CWnd* interval = GetDlgItem(IDC_INTERVAL))
            interval->EnableWindow(SettingChecked(*this, IDC_AUTO));
    });
}

void CSetBackUpDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"バックアップの設定"));
    CFormLayout form(t, 60, 50, 0);
    form.Check(IDC_AUTO, CString(u"自動バックアップ"));
    form.Combo(IDC_INTERVAL, CString(u"間隔"));
    form.Finish();
}

BOOL CSetBackUpDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    SettingCheck(*this, IDC_AUTO, SystemConfig::GetBackUp() != 0);
    if (auto* interval = dynamic_cast<CComboBox*>(GetDlgItem(IDC_INTERVAL))) {
        for (const char16_t* text : {u"10 分", u"20 分", u"30 分", u"60 分"})
            interval->AddString(CString(text));
        // The stored time is a code, so it is mapped to a position in the list just filled.
        interval->SetCurSel(BackupChoiceOfCode(SystemConfig::GetBackUpTime()));
        interval->EnableWindow(SystemConfig::GetBackUp() != 0);
    }
    return TRUE;
}

void CSetBackUpDlg::OnOK()
{
    auto* interval = dynamic_cast<CComboBox*>(GetDlgItem(IDC_INTERVAL));
    SystemConfig::SetBackUp(SettingChecked(*this, IDC_AUTO) ? 1 : 0);
    // With no selection the stored interval stays as it is. The interval is saved even when
    // automatic backup is off, so the choice is not lost.
    if (interval && interval->GetCurSel() >= 0)
        SystemConfig::SetBackUpTime(interval->GetCurSel());
    SystemConfig::UpdateConfig(1);
    CCommandDlg::OnOK();
}

// --- Countermeasure drawing sizes

CSetShowCondDlg::CSetShowCondDlg(CWnd* parent)
    : CCommandDlg(IDD, parent)
{
}

void CSetShowCondDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"描画条件の詳細設定"));
    CFormLayout form(t, 150, 40, 20);
    form.Edit(IDC_FONT, CString(u"地層の名称フォントサイズ"), CString(u"pt"));
    form.Edit(IDC_FONT_FS, CString(u"安全率 / スライス番号フォントサイズ"), CString(u"pt"));
    form.Edit(IDC_LINE, CString(u"すべり面の描画太さ"), CString(u"pt"));
    form.Finish();
}

void CSetShowCondDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_FONT, m_size[0]);
    DDX_Control(dx, IDC_FONT_FS, m_size[1]);
    DDX_Control(dx, IDC_LINE, m_size[2]);
}

BOOL CSetShowCondDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    const CDrawSetM* set = m_pManageCore ? m_pManageCore->m_Core.m_CoreMeasure.GetDrawSetMeasure() : nullptr;
    // Without a core or its drawing settings the fields start at 9, 9 and 1. The array order
    // matches m_size: layer names, safety factors and slice numbers, then line width.
    const int values[3] = {set ? set->_fontSize : 9, set ? set->_fontSizeFs : 9, set ? set->_lineWidth : 1};
    for (int i = 0; i < 3; ++i) {
        m_size[i].SetIntMode(3, 0, 999, 0);
        m_size[i].SetInt(values[i]);
    }
    return TRUE;
}

void CSetShowCondDlg::OnOK()
{
    // The sizes are collected here first and stored only after all three pass, so an error in the
    // third field leaves the first two settings unchanged as well.
    int values[3];
    for (int i = 0; i < 3; ++i) {
        if (!SettingFieldReads(*this, m_size[i]))
            return;
        // A blank field counts as 0 and so goes through the same size test as a typed number, with
        // the same message.
        values[i] = m_size[i].GetText().IsEmpty() ? 0 : m_size[i].GetInt();
        if (!IsDrawSizeValid(values[i])) {
            AfxMessageBox(CString(u"1 以上の整数を入力してください。"), MB_OK | MB_ICONEXCLAMATION);
            GotoDlgCtrl(&m_size[i]);
            return;
        }
    }
    // The settings are looked up again rather than kept from OnInitDialog; if there are none, the
    // dialog closes without storing the sizes.
    if (CDrawSetM* set = m_pManageCore ? m_pManageCore->m_Core.m_CoreMeasure.GetDrawSetMeasure() : nullptr) {
        set->_fontSize = values[0];
        set->_fontSizeFs = values[1];
        set->_lineWidth = values[2];
    }
    CCommandDlg::OnOK();
}
