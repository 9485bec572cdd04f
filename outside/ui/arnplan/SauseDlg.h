#pragma once
// CSauseDlg: the seepage analysis of the works' target case. The strata's
// permeabilities, specific storage and mesh pitch, the kind of analysis,
// the fixed-head ends and the rainfall pattern (output time, intensity) are
// entered; 計算 analyses the section and lists, for every output time, the
// inflow, the outflow and the safety factors under the water it found.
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
    };

    explicit CSauseDlg(CWnd* parent = nullptr);
    ~CSauseDlg() override;

    void SetData(CSauseDriver* driver, const CConditionList* cl, const CCase* c, CArcSetRadius* arcSet);
    bool IsCalculated() const { return m_calculated; }

    struct Entry
    {
        bool steady = false, fixLeft = true, fixRight = true;
        CString dtMax;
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
    void OnCalc();

    CSpread7 m_soils;
    CSpread7 m_rain;
    CSpread7 m_result;
    CSauseDriver* m_driver = nullptr;
    const CConditionList* m_cl = nullptr;
    const CCase* m_case = nullptr;
    CArcSetRadius* m_arcSet = nullptr;
    bool m_calculated = false;
};

} // namespace arn
