#pragma once
// CTikaHenkaDlg: the groundwater-level change of a case. The level rises
// step by step, parallel or as a wedge about a second point, each kind
// with its own range of the change; 計算 runs the
// steps on copies of the case and lists Fs and Pr of each step. The works
// keep the settings and the results; the case never changes.
#include "framework/ui/grid/Spread7.h"
#include "outside/arnplan/TikaHenkaData.h"
#include "outside/ui/arnplan/PlanDlg.h"

#include <array>

namespace arn {

class CTikaHenkaDlg : public CPlanDlgOf<CTikaHenkaData>
{
public:
    enum {
        IDD = 9401,
        IDC_PARALLEL = 9411,
        IDC_WEDGE = 9412,
        IDC_PFS_N = 9413,
        IDC_PFS_Q = 9414,
        IDC_MIN = 9415,
        IDC_MAX = 9416,
        IDC_PITCH = 9417,
        IDC_X1 = 9418,
        IDC_Y1 = 9419,
        IDC_X2 = 9420,
        IDC_Y2 = 9421,
        IDC_CONT = 9422,
        IDC_CALC = 9423,
        IDC_RESULT = 9424,
    };

    explicit CTikaHenkaDlg(CWnd* parent = nullptr);
    ~CTikaHenkaDlg() override;

    // The entries as typed; Apply checks them into the plan (its results
    // kept) or gives the message and leaves the plan as it was.
    struct Entry
    {
        int mode = 0;
        CString pfsN, pfsQ, min, max, pitch, x1, y1, x2, y2;
        bool cont = false;
    };
    static bool Apply(const Entry& e, CTikaHenkaData& plan, CString& message);
    // The range of the change of one kind as typed.
    struct Range
    {
        CString min, max, pitch;
    };
    // Keeps the entries as typed (numbers or blanks, no range checks): the
    // range of each kind from ranges, the rest from e. Results no longer
    // matching their kind's entries are cleared. False, with the message
    // and the plan as it was, when some text is no number.
    static bool Keep(const Entry& e, const std::array<Range, 2>& ranges, CTikaHenkaData& plan, CString& message);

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
    Entry ReadEntry() const;
    Range ReadRange() const;
    void ShowRange(const Range& r);

    CSpread7 m_grid;
    CPlanKinds<Range, 2> m_ranges;
};

} // namespace arn
