#pragma once
// CSauseKaniDlg: the simplified seepage setting. The groundwater of the
// section is the steady seepage between the heads of the case's active
// water level at both ends of the section, so only one permeability per
// stratum and one mesh pitch are entered (storage plays no part in a
// steady flow; the rainfall of the pattern's first output time, usually
// none, soaks in as in the steady seepage analysis). 計算 keeps them in the
// works' seepage analysis as a steady analysis with both ends fixed, and
// lists the flows and the safety factors under the water level it found.
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/grid/Spread7.h"

#include <vector>

namespace arn {

class CArcSetRadius;
class CCase;
class CConditionList;
class CSauseDriver;

class CSauseKaniDlg : public CDialog
{
public:
    enum {
        IDD = 9412,
        IDC_SOILS = 9481,
        IDC_PITCH = 9482,
        IDC_CALC = 9483,
        IDC_RESULT = 9484,
    };

    explicit CSauseKaniDlg(CWnd* parent = nullptr);
    ~CSauseKaniDlg() override;

    void SetData(CSauseDriver* driver, const CConditionList* cl, const CCase* c, CArcSetRadius* arcSet);
    bool IsCalculated() const { return m_calculated; }
    // The entries reached the analysis (its results cleared or new).
    bool IsChanged() const { return m_changed; }

    struct Entry
    {
        CString pitch; // m
        std::vector<CString> k; // cm/s, by stratum
    };
    // Checks the entries into the driver as a steady analysis with both ends
    // fixed, or gives the message and leaves the driver as it was.
    static bool Apply(const Entry& e, CSauseDriver& driver, CString& message);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

private:
    void ShowResult();
    void OnCalc();

    CSpread7 m_soils;
    CSpread7 m_result;
    CSauseDriver* m_driver = nullptr;
    const CConditionList* m_cl = nullptr;
    const CCase* m_case = nullptr;
    CArcSetRadius* m_arcSet = nullptr;
    bool m_calculated = false;
    bool m_changed = false;
};

} // namespace arn
