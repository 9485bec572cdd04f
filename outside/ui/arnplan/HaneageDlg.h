#pragma once
// CHaneageDlg: the kick-up plan of a case. The kick-up point moves in
// elevation or across, or at a fixed point the angle varies; the line
// rises at 45° − φ/2 or at a designated angle, with the stratum's strength
// or a c and φ of its own. Each of the three kinds keeps its own range,
// angle and strength, so switching the kind shows that kind's entries.
// 計算 runs the steps on copies of the case and lists the point, the
// angle, Fs and Pr.
#include "framework/ui/grid/Spread7.h"
#include "outside/ui/arnplan/PlanDlg.h"

#include <array>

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
        IDC_STRATUM = 9466,
        IDC_GIVEN_STRENGTH = 9467,
        IDC_C = 9468,
        IDC_PHI = 9469,
    };

    explicit CHaneageDlg(CWnd* parent = nullptr);
    ~CHaneageDlg() override;

    // The entries of one kind as typed.
    struct Kind
    {
        bool givenAngle = false, givenStrength = false;
        CString min, max, pitch, angle, c, phi;
    };
    struct Entry
    {
        int mode = 0; // 0 elevation, 1 horizontal position, 2 angle
        Kind kind;
        CString x, y, pfsN, pfsQ;
    };
    // Checks the entries into the plan (the set of e's mode), or gives the
    // message and leaves the plan as it was.
    static bool Apply(const Entry& e, CHaneageData& plan, CString& message);
    // Keeps the entries as typed (numbers or blanks, no range checks): the
    // set of each kind from kinds, the rest from e. Results no longer
    // matching their kind's entries are cleared. False, with the message
    // and the plan as it was, when some text is no number.
    static bool Keep(const Entry& e, const std::array<Kind, 3>& kinds, CHaneageData& plan, CString& message);
    static Kind KindOf(const CHaneageData& plan, int mode);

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
    Entry ReadEntry() const;
    Kind ReadKind() const;
    void ShowKind(const Kind& k);

    CSpread7 m_grid;
    CPlanKinds<Kind, 3> m_kinds;
};

} // namespace arn
