#pragma once
// CKuihaniDlg: the pile range from the kick-up over the pile and the slip
// below it. The pile position moves across or in elevation (each with its
// own range and pile diameter); at each position the kick-up line rises
// over the pile and the mass below slips alone, each at its planned safety
// factors, angle and strength, and the deterrent force is the whole slip's
// at the third planned safety factors. 計算 lists every position.
#include "framework/ui/grid/Spread7.h"
#include "outside/ui/arnplan/PlanDlg.h"

#include <array>

namespace arn {

class CKuihaniData;
struct CKuiSlip;

class CKuihaniDlg : public CPlanDlgOf<CKuihaniData>
{
public:
    enum {
        IDD = 9472,
        IDC_HORIZONTAL = 9551,
        IDC_ELEVATION = 9552,
        IDC_START = 9553,
        IDC_END = 9554,
        IDC_PITCH = 9555,
        IDC_DIA_ON = 9556,
        IDC_DIA = 9557,
        IDC_PFS3_N = 9558,
        IDC_PFS3_Q = 9559,
        // The kick-up's controls from IDC_UP, the downward slip's from
        // IDC_DOWN, each in the order of the offsets below.
        IDC_UP = 9560,
        IDC_DOWN = 9570,
        IDC_CALC = 9580,
        IDC_RESULT = 9581,
    };
    // Offsets of the entries from IDC_UP and IDC_DOWN.
    static constexpr int kPfsN = 0, kPfsQ = 1, kAutoAngle = 2, kGivenAngle = 3, kAngle = 4, kStratum = 5,
                         kGivenStrength = 6, kC = 7, kPhi = 8;

    explicit CKuihaniDlg(CWnd* parent = nullptr);
    ~CKuihaniDlg() override;

    struct Slip
    {
        CString pfsN, pfsQ, angle, c, phi;
        bool givenAngle = false, givenStrength = false;
    };
    struct Range
    {
        CString start, end, pitch, dia;
        bool diaOn = false;
    };
    struct Entry
    {
        int mode = 0;
        Range range;
        Slip up, down;
        CString pfs3N, pfs3Q;
    };
    // Checks the entries into the plan (the range of e's mode), or gives
    // the message and leaves the plan as it was.
    static bool Apply(const Entry& e, CKuihaniData& plan, CString& message);
    // Keeps the entries as typed (numbers or blanks, no range checks): the
    // range of each direction from ranges, the rest from e. Results no
    // longer matching their direction's entries are cleared. False, with
    // the message and the plan as it was, when some text is no number.
    static bool Keep(const Entry& e, const std::array<Range, 2>& ranges, CKuihaniData& plan, CString& message);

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
    Range ReadRange() const;
    void ShowRange(const Range& r);
    Slip ReadSlip(int first) const;
    void ShowSlip(int first, const CKuiSlip& s, bool downward);

    CSpread7 m_grid;
    CPlanKinds<Range, 2> m_ranges;
};

} // namespace arn
