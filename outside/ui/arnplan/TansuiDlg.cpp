/*
 * Edits the ponded-slope conditions of a case, computes the levels and lists the steps in one
 * result grid. ApplyEntries gathers the controls and the water-level table into an Entry, and the
 * static Apply checks it as a whole before the plan changes. ShowResults writes the rising steps
 * first and the falling ones after them, and GetActiveStep turns a row back into a step by the
 * same order, so the two must change together. Whether the method's index is even or odd decides
 * if the back-calculation fields count.
 */
#include "outside/ui/arnplan/TansuiDlg.h"

#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/Helpers.h"
#include "outside/arnplan/TaisakuFlow.h"
#include "outside/ui/arninput/GridCell.h"
#include "outside/ui/arnplan/PlanEntry.h"
#include "outside/ui/arnplan/PlanPrintDlg.h"

#include <algorithm>

namespace arn {

namespace {

// The position in this list is the value kept in m_nMode. Even positions are the reference water
// surface methods and odd ones the fill dam methods. Apply and UpdateControls test the index
// modulo 2, so a new entry must keep the alternation, and the clamps to 0..5 must follow the
// number of entries.
const char16_t* const kTansuiMethods[] = {u"Fellenius法(基準水面法)", u"Fellenius法(フィルダム法)",
    u"修正Fellenius法(基準水面法)", u"修正Fellenius法(フィルダム法)", u"修正Fellenius法(道路土工式・基準水面法)",
    u"修正Fellenius法(道路土工式・フィルダム法)"};

// Runs from the highest level to the lowest in the order of m_rows, because the first and the last
// index get the special rules of the two ends.
const char16_t* const kTansuiRowNames[] = {u"最高水位", u"A水位", u"B水位", u"C水位", u"最低水位"};
// The rows as the result grid names the drop between two of them.
const char16_t* const kTansuiDropNames[] = {u"最高", u"A", u"B", u"C", u"最低"};

// Makes one cell a check box and stores its state as the text 1 or 0, which is what TansuiChecked
// compares when the table is read back.
void TansuiCheckCell(CSpread7& grid, long col, long row, bool on, bool locked)
{
    // With block mode on, the settings below could reach a block of cells instead of the one
    // picked by column and row.
    grid.SetBlockMode(FALSE);
    grid.SetCol(col);
    grid.SetRow(row);
    grid.SetCellType(SS_CELL_TYPE_CHECKBOX);
    grid.SetText(CString(on ? u"1" : u"0"));
    grid.SetLock(locked ? TRUE : FALSE);
}

bool TansuiChecked(CSpread7& grid, long col, long row) { return GetTextStr(&grid, col, row) == CString(u"1"); }

} // namespace

CTansuiDlg::CTansuiDlg(CWnd* parent)
    : CPlanDlgOf(IDD, parent, IDC_CALC)
{
    // The combo box reports a new choice with its own notification, so CBN_SELCHANGE is named
    // here, unlike for the two buttons.
    SetCommandHandler(
        IDC_METHOD, [this] { UpdateControls(); }, CBN_SELCHANGE);
    SetCommandHandler(IDC_DETAIL, [this] { OnDetail(); });
    SetCommandHandler(IDC_PRINT, [this] { OnPrintItems(); });
}

void CTansuiDlg::OnPrintItems()
{
    if (!m_plan)
        return;
    static const std::vector<CString> texts {CString(u"集計表"), CString(u"計算条件"), CString(u"安全率・必要抑止力"),
        CString(u"有効抵抗力"), CString(u"湛水計算結果"), CString(u"入力座標・ボーリング"),
        CString(u"荷重・地質・指定強度"), CString(u"スライス集計表"), CString(u"スライス詳細集計表"),
        CString(u"スライス座標一覧")};
    if (ChoosePlanPrintItems(texts, m_plan->m_print, this))
        m_changed = true;
}

CTansuiDlg::~CTansuiDlg() = default;

bool CTansuiDlg::Apply(const Entry& e, CTansuiData& plan, CString& message)
{
    constexpr int last = CTansuiData::kRows - 1;
    // The clamp keeps the index inside kTansuiMethods; -1 becomes 0 and 9 becomes 5.
    const int method = std::clamp(e.method, 0, 5);
    std::array<double, 2> pfs;
    // -9e32 is the mark for no value, which isvalids tells apart from a number. The last two start
    // with it because a fill dam method never reads them.
    double khU, khD, gyakusan = -9e32, hosei = -9e32;
    if (!ReadPlanFs(e.pfsN, e.pfsQ, pfs, message))
        return false;
    // A blank coefficient passes here and is stored as 0 further down; a typed one must not be
    // negative.
    if (!ReadPlanOptional(e.khUp, khU) || !ReadPlanOptional(e.khDown, khD) || (isvalids(khU) && khU < 0)
        || (isvalids(khD) && khD < 0)) {
        message = CString(u"設計水平震度は空欄か 0 以上の数値で入力してください。");
        return false;
    }
    // The back-calculation and its correction belong to the reference water surface method.
    if (method % 2 == 0
        && (!ReadPlanOptional(e.gyakusan, gyakusan) || !ReadPlanOptional(e.hosei, hosei)
            || (isvalids(gyakusan) && gyakusan <= 0))) {
        message = CString(u"逆算安全率は 0 より大きい数値、補正値は数値で入力してください。");
        return false;
    }
    // The loop works on a copy of the table. If row 3 is refused after rows 0 to 2 were accepted,
    // the plan still has its old rows.
    std::array<CTansuiData::Row, CTansuiData::kRows> rows = plan.m_rows;
    for (int r = 0; r <= last; ++r) {
        const Row& in = e.rows[size_t(r)];
        CTansuiData::Row& out = rows[size_t(r)];
        const CString name(kTansuiRowNames[r]);
        // The two end levels must be typed, since they bound the rise and the fall; A, B and C may
        // stay blank at this point.
        if (!ReadPlanOptional(in.wl, out.WL) || ((r == 0 || r == last) && !isvalids(out.WL))) {
            message = name + CString(u"を数値で入力してください。");
            return false;
        }
        double upP = -9e32, downP = -9e32, rest = -9e32;
        if (!ReadPlanOptional(in.upP, upP) || !ReadPlanOptional(in.downP, downP) || (isvalids(upP) && upP <= 0)
            || (isvalids(downP) && downP <= 0)) {
            message = name + CString(u"のピッチは空欄か 0 より大きい数値で入力してください。");
            return false;
        }
        if (!ReadPlanOptional(in.downRest, rest) || (isvalids(rest) && (rest < 0 || rest > 100))) {
            message = name + CString(u"の残留水位率は 0 ～ 100 (%) で入力してください。");
            return false;
        }
        // The highest level has no rising pitch, the lowest no falling one.
        out.upP = r == 0 ? -9e32 : upP;
        // No drop starts at the lowest level, so its pitch is blanked and its ratio set to 0
        // whatever was typed. On the other rows a blank pitch stays blank, while a blank ratio
        // becomes 0.
        out.downP = r == last ? -9e32 : downP;
        out.downRest = r == last ? 0 : (isvalids(rest) ? rest : 0);
        // The highest and the lowest level are computed in both phases.
        out.upSel = r == 0 || r == last || in.upSel ? 1 : 0;
        out.downSel = r == 0 || r == last || in.downSel ? 1 : 0;
        // Residual water can be cleared on each row but the highest, where the fall has not begun.
        out.restClear = r > 0 && in.restClear ? 1 : 0;
    }
    // Equal end levels pass this test, but then no value lies strictly between them and the loop
    // below refuses a selected A, B or C.
    if (rows[0].WL < rows[size_t(last)].WL) {
        message = CString(u"最高水位は最低水位以上の値で入力してください。");
        return false;
    }
    // Only middle rows chosen for at least one phase are checked, and strictly: between 20 and 10,
    // a level of 15 passes while 20 or 10 does not. A row chosen for neither phase may be blank or
    // out of range.
    for (int r = 1; r < last; ++r) {
        const CTansuiData::Row& row = rows[size_t(r)];
        if ((row.upSel || row.downSel)
            && (!isvalids(row.WL) || row.WL <= rows[size_t(last)].WL || row.WL >= rows[0].WL)) {
            message = CString(kTansuiRowNames[r])
                + CString(u"を選択するときは最低水位と最高水位の間の値で入力してください。");
            return false;
        }
    }
    // The plan is first written here, when nothing can fail any more.
    plan.m_nMode = method;
    plan.m_nQuake = e.quake ? 1 : 0;
    plan.m_rows = rows;
    CTansuiBase& b = plan.GetTansuiBase();
    b.m_pFsN = pfs[0];
    b.m_pFsQ = pfs[1];
    b.m_KhU = isvalids(khU) ? khU : 0.0;
    b.m_KhD = isvalids(khD) ? khD : 0.0;
    // Under a fill dam method the plan keeps the back-calculation values it had, so going back to
    // a reference method finds them again.
    if (method % 2 == 0) {
        b.m_Gyakusan = gyakusan;
        b.m_Hosei = hosei;
    }
    return true;
}

void CTansuiDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"湛水斜面計算(指定すべり)"));
    t.SetSize(420, 372);
    t.Add(0, ControlKind::Static, CString(u"計算方法"), SS_LEFT, 7, 9, 36, 10);
    t.Add(IDC_METHOD, ControlKind::ComboBox, CString(), WS_TABSTOP | CBS_DROPDOWNLIST, 45, 7, 190, 100);
    t.Add(IDC_QUAKE, ControlKind::CheckBox, CString(u"地震時も計算する"), WS_TABSTOP, 250, 9, 90, 10);
    t.Add(0, ControlKind::GroupBox, CString(u"計算条件"), 0, 7, 24, 406, 46);
    const struct
    {
        const char16_t* label;
        int id, x, y, w;
    } edits[] = {{u"計画安全率 常時", IDC_PFS_N, 15, 36, 60}, {u"地震時", IDC_PFS_Q, 120, 36, 28},
        {u"設計水平震度 上昇時", IDC_KH_UP, 195, 36, 76}, {u"下降時", IDC_KH_DOWN, 316, 36, 28},
        {u"逆算安全率", IDC_GYAKUSAN, 15, 52, 60}, {u"補正値", IDC_HOSEI, 120, 52, 28}};
    // Each edit field starts 2 units after its label: a label at x 15 with width 60 puts the field
    // at 77. The label sits 2 units lower to line up with the text in the field.
    for (const auto& c : edits) {
        t.Add(0, ControlKind::Static, CString(c.label), SS_LEFT, c.x, c.y + 2, c.w, 10);
        t.Add(c.id, ControlKind::Edit, CString(), WS_TABSTOP, c.x + c.w + 2, c.y, 36, 13);
    }
    t.Add(0, ControlKind::Static, CString(u"水位"), SS_LEFT, 7, 74, 40, 10);
    t.Add(IDC_LEVELS, ControlKind::Grid, CString(), WS_TABSTOP, 7, 85, 406, 76);
    t.Add(IDC_RESULT, ControlKind::Grid, CString(), WS_TABSTOP, 7, 166, 406, 179);
    t.Add(IDC_PRINT, ControlKind::PushButton, CString(u"印刷項目"), WS_TABSTOP, 123, 352, 54, 14);
    t.Add(IDC_DETAIL, ControlKind::PushButton, CString(u"詳細"), WS_TABSTOP, 182, 352, 54, 14);
    LayoutPlanButtons(t, IDC_CALC, 413, 352);
}

void CTansuiDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_LEVELS, m_levels);
    DDX_Control(dx, IDC_RESULT, m_grid);
}

BOOL CTansuiDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_METHOD))) {
        for (const char16_t* m : kTansuiMethods)
            combo->AddString(CString(m));
        combo->SetCurSel(m_plan ? std::clamp(m_plan->m_nMode, 0, 5) : 0);
    }
    // Without a plan the controls are filled from a default one, which has to live as long as the
    // reference below.
    const CTansuiData none;
    const CTansuiData& plan = m_plan ? *m_plan : none;
    const CTansuiBase& b = plan.GetTansuiBase();
    CheckDlgButton(IDC_QUAKE, plan.m_nQuake ? 1 : 0);
    const std::array<double, 2> kept {b.m_pFsN, b.m_pFsQ};
    // The kept factors go through OpeningPlanFs only when there is a plan, together with whether
    // its conditions are new.
    ShowPlanFs(IDC_PFS_N, IDC_PFS_Q, m_plan ? OpeningPlanFs(kept, plan.IsNewConditions()) : kept);
    SetDlgItemText(IDC_KH_UP, PlanNumberText(b.m_KhU, 3));
    SetDlgItemText(IDC_KH_DOWN, PlanNumberText(b.m_KhD, 3));
    SetDlgItemText(IDC_GYAKUSAN, PlanNumberText(b.m_Gyakusan, 3));
    SetDlgItemText(IDC_HOSEI, PlanNumberText(b.m_Hosei, 3));

    SetUpGridColumns(m_levels,
        {{u"水位名", 10}, {u"水位", 9}, {u"上昇選択", 9}, {u"上昇ピッチ", 11.5}, {u"下降選択", 9},
            {u"下降ピッチ", 11.5}, {u"残留率 (%)", 11}, {u"残留解除", 9}});
    m_levels.SetMaxRows(CTansuiData::kRows);
    SetLock(&m_levels, kColName, -1, true);
    constexpr int last = CTansuiData::kRows - 1;
    for (int r = 0; r <= last; ++r) {
        const CTansuiData::Row& row = plan.m_rows[size_t(r)];
        // Table rows start at 1 and m_rows at 0; this offset is used again when the entries are
        // read.
        const long gr = r + 1;
        SetText(&m_levels, kColName, gr, CString(kTansuiRowNames[r]));
        SetText(&m_levels, kColWL, gr, row.WL, 3);
        // Values that have no meaning at an end are shown as no value and their cells locked, so a
        // number held in the plan for them is not offered for editing.
        SetText(&m_levels, kColUpP, gr, r == 0 ? -9e32 : row.upP, 3);
        SetText(&m_levels, kColDownP, gr, r == last ? -9e32 : row.downP, 3);
        SetText(&m_levels, kColDownRest, gr, r == last ? -9e32 : row.downRest, 1);
        SetLock(&m_levels, kColUpP, gr, r == 0);
        SetLock(&m_levels, kColDownP, gr, r == last);
        SetLock(&m_levels, kColDownRest, gr, r == last);
        const bool middle = r > 0 && r < last;
        // Both ends are levels of both phases whatever the file says.
        TansuiCheckCell(m_levels, kColUpSel, gr, !middle || row.upSel, !middle);
        TansuiCheckCell(m_levels, kColDownSel, gr, !middle || row.downSel, !middle);
        TansuiCheckCell(m_levels, kColRestClear, gr, r > 0 && row.restClear, r == 0);
    }
    // A falling level names the drop it ends and the residual ratio of
    // that drop, the one typed on the drop's upper row.
    SetUpResultGrid(m_grid,
        {{u"段階", 6.5}, {u"No.", 4}, {u"湛水位", 7}, {u"下降区間", 8.5}, {u"残留率%", 8}, {u"残留水位", 8.5},
            {u"常時 Fs", 8}, {u"常時 Pr", 8}, {u"地震時 Fs", 9.5}, {u"地震時 Pr", 9.5}});
    // The results can be written only after the columns are set up, and UpdateControls needs the
    // method chosen above.
    ShowResults();
    UpdateControls();
    return TRUE;
}

// Enables the back-calculation fields for even method indexes only, in step with the test in
// Apply. The text in a disabled field stays, as Apply skips it for the odd methods.
void CTansuiDlg::UpdateControls()
{
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_METHOD));
    const bool reference = !combo || combo->GetCurSel() % 2 == 0;
    GetDlgItem(IDC_GYAKUSAN)->EnableWindow(reference);
    GetDlgItem(IDC_HOSEI)->EnableWindow(reference);
}

// Splits a result row into phase and index. With 5 rising and 4 falling steps, row 5 is rising
// step 4 and row 7 is falling step 7 - 1 - 5 = 1; row 10 is refused.
bool CTansuiDlg::GetActiveStep(int& phase, int& step) const
{
    if (!m_plan)
        return false;
    // The rising steps come first in the table, the falling ones follow.
    const long row = m_grid.GetActiveRow();
    const int up = m_plan->GetArrayUpNum(), down = m_plan->GetArrayDownNum();
    if (row < 1 || row > up + down)
        return false;
    phase = row > up ? 1 : 0;
    step = int(row) - 1 - (phase ? up : 0);
    // The slot may be empty even on a listed row. The outputs are already set then, so callers
    // must go by the return value.
    return (phase ? m_plan->GetArrayDown() : m_plan->GetArrayUp()).GetAt(step) != nullptr;
}

void CTansuiDlg::OnDetail()
{
    int phase = 0, step = -1;
    if (!GetActiveStep(phase, step))
        return;
    // Phase and step go into the plan before the message, because the view handles it before
    // SendMessage returns.
    m_plan->m_nState = phase;
    m_plan->m_nActiveStep = step;
    if (CWnd* view = GetParent())
        view->SendMessage(WM_TAISAKU_DETAIL, 0, 0);
}

std::function<void()> CTansuiDlg::Snapshot() { return SnapshotOf(m_plan); }

// The action handed over clears the results, which belong to the entries they were computed from.
bool CTansuiDlg::KeepEntries(CString& message)
{
    return KeepCheckedEntries(message, [this] { m_plan->ClearResult(); });
}

bool CTansuiDlg::ApplyEntries(CString& message)
{
    Entry e;
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_METHOD));
    // GetCurSel gives -1 when nothing is chosen, which is taken as the first method.
    e.method = combo ? std::max(0, combo->GetCurSel()) : 0;
    e.quake = IsDlgButtonChecked(IDC_QUAKE) != 0;
    GetDlgItemText(IDC_PFS_N, e.pfsN);
    GetDlgItemText(IDC_PFS_Q, e.pfsQ);
    GetDlgItemText(IDC_KH_UP, e.khUp);
    GetDlgItemText(IDC_KH_DOWN, e.khDown);
    GetDlgItemText(IDC_GYAKUSAN, e.gyakusan);
    GetDlgItemText(IDC_HOSEI, e.hosei);
    // Locked cells are read like the others; Apply sets the end rows by its own rules, so their
    // check states and unused values do not matter here.
    for (int r = 0; r < CTansuiData::kRows; ++r) {
        Row& row = e.rows[size_t(r)];
        const long gr = r + 1;
        row.wl = GetTextStr(&m_levels, kColWL, gr);
        row.upP = GetTextStr(&m_levels, kColUpP, gr);
        row.downP = GetTextStr(&m_levels, kColDownP, gr);
        row.downRest = GetTextStr(&m_levels, kColDownRest, gr);
        row.upSel = TansuiChecked(m_levels, kColUpSel, gr);
        row.downSel = TansuiChecked(m_levels, kColDownSel, gr);
        row.restClear = TansuiChecked(m_levels, kColRestClear, gr);
    }
    return Apply(e, *m_plan, message);
}

void CTansuiDlg::Compute() { m_plan->Keisan(*m_cl, *m_case); }

void CTansuiDlg::ShowResults()
{
    // Both counts are 0 without a plan, which leaves an empty grid and a disabled detail button.
    const int up = m_plan ? m_plan->GetArrayUpNum() : 0, down = m_plan ? m_plan->GetArrayDownNum() : 0;
    ClearResultGrid(m_grid, up + down, 16);
    std::vector<CTansuiData::Level> upLevels, downLevels;
    if (m_plan)
        m_plan->GetLevels(upLevels, downLevels);
    long row = 0;
    for (int phase = 0; phase < 2 && m_plan; ++phase) {
        const CTansuiArray& a = phase == 0 ? m_plan->GetArrayUp() : m_plan->GetArrayDown();
        for (int i = 0; i < a.GetSize(); ++i) {
            // The row is counted before the null test, so an empty slot still takes its line and
            // GetActiveStep finds the right step below it.
            ++row;
            if (i == 0)
                SetText(&m_grid, 1, row, CString(phase == 0 ? u"上昇時" : u"下降時"));
            // The number restarts at 1 in each phase, and the phase name stands only on the
            // phase's first row.
            SetText(&m_grid, 2, row, i + 1);
            const CTansui* t = a.GetAt(i);
            if (!t)
                continue;
            SetText(&m_grid, 3, row, t->m_WL, 3);
            // The levels of the table are those computed while the results
            // stand: an edit of the table clears them.
            if (phase == 1 && i < int(downLevels.size()) && downLevels[size_t(i)].from >= 0) {
                // Falling step i is paired with falling level i. Its from and to index the table
                // rows, so 0 and 2 give 最高→B.
                const CTansuiData::Level& l = downLevels[size_t(i)];
                SetText(&m_grid, 4, row,
                    CString(kTansuiDropNames[l.from]) + CString(u"→") + CString(kTansuiDropNames[l.to]));
            }
            // The six values fill columns 5 to 10, so m_RD goes under the two Fs heads at 7 and 9
            // and m_Pr under the Pr heads at 8 and 10.
            SetRowValues(m_grid, row,
                {{t->m_zanRate, 1}, {t->m_zanWL, 3}, {t->m_RD[0], 3}, {t->m_Pr[0], 2}, {t->m_RD[1], 3},
                    {t->m_Pr[1], 2}},
                5);
        }
    }
    if (CWnd* detail = GetDlgItem(IDC_DETAIL))
        detail->EnableWindow(row > 0);
}

} // namespace arn
