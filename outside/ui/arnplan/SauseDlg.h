#pragma once
// CSauseDlg: the seepage analysis of the works' target case. The strata's
// permeabilities, specific storage and mesh pitch, the kind of analysis,
// the fixed-head ends, the rainfall pattern (output time, intensity), the
// flow unit and the print items are entered here; the unsaturated
// characteristics of a stratum or drainage layer, the drainage layers, the
// partial meshes, the added mesh points and the impermeable and non-outflow
// faces each in a table of their own (CSauseTableDlg). 計算 analyses the
// section and lists, for every output time, the inflow, the outflow and the
// safety factors under the water it found.
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/grid/Spread7.h"

#include <array>
#include <vector>

namespace arn {

class CArcSetRadius;
class CCase;
class CConditionList;
class CSauseDriver;

class CSauseDlg : public CDialog
{
public:
    enum {
        IDD = 9411,
        IDC_STEADY = 9491,
        IDC_UNSTEADY = 9492,
        IDC_FIX_LEFT = 9493,
        IDC_FIX_RIGHT = 9494,
        IDC_DT = 9495,
        IDC_SOILS = 9496,
        IDC_RAIN = 9497,
        IDC_CALC = 9498,
        IDC_RESULT = 9499,
        IDC_LAYER = 9500,
        IDC_TOKUSEI = 9501,
        IDC_DRAINS = 9502,
        IDC_PART_MESH = 9503,
        IDC_ADD_POINTS = 9504,
        IDC_FACE_SETTING = 9505,
        IDC_IMPERMEABLE = 9506,
        IDC_NO_OUTFLOW = 9507,
        IDC_FLOW_UNIT = 9508,
        IDC_PRINT = 9509, // to 9512: results, conditions, result list, graphs
        IDC_DETAIL = 9513, // the case view's detail of the result shown
        IDC_ARC_PRINT = 9514, // the case view's print items of the accepted circles
        IDC_REPORT = 9515, // the seepage report through the case view's preview
    };

    explicit CSauseDlg(CWnd* parent = nullptr);
    ~CSauseDlg() override;

    void SetData(CSauseDriver* driver, const CConditionList* cl, const CCase* c, CArcSetRadius* arcSet);
    bool IsCalculated() const { return m_calculated; }
    // An input of the analysis changed (its results are cleared then).
    bool IsChanged() const { return m_changed; }

    struct Entry
    {
        bool steady = false, fixLeft = true, fixRight = true;
        CString dtMax;
        int flowUnit = 2; // 0 the volume since the start, 1 per minute, 2 per hour, 3 per day
        bool faceSetting = false;
        std::array<bool, 4> print {true, true, true, true};
        std::vector<std::array<CString, 5>> soils; // kx, ky, Ss, pitch x, pitch y by stratum
        std::vector<std::array<CString, 2>> rain; // time (h), intensity (mm/h); blank rows end it
    };
    // Checks the entries into the driver, or gives the message and leaves it.
    static bool Apply(const Entry& e, CSauseDriver& driver, CString& message);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

private:
    void ShowResults();
    // Keeps the items ticked and asks the case view for the report.
    void OnReport();
    void FillLayers();
    void OnCalc();
    // Edits one table of the analysis.
    void OnTable(int table);
    Entry ReadEntry();

    CSpread7 m_soils;
    CSpread7 m_rain;
    CSpread7 m_result;
    CSauseDriver* m_driver = nullptr;
    const CConditionList* m_cl = nullptr;
    const CCase* m_case = nullptr;
    CArcSetRadius* m_arcSet = nullptr;
    bool m_calculated = false;
    bool m_changed = false;
};

} // namespace arn
