/*
 * Edits the inputs of a Newmark calculation, runs it and shows the outcome, working directly on
 * the data object given through SetNewmarkData. Wave changes go into that object at once and
 * discard the current result, whereas strengths and options stay in the controls until 計算 passes
 * them through ReadEntry and Apply. After a change the handlers refresh the result display and
 * then UpdateControls, which derives the enabled state from the data and the check boxes. Apply
 * and ReadWaveFile are static and use no controls, so they work without an open dialog.
 */
#include "outside/ui/arnplan/NewmarkDialog.h"

#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "framework/WaitCursor.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/PathHelpers.h"
#include "outside/arnplan/TaisakuFlow.h"
#include "outside/arnplan/newmark/NewmarkCommon.h"
#include "outside/ui/arninput/GridCell.h"
#include "outside/ui/arnplan/PlanEntry.h"

#include <QFile>
#include <algorithm>
#include <cmath>

namespace arn {

namespace {

// Motion files beyond this size are no acceleration record.
constexpr qint64 kNewmarkWaveFileLimit = 64 * 1024 * 1024;

} // namespace

CNewmarkDialog::CNewmarkDialog(CWnd* parent)
    : CDialog(IDD, parent)
{
    SetCommandHandler(
        IDC_WAVE, [this] { OnWaveChanged(); }, CBN_SELCHANGE);
    SetCommandHandler(IDC_READ, [this] { OnRead(); });
    SetCommandHandler(IDC_DELETE, [this] { OnDelete(); });
    SetCommandHandler(IDC_RESIDUAL, [this] { UpdateControls(); });
    SetCommandHandler(IDC_RECUT, [this] { UpdateControls(); });
    SetCommandHandler(IDC_CALC, [this] { OnCalc(); });
    // The view prints the works' kind, the Newmark report while this
    // dialog is open; its preview also writes it to Word.
    SetCommandHandler(IDC_PRINT, [this] {
        // The case travels as a raw pointer inside WPARAM, so the receiver has to cast it back to
        // exactly the type GetDataCase returns.
        if (m_view && m_data && m_data->IsResult())
            m_view->SendMessage(WM_TAISAKU_CASE_REPORT, reinterpret_cast<WPARAM>(m_data->GetDataCase()), 0);
    });
}

CNewmarkDialog::~CNewmarkDialog() = default;

void CNewmarkDialog::SetDisp(CDC* dc, ViewInf* view, CWnd* wnd)
{
    m_dc = dc;
    m_viewInf = view;
    m_view = wnd;
}

// Collects the checked strengths in a local list and touches the data only after the last stratum
// has passed, so a bad value in row 3 does not leave rows 1 and 2 half stored.
bool CNewmarkDialog::Apply(const Entry& e, int strata, CNewmarkCommon& data, CString& message)
{
    std::vector<std::array<double, 2>> res;
    for (int i = 0; i < strata; ++i) {
        // Both values start at the -9e32 marker for "no value", so a stratum beyond the end of the
        // entered rows is treated as blank.
        std::array<double, 2> v {-9e32, -9e32};
        if (i < int(e.resStrength.size())) {
            ReadPlanNumber(e.resStrength[size_t(i)][0], v[0]);
            ReadPlanNumber(e.resStrength[size_t(i)][1], v[1]);
        }
        const bool blank = !isvalids(v[0]) && !isvalids(v[1]);
        // With residual strength switched on, a blank stratum is an error too; this test comes
        // first so that a missing value gets the message asking for all of them.
        if (e.residual && (!isvalids(v[0]) || !isvalids(v[1]))) {
            message = CString(u"地層の残留強度 C、φ をすべて入力してください。");
            return false;
        }
        // Without the residual option a fully blank row is accepted, but a half-filled or
        // out-of-range one is not. For example C = 0 with φ = 0 passes, while C = 5 with φ blank,
        // or C = 5 with φ = 90, is refused.
        if (!blank && (!isvalids(v[0]) || !isvalids(v[1]) || v[0] < 0 || v[1] < 0 || v[1] >= 90)) {
            message = CString(u"残留強度は C ≧ 0、0 ≦ φ ＜ 90 の数値で入力してください。");
            return false;
        }
        res.push_back(v);
    }
    data.m_bResidual = e.residual ? 1 : 0;
    data.m_bReCut = e.reCut ? 1 : 0;
    // The uplift option counts only together with the re-cut. A box left ticked while it is
    // disabled is therefore stored as 0.
    data.m_bRemoveUplift = e.reCut && e.removeUplift ? 1 : 0;
    data.m_resStrength = std::move(res);
    return true;
}

// Parses into a local wave and moves it to the caller's object as the last step, so the caller's
// wave is unchanged whenever this returns false.
bool CNewmarkDialog::ReadWaveFile(const CString& path, CNewmarkWave& wave, CString& message)
{
    QFile f(path.ToQString());
    if (!f.open(QIODevice::ReadOnly)) {
        message = CString(u"地震波ファイルが開けません。\n") + path;
        return false;
    }
    // The size is tested before readAll, which would otherwise load the whole file into memory.
    // The limit is inclusive: exactly 67,108,864 bytes is still read.
    if (f.size() > kNewmarkWaveFileLimit) {
        message = CString(u"地震波ファイルが大きすぎます。\n") + path;
        return false;
    }
    CNewmarkWave w;
    if (!w.ReadText(f.readAll(), message))
        return false;
    w.m_name = GetSingleFileNameNoExt(path);
    wave = std::move(w);
    return true;
}

void CNewmarkDialog::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"ニューマーク法計算"));
    t.SetSize(420, 330);
    t.Add(IDC_TARGET, ControlKind::Static, CString(), SS_LEFT, 7, 5, 406, 10);
    t.Add(0, ControlKind::GroupBox, CString(u"入力地震波"), 0, 7, 17, 406, 42);
    t.Add(0, ControlKind::Static, CString(u"地震波"), SS_LEFT, 15, 30, 28, 10);
    t.Add(IDC_WAVE, ControlKind::ComboBox, CString(), WS_TABSTOP | CBS_DROPDOWNLIST, 45, 28, 220, 100);
    t.Add(IDC_READ, ControlKind::PushButton, CString(u"読込..."), WS_TABSTOP, 275, 27, 55, 14);
    t.Add(IDC_DELETE, ControlKind::PushButton, CString(u"削除"), WS_TABSTOP, 335, 27, 55, 14);
    t.Add(IDC_WAVE_INFO, ControlKind::Static, CString(), SS_LEFT, 45, 44, 360, 10);
    t.Add(0, ControlKind::GroupBox, CString(u"計算条件"), 0, 7, 62, 406, 118);
    t.Add(
        IDC_RESIDUAL, ControlKind::CheckBox, CString(u"残留強度を考慮する (ピーク/残留)"), WS_TABSTOP, 15, 74, 180, 10);
    t.Add(IDC_RECUT, ControlKind::CheckBox, CString(u"移動した土塊のスライスを切り直す"), WS_TABSTOP, 200, 74, 160, 10);
    // Set 10 units further right than the re-cut box above, showing that it depends on it;
    // UpdateControls enables it only while the re-cut is ticked.
    t.Add(IDC_UPLIFT, ControlKind::CheckBox, CString(u"浮き上がったスライスを除去"), WS_TABSTOP, 210, 87, 150, 10);
    t.Add(IDC_STRENGTH, ControlKind::Grid, CString(), WS_TABSTOP, 15, 100, 390, 74);
    t.Add(0, ControlKind::GroupBox, CString(u"計算結果"), 0, 7, 183, 406, 120);
    t.Add(IDC_RESULT_TEXT, ControlKind::Static, CString(), SS_LEFT, 15, 195, 390, 10);
    t.Add(IDC_EPISODES, ControlKind::Grid, CString(), WS_TABSTOP, 15, 208, 390, 90);
    t.Add(IDC_PRINT, ControlKind::PushButton, CString(u"印刷"), WS_TABSTOP, 241, 310, 54, 14);
    t.Add(IDC_CALC, ControlKind::PushButton, CString(u"計算"), WS_TABSTOP, 300, 310, 54, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"閉じる"), WS_TABSTOP, 359, 310, 54, 14);
}

void CNewmarkDialog::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_STRENGTH, m_strength);
    DDX_Control(dx, IDC_EPISODES, m_episodes);
}

BOOL CNewmarkDialog::OnInitDialog()
{
    // The base call comes first because it triggers the data exchange that binds the two grid
    // members to their controls; the set-up below needs them bound.
    CDialog::OnInitDialog();
    const CString strength[] = {
        CString(u"地層名"), CString(u"C (ピーク)"), CString(u"φ (ピーク)"), CString(u"C (残留)"), CString(u"φ (残留)")};
    m_strength.SetMaxCols(5);
    for (long col = 1; col <= 5; ++col) {
        SetText(&m_strength, col, SS_HEADER, strength[col - 1]);
        m_strength.SetColWidth(col, col == 1 ? 16 : 12.5);
        // Names and peak strengths are for display only. Columns 4 and 5 start unlocked here and
        // get their final state from UpdateControls, according to the residual check box.
        SetLock(&m_strength, col, -1, col < 4);
    }
    const CString episodes[]
        = {CString(u"開始 (s)"), CString(u"終了 (s)"), CString(u"変位量 (cm)"), CString(u"最大速度 (cm/s)")};
    m_episodes.SetMaxCols(4);
    for (long col = 1; col <= 4; ++col) {
        SetText(&m_episodes, col, SS_HEADER, episodes[col - 1]);
        m_episodes.SetColWidth(col, col == 4 ? 17 : 12);
        SetLock(&m_episodes, col, -1, true);
    }
    CString target;
    if (m_data && m_data->GetDataCase()) {
        target = CString(u"ケース: ") + m_data->GetDataCase()->GetCaseName();
        // The kind test guards the static_cast, which checks nothing at run time: kind 15 is the
        // one handled as CNewmark throughout this dialog.
        if (m_data->WhatNM() == 15) {
            auto* nm = static_cast<CNewmark*>(m_data);
            // The arc range is taken over before the counts are read, so that the caption shows
            // current figures. Counts of 5, 4 and 3 give 5 × 4 × 3 = 60 circles.
            nm->TakeArcRange();
            CString arcs;
            arcs.Format(CString(u"　繰り返し円弧 %d 円"), nm->m_nx * nm->m_ny * nm->m_nr);
            target += arcs;
        } else {
            target += CString(u"　指定すべり円弧");
        }
    }
    SetDlgItemText(IDC_TARGET, target);
    // The boxes must be set before UpdateControls runs below, since it reads their state to lock
    // the strength columns and enable the uplift option.
    if (m_data) {
        CheckDlgButton(IDC_RESIDUAL, m_data->m_bResidual ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(IDC_RECUT, m_data->m_bReCut ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(IDC_UPLIFT, m_data->m_bRemoveUplift ? BST_CHECKED : BST_UNCHECKED);
    }
    FillWaves();
    FillStrength();
    ShowResults();
    UpdateControls();
    return TRUE;
}

void CNewmarkDialog::FillWaves()
{
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_WAVE));
    if (!combo)
        return;
    combo->ResetContent();
    if (m_data) {
        // Names are added in the order of m_waves and the combo has no sort style, so a combo
        // index is also a wave index. OnWaveChanged stores the selection on that basis.
        for (const CNewmarkWave& w : m_data->m_waves)
            combo->AddString(w.m_name);
        // With no current wave the selection is cleared with -1, rather than using an index that
        // has no wave behind it.
        combo->SetCurSel(m_data->GetCurrentWave() ? m_data->m_nCurrentWave : -1);
    }
    ShowWaveInfo();
}

void CNewmarkDialog::ShowWaveInfo()
{
    const CNewmarkWave* w = m_data ? m_data->GetCurrentWave() : nullptr;
    CString info;
    if (w) {
        // The peak is taken on magnitudes: readings of 280 and -310.5 gal give 310.5. A record
        // without samples shows 0.
        double peak = 0;
        for (double a : w->m_acc)
            peak = std::max(peak, std::abs(a));
        info.Format(CString(u"時間間隔 %.4f s　データ数 %d　最大加速度 %.1f gal"), w->m_dt, int(w->m_acc.size()), peak);
    } else {
        info = CString(u"地震波を読み込んでください (時刻 s, 加速度 gal の2列のテキスト)。");
    }
    SetDlgItemText(IDC_WAVE_INFO, info);
}

void CNewmarkDialog::FillStrength()
{
    const CConditionList* cl = m_data ? m_data->GetConditionList() : nullptr;
    const int n = cl ? cl->GetStratumPropSize() : 0;
    // At least four rows are shown, so the grid may have more rows than there are strata. Clearing
    // them all first removes text from an earlier fill.
    m_strength.SetMaxRows(std::max(n, 4));
    for (long row = 1; row <= m_strength.GetMaxRows(); ++row)
        for (long col = 1; col <= 5; ++col)
            SetText(&m_strength, col, row, CString());
    for (int i = 0; i < n; ++i) {
        const CStratumProp* p = cl->GetStratumProp(i);
        // A missing stratum leaves its row empty but does not shift the following ones; row i + 1
        // must stay tied to stratum i because Apply stores strengths by that index.
        if (!p)
            continue;
        SetText(&m_strength, 1, i + 1, p->m_name);
        SetText(&m_strength, 2, i + 1, p->m_c, 2);
        SetText(&m_strength, 3, i + 1, p->m_phi, 2);
        // The stored strengths can be fewer than the strata. The remaining residual cells then
        // stay blank instead of being read past the end of the list.
        if (i < int(m_data->m_resStrength.size())) {
            SetText(&m_strength, 4, i + 1, m_data->m_resStrength[size_t(i)][0], 2);
            SetText(&m_strength, 5, i + 1, m_data->m_resStrength[size_t(i)][1], 2);
        }
    }
}

// Redraws the summary and the episode list from the data's present state, so it serves equally to
// show a new result and to wipe one that has just been cleared.
void CNewmarkDialog::ShowResults()
{
    const std::vector<NewmarkEpisode> none;
    const bool result = m_data && m_data->IsResult();
    const std::vector<NewmarkEpisode>& eps = result ? m_data->GetEpisodes() : none;
    // The block's movement is metres; the turning mass's, radians at its radius.
    const double radius = result && m_data->WhatNM() == 15 ? static_cast<const CNewmark*>(m_data)->GetRadius() : 1.0;
    CString text;
    if (result) {
        const DatNewmark* last = m_data->GetFinalResult();
        text.Format(CString(u"降伏震度 Ky = %.4f　最終変位量 = %.2f cm"), m_data->GetKy(),
            last->GetDisplacement(radius) * 100.0);
        // With either option the yield coefficient may change while the mass moves, so the value
        // at the end is shown beside the initial one.
        if (m_data->m_bResidual || m_data->m_bReCut) {
            CString end;
            end.Format(CString(u"　(終了時の Ky = %.4f)"), last->GetNowKy());
            text += end;
        }
    } else {
        text = CString(u"計算結果はありません。");
    }
    SetDlgItemText(IDC_RESULT_TEXT, text);
    m_episodes.SetMaxRows(std::max<long>(5, long(eps.size())));
    for (long row = 1; row <= m_episodes.GetMaxRows(); ++row)
        for (long col = 1; col <= 4; ++col)
            SetText(&m_episodes, col, row, CString());
    for (size_t i = 0; i < eps.size(); ++i) {
        const long row = long(i) + 1;
        SetText(&m_episodes, 1, row, eps[i].start, 3);
        SetText(&m_episodes, 2, row, eps[i].end, 3);
        // Movement times radius gives metres, and 100 turns that into centimetres. A turn of 0.002
        // rad at a radius of 50 m is 0.1 m, shown as 10.00; a block that moved 0.1 m uses radius 1
        // and shows the same.
        SetText(&m_episodes, 3, row, eps[i].movement * radius * 100.0, 2);
        SetText(&m_episodes, 4, row, eps[i].maxVel * radius * 100.0, 2);
    }
}

void CNewmarkDialog::UpdateControls()
{
    const bool residual = IsDlgButtonChecked(IDC_RESIDUAL) == BST_CHECKED;
    const bool reCut = IsDlgButtonChecked(IDC_RECUT) == BST_CHECKED;
    GetDlgItem(IDC_UPLIFT)->EnableWindow(reCut);
    for (long col = 4; col <= 5; ++col) {
        // Locking does not erase the cells: values typed earlier remain, are still read by
        // ReadEntry and are still range-checked by Apply when the residual option is off.
        SetLock(&m_strength, col, -1, !residual);
        SetBackColor(&m_strength, col, -1, residual ? RGB(255, 255, 255) : RGB(224, 224, 224));
    }
    GetDlgItem(IDC_DELETE)->EnableWindow(m_data && m_data->GetCurrentWave());
    GetDlgItem(IDC_CALC)->EnableWindow(m_data && m_data->GetCurrentWave() && m_data->GetDataCase());
    GetDlgItem(IDC_PRINT)->EnableWindow(m_data && m_data->IsResult());
}

void CNewmarkDialog::OnWaveChanged()
{
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_WAVE));
    // Choosing the wave that is already current stops here, which keeps its result from being
    // thrown away for nothing.
    if (!m_data || !combo || combo->GetCurSel() == m_data->m_nCurrentWave)
        return;
    // The history shown belongs to the motion it was computed with.
    m_data->ClearCurrentResult(-1);
    m_data->m_nCurrentWave = combo->GetCurSel();
    ShowWaveInfo();
    ShowResults();
    UpdateControls();
}

void CNewmarkDialog::OnRead()
{
    if (!m_data)
        return;
    CFileDialog dlg(TRUE, CString(u"txt"), CString(), OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
        CString(u"地震波ファイル (*.txt;*.csv;*.dat)|*.txt;*.csv;*.dat|すべてのファイル (*.*)|*.*||"), this);
    if (dlg.DoModal() != IDOK)
        return;
    CNewmarkWave w;
    CString message;
    // The file is read into a local wave before anything in the data changes, so cancelling or
    // failing to read keeps the present waves and result.
    if (!ReadWaveFile(dlg.GetPathName(), w, message)) {
        AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    m_data->ClearCurrentResult(-1);
    m_data->m_waves.push_back(std::move(w));
    // The new wave becomes the current one: being appended last, it has index size - 1, for
    // example 2 when it is the third.
    m_data->m_nCurrentWave = int(m_data->m_waves.size()) - 1;
    FillWaves();
    ShowResults();
    UpdateControls();
}

void CNewmarkDialog::OnDelete()
{
    if (!m_data || !m_data->GetCurrentWave())
        return;
    if (AfxMessageBox(CString(u"地震波 '") + m_data->GetCurrentDataName() + CString(u"' を削除しますか？"),
            MB_YESNO | MB_ICONQUESTION)
        != IDYES)
        return;
    m_data->ClearCurrentResult(-1);
    m_data->m_waves.erase(m_data->m_waves.begin() + m_data->m_nCurrentWave);
    // The selection moves to the wave that followed the deleted one, or to the new last one. Of
    // three waves, deleting index 0 gives min(0, 1) = 0 and deleting index 2 gives min(2, 1) = 1;
    // deleting the sole wave gives min(0, -1) = -1, no selection.
    m_data->m_nCurrentWave = std::min(m_data->m_nCurrentWave, int(m_data->m_waves.size()) - 1);
    FillWaves();
    ShowResults();
    UpdateControls();
}

CNewmarkDialog::Entry CNewmarkDialog::ReadEntry()
{
    Entry e;
    e.residual = IsDlgButtonChecked(IDC_RESIDUAL) == BST_CHECKED;
    e.reCut = IsDlgButtonChecked(IDC_RECUT) == BST_CHECKED;
    e.removeUplift = IsDlgButtonChecked(IDC_UPLIFT) == BST_CHECKED;
    // Every grid row is read, including padding rows below the last stratum; Apply looks at no
    // more rows than the stratum count it is given.
    for (long row = 1; row <= m_strength.GetMaxRows(); ++row)
        e.resStrength.push_back({GetTextStr(&m_strength, 4, row), GetTextStr(&m_strength, 5, row)});
    return e;
}

void CNewmarkDialog::OnCalc()
{
    if (!m_data || !m_data->GetConditionList())
        return;
    CString message;
    // The checked settings are stored in the data before the calculation starts, so they remain
    // there even if Keisan then fails.
    if (!Apply(ReadEntry(), m_data->GetConditionList()->GetStratumPropSize(), *m_data, message)) {
        AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    bool ok = false;
    {
        // The inner block ends the wait cursor's lifetime before a failure message can open.
        CWaitCursor wait;
        // The arc range is taken over again just before the run, so the calculation does not rely
        // on what was read when the dialog opened.
        if (m_data->WhatNM() == 15)
            static_cast<CNewmark*>(m_data)->TakeArcRange();
        ok = m_data->Keisan(message);
    }
    if (!ok) {
        AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Set on the first successful run and not reset afterwards, so IsCalculated tells whether a
    // calculation succeeded at some time while this dialog object existed.
    m_calculated = true;
    ShowResults();
    UpdateControls();
    if (m_view)
        m_view->Invalidate();
}

} // namespace arn
