#pragma once
// CProjectCutAncDlg: the stability check of a cut built top-down with
// anchors (mode 13). The target case is the ground after the cut; the user
// picks the terrain before it, the elevations the cut runs between and the
// pitch of its stages, how far the cut must have passed an anchor's head
// before the anchor is installed, and the anchors in the arrangement grid.
// 計算 checks every stage with the anchors installed by then.
#include "framework/ui/grid/Spread7.h"
#include "outside/ui/arnplan/AnchorFlowDlg.h"
#include "outside/ui/arnplan/ProjectLineDlg.h"

namespace arn {

class CArcCase;
class CCase;
class CConditionList;
class CRepeatList;
class CTaisakukou;

class CProjectCutAncDlg : public CPlanDlgOf<CTaisakukou>
{
public:
    enum {
        // The stage entries have the ids of CProjectLineDlg.
        IDD = 9750,
        IDC_PFS_N = 9751,
        IDC_PFS_Q = 9752,
        IDC_CLEARANCE = 9753,
        IDC_AREAS = 9754,
        IDC_CALC = 9755,
        IDC_RESULT = 9756,
        IDC_DETAIL = 9757,
        IDC_PRINT = 9758,
        IDC_DESIGN = 9759, // the design conditions of the stage reports
        IDC_KTUS = 9760, // coefficients of the design-force check
        IDC_KTYS = 9761,
        IDC_HIKI = 9762,
    };

    explicit CProjectCutAncDlg(CWnd* view = nullptr);
    ~CProjectCutAncDlg() override;

    struct Entry
    {
        CProjectLineDlg::Entry cut; // its planned Fs is the normal one of the anchors
        CAnchorFlowDlg::Entry anchors;
        CString clearance; // blank: installed as soon as the cut reaches the head
    };
    // Checks the entries into the cut and its anchors (driven from the top),
    // or gives the message and leaves the works.
    static bool Apply(
        const Entry& e, const CConditionList& cl, const CCase& target, CTaisakukou& works, CString& message);
    // The repeated-arc setting of the view's case (not owned): over
    // repeated arcs the flow searches the circles of the arc case's centre
    // range.
    void SetArcs(CArcCase* arcCase, CRepeatList* repeat)
    {
        m_arcCase = arcCase;
        m_repeat = repeat;
    }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    bool ApplyEntries(CString& message) override;
    void Compute() override;
    void ShowResults() override;

private:
    void Ask(UINT message, WPARAM wParam, LPARAM lParam);

    CSpread7 m_areas;
    CSpread7 m_grid;
    CArcCase* m_arcCase = nullptr;
    CRepeatList* m_repeat = nullptr;
};

} // namespace arn
