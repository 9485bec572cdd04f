/*
 * Lets the user enter a road cut-and-fill plan, checks or keeps the entries, and lists the
 * computed steps in a grid. OnInitDialog turns the plan into texts. ReadEntry collects the texts
 * again, and from there Apply does the strict check before a calculation while Keep stores numbers
 * or blanks without range checks. Both work on local copies and write to the plan at the end, so a
 * failure leaves it unchanged. Two kinds of road section share one set of controls; m_roads holds
 * the texts of both and UpdateControls swaps them when the other radio button is chosen. StepRow
 * ties the plan's record order to the rows of the slope grid and must be used for reading, showing
 * and messages alike.
 */
#include "outside/ui/arnplan/KiriMoriDlg.h"

#include "framework/MessageBox.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/Helpers.h"
#include "outside/arnplan/KiriMoriData.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/ui/arninput/GridCell.h"
#include "outside/ui/arnplan/PlanEntry.h"

#include <QString>

#include <algorithm>
#include <climits>

namespace arn {

namespace {

// The columns of the slope-step grid after the side and the step number.
enum { kKiriMoriGradN = 3, kKiriMoriHeight, kKiriMoriBermW, kKiriMoriBermGrad, kKiriMoriRepeat, kKiriMoriDir };

// The list entries are separated by a tab, and their order gives the stored direction: index 0 is
// upward, index 1 downward.
const char16_t* const kKiriMoriDirs = u"上方向\t下方向";

} // namespace

CKiriMoriDlg::CKiriMoriDlg(CWnd* parent)
    : CPlanDlgOf(IDD, parent, IDC_CALC, {IDC_POSITION_STEPS, IDC_ELEVATION_STEPS})
{
    // These two combo boxes report a new choice through CBN_SELCHANGE, so they get handlers of
    // their own. Rerunning UpdateControls lets EnableFillMaterial adjust the material fields to
    // the choice.
    for (int id : {IDC_MATERIAL + 6, IDC_MATERIAL + 10})
        SetCommandHandler(
            id, [this] { UpdateControls(); }, CBN_SELCHANGE);
}

CKiriMoriDlg::~CKiriMoriDlg() = default;

// Maps a record from 0 to 11 to its grid row. Record 7 gives group 1, side 0 and k = 1 + 3 = 4,
// hence row 5, the fifth step on the left; record 3 gives side 1 and k = 0, hence row 7, the first
// on the right.
long CKiriMoriDlg::StepRow(int record)
{
    // Records: steps 1-3 left, 1-3 right, 4-6 left, 4-6 right.
    const int group = record / 6, side = (record % 6) / 3, k = record % 3 + 3 * group;
    return side * 6 + k + 1;
}

// Reads into locals in the order of the controls and stops at the first entry that fails, so the
// user sees one message at a time. The other mode's road section in the plan is not touched.
bool CKiriMoriDlg::Apply(const Entry& e, CKiriMoriData& plan, CString& message)
{
    // Anything but 1 counts as mode 0, which keeps the index into the two road sections in range.
    const int mode = e.mode == 1 ? 1 : 0;
    std::array<double, 2> pfs;
    CRoadSection road;
    if (!ReadPlanFs(e.pfsN, e.pfsQ, pfs, message)
        || !ReadPlanRange(e.road.min, e.road.max, e.road.pitch,
            mode == 0 ? u"道路センターの位置" : u"道路センターの標高", road.m_min, road.m_max, road.m_pitch, message))
        return false;
    if (!ReadPlanNumber(e.road.fixed, road.m_fixed)) {
        message = CString(mode == 0 ? u"道路センターの標高を数値で入力してください。"
                                    : u"道路センターの位置を数値で入力してください。");
        return false;
    }
    // Both widths are required and may be 0. The cross slopes may be blank or negative, since no
    // sign is tested for them.
    if (!ReadPlanNumber(e.road.leftW, road.m_leftW) || road.m_leftW < 0 || !ReadPlanNumber(e.road.rightW, road.m_rightW)
        || road.m_rightW < 0 || !ReadPlanOptional(e.road.leftSlope, road.m_leftSlope)
        || !ReadPlanOptional(e.road.rightSlope, road.m_rightSlope)) {
        message = CString(u"道路の左右の幅を 0 以上の数値で、横断勾配を数値で入力してください。");
        return false;
    }
    std::array<CRoadSlopeStep, 12> steps;
    bool fills = false, any = false;
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& s = e.steps[i];
        CRoadSlopeStep& r = steps[i];
        // -9e32 is the value for "no number" that isvalids rejects. A blank repeat therefore
        // passes the range test below and ends up as 0.
        double repeat = -9e32;
        // Blank cells pass, and the limits apply to numbers that were given. Height and berm
        // gradient have no limit here, so they may be negative.
        if (!ReadPlanOptional(s.gradN, r.m_gradN) || !ReadPlanOptional(s.height, r.m_height)
            || !ReadPlanOptional(s.bermW, r.m_bermW) || !ReadPlanOptional(s.bermGrad, r.m_bermGrad)
            || !ReadPlanOptional(s.repeat, repeat) || (isvalids(r.m_gradN) && r.m_gradN < 0)
            || (isvalids(r.m_bermW) && r.m_bermW < 0) || (isvalids(repeat) && (repeat < 0 || repeat > 1000))) {
            // The message names the grid row, not the record index: an error in record 3 is
            // reported as row 7, where the user finds it.
            message = CString(u"法面形状の") + CString(QString::number(StepRow(int(i))))
                + CString(u" 行目を正しい数値で入力してください (1:n の n、小段幅 ≧ 0、繰返し 0～1000)。");
            return false;
        }
        // The conversion drops decimals, so 2.7 repeats become 2. The limit of 1000 tested above
        // keeps the value within an int.
        r.m_nRepeat = isvalids(repeat) ? int(repeat) : 0;
        r.m_nDir = s.dir ? 1 : 0;
        // A step counts as entered when it has a gradient. A row with just a height, or just the
        // downward direction chosen, neither satisfies the "at least one step" rule nor makes the
        // fill material necessary.
        if (isvalids(r.m_gradN)) {
            any = true;
            fills = fills || r.m_nDir != 0;
        }
    }
    if (!any) {
        message = CString(u"法面形状を 1 段以上入力してください。");
        return false;
    }
    // The check works on a copy, so a material that fails halfway cannot leave the plan partly
    // changed. Without a fill step the stored material is written back unaltered.
    CFillMaterial material = plan.m_material;
    if (fills && !ApplyFillMaterial(e.material, material, message))
        return false;
    // The plan is first written here, after the last possible failure. Keep any new check above
    // this line.
    plan.m_nMode = mode;
    plan.m_pFs = pfs;
    plan.m_road[size_t(mode)] = road;
    plan.m_steps = steps;
    plan.m_material = material;
    return true;
}

// Places the controls in dialog units. The two mode buttons need neighbouring ids, because
// CheckRadioButton and GetCheckedRadioButton work on an id range, and WS_GROUP on the first one
// starts their group.
void CKiriMoriDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"道路切盛土工計算"));
    t.SetSize(470, 432);
    t.Add(0, ControlKind::GroupBox, CString(u"変化させる値"), 0, 7, 7, 220, 28);
    t.Add(IDC_POSITION_STEPS, ControlKind::RadioButton, CString(u"道路センター位置変化"), WS_TABSTOP | WS_GROUP, 13, 19,
        100, 10);
    t.Add(IDC_ELEVATION_STEPS, ControlKind::RadioButton, CString(u"道路センター標高変化"), 0, 117, 19, 100, 10);
    LayoutPlanFs(t, u"計画安全率", IDC_PFS_N, IDC_PFS_Q, 233, 7, 230);

    t.Add(0, ControlKind::GroupBox, CString(u"道路断面"), 0, 7, 40, 456, 46);
    const struct
    {
        const char16_t* label;
        int id, x, w;
    } row1[] = {{u"左幅", IDC_LEFT_W, 15, 20}, {u"左横断勾配 (%)", IDC_LEFT_SLOPE, 86, 66},
        {u"右幅", IDC_RIGHT_W, 206, 20}, {u"右横断勾配 (%)", IDC_RIGHT_SLOPE, 277, 66}};
    // Each edit field starts 2 units after its label: the left width has its label at 15 with
    // width 20, so its field starts at 37.
    for (const auto& c : row1) {
        t.Add(0, ControlKind::Static, CString(c.label), SS_LEFT, c.x, 54, c.w, 10);
        t.Add(c.id, ControlKind::Edit, CString(), WS_TABSTOP, c.x + c.w + 2, 52, 40, 13);
    }
    t.Add(IDC_FIXED_LABEL, ControlKind::Static, CString(u"センター標高"), SS_LEFT, 15, 70, 50, 10);
    t.Add(IDC_FIXED, ControlKind::Edit, CString(), WS_TABSTOP, 66, 68, 45, 13);
    LayoutPlanRange(t, {IDC_MIN, IDC_MAX, IDC_PITCH}, 125, 68, 75, 45);

    t.Add(0, ControlKind::Static, CString(u"法面形状"), SS_LEFT, 7, 90, 60, 10);
    t.Add(IDC_STEPS, ControlKind::Grid, CString(), WS_TABSTOP, 7, 101, 456, 102);
    // The slope grid ends at 101 + 102 = 203 and the result grid starts at 308; the material block
    // has to fit between them.
    LayoutFillMaterial(t, 206, IDC_MATERIAL);
    t.Add(IDC_RESULT, ControlKind::Grid, CString(), WS_TABSTOP, 7, 308, 456, 98);
    LayoutPlanButtons(t, IDC_CALC, 463, 412);
}

// Ties the two grid members to their controls. Until this has run, m_steps and m_grid cannot be
// filled.
void CKiriMoriDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_STEPS, m_steps);
    DDX_Control(dx, IDC_RESULT, m_grid);
}

BOOL CKiriMoriDlg::OnInitDialog()
{
    // The base call has to come first, since the grids used below are attached during dialog
    // initialization.
    CDialog::OnInitDialog();
    // With no plan attached, a default plan supplies the values to show, so the code below needs
    // no further null tests for them.
    const CKiriMoriData none;
    const CKiriMoriData& plan = m_plan ? *m_plan : none;
    // The texts of both kinds are prepared now, although one is shown, so that switching the radio
    // button later has something to show.
    for (size_t m = 0; m < 2; ++m) {
        const CRoadSection& r = plan.m_road[m];
        m_roads[m] = {PlanNumberText(r.m_leftW, 3), PlanNumberText(r.m_leftSlope, 2), PlanNumberText(r.m_rightW, 3),
            PlanNumberText(r.m_rightSlope, 2), PlanNumberText(r.m_fixed, 3), PlanNumberText(r.m_min, 3),
            PlanNumberText(r.m_max, 3), PlanNumberText(r.m_pitch, 3)};
    }
    const int mode = plan.m_nMode == 1 ? 1 : 0;
    CheckRadioButton(IDC_POSITION_STEPS, IDC_ELEVATION_STEPS, mode ? IDC_ELEVATION_STEPS : IDC_POSITION_STEPS);
    ShowRoad(m_roads[size_t(mode)]);
    // Records whose texts are in the fields. It must agree with the checked button before
    // UpdateControls runs below, because Switch relies on it.
    m_roads.shown = mode;
    ShowPlanFs(IDC_PFS_N, IDC_PFS_Q, m_plan ? OpeningPlanFs(plan) : plan.m_pFs);

    SetUpGridColumns(m_steps,
        {{u"側", 5}, {u"段", 4}, {u"法勾配 1:n", 12}, {u"法高", 10}, {u"小段幅", 10}, {u"小段勾配 (%)", 14},
            {u"繰返し", 8}, {u"方向", 10}});
    m_steps.SetMaxRows(12);
    // Row -1 addresses the whole column. Side and step number are locked because a row's meaning
    // is fixed by StepRow and is never read back from these cells.
    SetLock(&m_steps, 1, -1, true);
    SetLock(&m_steps, 2, -1, true);
    for (int i = 0; i < 12; ++i) {
        const CRoadSlopeStep& s = plan.m_steps[size_t(i)];
        const long row = StepRow(i);
        SetText(&m_steps, 1, row, CString(row <= 6 ? u"左" : u"右"));
        // Numbers restart on each side: row 9 gives 8 % 6 + 1 = 3, the third step on the right.
        SetText(&m_steps, 2, row, int((row - 1) % 6 + 1));
        SetText(&m_steps, kKiriMoriGradN, row, s.m_gradN, 3);
        SetText(&m_steps, kKiriMoriHeight, row, s.m_height, 3);
        SetText(&m_steps, kKiriMoriBermW, row, s.m_bermW, 3);
        SetText(&m_steps, kKiriMoriBermGrad, row, s.m_bermGrad, 2);
        // A count of 0 is passed as INT_MIN instead of as a number. On reading, Apply and Keep
        // treat a blank and 0 alike.
        SetText(&m_steps, kKiriMoriRepeat, row, s.m_nRepeat > 0 ? s.m_nRepeat : INT_MIN);
        // With block mode off, the column and row set next select the single cell that the
        // following calls act on. The cell must become a combo box before its list and selection
        // are set.
        m_steps.SetBlockMode(FALSE);
        m_steps.SetCol(kKiriMoriDir);
        m_steps.SetRow(row);
        m_steps.SetCellType(SS_CELL_TYPE_COMBOBOX);
        m_steps.SetTypeComboBoxIndex(-1);
        m_steps.SetTypeComboBoxList(CString(kKiriMoriDirs));
        m_steps.SetTypeComboBoxCurSel(short(s.m_nDir ? 1 : 0));
    }
    ShowFillMaterial(*this, IDC_MATERIAL, plan.m_material);
    // These eleven columns must stay in the same order as the values that ShowResults writes.
    SetUpResultGrid(m_grid,
        {{u"センター", 9}, {u"左端 X", 7.5}, {u"左端 Y", 7.5}, {u"右端 X", 7.5}, {u"右端 Y", 7.5}, {u"常時 Fs", 8},
            {u"常時 Pr", 8}, {u"地震時 Fs", 9.5}, {u"地震時 Pr", 9.5}, {u"切土量", 7.5}, {u"盛土量", 7.5}});
    ShowResults();
    UpdateControls();
    return TRUE;
}

// When neither button is checked the comparison fails and the result is 0, so callers can use it
// directly as an index.
int CKiriMoriDlg::CheckedMode() const
{
    return GetCheckedRadioButton(IDC_POSITION_STEPS, IDC_ELEVATION_STEPS) == IDC_ELEVATION_STEPS ? 1 : 0;
}

// Reads the fields as they stand, whichever kind they belong to; the caller has to know that from
// the mode or from m_roads.shown.
CKiriMoriDlg::Road CKiriMoriDlg::ReadRoad() const
{
    Road r;
    GetDlgItemText(IDC_LEFT_W, r.leftW);
    GetDlgItemText(IDC_LEFT_SLOPE, r.leftSlope);
    GetDlgItemText(IDC_RIGHT_W, r.rightW);
    GetDlgItemText(IDC_RIGHT_SLOPE, r.rightSlope);
    GetDlgItemText(IDC_FIXED, r.fixed);
    GetDlgItemText(IDC_MIN, r.min);
    GetDlgItemText(IDC_MAX, r.max);
    GetDlgItemText(IDC_PITCH, r.pitch);
    return r;
}

void CKiriMoriDlg::ShowRoad(const Road& r)
{
    SetDlgItemText(IDC_LEFT_W, r.leftW);
    SetDlgItemText(IDC_LEFT_SLOPE, r.leftSlope);
    SetDlgItemText(IDC_RIGHT_W, r.rightW);
    SetDlgItemText(IDC_RIGHT_SLOPE, r.rightSlope);
    SetDlgItemText(IDC_FIXED, r.fixed);
    SetDlgItemText(IDC_MIN, r.min);
    SetDlgItemText(IDC_MAX, r.max);
    SetDlgItemText(IDC_PITCH, r.pitch);
}

// Switch saves the visible road section, shows the other one and reports whether the kind changed.
// The results are redrawn just then, since other entries do not alter which list is shown.
void CKiriMoriDlg::UpdateControls()
{
    const int mode = CheckedMode();
    if (m_roads.Switch(
            mode, [this] { return ReadRoad(); }, [this](const Road& r) { ShowRoad(r); }))
        ShowResults();
    // The fixed value is the coordinate that does not move: the elevation while the position
    // varies, and the position while the elevation varies.
    SetDlgItemText(IDC_FIXED_LABEL, CString(mode == 0 ? u"センター標高" : u"センター位置"));
    EnableFillMaterial(*this, IDC_MATERIAL);
}

// Cannot be const, because reading the direction moves the active cell of the grid. The steps are
// stored in record order, and the road section is the one now on screen.
CKiriMoriDlg::Entry CKiriMoriDlg::ReadEntry()
{
    Entry e;
    e.mode = CheckedMode();
    GetDlgItemText(IDC_PFS_N, e.pfsN);
    GetDlgItemText(IDC_PFS_Q, e.pfsQ);
    e.road = ReadRoad();
    CSpread7& steps = m_steps;
    for (int i = 0; i < 12; ++i) {
        Step& s = e.steps[size_t(i)];
        const long row = StepRow(i);
        s.gradN = GetTextStr(&steps, kKiriMoriGradN, row);
        s.height = GetTextStr(&steps, kKiriMoriHeight, row);
        s.bermW = GetTextStr(&steps, kKiriMoriBermW, row);
        s.bermGrad = GetTextStr(&steps, kKiriMoriBermGrad, row);
        s.repeat = GetTextStr(&steps, kKiriMoriRepeat, row);
        steps.SetBlockMode(FALSE);
        steps.SetCol(kKiriMoriDir);
        steps.SetRow(row);
        // A combo box without a selection gives -1 and so counts as upward.
        s.dir = steps.GetTypeComboBoxCurSel() == 1 ? 1 : 0;
    }
    e.material = ReadFillMaterial(*this, IDC_MATERIAL);
    return e;
}

bool CKiriMoriDlg::ApplyEntries(CString& message) { return Apply(ReadEntry(), *m_plan, message); }

// Keep compares the new entries with the old plan to decide which results survive. Unlike Apply,
// it reads both road sections and reads the material even when no step fills.
bool CKiriMoriDlg::Keep(const Entry& e, const std::array<Road, 2>& roads, CKiriMoriData& plan, CString& message)
{
    std::array<double, 2> pfs = plan.m_pFs;
    if (!KeepPlanNumbers({{&e.pfsN, &pfs[0]}, {&e.pfsQ, &pfs[1]}})) {
        message = NotNumberMessage(CString(u"計画安全率"));
        return false;
    }
    std::array<CRoadSection, 2> road = plan.m_road;
    for (size_t m = 0; m < road.size(); ++m) {
        const Road& r = roads[m];
        CRoadSection& k = road[m];
        if (!KeepPlanNumbers({{&r.leftW, &k.m_leftW}, {&r.leftSlope, &k.m_leftSlope}, {&r.rightW, &k.m_rightW},
                {&r.rightSlope, &k.m_rightSlope}, {&r.fixed, &k.m_fixed}, {&r.min, &k.m_min}, {&r.max, &k.m_max},
                {&r.pitch, &k.m_pitch}})) {
            message = NotNumberMessage(
                CString(m == 0 ? u"「道路センター位置変化」の道路断面" : u"「道路センター標高変化」の道路断面"));
            return false;
        }
    }
    std::array<CRoadSlopeStep, 12> steps = plan.m_steps;
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& s = e.steps[i];
        CRoadSlopeStep& k = steps[i];
        double repeat = k.m_nRepeat > 0 ? double(k.m_nRepeat) : -9e32;
        if (!KeepPlanNumbers({{&s.gradN, &k.m_gradN}, {&s.height, &k.m_height}, {&s.bermW, &k.m_bermW},
                {&s.bermGrad, &k.m_bermGrad}, {&s.repeat, &repeat}})) {
            message = NotNumberMessage(
                CString(u"法面形状の ") + CString(QString::number(StepRow(int(i)))) + CString(u" 行目"));
            return false;
        }
        // The cap is applied before the conversion, because a double too large for int has no
        // defined result. For example, 2500 becomes 1000, while -3, 0 and blank become 0.
        k.m_nRepeat = isvalids(repeat) && repeat > 0 ? int(std::min(repeat, 1000.0)) : 0;
        k.m_nDir = s.dir ? 1 : 0;
    }
    CFillMaterial material = plan.m_material;
    if (!KeepFillMaterial(e.material, material, message))
        return false;
    // The steps, the material and the planned safety factors belong to
    // both kinds; the road section to its own.
    const bool shared = pfs != plan.m_pFs || steps != plan.m_steps || !(material == plan.m_material);
    // The comparison must happen before the plan is overwritten below, or nothing would ever
    // differ and outdated results would stay. A change in the first road section alone clears the
    // first list; a change of mode alone clears neither.
    for (size_t m = 0; m < road.size(); ++m)
        if (shared || !(road[m] == plan.m_road[m]))
            plan.m_results[m].RemoveAll();
    plan.m_nMode = e.mode == 1 ? 1 : 0;
    plan.m_pFs = pfs;
    plan.m_road = road;
    plan.m_steps = steps;
    plan.m_material = material;
    return true;
}

std::function<void()> CKiriMoriDlg::Snapshot() { return SnapshotOf(m_plan); }

// The visible texts are first copied into m_roads, since otherwise they get there just on a switch
// of kind and the latest edits would be lost. Keep takes the road sections from m_roads and
// ignores the one in the entry.
bool CKiriMoriDlg::KeepEntries(CString& message)
{
    m_roads.KeepShown([this] { return ReadRoad(); });
    return KeepChanges([&] { return Keep(ReadEntry(), m_roads.entries, *m_plan, message); });
}

void CKiriMoriDlg::Compute()
{
    m_plan->Keisan(*m_cl, *m_case);
    // Every position of the range has its row; those left blank say why.
    const std::vector<CString> notes = m_plan->BlankStepNotes();
    if (notes.empty())
        return;
    CString text(u"次の段階は安全率を求めていません。\n");
    // The heading ends with a line break and each note begins with one, which leaves an empty line
    // before the first note.
    for (const CString& note : notes)
        text += CString(u"\n") + note;
    AfxMessageBox(text, MB_OK | MB_ICONINFORMATION);
}

// Shows the list of the checked kind, or passes null when there is no plan. The two kinds keep
// separate lists, so switching back shows earlier results without a new calculation.
void CKiriMoriDlg::ShowResults()
{
    const int mode = CheckedMode();
    ShowSteps(
        m_grid, m_plan ? &m_plan->m_results[size_t(mode)] : nullptr, 8, [this, mode](const CPlanStep& s, long row) {
            // The centre moves across (a distance) or up and down (an elevation).
            using U = CUnitFilter;
            SetRowUnitValues(m_grid, row,
                {{s.m_h, mode == 0 ? U::X : U::Y}, {s.m_x, U::X}, {s.m_y, U::Y}, {s.m_x2, U::X}, {s.m_y2, U::Y},
                    {s.m_Fs[0], U::Fs}, {s.m_Pr[0], U::Pr}, {s.m_Fs[1], U::Fs}, {s.m_Pr[1], U::Pr}, {s.m_cut, U::X},
                    {s.m_fill, U::X}});
        });
}

} // namespace arn
