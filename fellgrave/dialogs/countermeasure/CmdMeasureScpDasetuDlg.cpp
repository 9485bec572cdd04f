/*
 * Sets the spacing of sand piles, either typed or worked out from a replacement ratio, which is
 * itself typed or derived from a target FL. Data runs one way: the target FL is stored and
 * designed in ShowTargetRatio, the resulting ratio is read by ShowInterval, and that shows the raw
 * and the rounded interval. A change upstream therefore has to call the two in that order. Most
 * fields reach the model only through GetDlgData, but the radios, the comparison and the target FL
 * are stored as they change, the last only when there is a point. OK checks the interval before it
 * closes, and Cancel asks before it drops a changed design.
 */
#include "dialogs/countermeasure/CmdMeasureScpDasetuDlg.h"

#include "dialogs/countermeasure/ScpInterval.h"
#include "dialogs/reference/RefNdetailDlg.h"
#include "dialogs/reference/RefTikandetailDlg.h"
#include "framework/MessageBox.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/CommonFunc.h"

#include <QWidget>

namespace {

using D = CCmdMeasureScpDasetuDlg;

// The controls of the interval worked out from a ratio.
constexpr int kComputedBranch[] = {D::IDC_FROM_TARGET, D::IDC_RATIO_GIVEN, D::IDC_RATIO, D::IDC_RATIO_LABEL,
    D::IDC_TARGET_REFERENCE, D::IDC_COMPARISON, D::IDC_TARGET_FL, D::IDC_N_DETAIL, D::IDC_TARGET_RATIO,
    D::IDC_RATIO_DETAIL, D::IDC_STEP, D::IDC_INTERVAL, D::IDC_ROUNDED_LABEL, D::IDC_ROUNDED, D::IDC_ROUNDED_UNIT,
    D::IDC_STEP_REFERENCE, D::IDC_TARGET_UNIT, D::IDC_TARGET_RATIO_LABEL, D::IDC_STEP_LABEL, D::IDC_STEP_UNIT,
    D::IDC_INTERVAL_TITLE, D::IDC_FORMULA, D::IDC_INTERVAL_UNIT};
// The counterpart of the list above; UpdateModeEnable enables one of the two and disables the
// other.
constexpr int kGivenBranch[] = {D::IDC_GIVEN, D::IDC_GIVEN_LABEL, D::IDC_GIVEN_UNIT};
// The controls of the ratio the target FL needs, and of the given ratio.
constexpr int kTargetControls[] = {D::IDC_TARGET_REFERENCE, D::IDC_COMPARISON, D::IDC_TARGET_FL, D::IDC_N_DETAIL,
    D::IDC_TARGET_RATIO, D::IDC_RATIO_DETAIL, D::IDC_TARGET_UNIT, D::IDC_TARGET_RATIO_LABEL};
// Like the target controls, these are also part of the computed branch, so UpdateRatioEnable
// narrows what UpdateModeEnable has opened.
constexpr int kRatioControls[] = {D::IDC_RATIO, D::IDC_RATIO_LABEL};

// Put into the target FL when the user accepts the reference, together with the comparison "FL＞".
constexpr double kReferenceTarget = 1.1;
// In metres, the unit of the rounding step.
constexpr double kReferenceStep = 0.05;

} // namespace

CCmdMeasureScpDasetuDlg::CCmdMeasureScpDasetuDlg(CWnd* parent)
    : CCmdMeasureEditDlg(IDD, parent, WM_CLOSE_DLG)
{
    // The two interval radios lie apart, around the ratio radios: each is a
    // group of its own and turns the other off.
    SetCommandHandler(IDC_FROM_RATIO, [this] {
        // Different groups do not clear each other, so the other radio is turned off before
        // OnIntervalMode reads both.
        CheckDlgButton(IDC_INTERVAL_GIVEN, BST_UNCHECKED);
        OnIntervalMode();
    });
    SetCommandHandler(IDC_INTERVAL_GIVEN, [this] {
        CheckDlgButton(IDC_FROM_RATIO, BST_UNCHECKED);
        OnIntervalMode();
    });
    SetCommandHandler(IDC_FROM_TARGET, [this] { OnRatioMode(); });
    SetCommandHandler(IDC_RATIO_GIVEN, [this] { OnRatioMode(); });
    SetCommandHandler(
        IDC_COMPARISON, [this] { OnComparison(); }, CBN_SELCHANGE);
    SetCommandHandler(
        IDC_TARGET_FL,
        [this] {
            // The ratio comes first, as the interval is worked out from it.
            ShowTargetRatio();
            ShowInterval();
        },
        EN_KILLFOCUS);
    // Shows the new interval without storing the ratio; GetDlgData does that later.
    SetCommandHandler(
        IDC_RATIO, [this] { ShowInterval(); }, EN_KILLFOCUS);
    SetCommandHandler(
        IDC_STEP, [this] { ShowInterval(); }, EN_KILLFOCUS);
    SetCommandHandler(IDC_TARGET_REFERENCE, [this] { OnTargetReference(); });
    SetCommandHandler(IDC_STEP_REFERENCE, [this] { OnStepReference(); });
    SetCommandHandler(IDC_RATIO_DETAIL, [this] { OnRatioDetail(); });
    SetCommandHandler(IDC_N_DETAIL, [this] { OnNDetail(); });
}

CCmdMeasureScpDasetuDlg::~CCmdMeasureScpDasetuDlg() = default;

void CCmdMeasureScpDasetuDlg::SetManageCore(CManageCore* core) { BindCore(core, true); }

// Points into the selected countermeasure, so it is valid only as long as that is. It is null
// without one, and also once OnCancel has cleared m_pMeasure.
CPrmMesScp* CCmdMeasureScpDasetuDlg::Block() const { return m_pMeasure ? &m_pMeasure->scp : nullptr; }

void CCmdMeasureScpDasetuDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"打設間隔"));
    t.SetSize(330, 230);
    t.Add(-1, ControlKind::Static, CString(u"改良仕様"), 0, 7, 9, 40, 10);
    t.Add(IDC_NAME, ControlKind::Edit, CString(), 0, 50, 7, 273, 14);
    t.Add(-1, ControlKind::Static, CString(u"備考"), 0, 7, 27, 40, 10);
    t.Add(IDC_REMARK, ControlKind::Edit, CString(), 0, 50, 25, 273, 14);

    t.Add(IDC_FROM_RATIO, ControlKind::RadioButton, CString(u"置換率から算出"), WS_GROUP | WS_TABSTOP, 7, 46, 100, 10);
    // A second WS_GROUP makes this radio and the one for the typed ratio a pair of their own
    // inside the computed branch.
    t.Add(
        IDC_FROM_TARGET, ControlKind::RadioButton, CString(u"目標N値から算出"), WS_GROUP | WS_TABSTOP, 18, 60, 90, 10);
    t.Add(IDC_TARGET_REFERENCE, ControlKind::PushButton, CString(u"参考値"), WS_TABSTOP, 110, 58, 40, 14);
    t.Add(IDC_COMPARISON, ControlKind::ComboBox, CString(), CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 30, 76, 40, 60);
    t.Add(IDC_TARGET_FL, ControlKind::Edit, CString(), WS_TABSTOP, 74, 76, 40, 14);
    t.Add(IDC_TARGET_UNIT, ControlKind::Static, CString(u"となるN値"), 0, 117, 78, 44, 10);
    t.Add(IDC_N_DETAIL, ControlKind::PushButton, CString(u"N値詳細"), WS_TABSTOP, 164, 76, 50, 14);
    t.Add(IDC_TARGET_RATIO_LABEL, ControlKind::Static, CString(u"置換率（目標値）：   as ="), 0, 30, 96, 110, 10);
    t.Add(IDC_TARGET_RATIO, ControlKind::Edit, CString(), 0, 142, 94, 40, 14);
    t.Add(IDC_RATIO_DETAIL, ControlKind::PushButton, CString(u"置換率詳細"), WS_TABSTOP, 186, 94, 56, 14);
    t.Add(IDC_RATIO_GIVEN, ControlKind::RadioButton, CString(u"指定"), 0, 18, 114, 40, 10);
    t.Add(IDC_RATIO_LABEL, ControlKind::Static, CString(u"as ="), 0, 120, 114, 20, 10);
    t.Add(IDC_RATIO, ControlKind::Edit, CString(), WS_TABSTOP, 142, 112, 40, 14);
    t.Add(IDC_STEP_LABEL, ControlKind::Static, CString(u"間隔丸め："), 0, 18, 132, 50, 10);
    t.Add(IDC_STEP, ControlKind::Edit, CString(), WS_TABSTOP, 70, 130, 40, 14);
    t.Add(IDC_STEP_UNIT, ControlKind::Static, CString(u"(m)"), 0, 113, 132, 14, 10);
    t.Add(IDC_STEP_REFERENCE, ControlKind::PushButton, CString(u"参考値"), WS_TABSTOP, 130, 130, 40, 14);
    t.Add(IDC_INTERVAL_TITLE, ControlKind::Static, CString(u"打設間隔："), 0, 18, 150, 50, 10);
    // SetDlgData replaces this text by the block's own formula. As written here, As = 0.385 and as
    // = 0.15 give √(1.1547 × 2.567), about 1.72 m.
    t.Add(IDC_FORMULA, ControlKind::Static, CString(u"x1 = √(2/√3×As/as) ="), 0, 70, 150, 110, 10);
    t.Add(IDC_INTERVAL, ControlKind::Edit, CString(), 0, 182, 148, 40, 14);
    t.Add(IDC_INTERVAL_UNIT, ControlKind::Static, CString(u"(m)"), 0, 225, 150, 14, 10);
    t.Add(IDC_ROUNDED_LABEL, ControlKind::Static, CString(u"x1(丸め) ="), 0, 130, 168, 50, 10);
    t.Add(IDC_ROUNDED, ControlKind::Edit, CString(), 0, 182, 166, 40, 14);
    t.Add(IDC_ROUNDED_UNIT, ControlKind::Static, CString(u"(m)"), 0, 225, 168, 14, 10);

    t.Add(IDC_INTERVAL_GIVEN, ControlKind::RadioButton, CString(u"指定"), WS_GROUP | WS_TABSTOP, 7, 188, 40, 10);
    t.Add(IDC_GIVEN_LABEL, ControlKind::Static, CString(u"x1 ="), 0, 160, 188, 20, 10);
    t.Add(IDC_GIVEN, ControlKind::Edit, CString(), WS_TABSTOP, 182, 186, 40, 14);
    t.Add(IDC_GIVEN_UNIT, ControlKind::Static, CString(u"(m)"), 0, 225, 188, 14, 10);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 217, 210, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 273, 210, 50, 14);
}

void CCmdMeasureScpDasetuDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_COMPARISON, m_comparison);
    DDX_Control(dx, IDC_NAME, m_name);
    DDX_Control(dx, IDC_REMARK, m_remark);
    DDX_Control(dx, IDC_GIVEN, m_given);
    DDX_Control(dx, IDC_INTERVAL, m_interval);
    DDX_Control(dx, IDC_ROUNDED, m_rounded);
    DDX_Control(dx, IDC_RATIO, m_ratio);
    DDX_Control(dx, IDC_TARGET_RATIO, m_targetRatio);
    DDX_Control(dx, IDC_TARGET_FL, m_targetFL);
    DDX_Control(dx, IDC_STEP, m_step);
}

BOOL CCmdMeasureScpDasetuDlg::OnInitDialog()
{
    CCmdMeasureEditDlg::OnInitDialog();
    for (CExpEdit* e : {&m_name, &m_remark, &m_targetRatio, &m_interval, &m_rounded})
        e->SetReadOnlyMode(true);
    // A typed interval starts at 0.001, so zero is ruled out, while the computed ones may show 0.
    // The typed ratio is a fraction of at most 1.
    m_given.SetDoubleMode(6, 3, 0.001, 99.999, BLANK_DOUBLE);
    m_interval.SetDoubleMode(6, 3, 0, 99.999, BLANK_DOUBLE);
    m_rounded.SetDoubleMode(6, 3, 0, 99.999, BLANK_DOUBLE);
    m_ratio.SetDoubleMode(6, 3, 0.001, 1, BLANK_DOUBLE);
    m_targetRatio.SetDoubleMode(6, 3, 0, 99.999, BLANK_DOUBLE);
    m_targetFL.SetDoubleMode(6, 3, 0, 99.999, BLANK_DOUBLE);
    m_step.SetDoubleMode(5, 3, 0.001, 9.999, BLANK_DOUBLE);
    // The order of the rows carries meaning: row 0 is the strict comparison and row 1 the one with
    // equality, matching bFlEqual 0 and 1.
    m_comparison.AddString(CString(u"FL＞"));
    m_comparison.AddString(CString(u"FL≧"));
    SetDlgData();
    // The modes are applied after SetDlgData has set the radios they read, first the branch and
    // then the ratio controls within it.
    UpdateModeEnable();
    UpdateRatioEnable();
    return TRUE;
}

// Fills the fields from the block, then derives the results. The order matters: ShowTargetRatio
// writes the target field back into the block, and ShowInterval reads the radios, the ratio and
// the step, so these all have to be filled before.
void CCmdMeasureScpDasetuDlg::SetDlgData()
{
    ShowNameAndRemark(IDC_NAME, IDC_REMARK);
    const CPrmMesScp* b = Block();
    if (!b)
        return;
    CheckDlgButton(IDC_FROM_RATIO, b->bDasetuByChikan == 1 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_INTERVAL_GIVEN, b->bDasetuByChikan == 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_FROM_TARGET, b->bChikanByTarget == 1 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_RATIO_GIVEN, b->bChikanByTarget == 0 ? BST_CHECKED : BST_UNCHECKED);
    m_comparison.SetCurSel(b->bFlEqual == 1 ? 1 : 0);
    m_given.SetDouble(b->dasetuX1);
    m_ratio.SetDouble(b->chikanAs);
    m_targetFL.SetDouble(b->targetFL);
    m_step.SetDouble(b->roundX1);
    ShowTargetRatio();
    ShowInterval();
    SetDlgItemText(IDC_FORMULA, b->GetX1FormulaStr());
}

// Stores the target FL, designs again and shows the largest ratio of the result. It changes the
// model, unlike ShowInterval.
void CCmdMeasureScpDasetuDlg::ShowTargetRatio()
{
    CPrmMesScp* b = Block();
    if (!b)
        return;
    // Without the analysis point nothing is designed: the last ratio stays.
    if (MeasurePoint()) {
        b->targetFL = m_targetFL.GetDouble();
        RecalcMeasure();
    }
    // Block returned a pointer, so m_pMeasure is not null here.
    m_targetRatio.SetDouble(m_pMeasure->scpRes.GetMaxAs());
}

// Works out the interval from what the controls show now and stores nothing. The ratio is the
// designed one when the target radio is on, otherwise the typed one.
void CCmdMeasureScpDasetuDlg::ShowInterval()
{
    const CPrmMesScp* b = Block();
    if (!b)
        return;
    const double as
        = IsDlgButtonChecked(IDC_FROM_TARGET) == BST_CHECKED ? m_pMeasure->scpRes.GetMaxAs() : m_ratio.GetDouble();
    // Both start blank, so an interval that is not worked out shows as an empty field.
    double raw = BLANK_DOUBLE, rounded = BLANK_DOUBLE;
    CScpInterval::Intervals(m_pMeasure->scpRes, b->ds, as, m_step.GetDouble(), raw, rounded);
    m_interval.SetDouble(raw);
    m_rounded.SetDouble(rounded);
}

// Enables one of the two branches as a whole. That includes controls which the ratio choice keeps
// off, hence UpdateRatioEnable has to follow.
void CCmdMeasureScpDasetuDlg::UpdateModeEnable()
{
    const bool given = IsDlgButtonChecked(IDC_INTERVAL_GIVEN) == BST_CHECKED;
    for (int id : kGivenBranch)
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(given);
    for (int id : kComputedBranch)
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(!given);
}

void CCmdMeasureScpDasetuDlg::UpdateRatioEnable()
{
    // With a typed interval the whole computed branch is disabled; going on would enable part of
    // it again.
    if (IsDlgButtonChecked(IDC_FROM_RATIO) != BST_CHECKED)
        return;
    const bool target = IsDlgButtonChecked(IDC_FROM_TARGET) == BST_CHECKED;
    for (int id : kTargetControls)
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(target);
    for (int id : kRatioControls)
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(!target);
}

void CCmdMeasureScpDasetuDlg::OnIntervalMode()
{
    UpdateModeEnable();
    UpdateRatioEnable();
    CPrmMesScp* b = Block();
    if (!b)
        return;
    b->bDasetuByChikan = IsDlgButtonChecked(IDC_FROM_RATIO) == BST_CHECKED ? 1 : 0;
    // Only the computed way needs a design. On changing to a typed interval the earlier results
    // stay visible in the disabled fields.
    if (b->bDasetuByChikan == 1) {
        ShowTargetRatio();
        ShowInterval();
    }
}

void CCmdMeasureScpDasetuDlg::OnRatioMode()
{
    UpdateRatioEnable();
    CPrmMesScp* b = Block();
    if (!b)
        return;
    b->bChikanByTarget = IsDlgButtonChecked(IDC_FROM_TARGET) == BST_CHECKED ? 1 : 0;
    // A typed ratio needs no new design. The interval is shown again in both cases, since the
    // ratio it uses has changed its source.
    if (b->bChikanByTarget == 1)
        ShowTargetRatio();
    ShowInterval();
}

void CCmdMeasureScpDasetuDlg::OnComparison()
{
    CPrmMesScp* b = Block();
    const int row = m_comparison.GetCurSel();
    // Leaves when no row is chosen (-1) or the choice equals the stored one, which saves a
    // needless design. Row 1 with bFlEqual 1 compares 1 == 1 and stops here.
    if (!b || row < 0 || (row != 0 ? 1 : 0) == b->bFlEqual)
        return;
    b->bFlEqual = row != 0 ? 1 : 0;
    ShowTargetRatio();
    ShowInterval();
}

void CCmdMeasureScpDasetuDlg::OnTargetReference()
{
    // The reference values are taken over only when the window returns true.
    if (!ShowReference(CString(u"参考値：目標N値について"), 249, true))
        return;
    m_comparison.SetCurSel(0);
    // Setting the row from code sends no CBN_SELCHANGE, so the handler is called directly; it does
    // nothing if the row was already stored.
    OnComparison();
    m_targetFL.SetDouble(kReferenceTarget);
    // Setting the field from code moves no focus, so the steps of the EN_KILLFOCUS handler are
    // repeated here.
    ShowTargetRatio();
    ShowInterval();
}

void CCmdMeasureScpDasetuDlg::OnStepReference()
{
    if (!ShowReference(CString(u"参考値：間隔丸め"), 248, true))
        return;
    m_step.SetDouble(kReferenceStep);
    ShowInterval();
}

// Guards the two detail windows: false without a countermeasure, or when its own check fails, in
// which case the check's message has been shown. Past it, m_pMeasure can be used without a test.
bool CCmdMeasureScpDasetuDlg::CanDesign()
{
    if (!m_pMeasure)
        return false;
    CString message;
    if (!m_pMeasure->CheckMeasure(MeasurePoint(), message)) {
        AfxMessageBox(message, MB_OK);
        return false;
    }
    return true;
}

void CCmdMeasureScpDasetuDlg::OnRatioDetail()
{
    if (!CanDesign())
        return;
    CRefTikandetailDlg dlg;
    dlg.SetManageCore(m_pManageCore);
    dlg.DoModal();
}

void CCmdMeasureScpDasetuDlg::OnNDetail()
{
    if (!CanDesign())
        return;
    // The point or the depths may have been set since the dialog designed:
    // the N values are those of the design as it stands now.
    GetDlgData();
    RecalcMeasure();
    // Tested after the new design, as the answer depends on the target and the pile just stored.
    if (!m_pMeasure->scpRes.GetAnalyzeNByFL()) {
        AfxMessageBox(CString(u"目標FLとなるN値を算出できません。砂杭径と目標FLを確認してください。"), MB_OK);
        return;
    }
    CRefNdetailDlg dlg;
    dlg.SetManageCore(m_pManageCore);
    dlg.DoModal();
}

// Copies the fields into the block without designing. When neither radio of a pair is on, the
// stored choice stays as it was. A combo box without a chosen row gives -1 and counts as the
// strict comparison.
void CCmdMeasureScpDasetuDlg::GetDlgData()
{
    CPrmMesScp* b = Block();
    if (!b)
        return;
    if (IsDlgButtonChecked(IDC_FROM_RATIO) == BST_CHECKED)
        b->bDasetuByChikan = 1;
    else if (IsDlgButtonChecked(IDC_INTERVAL_GIVEN) == BST_CHECKED)
        b->bDasetuByChikan = 0;
    if (IsDlgButtonChecked(IDC_FROM_TARGET) == BST_CHECKED)
        b->bChikanByTarget = 1;
    else if (IsDlgButtonChecked(IDC_RATIO_GIVEN) == BST_CHECKED)
        b->bChikanByTarget = 0;
    b->bFlEqual = m_comparison.GetCurSel() > 0 ? 1 : 0;
    b->dasetuX1 = m_given.GetDouble();
    b->chikanAs = m_ratio.GetDouble();
    b->targetFL = m_targetFL.GetDouble();
    b->roundX1 = m_step.GetDouble();
}

// Stores the fields, then has the interval checked for the mode in use. On failure it shows the
// reason, puts the focus on the field to correct and stays open.
void CCmdMeasureScpDasetuDlg::OnOK()
{
    GetDlgData();
    if (const CPrmMesScp* b = Block()) {
        // The target ratio and the rounded interval are read from their read-only fields, so the
        // check judges the figures the user sees.
        const ScpIntervalInput in {b->ds, b->bDasetuByChikan, b->bChikanByTarget, m_targetRatio.GetDouble(),
            m_ratio.GetDouble(), m_rounded.GetDouble(), m_given.GetDouble()};
        const CScpInterval::Result r = CScpInterval::CheckInterval(in);
        if (!r.ok) {
            CString message = r.message;
            // A target every row already meets leaves no ratio: say so
            // rather than blame the calculation.
            if (r.focus == CScpInterval::FieldTarget && !IsValidValue(m_targetRatio.GetDouble()) && m_pManageCore) {
                const CString met = CScpInterval::TargetAlreadyMet(
                    m_pMeasure->scpRes, m_pManageCore->m_Core.GetType(), b->targetFL, b->bFlEqual == 1);
                if (!met.IsEmpty())
                    message = met;
            }
            AfxMessageBox(message, MB_OK);
            // A result that names neither the target nor the ratio leads to the typed interval.
            const int focus = r.focus == CScpInterval::FieldTarget ? IDC_TARGET_FL
                : r.focus == CScpInterval::FieldRatio              ? IDC_RATIO
                                                                   : IDC_GIVEN;
            if (CWnd* w = GetDlgItem(focus))
                w->SetFocus();
            return;
        }
    }
    CloseOk();
}

// Asks before dropping input, but only when the block differs from the backup in what the
// calculation uses. The fields are stored first, or values still in the edits would escape the
// comparison. Any answer but Yes keeps the dialog open with its input.
void CCmdMeasureScpDasetuDlg::OnCancel()
{
    GetDlgData();
    const CPrmMeasure* opened = m_backup.GetSelMeasure();
    const CPrmMesScp* b = Block();
    if (opened && b && !b->IsSameCalc(opened->scp)
        && AfxMessageBox(CString(u"入力した値は破棄されます。よろしいですか？"), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // Putting the list back frees the countermeasure; the focus leaving an
    // edit as the dialog closes must find none to design.
    m_pMeasure = nullptr;
    CCmdMeasureEditDlg::OnCancel();
}
