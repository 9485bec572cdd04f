#pragma once
// CPerDateGroundWaterDlg: the stability of a case under the groundwater
// levels read in observation wells on each survey date. The user lists the
// wells (name, head elevation, pipe length, X along the section) and, per
// survey, its date and time, the level at both ends of the section and the
// level read in each well; 計算 draws each survey's water line (left end,
// wells by X, right end) on a copy of the case and lists its Fs and Pr.
// The works keep the entries and, apart, the data of the last calculation;
// the case never changes.
#include "framework/ui/grid/Spread7.h"
#include "outside/ui/arnplan/PlanDlg.h"

#include <vector>

namespace arn {

class CPerDateGroundWaterData;
class CTaisakukou;

class CPerDateGroundWaterDlg : public CPlanDlgOf<CTaisakukou>
{
public:
    enum {
        IDD = 9850,
        IDC_PFS_N = 9851,
        IDC_PFS_Q = 9852,
        IDC_GAUGES = 9853,
        IDC_SURVEYS = 9854,
        IDC_CALC = 9855,
        IDC_RESULT = 9856,
    };
    // Columns of the wells' grid.
    enum { kColName = 1, kColHead, kColPipe, kColX };
    // Columns of the surveys' grid; the wells' levels follow kColRightWL,
    // one column per well in the order of the wells' grid.
    enum { kColTime = 1, kColLeftX, kColLeftWL, kColRightX, kColRightWL, kColFirstGauge };
    // Rows the grids offer at least (more when the data holds more).
    static constexpr int kGaugeRows = 20;
    static constexpr int kSurveyRows = 100;

    explicit CPerDateGroundWaterDlg(CWnd* parent = nullptr);
    ~CPerDateGroundWaterDlg() override;

    // The entries as typed: texts of the cells, rows up to the last one
    // that holds an entry.
    struct Gauge
    {
        CString name, head, pipe, x;
    };
    struct Survey
    {
        CString time, leftX, leftWL, rightX, rightWL;
        std::vector<CString> levels; // one per well
    };
    struct Entry
    {
        CString pfsN, pfsQ;
        std::vector<Gauge> gauges;
        std::vector<Survey> surveys;
    };
    // Keeps the entries as typed (numbers or blanks) in the data. False, with the message and the data
    // as it was, when some text is no number.
    static bool Keep(const Entry& e, CPerDateGroundWaterData& data, CString& message);
    // Checks what 計算 needs (planned safety factors, an X for every well,
    // a line of two points or more for every survey, one survey at least)
    // and keeps the entries; the message and the data as it was otherwise.
    static bool Apply(const Entry& e, CPerDateGroundWaterData& data, CString& message);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

    bool ApplyEntries(CString& message) override;
    bool KeepEntries(CString& message) override;
    std::function<void()> Snapshot() override;
    void Compute() override;
    void ShowResults() override;

private:
    Entry ReadEntry();
    // The wells' columns of the surveys' grid: one shown per well row up to
    // the last one used, headed by the well's name.
    void ShowGaugeColumns();

    CSpread7 m_gauges;
    CSpread7 m_surveys;
    CSpread7 m_grid;
};

} // namespace arn
