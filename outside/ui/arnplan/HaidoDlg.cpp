/*
 * Runs the dialog that plans soil removal, and through the constructor taking fill also serves a
 * counterweight fill with other wording. Stored conditions become texts through EntryOf, and
 * m_entries holds the texts of four kinds while the controls show one of them. UpdateControls
 * swaps the texts when another kind is checked and enables the inputs that kind needs.
 * ApplyEntries checks the visible kind strictly into the plan ahead of a run, while KeepKinds
 * takes all four kinds as typed. Compute then fills the plan's results, and ShowResults lists
 * those of the checked kind. A kind is an index from 0 to 3 shared by radio buttons, conditions
 * and entries.
 */
#include "outside/ui/arnplan/HaidoDlg.h"

#include "framework/MessageBox.h"

#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/Helpers.h"
#include "outside/arnplan/EarthworkData.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/ui/arninput/GridCell.h"
#include "outside/ui/arnplan/PlanEntry.h"

#include <algorithm>

namespace arn {

namespace {

// The names of the four kinds and of the works' dimensions, soil removal
// first and the fill second.
const char16_t* HaidoModeName(bool fill, int mode)
{
    // Row 0 is the cut and row 1 the fill; the columns follow the order of the radio ids from
    // IDC_LEVEL_STEPS. LayoutDialog and the messages of KeepKinds use these names.
    static const char16_t* const names[2][4] = {
        {u"基面高変化", u"基面幅変化", u"法高変化", u"法勾配変化"},
        {u"天端高変化", u"天端幅変化", u"法高変化", u"法勾配変化"},
    };
    // The clamp keeps an out-of-range mode inside the table: 7 gives the last name and -1 the
    // first.
    return names[fill ? 1 : 0][std::clamp(mode, 0, 3)];
}

// Gives the bare dimension without "change", for the messages about the range that Apply produces.
const char16_t* HaidoVaried(bool fill, int mode)
{
    static const char16_t* const names[2][4] = {
        {u"基面高", u"基面幅", u"法高", u"法勾配"},
        {u"天端高", u"天端幅", u"法高", u"法勾配"},
    };
    return names[fill ? 1 : 0][std::clamp(mode, 0, 3)];
}

} // namespace

// The public way in is always the cut; a derived dialog passes its own template id and fill flag
// to the constructor below.
CHaidoDlg::CHaidoDlg(CWnd* parent)
    : CHaidoDlg(IDD, parent, false)
{
}

// The wording is fixed here for the life of the dialog, since m_fill is const. The braced ids are
// the radio buttons of both groups.
CHaidoDlg::CHaidoDlg(UINT idd, CWnd* parent, bool fill)
    : CPlanDlgOf(idd, parent, IDC_CALC,
        {IDC_LEVEL_STEPS, IDC_WIDTH_STEPS, IDC_HEIGHT_STEPS, IDC_GRADIENT_STEPS, IDC_REF_POINT, IDC_REF_WIDTH})
    , m_fill(fill)
{
}

CHaidoDlg::~CHaidoDlg() = default;

// Turns one stored condition into the texts the controls show. OnInitDialog calls it for all four
// kinds at once, so later switching needs no access to the plan.
CHaidoDlg::Entry CHaidoDlg::EntryOf(const CHaidoData& plan, int mode)
{
    const CEarthworkCondition& c = plan.m_cond[size_t(std::clamp(mode, 0, 3))];
    Entry e;
    e.mode = std::clamp(mode, 0, 3);
    // Any nonzero reference counts as the width, so an entry holds just 0 or 1.
    e.ref = c.m_nRef ? 1 : 0;
    e.gradN = PlanNumberText(c.m_gradN, 3);
    e.height = PlanNumberText(c.m_height, 3);
    e.bermW = PlanNumberText(c.m_bermW, 3);
    e.bermGrad = PlanNumberText(c.m_bermGrad, 2);
    e.level = PlanNumberText(c.m_level, 3);
    e.width = PlanNumberText(c.m_width, 3);
    e.x = PlanNumberText(c.m_x, 3);
    e.y = PlanNumberText(c.m_y, 3);
    e.min = PlanNumberText(c.m_min, 3);
    e.max = PlanNumberText(c.m_max, 3);
    e.pitch = PlanNumberText(c.m_pitch, 3);
    return e;
}

// Works on a local condition and writes to the plan only after the last check, so each early
// return leaves the plan untouched. The order of the checks decides which message the user sees
// first.
bool CHaidoDlg::Apply(
    const Entry& e, const CString& pfsN, const CString& pfsQ, bool fill, CHaidoData& plan, CString& message)
{
    const int mode = std::clamp(e.mode, 0, 3);
    // When the width itself varies (mode 1) the reference is the width whatever the radio says.
    // The checks below then ask for neither a point nor a fixed width.
    const int ref = mode == 1 ? 1 : (e.ref ? 1 : 0);
    std::array<double, 2> pfs;
    double lo, hi, pitch;
    if (!ReadPlanFs(pfsN, pfsQ, pfs, message)
        || !ReadPlanRange(e.min, e.max, e.pitch, HaidoVaried(fill, mode), lo, hi, pitch, message))
        return false;
    // A level is an elevation and may be negative; a width, height or gradient may not. A minimum
    // of -5 passes for mode 0 and is refused for modes 1 to 3.
    if (mode != 0 && lo < 0) {
        message = CString(HaidoVaried(fill, mode)) + CString(u"は 0 以上の値で入力してください。");
        return false;
    }
    CEarthworkCondition c;
    // Starting from the stored condition carries along whatever the entry has no text for.
    c.Copy(plan.m_cond[size_t(mode)]);
    // These texts may be blank here, and the checks below demand the ones the mode needs. Text
    // that is no number is refused even in a field the mode has disabled, such as letters in X
    // while the width is the reference.
    if (!ReadPlanOptional(e.gradN, c.m_gradN) || !ReadPlanOptional(e.height, c.m_height)
        || !ReadPlanOptional(e.bermW, c.m_bermW) || !ReadPlanOptional(e.bermGrad, c.m_bermGrad)
        || !ReadPlanOptional(e.level, c.m_level) || !ReadPlanOptional(e.width, c.m_width)
        || !ReadPlanOptional(e.x, c.m_x) || !ReadPlanOptional(e.y, c.m_y)) {
        message = CString(u"法面形状と基準の値は数値で入力してください。");
        return false;
    }
    // Mode 3 takes the gradient from the range, so the single value may be missing there. A
    // gradient of 0 is accepted.
    if (mode != 3 && (!isvalids(c.m_gradN) || c.m_gradN < 0)) {
        message = CString(u"法勾配 1:n の n を 0 以上の数値で入力してください。");
        return false;
    }
    // The berm width is optional, and only a value that was given is tested for its sign.
    if (isvalids(c.m_bermW) && c.m_bermW < 0) {
        message = CString(u"小段幅は 0 以上の値で入力してください。");
        return false;
    }
    // Mode 0 takes the level from the range; the other three need a fixed one.
    if (mode != 0 && !isvalids(c.m_level)) {
        message = CString(fill ? u"天端高を数値で入力してください。" : u"基面高を数値で入力してください。");
        return false;
    }
    if (ref == 0 && (!isvalids(c.m_x) || !isvalids(c.m_y))) {
        message = CString(fill ? u"法尻の X、Y を数値で入力してください。" : u"法肩の X、Y を数値で入力してください。");
        return false;
    }
    // Mode 1 has reference 1 as well, but its width comes from the range, hence the extra test.
    if (ref == 1 && mode != 1 && (!isvalids(c.m_width) || c.m_width < 0)) {
        message = CString(
            fill ? u"天端幅を 0 以上の数値で入力してください。" : u"基面幅を 0 以上の数値で入力してください。");
        return false;
    }
    // From here nothing can fail. The reference stored is the effective one, so mode 1 stores 1.
    c.m_nRef = ref;
    c.m_min = lo;
    c.m_max = hi;
    c.m_pitch = pitch;
    plan.m_cond[size_t(mode)].Copy(c);
    plan.m_nMode = mode;
    plan.m_pFs = pfs;
    return true;
}

// Unlike Apply it makes no range or completeness checks, so half-filled conditions survive
// closing. The caller must have set e.mode, because the reference depends on it.
bool CHaidoDlg::Keep(const Entry& e, CEarthworkCondition& c)
{
    CEarthworkCondition k;
    k.Copy(c);
    if (!KeepPlanNumbers({{&e.gradN, &k.m_gradN}, {&e.height, &k.m_height}, {&e.bermW, &k.m_bermW},
            {&e.bermGrad, &k.m_bermGrad}, {&e.level, &k.m_level}, {&e.width, &k.m_width}, {&e.x, &k.m_x},
            {&e.y, &k.m_y}, {&e.min, &k.m_min}, {&e.max, &k.m_max}, {&e.pitch, &k.m_pitch}}))
        return false;
    // In mode 1 the reference buttons are disabled, so the stored choice is kept and not replaced
    // by what they show.
    k.m_nRef = e.mode == 1 ? c.m_nRef : (e.ref ? 1 : 0);
    c.Copy(k);
    return true;
}

// Places the controls for both wordings. Everything above kExtraTop is fixed, and the results and
// buttons move down by m_extra, so a derived dialog must set that before the layout runs.
void CHaidoDlg::LayoutDialog(CDialogTemplate& t)
{
    const bool f = m_fill;
    t.SetCaption(CString(f ? u"押さえ盛土工計算" : u"排土工計算"));
    t.SetSize(420, 300 + m_extra);
    t.Add(0, ControlKind::GroupBox, CString(u"変化させる値"), 0, 7, 7, 260, 28);
    // The ids are counted up from IDC_LEVEL_STEPS, so the four ids must stay consecutive and in
    // mode order. WS_GROUP on the first button starts the group. The left edges are 13, 75, 137
    // and 199.
    for (int m = 0; m < 4; ++m)
        t.Add(IDC_LEVEL_STEPS + m, ControlKind::RadioButton, CString(HaidoModeName(f, m)),
            m == 0 ? WS_TABSTOP | WS_GROUP : 0, 13 + 62 * m, 19, 60, 10);
    LayoutPlanFs(t, u"計画安全率", IDC_PFS_N, IDC_PFS_Q, 273, 7, 140);

    t.Add(0, ControlKind::GroupBox, CString(u"法面形状"), 0, 7, 40, 406, 46);
    t.Add(0, ControlKind::Static, CString(u"法勾配 1:"), SS_LEFT, 15, 54, 38, 10);
    t.Add(IDC_GRAD_N, ControlKind::Edit, CString(), WS_TABSTOP, 54, 52, 45, 13);
    t.Add(0, ControlKind::Static, CString(u"法高"), SS_LEFT, 108, 54, 20, 10);
    t.Add(IDC_HEIGHT, ControlKind::Edit, CString(), WS_TABSTOP, 140, 52, 45, 13);
    t.Add(0, ControlKind::Static, CString(u"小段幅"), SS_LEFT, 194, 54, 30, 10);
    t.Add(IDC_BERM_W, ControlKind::Edit, CString(), WS_TABSTOP, 225, 52, 45, 13);
    t.Add(0, ControlKind::Static, CString(u"小段勾配 (%)"), SS_LEFT, 280, 54, 56, 10);
    t.Add(IDC_BERM_GRAD, ControlKind::Edit, CString(), WS_TABSTOP, 338, 52, 45, 13);
    t.Add(0, ControlKind::Static, CString(f ? u"天端高" : u"基面高"), SS_LEFT, 15, 70, 30, 10);
    t.Add(IDC_LEVEL, ControlKind::Edit, CString(), WS_TABSTOP, 54, 68, 45, 13);
    t.Add(0, ControlKind::Static, CString(f ? u"天端幅" : u"基面幅"), SS_LEFT, 108, 70, 30, 10);
    t.Add(IDC_WIDTH, ControlKind::Edit, CString(), WS_TABSTOP, 140, 68, 45, 13);

    t.Add(0, ControlKind::GroupBox, CString(u"基準"), 0, 7, 90, 200, 46);
    // WS_GROUP ends the group of the four kinds here; without it the reference buttons would
    // belong to that group and clear its choice.
    t.Add(IDC_REF_POINT, ControlKind::RadioButton, CString(f ? u"法尻" : u"法肩"), WS_TABSTOP | WS_GROUP, 15, 102, 40,
        10);
    t.Add(IDC_REF_WIDTH, ControlKind::RadioButton, CString(f ? u"天端幅" : u"基面幅"), 0, 60, 102, 50, 10);
    t.Add(0, ControlKind::Static, CString(u"X"), SS_LEFT, 15, 120, 8, 10);
    t.Add(IDC_X, ControlKind::Edit, CString(), WS_TABSTOP, 25, 118, 60, 13);
    t.Add(0, ControlKind::Static, CString(u"Y"), SS_LEFT, 95, 120, 8, 10);
    t.Add(IDC_Y, ControlKind::Edit, CString(), WS_TABSTOP, 105, 118, 60, 13);
    t.Add(0, ControlKind::GroupBox, CString(u"範囲"), 0, 213, 90, 200, 46);
    LayoutPlanRange(t, {IDC_MIN, IDC_MAX, IDC_PITCH}, 219, 104, 64, 55, true);

    // With m_extra 0 the grid spans 140 to 273 and the buttons start at 280 in a dialog 300 high.
    // An m_extra of 50 shifts all of these by 50.
    const int y = kExtraTop + m_extra;
    t.Add(IDC_RESULT, ControlKind::Grid, CString(), WS_TABSTOP, 7, y, 406, 133);
    LayoutPlanButtons(t, IDC_CALC, 413, y + 140);
}

void CHaidoDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_RESULT, m_grid); }

// The order matters: entries are loaded and one is shown before UpdateControls reads the controls
// back.
BOOL CHaidoDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Without a plan the dialog shows the values of a default-constructed one.
    const CHaidoData none;
    const CHaidoData& plan = m_plan ? *m_plan : none;
    for (int m = 0; m < 4; ++m)
        m_entries[size_t(m)] = EntryOf(plan, m);
    const int mode = std::clamp(plan.m_nMode, 0, 3);
    CheckRadioButton(IDC_LEVEL_STEPS, IDC_GRADIENT_STEPS, IDC_LEVEL_STEPS + mode);
    ShowPlanFs(IDC_PFS_N, IDC_PFS_Q, m_plan ? OpeningPlanFs(plan) : plan.m_pFs);
    Show(m_entries[size_t(mode)]);
    // Records whose texts the controls now hold, so that Switch and KeepShown file them under the
    // right kind.
    m_entries.shown = mode;
    const bool f = m_fill;
    // The nine columns must stay in the order in which ShowResults writes its values.
    SetUpResultGrid(m_grid,
        {{u"変化値", 8}, {f ? u"法尻 X" : u"法肩 X", 8}, {f ? u"法尻 Y" : u"法肩 Y", 8}, {f ? u"天端幅" : u"基面幅", 8},
            {u"常時 Fs", 8}, {u"常時 Pr", 8.5}, {u"地震時 Fs", 10}, {u"地震時 Pr", 10},
            {f ? u"盛土量" : u"切土量", 9}});
    ShowResults();
    UpdateControls();
    return TRUE;
}

// Derives the mode from the distance to the first id: 9503 gives 2. With no button checked the
// result is 0.
int CHaidoDlg::CheckedMode() const
{
    const int id = GetCheckedRadioButton(IDC_LEVEL_STEPS, IDC_GRADIENT_STEPS);
    return id >= IDC_LEVEL_STEPS && id <= IDC_GRADIENT_STEPS ? id - IDC_LEVEL_STEPS : 0;
}

// Leaves mode at 0, so ApplyEntries and KeepKinds set it themselves. Disabled fields are read too,
// which keeps their texts when the kind is switched.
CHaidoDlg::Entry CHaidoDlg::ReadShown() const
{
    Entry e;
    e.ref = GetCheckedRadioButton(IDC_REF_POINT, IDC_REF_WIDTH) == IDC_REF_WIDTH ? 1 : 0;
    GetDlgItemText(IDC_GRAD_N, e.gradN);
    GetDlgItemText(IDC_HEIGHT, e.height);
    GetDlgItemText(IDC_BERM_W, e.bermW);
    GetDlgItemText(IDC_BERM_GRAD, e.bermGrad);
    GetDlgItemText(IDC_LEVEL, e.level);
    GetDlgItemText(IDC_WIDTH, e.width);
    GetDlgItemText(IDC_X, e.x);
    GetDlgItemText(IDC_Y, e.y);
    GetDlgItemText(IDC_MIN, e.min);
    GetDlgItemText(IDC_MAX, e.max);
    GetDlgItemText(IDC_PITCH, e.pitch);
    return e;
}

void CHaidoDlg::Show(const Entry& e)
{
    CheckRadioButton(IDC_REF_POINT, IDC_REF_WIDTH, e.ref ? IDC_REF_WIDTH : IDC_REF_POINT);
    SetDlgItemText(IDC_GRAD_N, e.gradN);
    SetDlgItemText(IDC_HEIGHT, e.height);
    SetDlgItemText(IDC_BERM_W, e.bermW);
    SetDlgItemText(IDC_BERM_GRAD, e.bermGrad);
    SetDlgItemText(IDC_LEVEL, e.level);
    SetDlgItemText(IDC_WIDTH, e.width);
    SetDlgItemText(IDC_X, e.x);
    SetDlgItemText(IDC_Y, e.y);
    SetDlgItemText(IDC_MIN, e.min);
    SetDlgItemText(IDC_MAX, e.max);
    SetDlgItemText(IDC_PITCH, e.pitch);
}

// Enables an input only if the checked kind and reference use it; the dimension that varies is
// disabled because the range supplies it.
void CHaidoDlg::UpdateControls()
{
    const int mode = CheckedMode();
    // The switch comes before the reference is read, since it may load another kind's reference
    // into the radio buttons.
    if (m_entries.Switch(
            mode, [this] { return ReadShown(); }, [this](const Entry& e) { Show(e); }))
        ShowResults();
    const bool ref = mode != 1;
    // For the level kind with the point as reference, X and Y are open while level and width are
    // closed. For the width kind, X, Y and width are all closed.
    const bool point = ref && GetCheckedRadioButton(IDC_REF_POINT, IDC_REF_WIDTH) != IDC_REF_WIDTH;
    GetDlgItem(IDC_REF_POINT)->EnableWindow(ref);
    GetDlgItem(IDC_REF_WIDTH)->EnableWindow(ref);
    GetDlgItem(IDC_X)->EnableWindow(point);
    GetDlgItem(IDC_Y)->EnableWindow(point);
    GetDlgItem(IDC_WIDTH)->EnableWindow(mode != 1 && !point);
    GetDlgItem(IDC_LEVEL)->EnableWindow(mode != 0);
    GetDlgItem(IDC_HEIGHT)->EnableWindow(mode != 2);
    GetDlgItem(IDC_GRAD_N)->EnableWindow(mode != 3);
}

// Only the checked kind is applied; the texts of the other three stay in m_entries. m_plan must be
// set.
bool CHaidoDlg::ApplyEntries(CString& message)
{
    Entry e = ReadShown();
    e.mode = CheckedMode();
    CString pfsN, pfsQ;
    GetDlgItemText(IDC_PFS_N, pfsN);
    GetDlgItemText(IDC_PFS_Q, pfsQ);
    return Apply(e, pfsN, pfsQ, m_fill, *m_plan, message);
}

std::function<void()> CHaidoDlg::Snapshot() { return SnapshotOf(m_plan); }

bool CHaidoDlg::KeepEntries(CString& message) { return KeepKinds(false, message); }

// Converts all four kinds and the safety factors into copies before touching the plan, so a bad
// text in the last kind leaves the first three as stored.
bool CHaidoDlg::KeepKinds(bool sharedChanged, CString& message)
{
    const int shown = CheckedMode();
    // The latest typing exists only in the controls until this call files it into m_entries, so it
    // must come before the loop.
    m_entries.KeepShown([this] { return ReadShown(); });
    std::array<CEarthworkCondition, 4> kept;
    for (size_t m = 0; m < kept.size(); ++m) {
        kept[m].Copy(m_plan->m_cond[m]);
        // Entries filed from the controls carry mode 0, so the mode is set before Keep looks at
        // it.
        m_entries[m].mode = int(m);
        if (!Keep(m_entries[m], kept[m])) {
            message = NotNumberMessage(CString(u"「") + CString(HaidoModeName(m_fill, int(m))) + CString(u"」の条件"));
            return false;
        }
    }
    std::array<double, 2> pfs = m_plan->m_pFs;
    CString pfsN, pfsQ;
    GetDlgItemText(IDC_PFS_N, pfsN);
    GetDlgItemText(IDC_PFS_Q, pfsQ);
    if (!KeepPlanNumbers({{&pfsN, &pfs[0]}, {&pfsQ, &pfs[1]}})) {
        message = NotNumberMessage(CString(u"計画安全率"));
        return false;
    }
    sharedChanged = sharedChanged || pfs != m_plan->m_pFs;
    for (size_t m = 0; m < kept.size(); ++m) {
        CEarthworkCondition& c = m_plan->m_cond[m];
        // A new pitch in one kind clears that kind's results alone, while a new safety factor
        // clears those of all four. The comparison must precede the copy, after which both sides
        // would agree.
        if (sharedChanged || !(kept[m] == c)) {
            kept[m].m_results.RemoveAll();
            c.Copy(kept[m]);
            m_changed = true;
        }
    }
    // Checking another kind marks the plan as changed but clears no results. This must run before
    // the mode is overwritten below.
    m_changed = m_changed || sharedChanged || m_plan->m_nMode != shown;
    m_plan->m_nMode = shown;
    m_plan->m_pFs = pfs;
    return true;
}

// The steps run for the plan's current kind, and the notice about missing works follows at once.
// Its return value is not needed here.
void CHaidoDlg::Compute()
{
    m_plan->Keisan(*m_cl, *m_case);
    TellNoEarthwork(m_plan->GetCondition().m_results, false);
}

// Stops silently at the first step with a positive volume. Volumes of 0, 0 and 2.5 give false
// without a message; 0, blank and 0 give the message and true.
bool CHaidoDlg::TellNoEarthwork(const CPlanStepArray& steps, bool fill)
{
    for (int i = 0; i < steps.GetSize(); ++i)
        if (const CPlanStep* s = steps.GetAt(i);
            s && isvalids(fill ? s->m_fill : s->m_cut) && (fill ? s->m_fill : s->m_cut) > 0)
            return false;
    // An empty run shows nothing about the ground, so it gets no message.
    if (steps.GetSize() == 0)
        return false;
    // Heights typed where elevations are asked for give a crest under the
    // ground (a base over it): no step has works to compute.
    AfxMessageBox(CString(fill ? u"どの段階も天端が地表面より高くならないため、盛土ができません。\n"
                                 u"天端高は標高で、地表面（法尻）より高く入力してください。"
                               : u"どの段階も基面が地表面より低くならないため、排土ができません。\n"
                                 u"基面高は標高で、地表面（法肩）より低く入力してください。"),
        MB_OK | MB_ICONEXCLAMATION);
    return true;
}

// Takes the results of the checked kind, which may differ from the plan's stored mode while the
// user is switching. Without a plan ShowSteps gets a null list.
void CHaidoDlg::ShowResults()
{
    const int mode = CheckedMode();
    ShowSteps(m_grid, m_plan ? &m_plan->m_cond[size_t(mode)].m_results : nullptr, 10,
        [this, mode](const CPlanStep& s, long row) {
            using U = CUnitFilter;
            // The varied height, width or gradient n with its unit item's
            // decimals, as the printed and the Word report give it.
            const double varied = std::array {s.m_h, s.m_width, s.m_height, s.m_angle}[size_t(mode)];
            // Both arrays are in mode order, so one index picks the value and its unit code
            // together: mode 2 takes m_height with U::Y.
            const int variedCode = std::array {U::Y, U::X, U::Y, U::Radius}[size_t(mode)];
            SetRowUnitValues(m_grid, row,
                {{varied, variedCode}, {s.m_x, U::X}, {s.m_y, U::Y}, {s.m_width, U::X}, {s.m_Fs[0], U::Fs},
                    {s.m_Pr[0], U::Pr}, {s.m_Fs[1], U::Fs}, {s.m_Pr[1], U::Pr}, {m_fill ? s.m_fill : s.m_cut, U::X}});
        });
}

} // namespace arn
