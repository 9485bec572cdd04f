#pragma once
// CProjectLineDlg: the stability check during construction of a cut (mode
// 10) or a fill (mode 11). The target case is the ground after
// construction; the user picks the terrain before construction, the
// elevations the works run between and the pitch of the check elevations,
// and which state gives the slip surface and the water level. 計算 checks
// every elevation on copies and lists the volume, Fs and Pr of each.
#include "framework/ui/grid/Spread7.h"
#include "outside/ui/arnplan/PlanDlg.h"

namespace arn {

class CCase;
class CConditionList;
class CProjectLineData;

class CProjectLineDlg : public CPlanDlgOf<CProjectLineData>
{
public:
    enum {
        IDD = 9730,
        IDC_BEFORE = 9731,
        IDC_PFS = 9732,
        IDC_Y1 = 9733,
        IDC_Y2 = 9734,
        IDC_PITCH = 9735,
        IDC_SLIP_BEFORE = 9736,
        IDC_SLIP_AFTER = 9737,
        IDC_WATER_BEFORE = 9738,
        IDC_WATER_AFTER = 9739,
        IDC_CALC = 9740,
        IDC_RESULT = 9741,
    };

    // fill: the fill check, else the cut check.
    explicit CProjectLineDlg(bool fill, CWnd* parent = nullptr);
    ~CProjectLineDlg() override;

    struct Entry
    {
        int before = -1; // terrain before construction (index of the site's terrains)
        CString pfs, y1, y2, pitch;
        int slipAfter = 0, waterAfter = 0;
    };
    // Checks the entries and sets up the plan on the target case: the
    // working case, the case before construction with the chosen terrain,
    // and one step per check elevation from the start of the works to
    // their end (a cut from y1 down to y2, a fill from y2 up to y1). Gives
    // the message and leaves the plan when an entry is wrong.
    static bool Apply(const Entry& e, bool fill, const CConditionList& cl, const CCase& target, CProjectLineData& plan,
        CString& message);

    // The entries of the stages that the cut with anchors shares (ids of
    // this dialog): the terrain before, the range and pitch, and the slip and
    // water sources; width is that of the range group.
    static void LayoutStageEntries(CDialogTemplate& t, bool fill, int width);
    static void ShowStageEntries(CDialog& d, const CProjectLineData& plan, const CConditionList* cl);
    static Entry ReadStageEntries(const CDialog& d);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    bool ApplyEntries(CString& message) override;
    void Compute() override;
    void ShowResults() override;

private:
    bool m_bFill = false;
    CSpread7 m_grid;
};

} // namespace arn
