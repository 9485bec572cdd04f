#pragma once
// CKiriMoriDlg: the road cut-and-fill plan of a case. The road centre moves
// across (its elevation fixed) or up and down (its position fixed); each
// kind keeps its own road section. The slope steps of both sides (up to six
// a side, each laid upwards as a cut or downwards as a fill) and the fill
// material are shared. 計算 runs the steps on copies of the case and lists
// both ends of the works, Fs, Pr and the volumes.
#include "framework/ui/grid/Spread7.h"
#include "outside/ui/arnplan/FillMaterialEntry.h"
#include "outside/ui/arnplan/PlanDlg.h"

#include <array>

namespace arn {

class CKiriMoriData;

class CKiriMoriDlg : public CPlanDlgOf<CKiriMoriData>
{
public:
    enum {
        IDD = 9473,
        IDC_POSITION_STEPS = 9601,
        IDC_ELEVATION_STEPS = 9602,
        IDC_PFS_N = 9603,
        IDC_PFS_Q = 9604,
        IDC_LEFT_W = 9605,
        IDC_LEFT_SLOPE = 9606,
        IDC_RIGHT_W = 9607,
        IDC_RIGHT_SLOPE = 9608,
        IDC_FIXED_LABEL = 9609,
        IDC_FIXED = 9610,
        IDC_MIN = 9611,
        IDC_MAX = 9612,
        IDC_PITCH = 9613,
        IDC_STEPS = 9614,
        IDC_CALC = 9615,
        IDC_RESULT = 9616,
        IDC_MATERIAL = 9620, // fourteen ids
    };

    explicit CKiriMoriDlg(CWnd* parent = nullptr);
    ~CKiriMoriDlg() override;

    // One slope step as typed; dir 0 upward (cut), 1 downward (fill).
    struct Step
    {
        CString gradN, height, bermW, bermGrad, repeat;
        int dir = 0;
    };
    struct Road
    {
        CString leftW, leftSlope, rightW, rightSlope, fixed, min, max, pitch;
    };
    struct Entry
    {
        int mode = 0;
        CString pfsN, pfsQ;
        Road road;
        std::array<Step, 12> steps; // in the plan's record order
        CFillMaterialEntry material;
    };
    // Checks the entries into the plan (the road section of e's mode), or
    // gives the message and leaves the plan as it was. The material is
    // checked only when a step fills.
    static bool Apply(const Entry& e, CKiriMoriData& plan, CString& message);
    // The grid row (from 1) of a step record: left steps 1-6, then right.
    static long StepRow(int record);
    // Keeps the entries as typed (numbers or blanks, no range checks): the
    // road section of each kind from roads, the rest from e. Results no
    // longer matching their kind's entries are cleared. False, with the
    // message and the plan as it was, when some text is no number.
    static bool Keep(const Entry& e, const std::array<Road, 2>& roads, CKiriMoriData& plan, CString& message);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    bool ApplyEntries(CString& message) override;
    bool KeepEntries(CString& message) override;
    std::function<void()> Snapshot() override;
    void Compute() override;
    void ShowResults() override;
    void UpdateControls() override;

private:
    int CheckedMode() const;
    Entry ReadEntry(); // the grid is read through its active cell
    Road ReadRoad() const;
    void ShowRoad(const Road& r);

    CSpread7 m_steps;
    CSpread7 m_grid;
    CPlanKinds<Road, 2> m_roads;
};

} // namespace arn
