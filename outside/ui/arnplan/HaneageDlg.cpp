#include "outside/ui/arnplan/HaneageDlg.h"

#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/Helpers.h"
#include "outside/arnplan/HaneageData.h"
#include "outside/ui/arninput/GridCell.h"
#include "outside/ui/arnplan/PlanEntry.h"

#include <algorithm>

namespace arn {

CHaneageDlg::CHaneageDlg(CWnd* parent)
    : CPlanDlgOf(
        IDD, parent, IDC_CALC, {IDC_ELEVATION, IDC_HORIZONTAL, IDC_ANGLE_STEPS, IDC_AUTO_ANGLE, IDC_GIVEN_ANGLE})
{
}

CHaneageDlg::~CHaneageDlg() = default;

bool CHaneageDlg::Apply(const Entry& e, CHaneageData& plan, CString& message)
{
    std::array<double, 2> pfs;
    double lo, hi, pitch, angle = -9e32, x = -9e32, y = -9e32;
    if (!ReadPlanFs(e.pfsN, e.pfsQ, pfs, message)
        || !ReadPlanRange(e.min, e.max, e.pitch, u"変化させる値", lo, hi, pitch, message))
        return false;
    if (e.mode == 2 && (lo <= 0 || hi >= 90)) {
        message = CString(u"はね上げ角度は 0 度より大きく 90 度より小さい値で入力してください。");
        return false;
    }
    if (e.mode != 2 && e.givenAngle && (!ReadPlanNumber(e.angle, angle) || angle <= 0 || angle >= 90)) {
        message = CString(u"はね上げ角度は 0 度より大きく 90 度より小さい値で入力してください。");
        return false;
    }
    if (e.mode == 2 && (!ReadPlanNumber(e.x, x) || !ReadPlanNumber(e.y, y))) {
        message = CString(u"はね上げ点の X、Y を数値で入力してください。");
        return false;
    }
    plan.m_nMode = std::clamp(e.mode, 0, 2);
    plan.m_pFs = pfs;
    CHaneageData::Set& s = plan.GetSet();
    s.m_min = lo;
    s.m_max = hi;
    s.m_pitch = pitch;
    if (e.mode == 2) {
        plan.m_x = x;
        plan.m_y = y;
    } else {
        s.m_nPosition = e.givenAngle ? 1 : 0;
        if (e.givenAngle)
            s.m_angle = angle;
    }
    return true;
}

void CHaneageDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"はね上げ計算"));
    t.SetSize(400, 300);
    t.Add(0, ControlKind::GroupBox, CString(u"変化させる値"), 0, 7, 7, 120, 52);
    t.Add(
        IDC_ELEVATION, ControlKind::RadioButton, CString(u"はね上げ点の標高"), WS_TABSTOP | WS_GROUP, 15, 18, 100, 10);
    t.Add(IDC_HORIZONTAL, ControlKind::RadioButton, CString(u"はね上げ点の水平位置"), 0, 15, 31, 105, 10);
    t.Add(IDC_ANGLE_STEPS, ControlKind::RadioButton, CString(u"はね上げ角度"), 0, 15, 44, 100, 10);
    t.Add(0, ControlKind::GroupBox, CString(u"範囲"), 0, 133, 7, 260, 28);
    LayoutPlanRange(t, {IDC_MIN, IDC_MAX, IDC_PITCH}, 141, 18, 74, 45);
    LayoutPlanFs(t, u"計画安全率", IDC_PFS_N, IDC_PFS_Q, 133, 38, 260);
    t.Add(0, ControlKind::GroupBox, CString(u"はね上げ角度"), 0, 7, 70, 200, 30);
    t.Add(IDC_AUTO_ANGLE, ControlKind::RadioButton, CString(u"45° − φ/2"), WS_TABSTOP | WS_GROUP, 15, 83, 60, 10);
    t.Add(IDC_GIVEN_ANGLE, ControlKind::RadioButton, CString(u"指定"), 0, 85, 83, 30, 10);
    t.Add(IDC_ANGLE, ControlKind::Edit, CString(), WS_TABSTOP, 118, 81, 40, 13);
    t.Add(0, ControlKind::Static, CString(u"度"), SS_LEFT, 162, 83, 12, 10);
    t.Add(0, ControlKind::GroupBox, CString(u"はね上げ点 (角度の変化)"), 0, 213, 70, 180, 30);
    t.Add(0, ControlKind::Static, CString(u"X"), SS_LEFT, 221, 83, 8, 10);
    t.Add(IDC_X, ControlKind::Edit, CString(), WS_TABSTOP, 231, 81, 55, 13);
    t.Add(0, ControlKind::Static, CString(u"Y"), SS_LEFT, 293, 83, 8, 10);
    t.Add(IDC_Y, ControlKind::Edit, CString(), WS_TABSTOP, 303, 81, 55, 13);
    t.Add(IDC_RESULT, ControlKind::Grid, CString(), WS_TABSTOP, 7, 106, 386, 167);
    LayoutPlanButtons(t, IDC_CALC, 393, 280);
}

void CHaneageDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_RESULT, m_grid); }

BOOL CHaneageDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const CHaneageData none;
    const CHaneageData& plan = m_plan ? *m_plan : none;
    const CHaneageData::Set& s = plan.GetSet();
    CheckRadioButton(IDC_ELEVATION, IDC_ANGLE_STEPS, IDC_ELEVATION + std::clamp(plan.m_nMode, 0, 2));
    CheckRadioButton(IDC_AUTO_ANGLE, IDC_GIVEN_ANGLE, s.m_nPosition == 1 ? IDC_GIVEN_ANGLE : IDC_AUTO_ANGLE);
    SetDlgItemText(IDC_MIN, PlanNumberText(s.m_min, 3));
    SetDlgItemText(IDC_MAX, PlanNumberText(s.m_max, 3));
    SetDlgItemText(IDC_PITCH, PlanNumberText(s.m_pitch, 3));
    SetDlgItemText(IDC_ANGLE, PlanNumberText(s.m_angle, 2));
    SetDlgItemText(IDC_X, PlanNumberText(plan.m_x, 3));
    SetDlgItemText(IDC_Y, PlanNumberText(plan.m_y, 3));
    ShowPlanFs(IDC_PFS_N, IDC_PFS_Q, plan.m_pFs);
    SetUpResultGrid(m_grid,
        {{u"変化値", 8}, {u"X", 8}, {u"Y", 8}, {u"角度", 8}, {u"常時 Fs", 9.5}, {u"常時 Pr", 9.5}, {u"地震時 Fs", 9.5},
            {u"地震時 Pr", 9.5}});
    ShowResults();
    UpdateControls();
    return TRUE;
}

void CHaneageDlg::UpdateControls()
{
    const bool angleSteps = GetCheckedRadioButton(IDC_ELEVATION, IDC_ANGLE_STEPS) == IDC_ANGLE_STEPS;
    const bool given = GetCheckedRadioButton(IDC_AUTO_ANGLE, IDC_GIVEN_ANGLE) == IDC_GIVEN_ANGLE;
    GetDlgItem(IDC_AUTO_ANGLE)->EnableWindow(!angleSteps);
    GetDlgItem(IDC_GIVEN_ANGLE)->EnableWindow(!angleSteps);
    GetDlgItem(IDC_ANGLE)->EnableWindow(!angleSteps && given);
    GetDlgItem(IDC_X)->EnableWindow(angleSteps);
    GetDlgItem(IDC_Y)->EnableWindow(angleSteps);
}

bool CHaneageDlg::ApplyEntries(CString& message)
{
    Entry e;
    const int mode = GetCheckedRadioButton(IDC_ELEVATION, IDC_ANGLE_STEPS);
    e.mode = mode == IDC_ANGLE_STEPS ? 2 : mode == IDC_HORIZONTAL ? 1 : 0;
    e.givenAngle = GetCheckedRadioButton(IDC_AUTO_ANGLE, IDC_GIVEN_ANGLE) == IDC_GIVEN_ANGLE;
    GetDlgItemText(IDC_MIN, e.min);
    GetDlgItemText(IDC_MAX, e.max);
    GetDlgItemText(IDC_PITCH, e.pitch);
    GetDlgItemText(IDC_ANGLE, e.angle);
    GetDlgItemText(IDC_X, e.x);
    GetDlgItemText(IDC_Y, e.y);
    GetDlgItemText(IDC_PFS_N, e.pfsN);
    GetDlgItemText(IDC_PFS_Q, e.pfsQ);
    return Apply(e, *m_plan, message);
}

void CHaneageDlg::Compute() { m_plan->Keisan(*m_cl, *m_case); }

void CHaneageDlg::ShowResults()
{
    ShowSteps(m_grid, m_plan ? &m_plan->GetSet().m_results : nullptr, 10, [this](const CPlanStep& s, long row) {
        SetRowValues(m_grid, row,
            {{s.m_h, 3}, {s.m_x, 3}, {s.m_y, 3}, {s.m_angle, 2}, {s.m_Fs[0], 3}, {s.m_Pr[0], 2}, {s.m_Fs[1], 3},
                {s.m_Pr[1], 2}});
    });
}

} // namespace arn
