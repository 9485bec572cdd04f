#pragma once
// CHaneageDlg: the kick-up plan of a case. The kick-up point moves in
// elevation or across, or at a fixed point the angle varies; the line
// rises at 45° − φ/2 or at a designated angle. 計算 runs the steps on
// copies of the case and lists the point, the angle, Fs and Pr.
#include "framework/ui/grid/Spread7.h"
#include "outside/ui/arnplan/PlanDlg.h"

namespace arn {

class CHaneageData;

class CHaneageDlg : public CPlanDlgOf<CHaneageData>
{
public:
    enum {
        IDD = 9404,
        IDC_ELEVATION = 9451,
        IDC_HORIZONTAL = 9452,
        IDC_ANGLE_STEPS = 9453,
        IDC_MIN = 9454,
        IDC_MAX = 9455,
        IDC_PITCH = 9456,
        IDC_AUTO_ANGLE = 9457,
        IDC_GIVEN_ANGLE = 9458,
        IDC_ANGLE = 9459,
        IDC_X = 9460,
        IDC_Y = 9461,
        IDC_PFS_N = 9462,
        IDC_PFS_Q = 9463,
        IDC_CALC = 9464,
        IDC_RESULT = 9465,
    };

    explicit CHaneageDlg(CWnd* parent = nullptr);
    ~CHaneageDlg() override;

    struct Entry
    {
        int mode = 0; // 0 elevation, 1 horizontal position, 2 angle
        bool givenAngle = false;
        CString min, max, pitch, angle, x, y, pfsN, pfsQ;
    };
    // Checks the entries into the plan, or gives the message and leaves it.
    static bool Apply(const Entry& e, CHaneageData& plan, CString& message);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

    bool ApplyEntries(CString& message) override;
    void Compute() override;
    void ShowResults() override;
    void UpdateControls() override;

private:
    CSpread7 m_grid;
};

} // namespace arn
