/*
 * Edits the arbitrary force of the load that CInputOverloadDlg::EditableLoad returns at that
 * moment; the page holds no load of its own. LoadData copies the load into the controls and
 * SaveData copies all controls back, so LoadData has to run when another load becomes editable, or
 * the next save would write the old values into it. User actions save at once, ask for a redraw
 * and mark the site as modified. UpdateEnabled derives what can be edited from the load's states
 * and the checks.
 */
#include "dialogs/input/InputExtArbitDlg.h"

#include "app/SiteState.h"
#include "dialogs/input/InputOverloadDlg.h"
#include "dialogs/input/RefArbitDlg.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/SpOverLoad.h"
#include "outside/arninput/UnitFilter.h"

#include <QFrame>

namespace {

// ΣS and ΣT of the normal state, of the seismic state, then X.
constexpr int kArbitFieldIds[5] = {CInputExtArbitDlg::IDC_NORMAL_S, CInputExtArbitDlg::IDC_NORMAL_T,
    CInputExtArbitDlg::IDC_SEISMIC_S, CInputExtArbitDlg::IDC_SEISMIC_T, CInputExtArbitDlg::IDC_X};
// Only the force units are listed, since X stays in metres in either unit system.
constexpr int kArbitUnitIds[4] = {CInputExtArbitDlg::IDC_NORMAL_S_UNIT, CInputExtArbitDlg::IDC_NORMAL_T_UNIT,
    CInputExtArbitDlg::IDC_SEISMIC_S_UNIT, CInputExtArbitDlg::IDC_SEISMIC_T_UNIT};
// The number of quantity the forces are shown with.
constexpr int kArbitForceDigits = 39;

} // namespace

CInputExtArbitDlg::CInputExtArbitDlg()
    : CDialog(IDD, nullptr)
{
}

CInputExtArbitDlg::~CInputExtArbitDlg() = default;

// Any id that is not one of the four force fields gives the X field, so a wrong id is not noticed
// here.
CV_Edit& CInputExtArbitDlg::Field(int id)
{
    for (int i = 0; i < 4; ++i)
        if (kArbitFieldIds[i] == id)
            return m_fields[i];
    return m_fields[4];
}

void CInputExtArbitDlg::LayoutDialog(CDialogTemplate& t)
{
    // A child window, because the page sits inside the load page and isn't opened on its own.
    t.SetStyle(WS_CHILD);
    t.SetFont(CString(u"ＭＳ Ｐゴシック"), 9);
    t.SetSize(170, 188);
    auto text = [&](int id, const char16_t* s, int x, int y, int cx) {
        return t.Add(id, ControlKind::Static, CString(s), SS_LEFT, x, y, cx, 10);
    };
    t.Add(-1, ControlKind::GroupBox, CString(u"抑止条件"), 0, 5, 2, 160, 24);
    t.Add(IDC_ACT_RESIST, ControlKind::CheckBox, CString(u"抵抗力に作用"), WS_TABSTOP, 12, 12, 70, 10);
    t.Add(IDC_ACT_SLIDE, ControlKind::CheckBox, CString(u"滑動力に作用"), WS_TABSTOP, 88, 12, 70, 10);
    // Each state as the fraction Fs = (ΣS + force) / (ΣT − force).
    const struct
    {
        // One entry holds the ids of a whole fraction, so both states share the layout code below.
        // With y = 30 the ΣS field is at 30, the fraction line at 44 and the ΣT field at 46; with
        // y = 64 they are at 64, 78 and 80.
        int title, fs, sLabel, s, sUnit, line, tLabel, tField, tUnit;
        const char16_t* text;
        int y;
    } rows[] = {{IDC_NORMAL_TITLE, IDC_NORMAL_FS, IDC_NORMAL_S_LABEL, IDC_NORMAL_S, IDC_NORMAL_S_UNIT, IDC_NORMAL_LINE,
                    IDC_NORMAL_T_LABEL, IDC_NORMAL_T, IDC_NORMAL_T_UNIT, u"常時 ：", 30},
        {IDC_SEISMIC_TITLE, IDC_SEISMIC_FS, IDC_SEISMIC_S_LABEL, IDC_SEISMIC_S, IDC_SEISMIC_S_UNIT, IDC_SEISMIC_LINE,
            IDC_SEISMIC_T_LABEL, IDC_SEISMIC_T, IDC_SEISMIC_T_UNIT, u"地震時 ：", 64}};
    for (const auto& r : rows) {
        text(r.title, r.text, 5, r.y + 9, 30);
        text(r.fs, u"Fs =", 36, r.y + 9, 18);
        text(r.sLabel, u"ΣS ＋", 56, r.y + 2, 22);
        t.Add(r.s, ControlKind::Edit, CString(), WS_TABSTOP | ES_RIGHT, 80, r.y, 44, 13);
        text(r.sUnit, u"(kN/m)", 126, r.y + 2, 36);
        t.Add(r.line, ControlKind::Static, CString(), SS_LEFT, 56, r.y + 14, 106, 2);
        text(r.tLabel, u"ΣT －", 56, r.y + 18, 22);
        t.Add(r.tField, ControlKind::Edit, CString(), WS_TABSTOP | ES_RIGHT, 80, r.y + 16, 44, 13);
        text(r.tUnit, u"(kN/m)", 126, r.y + 18, 36);
    }
    t.Add(-1, ControlKind::GroupBox, CString(u"有効抵抗力の設定"), 0, 5, 98, 160, 42);
    // WS_GROUP here starts the radio group and WS_GROUP on the X field ends it, so that the two
    // positions exclude each other.
    t.Add(IDC_HEAD, ControlKind::RadioButton, CString(u"すべり頭部スライスに作用"), WS_GROUP | WS_TABSTOP, 12, 109, 120,
        10);
    t.Add(IDC_AT_X, ControlKind::RadioButton, CString(u"作用位置を指定"), 0, 12, 123, 64, 10);
    text(IDC_X_LABEL, u"X =", 80, 123, 14);
    t.Add(IDC_X, ControlKind::Edit, CString(), WS_GROUP | WS_TABSTOP | ES_RIGHT, 96, 121, 44, 13);
    text(IDC_X_UNIT, u"(m)", 142, 123, 16);
    text(-1, u"※ 繰返し円弧は非対応", 5, 145, 120);
    t.Add(IDC_HINT, ControlKind::PushButton, CString(u"？"), WS_TABSTOP, 130, 143, 30, 14)->hide();
    text(-1, u"任意抑止力の入力欄", 5, 162, 100)->hide();
}

void CInputExtArbitDlg::DoDataExchange(CDataExchange* dx)
{
    for (int i = 0; i < 5; ++i)
        DDX_Control(dx, kArbitFieldIds[i], m_fields[i]);
}

BOOL CInputExtArbitDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The fraction lines are made as empty static controls and become lines only through their Qt
    // frame.
    for (int id : {int(IDC_NORMAL_LINE), int(IDC_SEISMIC_LINE)})
        if (auto* line = qobject_cast<QFrame*>(CWidgetPeer::WidgetOf(GetDlgItem(id)))) {
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Plain);
        }
    // The decimals of the forces follow the unit system, while X has a fixed 3.
    for (int i = 0; i < 4; ++i) {
        m_fields[i].SetNumberMode(arn::CUnitFilter::ValidDigit(kArbitForceDigits), -99999.999, 99999.999);
        m_fields[i].OnCommitted = [this] {
            SaveData();
            SetGenbaModified(TRUE);
        };
    }
    m_fields[4].SetNumberMode(3, -99999.999, 99999.999);
    // X is stored by itself in m_x1, the same member that SaveData fills.
    m_fields[4].OnCommitted = [this] {
        if (arn::CSpOverLoad* load = CInputOverloadDlg::EditableLoad())
            load->m_x1 = m_fields[4].GetValue();
        CInputOverloadDlg::NotifyRedraw();
        SetGenbaModified(TRUE);
    };
    SetCommandHandler(IDC_ACT_RESIST, [this] { OnActCheck(IDC_ACT_RESIST); });
    SetCommandHandler(IDC_ACT_SLIDE, [this] { OnActCheck(IDC_ACT_SLIDE); });
    for (int id : {int(IDC_HEAD), int(IDC_AT_X)})
        SetCommandHandler(id, [this] { Changed(); });
    SetCommandHandler(IDC_HINT, [] {
        CRefArbitDlg dlg;
        dlg.DoModal();
    });
    // Sets the unit texts for the system in use as the page opens; a later change has to come
    // through SetSIUnit.
    SetSIUnit(arn::CUnitFilter::IsEnableSIUnit());
    return TRUE;
}

// SaveData doesn't touch the modified flag, so it is set here for the checks and the position
// buttons.
void CInputExtArbitDlg::Changed()
{
    UpdateEnabled();
    SaveData();
    SetGenbaModified(TRUE);
}

void CInputExtArbitDlg::OnActCheck(int id)
{
    // The click has already changed the box when this runs. If only IDC_ACT_RESIST was checked and
    // the user clears it, IDC_ACT_SLIDE is checked instead. Checking a box from code sends no
    // command, so Changed runs once, with the final state of both.
    const int other = id == IDC_ACT_RESIST ? IDC_ACT_SLIDE : IDC_ACT_RESIST;
    // The force acts on at least one of the two sides.
    if (!IsDlgButtonChecked(id) && !IsDlgButtonChecked(other))
        CheckDlgButton(other, 1);
    Changed();
}

// Copies every control, greyed ones included, so a force typed earlier is kept while its side or
// state is switched off. Without an editable load nothing is stored or redrawn.
void CInputExtArbitDlg::SaveData()
{
    arn::CSpOverLoad* load = CInputOverloadDlg::EditableLoad();
    if (!load)
        return;
    // Index 0 of the load's arrays is the normal state and index 1 the seismic one, while the
    // fields run S, T, S, T.
    load->m_arbitS[0] = m_fields[0].GetValue();
    load->m_arbitT[0] = m_fields[1].GetValue();
    load->m_arbitS[1] = m_fields[2].GetValue();
    load->m_arbitT[1] = m_fields[3].GetValue();
    load->m_bAddResist = IsDlgButtonChecked(IDC_ACT_RESIST) ? 1 : 0;
    load->m_bAddSlide = IsDlgButtonChecked(IDC_ACT_SLIDE) ? 1 : 0;
    load->m_x1 = m_fields[4].GetValue();
    load->m_bArbitHead = IsDlgButtonChecked(IDC_HEAD) ? 1 : 0;
    // The drawing data depends on the values stored above, and the redraw must come after it.
    // Without a ground shape it stays as it was.
    if (const arn::CShape* ground = CInputOverloadDlg::LoadGround())
        load->SetDrawingData(ground, 0.0);
    CInputOverloadDlg::NotifyRedraw();
}

void CInputExtArbitDlg::LoadData()
{
    // The unit system may have changed since the page was opened, so the decimals are set again
    // before any value is shown.
    for (int i = 0; i < 4; ++i)
        m_fields[i].SetDecimals(arn::CUnitFilter::ValidDigit(kArbitForceDigits));
    arn::CSpOverLoad* load = CInputOverloadDlg::EditableLoad();
    // With no load the fields go blank, the choices return to their defaults and the whole page is
    // disabled.
    if (!load) {
        for (CV_Edit& f : m_fields)
            f.SetValue(CV_Edit::kBlank);
        CheckDlgButton(IDC_ACT_RESIST, 1);
        CheckDlgButton(IDC_ACT_SLIDE, 1);
        CheckRadioButton(IDC_HEAD, IDC_AT_X, IDC_HEAD);
        EnableWindow(FALSE);
        UpdateEnabled();
        return;
    }
    const double values[5] = {load->m_arbitS[0], load->m_arbitT[0], load->m_arbitS[1], load->m_arbitT[1], load->m_x1};
    for (int i = 0; i < 5; ++i)
        m_fields[i].SetValue(values[i]);
    CheckDlgButton(IDC_ACT_RESIST, load->m_bAddResist ? 1 : 0);
    CheckDlgButton(IDC_ACT_SLIDE, load->m_bAddSlide ? 1 : 0);
    // Only the value 1 selects the head slice; any other value selects the given X.
    CheckRadioButton(IDC_HEAD, IDC_AT_X, load->m_bArbitHead == 1 ? IDC_HEAD : IDC_AT_X);
    // The page can be edited only while the case's input screen flag is set. Without an active
    // case the window keeps its present state.
    if (arn::CCase* c = CInputOverloadDlg::ActiveCase())
        EnableWindow(c->m_bInputScreen ? TRUE : FALSE);
    // Has to come last, because it reads the checks set above.
    UpdateEnabled();
}

// The title and fraction parts of a state depend on the load alone, the force fields also on their
// check. With a normal load, resist off and slide on, the normal ΣT field is open and the ΣS field
// is greyed. Without a load both states are greyed.
void CInputExtArbitDlg::UpdateEnabled()
{
    const arn::CSpOverLoad* load = CInputOverloadDlg::EditableLoad();
    const bool resist = IsDlgButtonChecked(IDC_ACT_RESIST) != 0;
    const bool slide = IsDlgButtonChecked(IDC_ACT_SLIDE) != 0;
    auto enable = [this](std::initializer_list<int> ids, bool on) {
        for (int id : ids)
            if (CWnd* w = GetDlgItem(id))
                w->EnableWindow(on ? TRUE : FALSE);
    };
    const bool normal = load && load->m_bNormal, seismic = load && load->m_bSeismic;
    enable({IDC_NORMAL_TITLE, IDC_NORMAL_FS, IDC_NORMAL_S_LABEL, IDC_NORMAL_LINE, IDC_NORMAL_T_LABEL}, normal);
    enable({IDC_NORMAL_S, IDC_NORMAL_S_UNIT}, normal && resist);
    enable({IDC_NORMAL_T, IDC_NORMAL_T_UNIT}, normal && slide);
    enable({IDC_SEISMIC_TITLE, IDC_SEISMIC_FS, IDC_SEISMIC_S_LABEL, IDC_SEISMIC_LINE, IDC_SEISMIC_T_LABEL}, seismic);
    enable({IDC_SEISMIC_S, IDC_SEISMIC_S_UNIT}, seismic && resist);
    enable({IDC_SEISMIC_T, IDC_SEISMIC_T_UNIT}, seismic && slide);
    enable({IDC_X_LABEL, IDC_X, IDC_X_UNIT}, IsDlgButtonChecked(IDC_AT_X) != 0);
}

// Changes the unit texts only; the numbers in the fields are not converted here.
void CInputExtArbitDlg::SetSIUnit(int si)
{
    for (int id : kArbitUnitIds)
        SetDlgItemText(id, CString(si ? u"(kN/m)" : u"(tf/m)"));
}

// Takes an X picked outside the page. It is ignored while the force acts on the head slice, as X
// is not in use then.
void CInputExtArbitDlg::InputPoint(double x)
{
    if (!IsDlgButtonChecked(IDC_AT_X))
        return;
    m_fields[4].SetValue(x);
    SaveData();
}

BOOL CInputExtArbitDlg::PreTranslateMessage(MSG* msg)
{
    // The load page's common keys come first; the base class sees only what they leave.
    return CInputOverloadDlg::PageKeys(*this, msg) || CDialog::PreTranslateMessage(msg);
}
