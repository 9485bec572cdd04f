/*
 * Edits the inputs of a seepage analysis held in a CSauseDriver, runs it, and shows inflow,
 * outflow and two Fs values as one steady row or one row per rainfall step. On 計算 the controls are
 * read into an Entry, Apply checks it and writes the driver, Keisan computes, and ShowResults
 * reads the driver again. The table dialogs and the print ticks bypass that path and change the
 * driver directly. m_changed records such direct changes and m_calculated a successful run.
 * Detail, print items, report and redraw are left to the parent view.
 */
#include "outside/ui/arnplan/SauseDlg.h"

#include "framework/MessageBox.h"
#include "framework/WaitCursor.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arnplan/TaisakuFlow.h"
#include "outside/arnplan/seepage/SauseDriver.h"
#include "outside/ui/arninput/GridCell.h"
#include "outside/ui/arnplan/PlanEntry.h"
#include "outside/ui/arnplan/SauseTableDlg.h"

#include <algorithm>

namespace arn {

namespace {

// ReadEntry reads the whole rainfall grid, so this also bounds the number of steps the user can
// enter.
constexpr long kSauseRainRows = 100;
// Has to agree with the length of the driver's m_print, the array in OnReport, the captions in
// LayoutDialog and the run of consecutive ids from IDC_PRINT.
constexpr int kSausePrintItems = 4;

} // namespace

CSauseDlg::CSauseDlg(CWnd* parent)
    : CDialog(IDD, parent)
{
    SetCommandHandler(IDC_CALC, [this] { OnCalc(); });
    // The case view shows the detail of the seepage record's result and the
    // print items of the circles its output times accepted.
    SetCommandHandler(IDC_DETAIL, [this] {
        if (CWnd* view = GetParent())
            view->SendMessage(WM_TAISAKU_DETAIL, 0, 1);
    });
    SetCommandHandler(IDC_ARC_PRINT, [this] {
        if (CWnd* view = GetParent())
            view->SendMessage(WM_TAISAKU_REPEAT_PRINT, 0, 0);
    });
    SetCommandHandler(IDC_REPORT, [this] { OnReport(); });
    SetCommandHandler(IDC_TOKUSEI, [this] { OnTable(CSauseTables::kTokusei); });
    SetCommandHandler(IDC_DRAINS, [this] { OnTable(CSauseTables::kDrains); });
    SetCommandHandler(IDC_PART_MESH, [this] { OnTable(CSauseTables::kPartMesh); });
    SetCommandHandler(IDC_ADD_POINTS, [this] { OnTable(CSauseTables::kAddPoints); });
    SetCommandHandler(IDC_IMPERMEABLE, [this] { OnTable(CSauseTables::kImpermeable); });
    SetCommandHandler(IDC_NO_OUTFLOW, [this] { OnTable(CSauseTables::kNoOutflow); });
}

CSauseDlg::~CSauseDlg() = default;

// Only the pointers are kept, so the objects must outlive the dialog. Call it before the dialog
// opens, because OnInitDialog fills the controls from them. A null driver is allowed and shows
// default entries, but 計算 and the tables then do nothing.
void CSauseDlg::SetData(CSauseDriver* driver, const CConditionList* cl, const CCase* c, CArcSetRadius* arcSet)
{
    m_driver = driver;
    m_cl = cl;
    m_case = c;
    m_arcSet = arcSet;
}

bool CSauseDlg::Apply(const Entry& e, CSauseDriver& driver, CString& message)
{
    // Starts as the value that marks no number, so unless a positive time step is really read, the
    // test below refuses the entry.
    double dt = -9e32;
    if (!ReadPlanOptional(e.dtMax, dt) || !(dt > 0)) {
        message = CString(u"最大時間刻みを 0 より大きい数値で入力してください。");
        return false;
    }
    std::vector<std::array<double, 5>> soils;
    for (size_t i = 0; i < e.soils.size(); ++i) {
        // The order is that of the grid columns after the name: kx, ky, Ss, mesh X, mesh Y. The
        // writes further down rely on the same indices.
        std::array<double, 5> v {};
        for (size_t k = 0; k < 5; ++k)
            if (!ReadPlanOptional(e.soils[i][k], v[k])) {
                message.Format(CString(u"%d行目の地層の値が数値ではありません。"), int(i) + 1);
                return false;
            }
        // Only a mesh width that was given is tested. A blank one passes here and becomes 1.0 when
        // the soil is written, whereas an explicit 0 is refused.
        if ((isvalids(v[3]) && !(v[3] > 0)) || (isvalids(v[4]) && !(v[4] > 0))) {
            message.Format(CString(u"%d行目のメッシュ幅は 0 より大きい値で入力してください。"), int(i) + 1);
            return false;
        }
        soils.push_back(v);
    }
    std::vector<std::array<double, 2>> rain;
    for (size_t i = 0; i < e.rain.size(); ++i) {
        // The first row blank in both columns ends the rainfall. ReadEntry hands over all grid
        // rows, so without this stop the unused ones would fail below for want of a time. With
        // rows 1 and 2 filled and row 3 blank, two steps result and nothing lower is read.
        if (CString(e.rain[i][0]).Trim().IsEmpty() && CString(e.rain[i][1]).Trim().IsEmpty())
            break;
        std::array<double, 2> v {};
        if (!ReadPlanOptional(e.rain[i][0], v[0]) || !ReadPlanOptional(e.rain[i][1], v[1]) || !isvalids(v[0])) {
            message.Format(CString(u"%d行目の降雨の時刻と強度が読めません。"), int(i) + 1);
            return false;
        }
        // A time without an intensity counts as no rain, so a dry period can be entered by its
        // time alone; an intensity without a time was refused above.
        rain.push_back({v[0], isvalids(v[1]) ? v[1] : 0.0});
    }
    // Every value is read: only now the driver changes (its own analysis
    // checks the rest and says what is wrong).
    driver.m_nType = e.steady ? 1 : 0;
    driver.m_bFixLeft = e.fixLeft ? 1 : 0;
    driver.m_bFixRight = e.fixRight ? 1 : 0;
    driver.m_dtMax = dt;
    driver.m_nFlowUnit = std::clamp(e.flowUnit, 0, 3);
    driver.m_nFaceSetting = e.faceSetting ? 1 : 0;
    for (int i = 0; i < kSausePrintItems; ++i)
        driver.m_print[size_t(i)] = e.print[size_t(i)] ? 1 : 0;
    // Soil i belongs to stratum i, the one in grid row i + 1. kx and ky are passed on as read,
    // while a blank Ss becomes 0 and a blank mesh width 1.
    for (size_t i = 0; i < soils.size(); ++i) {
        CSauseProp& p = driver.MakeSoil(int(i));
        p.m_kx = soils[i][0];
        p.m_ky = soils[i][1];
        p.m_ss = isvalids(soils[i][2]) ? soils[i][2] : 0.0;
        p.m_meshX = isvalids(soils[i][3]) ? soils[i][3] : 1.0;
        p.m_meshY = isvalids(soils[i][4]) ? soils[i][4] : 1.0;
    }
    // ShowResults pairs results with steps by index, so the old results must not survive the
    // rebuilding of the steps. The rainfall is stored for a steady analysis too, which keeps it at
    // hand if the type is switched back.
    driver.ClearResult();
    driver.m_steps.RemoveAll();
    for (const auto& r : rain) {
        CSauseRainData* s = driver.m_steps.AddNew();
        s->m_time = r[0];
        s->m_rain = r[1];
    }
    return true;
}

void CSauseDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"浸透流解析"));
    t.SetSize(460, 404);
    t.Add(0, ControlKind::GroupBox, CString(u"解析の種類"), 0, 7, 7, 130, 30);
    t.Add(IDC_STEADY, ControlKind::RadioButton, CString(u"定常"), WS_TABSTOP | WS_GROUP, 15, 20, 40, 10);
    t.Add(IDC_UNSTEADY, ControlKind::RadioButton, CString(u"非定常 (降雨)"), 0, 60, 20, 70, 10);
    t.Add(0, ControlKind::GroupBox, CString(u"水頭固定"), 0, 143, 7, 130, 30);
    t.Add(IDC_FIX_LEFT, ControlKind::CheckBox, CString(u"左端"), WS_TABSTOP, 151, 20, 40, 10);
    t.Add(IDC_FIX_RIGHT, ControlKind::CheckBox, CString(u"右端"), WS_TABSTOP, 200, 20, 40, 10);
    t.Add(0, ControlKind::Static, CString(u"最大時間刻み (h)"), SS_LEFT, 283, 20, 70, 10);
    t.Add(IDC_DT, ControlKind::Edit, CString(), WS_TABSTOP, 355, 18, 45, 13);
    t.Add(0, ControlKind::Static, CString(u"地層の透水係数"), SS_LEFT, 7, 42, 200, 10);
    t.Add(IDC_SOILS, ControlKind::Grid, CString(), WS_TABSTOP, 7, 53, 446, 70);
    t.Add(0, ControlKind::Static, CString(u"降雨波形"), SS_LEFT, 7, 128, 100, 10);
    t.Add(IDC_RAIN, ControlKind::Grid, CString(), WS_TABSTOP, 7, 139, 150, 174);
    t.Add(0, ControlKind::Static, CString(u"計算結果"), SS_LEFT, 163, 128, 100, 10);
    t.Add(IDC_RESULT, ControlKind::Grid, CString(), WS_TABSTOP, 163, 139, 290, 174);
    t.Add(0, ControlKind::GroupBox, CString(u"解析条件"), 0, 7, 317, 446, 44);
    t.Add(IDC_LAYER, ControlKind::ComboBox, CString(), WS_TABSTOP | CBS_DROPDOWNLIST, 15, 328, 90, 100);
    t.Add(IDC_TOKUSEI, ControlKind::PushButton, CString(u"不飽和特性..."), WS_TABSTOP, 108, 327, 62, 14);
    t.Add(IDC_DRAINS, ControlKind::PushButton, CString(u"排水層..."), WS_TABSTOP, 178, 327, 62, 14);
    t.Add(IDC_PART_MESH, ControlKind::PushButton, CString(u"部分メッシュ..."), WS_TABSTOP, 244, 327, 66, 14);
    t.Add(IDC_ADD_POINTS, ControlKind::PushButton, CString(u"追加節点..."), WS_TABSTOP, 314, 327, 62, 14);
    t.Add(
        IDC_FACE_SETTING, ControlKind::CheckBox, CString(u"不透水面・浸出不可面を考慮"), WS_TABSTOP, 15, 346, 120, 10);
    t.Add(IDC_IMPERMEABLE, ControlKind::PushButton, CString(u"不透水面..."), WS_TABSTOP, 138, 344, 62, 14);
    t.Add(IDC_NO_OUTFLOW, ControlKind::PushButton, CString(u"浸出不可面..."), WS_TABSTOP, 204, 344, 62, 14);
    t.Add(0, ControlKind::Static, CString(u"流量の単位"), SS_LEFT, 283, 346, 45, 10);
    t.Add(IDC_FLOW_UNIT, ControlKind::ComboBox, CString(), WS_TABSTOP | CBS_DROPDOWNLIST, 330, 344, 70, 100);
    t.Add(0, ControlKind::GroupBox, CString(u"印刷項目"), 0, 7, 363, 268, 26);
    // The caption order is the index order of m_print, and OnInitDialog, ReadEntry and OnReport
    // all address the boxes as IDC_PRINT + i. A new item goes at the same position everywhere.
    const char16_t* const items[kSausePrintItems] = {u"計算結果", u"計算条件", u"結果一覧", u"グラフ"};
    for (int i = 0; i < kSausePrintItems; ++i)
        t.Add(IDC_PRINT + i, ControlKind::CheckBox, CString(items[i]), WS_TABSTOP, 15 + 64 * i, 374, 60, 10);
    t.Add(IDC_REPORT, ControlKind::PushButton, CString(u"印刷"), WS_TABSTOP, 281, 384, 54, 14);
    t.Add(IDC_DETAIL, ControlKind::PushButton, CString(u"詳細"), WS_TABSTOP, 340, 366, 54, 14);
    t.Add(IDC_ARC_PRINT, ControlKind::PushButton, CString(u"円弧印刷項目"), WS_TABSTOP, 399, 366, 54, 14);
    t.Add(IDC_CALC, ControlKind::PushButton, CString(u"計算"), WS_TABSTOP, 340, 384, 54, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"閉じる"), WS_TABSTOP, 399, 384, 54, 14);
}

void CSauseDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_SOILS, m_soils);
    DDX_Control(dx, IDC_RAIN, m_rain);
    DDX_Control(dx, IDC_RESULT, m_result);
}

// The base call runs DoDataExchange and so binds the three grids; it must precede their setup.
// Without a driver the entries start as unsteady, both ends fixed, a step of 1 h, all print items
// ticked and flow per hour.
BOOL CSauseDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const bool steady = m_driver && m_driver->IsTeijouKeisan();
    CheckRadioButton(IDC_STEADY, IDC_UNSTEADY, steady ? IDC_STEADY : IDC_UNSTEADY);
    CheckDlgButton(IDC_FIX_LEFT, !m_driver || m_driver->m_bFixLeft ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_FIX_RIGHT, !m_driver || m_driver->m_bFixRight ? BST_CHECKED : BST_UNCHECKED);
    SetDlgItemText(IDC_DT, PlanNumberText(m_driver ? m_driver->m_dtMax : 1.0, 3));
    CheckDlgButton(IDC_FACE_SETTING, m_driver && m_driver->m_nFaceSetting ? BST_CHECKED : BST_UNCHECKED);
    for (int i = 0; i < kSausePrintItems; ++i)
        CheckDlgButton(IDC_PRINT + i, !m_driver || m_driver->m_print[size_t(i)] ? BST_CHECKED : BST_UNCHECKED);
    if (auto* unit = dynamic_cast<CComboBox*>(GetDlgItem(IDC_FLOW_UNIT))) {
        // The position in this list is the stored m_nFlowUnit, 0 to 3, the range Apply clamps to;
        // reordering the texts would change the meaning of saved values.
        for (const char16_t* text : {u"累計", u"1分当り", u"1時間当り", u"1日当り"})
            unit->AddString(CString(text));
        unit->SetCurSel(m_driver ? std::clamp(m_driver->m_nFlowUnit, 0, 3) : 2);
    }
    FillLayers();

    const CString soilTitles[] = {CString(u"地層名"), CString(u"kx (cm/s)"), CString(u"ky (cm/s)"),
        CString(u"Ss (1/m)"), CString(u"メッシュ X (m)"), CString(u"メッシュ Y (m)")};
    const int strata = m_cl ? m_cl->GetStratumPropSize() : 0;
    m_soils.SetMaxCols(6);
    // At least three rows are laid out, but ReadEntry reads one row per stratum, so with two
    // strata whatever is typed in row 3 is ignored.
    m_soils.SetMaxRows(std::max(strata, 3));
    for (long col = 1; col <= 6; ++col) {
        SetText(&m_soils, col, SS_HEADER, soilTitles[col - 1]);
        m_soils.SetColWidth(col, col == 1 ? 16 : 13);
    }
    // The names come from the strata and are not read back, so the column is locked.
    SetLock(&m_soils, 1, -1, true);
    for (int i = 0; i < strata; ++i) {
        const CStratumProp* p = m_cl->GetStratumProp(i);
        SetText(&m_soils, 1, i + 1, p ? p->m_name : CString());
        // A stratum without a seepage record yet keeps its name and blank cells; the record is
        // made by Apply.
        const CSauseProp* s = m_driver ? m_driver->GetSoil(i) : nullptr;
        if (!s)
            continue;
        SetText(&m_soils, 2, i + 1, s->m_kx, 6);
        SetText(&m_soils, 3, i + 1, s->m_ky, 6);
        SetText(&m_soils, 4, i + 1, s->m_ss, 5);
        SetText(&m_soils, 5, i + 1, s->m_meshX, 2);
        SetText(&m_soils, 6, i + 1, s->m_meshY, 2);
    }

    m_rain.SetMaxCols(2);
    m_rain.SetMaxRows(kSauseRainRows);
    SetText(&m_rain, 1, SS_HEADER, CString(u"時刻 (h)"));
    SetText(&m_rain, 2, SS_HEADER, CString(u"降雨 (mm/h)"));
    m_rain.SetColWidth(1, 9);
    m_rain.SetColWidth(2, 11);
    if (m_driver)
        for (int i = 0; i < m_driver->m_steps.GetSize() && i < kSauseRainRows; ++i) {
            const CSauseRainData* s = m_driver->m_steps.GetAt(i);
            SetText(&m_rain, 1, i + 1, s->m_time, 2);
            SetText(&m_rain, 2, i + 1, s->m_rain, 2);
        }

    const CString resultTitles[]
        = {CString(u"時刻 (h)"), CString(u"流入量"), CString(u"流出量"), CString(u"Fs 常時"), CString(u"Fs 地震時")};
    m_result.SetMaxCols(5);
    for (long col = 1; col <= 5; ++col) {
        SetText(&m_result, col, SS_HEADER, resultTitles[col - 1]);
        m_result.SetColWidth(col, 10);
        SetLock(&m_result, col, -1, true);
    }
    ShowResults();
    return TRUE;
}

// Safe to call at any time to bring the table in line with the driver: it blanks the ten base rows
// first and stops there when no result exists, which is how outdated numbers vanish after an input
// change.
void CSauseDlg::ShowResults()
{
    m_result.SetMaxRows(10);
    for (long row = 1; row <= m_result.GetMaxRows(); ++row)
        for (long col = 1; col <= 5; ++col)
            SetText(&m_result, col, row, CString());
    if (!m_driver || !m_driver->IsResult())
        return;
    // Without an Fs record both Fs cells get the no-value mark, while time and flows are still
    // written. Index 0 goes to the normal column and 1 to the seismic one.
    auto row = [&](long r, const CSauseRainData& s, const CSauseResultSuii* fs) {
        SetText(&m_result, 1, r, s.m_time, 2);
        SetText(&m_result, 2, r, s.m_inflow, 4);
        SetText(&m_result, 3, r, s.m_outflow, 4);
        SetText(&m_result, 4, r, fs ? fs->GetFs(0) : -9e32, 3);
        SetText(&m_result, 5, r, fs ? fs->GetFs(1) : -9e32, 3);
    };
    if (m_driver->IsTeijouKeisan()) {
        row(1, m_driver->m_steady, &m_driver->m_steadyResult);
        // Overwrites the time that the row helper has just written, since a steady state has none;
        // the order of the two calls matters.
        SetText(&m_result, 1, 1, CString(u"定常"));
        return;
    }
    // Grows with the rainfall but never drops under the base size: 24 steps give 24 rows, 3 steps
    // give 10.
    m_result.SetMaxRows(std::max(10, m_driver->m_steps.GetSize()));
    // The result list may be shorter than the step list. Steps beyond its end are shown without Fs
    // instead of being read past the end.
    for (int i = 0; i < m_driver->m_steps.GetSize(); ++i)
        row(i + 1, *m_driver->m_steps.GetAt(i),
            i < m_driver->m_results.GetSize() ? m_driver->m_results.GetAt(i) : nullptr);
}

// Takes only the print ticks from the dialog. The other entries reach the driver through 計算, so
// edits made since then do not affect the report.
void CSauseDlg::OnReport()
{
    if (!m_driver || !m_case)
        return;
    // The report prints the items ticked now, computed or not yet.
    std::array<int, 4> print {};
    bool any = false;
    for (int i = 0; i < kSausePrintItems; ++i) {
        print[size_t(i)] = IsDlgButtonChecked(IDC_PRINT + i) == BST_CHECKED ? 1 : 0;
        any = any || print[size_t(i)];
    }
    if (!any) {
        AfxMessageBox(CString(u"印刷項目を1つ以上選択してください。"), MB_OK | MB_ICONWARNING);
        return;
    }
    // The items are the site's: a change asks to save it.
    if (print != m_driver->m_print) {
        m_driver->m_print = print;
        m_changed = true;
    }
    // SendMessage returns after the view has handled the message, so the case pointer needs to
    // stay valid only for the duration of this call.
    if (CWnd* view = GetParent())
        view->SendMessage(WM_TAISAKU_CASE_REPORT, reinterpret_cast<WPARAM>(m_case), 0);
}

// Lists the strata first and then the drains, an order OnTable depends on to turn the selection
// into a layer number. It is run again after the drains are edited.
void CSauseDlg::FillLayers()
{
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_LAYER));
    if (!combo)
        return;
    // The selection is kept by position, not by name. With 3 strata and 2 drains, position 4 falls
    // back to 0 once the drains are removed; a first call, with nothing selected, also starts at
    // 0.
    const int keep = std::max(combo->GetCurSel(), 0);
    combo->ResetContent();
    // A missing stratum still adds a blank line, because skipping it would shift every later
    // position against its stratum index.
    for (int i = 0; m_cl && i < m_cl->GetStratumPropSize(); ++i)
        combo->AddString(m_cl->GetStratumProp(i) ? m_cl->GetStratumProp(i)->m_name : CString());
    for (int i = 0; m_driver && i < m_driver->m_drains.GetSize(); ++i)
        combo->AddString(CString(u"排水層: ") + m_driver->m_drains.GetAt(i)->m_name);
    combo->SetCurSel(keep < combo->GetCount() ? keep : 0);
}

void CSauseDlg::OnTable(int table)
{
    if (!m_driver)
        return;
    // Only the unsaturated properties belong to a layer; the other tables open with layer 0 and an
    // empty subtitle.
    int layer = 0;
    CString name;
    if (table == CSauseTables::kTokusei) {
        auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_LAYER));
        const int strata = m_cl ? m_cl->GetStratumPropSize() : 0;
        const int pick = combo ? combo->GetCurSel() : -1;
        if (pick < 0) {
            AfxMessageBox(CString(u"不飽和浸透特性を入力する層がありません。"), MB_OK | MB_ICONEXCLAMATION);
            return;
        }
        // Strata keep their index from 0 up and drains count down from -1, so one number tells
        // both apart. With 3 strata, pick 2 is stratum 2, pick 3 gives -1 for the first drain and
        // pick 4 gives -2 for the second.
        layer = pick < strata ? pick : -1 - (pick - strata);
        combo->GetLBText(pick, name);
    }
    CSauseTableDlg dlg(CSauseTables::Table(table), *m_driver, layer, this);
    dlg.SetSubtitle(name);
    if (dlg.DoModal() != IDOK)
        return;
    // The inputs changed: the results of the old ones are gone.
    m_changed = true;
    // Drains are entries of the layer combo, so adding, removing or renaming one makes the list
    // out of date.
    if (table == CSauseTables::kDrains)
        FillLayers();
    ShowResults();
}

// Collects texts without judging them; Apply does the checking. It uses m_cl unchecked, which
// OnCalc has tested beforehand.
CSauseDlg::Entry CSauseDlg::ReadEntry()
{
    Entry e;
    e.steady = GetCheckedRadioButton(IDC_STEADY, IDC_UNSTEADY) == IDC_STEADY;
    e.fixLeft = IsDlgButtonChecked(IDC_FIX_LEFT) == BST_CHECKED;
    e.fixRight = IsDlgButtonChecked(IDC_FIX_RIGHT) == BST_CHECKED;
    GetDlgItemText(IDC_DT, e.dtMax);
    e.faceSetting = IsDlgButtonChecked(IDC_FACE_SETTING) == BST_CHECKED;
    for (int i = 0; i < kSausePrintItems; ++i)
        e.print[size_t(i)] = IsDlgButtonChecked(IDC_PRINT + i) == BST_CHECKED;
    // With no unit selected, the -1 of the combo becomes 0, the first unit.
    if (auto* unit = dynamic_cast<CComboBox*>(GetDlgItem(IDC_FLOW_UNIT)))
        e.flowUnit = std::max(unit->GetCurSel(), 0);
    for (int i = 0; i < m_cl->GetStratumPropSize(); ++i)
        e.soils.push_back({GetTextStr(&m_soils, 2, i + 1), GetTextStr(&m_soils, 3, i + 1),
            GetTextStr(&m_soils, 4, i + 1), GetTextStr(&m_soils, 5, i + 1), GetTextStr(&m_soils, 6, i + 1)});
    for (long row = 1; row <= m_rain.GetMaxRows(); ++row)
        e.rain.push_back({GetTextStr(&m_rain, 1, row), GetTextStr(&m_rain, 2, row)});
    return e;
}

void CSauseDlg::OnCalc()
{
    if (!m_driver || !m_cl || !m_case)
        return;
    const Entry e = ReadEntry();
    CString message;
    bool ok = Apply(e, *m_driver, message);
    if (ok) {
        // The wait cursor lives only in this block, so it is gone before a message box can appear.
        CWaitCursor wait;
        ok = m_driver->Keisan(*m_cl, *m_case, message, m_arcSet);
    }
    if (!ok) {
        AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
        // Needed on failure as well: a refused entry leaves the earlier results standing, but a
        // failing Keisan comes after Apply has cleared them, and the table has to show whichever
        // holds.
        ShowResults();
        return;
    }
    // Set only after a successful run; the view is then redrawn so that it can pick up the new
    // state.
    m_calculated = true;
    ShowResults();
    if (CWnd* view = GetParent())
        view->Invalidate();
}

} // namespace arn
