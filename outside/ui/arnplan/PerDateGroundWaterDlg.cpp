/*
 * Edits observation wells and dated water levels, runs a stability calculation for the surveys and
 * lists the safety factors. The plan holds two data sets: index 0 receives the entries and index 1
 * supplies the results shown. ReadEntry turns the grids into text, Keep converts it while allowing
 * incomplete input, and Apply adds the checks a calculation needs. Well order links everything:
 * row g of the well grid, level column g of the survey grid and m_levels[g] belong to the same
 * well.
 */
#include "outside/ui/arnplan/PerDateGroundWaterDlg.h"

#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/Helpers.h"
#include "outside/arnplan/PerDateGroundWaterData.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/ui/arninput/GridCell.h"
#include "outside/ui/arnplan/PlanEntry.h"

#include <algorithm>
#include <memory>

namespace arn {

namespace {

// Text made up only of spaces counts as blank, both for choosing a label and for finding the last
// used survey row.
bool Blank(const CString& s) { return s.ToQString().trimmed().isEmpty(); }

// How a survey is named in a message: its date, or its row.
CString SurveyLabel(const CPerDateGroundWaterDlg::Survey& s, size_t row)
{
    if (!Blank(s.time))
        return CString(u"「") + s.time + CString(u"」");
    CString n;
    // Rows are counted from zero in the code and from one in messages, so row 0 without a date is
    // reported as 1 行目.
    n.Format(u"%d 行目", int(row) + 1);
    return CString(u"観測水位の ") + n;
}

CString GaugeLabel(const CPerDateGroundWaterDlg::Gauge& g, size_t row)
{
    if (!Blank(g.name))
        return CString(u"観測孔「") + g.name + CString(u"」");
    CString n;
    n.Format(u"観測孔 %d", int(row) + 1);
    return n;
}

// The header of a well's level column: its name, or its number.
CString GaugeHeader(const CString& name, int gauge)
{
    if (!Blank(name))
        return name;
    CString n;
    n.Format(u"孔%d", gauge + 1);
    return n;
}

} // namespace

CPerDateGroundWaterDlg::CPerDateGroundWaterDlg(CWnd* parent)
    : CPlanDlgOf(IDD, parent, IDC_CALC)
{
}

CPerDateGroundWaterDlg::~CPerDateGroundWaterDlg() = default;

// Rebuilds wells and surveys from nothing in a fresh object, so rows deleted from the grids
// disappear from the data as well. The target is overwritten only at the end; a refused number
// leaves it untouched.
bool CPerDateGroundWaterDlg::Keep(const Entry& e, CPerDateGroundWaterData& data, CString& message)
{
    CPerDateGroundWaterData t;
    t.Copy(data);
    if (!KeepPlanNumbers({{&e.pfsN, &t.m_pFs[0]}, {&e.pfsQ, &t.m_pFs[1]}})) {
        message = NotNumberMessage(CString(u"計画安全率"));
        return false;
    }
    CPerDateGroundWaterData kept;
    for (size_t i = 0; i < e.gauges.size(); ++i) {
        const Gauge& in = e.gauges[i];
        CPerDateGroundWaterGauge& g = kept.AddGauge();
        g.m_name = in.name;
        if (!KeepPlanNumbers({{&in.head, &g.m_headHigh}, {&in.pipe, &g.m_pipeLength}, {&in.x, &g.m_x}})) {
            message = NotNumberMessage(GaugeLabel(in, i));
            return false;
        }
    }
    for (size_t i = 0; i < e.surveys.size(); ++i) {
        const Survey& in = e.surveys[i];
        CPerDateGroundWater& s = kept.AddSurvey();
        s.m_time = in.time;
        // Each survey gets one level per well, preset to the -9e32 marker for "no value". With
        // three wells and two level texts, the third level stays at the marker and the indices
        // still match the wells.
        s.m_levels.assign(e.gauges.size(), -9e32);
        bool numbers = KeepPlanNumbers({{&in.leftX, &s.m_leftX}, {&in.leftWL, &s.m_leftWL}, {&in.rightX, &s.m_rightX},
            {&in.rightWL, &s.m_rightWL}});
        // The flag in the loop condition stops reading at the first bad cell, so a later good one
        // cannot overwrite the failure.
        for (size_t g = 0; numbers && g < e.gauges.size() && g < in.levels.size(); ++g)
            numbers = ReadPlanOptional(in.levels[g], s.m_levels[g]);
        if (!numbers) {
            message = NotNumberMessage(SurveyLabel(in, i));
            return false;
        }
    }
    // The safety factors and the case were held in the working copy; the fresh object has to take
    // them over or they would be lost in the final copy.
    kept.m_pFs = t.m_pFs;
    kept.m_case = t.m_case;
    data.Copy(kept);
    return true;
}

// Works on a copy that goes through Keep first and then through the completeness checks, so the
// caller's data changes only if the entries are fit for calculation.
bool CPerDateGroundWaterDlg::Apply(const Entry& e, CPerDateGroundWaterData& data, CString& message)
{
    std::array<double, 2> pfs;
    if (!ReadPlanFs(e.pfsN, e.pfsQ, pfs, message))
        return false;
    CPerDateGroundWaterData t;
    t.Copy(data);
    if (!Keep(e, t, message))
        return false;
    // A well needs its X position to place its level on the section. Keep adds one well per entry
    // in order, which is why the same index finds the entry for the message.
    for (int g = 0; g < t.GetGaugeCount(); ++g)
        if (!isvalids(t.GetGaugePointer(g)->GetPositionX())) {
            message = GaugeLabel(e.gauges[size_t(g)], size_t(g)) + CString(u"の X座標を入力してください。");
            return false;
        }
    if (t.GetSurveyCount() == 0) {
        message = CString(u"観測日時ごとの水位を入力してください。");
        return false;
    }
    // A water line needs at least two points from the two ends and the wells. The left end plus
    // one well is enough; a single well level alone is refused.
    for (int i = 0; i < t.GetSurveyCount(); ++i)
        if (t.MakeWaterLine(i).size() < 2) {
            message = SurveyLabel(e.surveys[size_t(i)], size_t(i))
                + CString(u"の水位は、両端と観測孔のうち 2 点以上を X と水位で入力してください。");
            return false;
        }
    data.Copy(t);
    return true;
}

void CPerDateGroundWaterDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"観測日時別地下水位安定計算"));
    t.SetSize(420, 372);
    LayoutPlanFs(t, u"計画安全率", IDC_PFS_N, IDC_PFS_Q, 7, 7, 145);
    t.Add(0, ControlKind::Static, CString(u"観測孔"), SS_LEFT, 7, 40, 200, 10);
    t.Add(IDC_GAUGES, ControlKind::Grid, CString(), WS_TABSTOP, 7, 51, 406, 80);
    t.Add(0, ControlKind::Static, CString(u"観測日時別の水位 (標高 m)"), SS_LEFT, 7, 136, 200, 10);
    t.Add(IDC_SURVEYS, ControlKind::Grid, CString(), WS_TABSTOP, 7, 147, 406, 100);
    t.Add(0, ControlKind::Static, CString(u"計算結果"), SS_LEFT, 7, 252, 200, 10);
    t.Add(IDC_RESULT, ControlKind::Grid, CString(), WS_TABSTOP, 7, 263, 406, 82);
    LayoutPlanButtons(t, IDC_CALC, 413, 352);
}

void CPerDateGroundWaterDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_GAUGES, m_gauges);
    DDX_Control(dx, IDC_SURVEYS, m_surveys);
    DDX_Control(dx, IDC_RESULT, m_grid);
}

BOOL CPerDateGroundWaterDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CPerDateGroundWaterData none;
    // Without a plan the dialog shows an empty local data set. It is a named object because the
    // reference must remain valid to the end of this method.
    CPerDateGroundWaterData& data = m_plan ? m_plan->GetPerDate(0) : none;
    ShowPlanFs(IDC_PFS_N, IDC_PFS_Q, data.m_pFs);

    const int gauges = std::max(kGaugeRows, data.GetGaugeCount());
    SetUpGridColumns(m_gauges, {{u"観測孔名", 16}, {u"孔口標高 (m)", 14}, {u"管長 (m)", 11}, {u"X座標 (m)", 12}});
    m_gauges.SetMaxRows(gauges);
    for (long col : {long(kColHead), long(kColPipe), long(kColX)})
        SetColsDecPlaces(&m_gauges, col, 3);
    for (int g = 0; g < data.GetGaugeCount(); ++g) {
        const CPerDateGroundWaterGauge& w = *data.GetGaugePointer(g);
        const long row = g + 1;
        SetText(&m_gauges, kColName, row, w.m_name);
        SetRowValues(m_gauges, row, {{w.m_headHigh, 3}, {w.m_pipeLength, 3}, {w.m_x, 3}}, kColHead);
    }

    const int surveys = std::max(kSurveyRows, data.GetSurveyCount());
    // Every row of the well grid, used or not, gets a level column after the fixed ones, so
    // ShowGaugeColumns only has to hide or show columns. Five fixed columns and 8 well rows make 5
    // + 8 = 13.
    m_surveys.SetMaxCols(kColFirstGauge - 1 + gauges);
    m_surveys.SetMaxRows(surveys);
    const std::pair<const char16_t*, double> heads[]
        = {{u"観測日時", 20}, {u"左端 X", 9}, {u"左端 水位", 11}, {u"右端 X", 9}, {u"右端 水位", 11}};
    for (long col = kColTime; col < kColFirstGauge; ++col) {
        SetText(&m_surveys, col, SS_HEADER, CString(heads[col - 1].first));
        m_surveys.SetColWidth(col, heads[col - 1].second);
    }
    for (long col = kColLeftX; col <= m_surveys.GetMaxCols(); ++col) {
        SetColsDecPlaces(&m_surveys, col, 3);
        if (col >= kColFirstGauge)
            m_surveys.SetColWidth(col, 9);
    }
    for (int i = 0; i < data.GetSurveyCount(); ++i) {
        const CPerDateGroundWater& s = *data.GetSurveyDataPointer(i);
        const long row = i + 1;
        SetText(&m_surveys, kColTime, row, s.m_time);
        SetRowValues(m_surveys, row, {{s.m_leftX, 3}, {s.m_leftWL, 3}, {s.m_rightX, 3}, {s.m_rightWL, 3}}, kColLeftX);
        for (int g = 0; g < data.GetGaugeCount(); ++g)
            SetText(&m_surveys, kColFirstGauge + g, row, s.GetWaterLevel(g), 3);
    }
    // A well named or moved shows or renames its level column.
    m_gauges.OnChange = [this](long, long) { ShowGaugeColumns(); };
    // Called once directly, because the well rows were filled before the change handler was
    // attached.
    ShowGaugeColumns();

    SetUpResultGrid(
        m_grid, {{u"観測日時", 20}, {u"常時 Fs", 10}, {u"常時 Pr", 10}, {u"地震時 Fs", 10}, {u"地震時 Pr", 10}});
    ShowResults();
    return TRUE;
}

// Retitles the level columns from the well names and hides those beyond the last used well row.
// With 3 used rows out of 8, columns for wells 4 to 8 are hidden; their text is kept and reappears
// if the well is entered again.
void CPerDateGroundWaterDlg::ShowGaugeColumns()
{
    const long used = m_gauges.GetDataRowCnt();
    for (long g = 0; g < m_gauges.GetMaxRows(); ++g) {
        const long col = kColFirstGauge + g;
        SetText(&m_surveys, col, SS_HEADER, GaugeHeader(GetTextStr(&m_gauges, kColName, g + 1), int(g)));
        SetColHidden(&m_surveys, col, g >= used);
    }
}

CPerDateGroundWaterDlg::Entry CPerDateGroundWaterDlg::ReadEntry()
{
    Entry e;
    GetDlgItemText(IDC_PFS_N, e.pfsN);
    GetDlgItemText(IDC_PFS_Q, e.pfsQ);
    CSpread7* gauges = &m_gauges;
    CSpread7* surveys = &m_surveys;
    const long nGauges = gauges->GetDataRowCnt();
    // Blank rows in between are taken too. Skipping one would shift the later wells against their
    // level columns.
    for (long row = 1; row <= nGauges; ++row)
        e.gauges.push_back({GetTextStr(gauges, kColName, row), GetTextStr(gauges, kColHead, row),
            GetTextStr(gauges, kColPipe, row), GetTextStr(gauges, kColX, row)});
    // Levels in the columns of wells no longer listed do not count.
    long nSurveys = 0;
    // Finds the last survey row with text in a counted column. If rows 1 and 3 are filled the
    // result is 3, and the empty row 2 is passed on as a survey of its own.
    for (long row = 1; row <= surveys->GetMaxRows(); ++row)
        for (long col = kColTime; col < kColFirstGauge + nGauges; ++col)
            if (!Blank(GetTextStr(surveys, col, row)))
                nSurveys = row;
    for (long row = 1; row <= nSurveys; ++row) {
        Survey s {GetTextStr(surveys, kColTime, row), GetTextStr(surveys, kColLeftX, row),
            GetTextStr(surveys, kColLeftWL, row), GetTextStr(surveys, kColRightX, row),
            GetTextStr(surveys, kColRightWL, row), {}};
        for (long g = 0; g < nGauges; ++g)
            s.levels.push_back(GetTextStr(surveys, kColFirstGauge + g, row));
        e.surveys.push_back(std::move(s));
    }
    return e;
}

// Stores unfinished entries without the completeness checks of Apply, and compares the data before
// and after to decide whether the results still belong to them.
bool CPerDateGroundWaterDlg::KeepEntries(CString& message)
{
    CPerDateGroundWaterData& input = m_plan->GetPerDate(0);
    CPerDateGroundWaterData before;
    before.Copy(input);
    if (!Keep(ReadEntry(), input, message))
        return false;
    // The case is assigned only after this comparison, so updating it does not count as an edited
    // entry and does not clear the results.
    if (!(before == input)) {
        // Results of other entries are no longer the calculation's.
        m_plan->GetPerDate(1).ClearResult();
        m_changed = true;
    }
    // The report names the case the entries belong to.
    if (m_case)
        input.m_case = *m_case;
    return true;
}

bool CPerDateGroundWaterDlg::ApplyEntries(CString& message)
{
    return Apply(ReadEntry(), m_plan->GetPerDate(0), message);
}

// Returns a function that puts back entries and results together, so the restored results match
// the restored entries. The copies sit behind a shared pointer, and the plan pointer is captured
// instead of the dialog; the plan must therefore still exist when the function is called.
std::function<void()> CPerDateGroundWaterDlg::Snapshot()
{
    auto kept = std::make_shared<std::array<CPerDateGroundWaterData, 2>>();
    (*kept)[0].Copy(m_plan->GetPerDate(0));
    (*kept)[1].Copy(m_plan->GetPerDate(1));
    CTaisakukou* works = m_plan;
    return [works, kept] {
        works->GetPerDate(0).Copy((*kept)[0]);
        works->GetPerDate(1).Copy((*kept)[1]);
    };
}

void CPerDateGroundWaterDlg::Compute() { m_plan->KeisanPerDate(*m_cl, *m_case); }

void CPerDateGroundWaterDlg::ShowResults()
{
    // No plan and no calculated result both end up as a null pointer and zero surveys, so old rows
    // are cleared and none are written.
    CPerDateGroundWaterData* data = m_plan ? &m_plan->GetPerDate(1) : nullptr;
    if (data && !data->IsExistCalcResult())
        data = nullptr;
    const int n = data ? data->GetSurveyCount() : 0;
    ClearResultGrid(m_grid, n, 8);
    for (int i = 0; i < n; ++i) {
        const CPerDateGroundWater& s = *data->GetSurveyDataPointer(i);
        const long row = i + 1;
        SetText(&m_grid, 1, row, s.m_time);
        // Numbers are shown only for status 0; otherwise a text takes the first result column and
        // the rest stay empty. In the Fs and Pr pairs, index 0 is the normal and index 1 the
        // seismic condition, matching the headings.
        if (s.m_nStatus == 0)
            SetRowValues(m_grid, row, {{s.m_Fs[0], 3}, {s.m_Pr[0], 2}, {s.m_Fs[1], 3}, {s.m_Pr[1], 2}}, 2);
        else
            SetText(&m_grid, 2, row, CString(u"計算できません"));
    }
}

} // namespace arn
