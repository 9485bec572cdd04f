#pragma once
// CHaidoDlg: the soil-removal plan of a case. One of the base level, the
// base width, the slope height or the slope gradient varies step by step;
// the cut slope starts at the given shoulder point or at the base width.
// Each of the four kinds keeps its own conditions, so switching the kind
// shows that kind's entries. 計算 runs the steps on copies of the case and
// lists the shoulder, the base width, Fs, Pr and the cut volume.
// CMoridoDlg is the same for the counterweight fill (crest for base, toe
// for shoulder) with the fill material.
#include "framework/ui/grid/Spread7.h"
#include "outside/ui/arnplan/PlanDlg.h"

#include <array>

namespace arn {

class CHaidoData;
struct CEarthworkCondition;

class CHaidoDlg : public CPlanDlgOf<CHaidoData>
{
public:
    enum {
        IDD = 9470,
        IDC_LEVEL_STEPS = 9501,
        IDC_WIDTH_STEPS = 9502,
        IDC_HEIGHT_STEPS = 9503,
        IDC_GRADIENT_STEPS = 9504,
        IDC_REF_POINT = 9505,
        IDC_REF_WIDTH = 9506,
        IDC_GRAD_N = 9507,
        IDC_HEIGHT = 9508,
        IDC_BERM_W = 9509,
        IDC_BERM_GRAD = 9510,
        IDC_LEVEL = 9511,
        IDC_WIDTH = 9512,
        IDC_X = 9513,
        IDC_Y = 9514,
        IDC_MIN = 9515,
        IDC_MAX = 9516,
        IDC_PITCH = 9517,
        IDC_PFS_N = 9518,
        IDC_PFS_Q = 9519,
        IDC_CALC = 9520,
        IDC_RESULT = 9521,
    };

    explicit CHaidoDlg(CWnd* parent = nullptr);
    ~CHaidoDlg() override;

    // The entries of one kind as typed (ref 0 the point, 1 the width).
    struct Entry
    {
        int mode = 0, ref = 0;
        CString gradN, height, bermW, bermGrad, level, width, x, y, min, max, pitch;
    };
    // Checks the entries of e's kind and the planned safety factors into
    // the plan's condition of that kind, or gives the message and leaves
    // the plan as it was. `fill` names the fill's dimensions.
    static bool Apply(
        const Entry& e, const CString& pfsN, const CString& pfsQ, bool fill, CHaidoData& plan, CString& message);
    static Entry EntryOf(const CHaidoData& plan, int mode);
    // Keeps e's entries as typed (numbers or blanks) in c; false, c as it
    // was, when some text is no number.
    static bool Keep(const Entry& e, CEarthworkCondition& c);
    // A run whose steps all left the ground as it was (a crest below the
    // ground, a base above it) says why its rows are blank; true when it
    // said so.
    static bool TellNoEarthwork(const CPlanStepArray& steps, bool fill);

protected:
    CHaidoDlg(UINT idd, CWnd* parent, bool fill);

    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    bool ApplyEntries(CString& message) override;
    bool KeepEntries(CString& message) override;
    std::function<void()> Snapshot() override;
    // Keeps the entries of every kind and the planned safety factors; the
    // results of a kind are cleared when its entries changed, of every
    // kind when sharedChanged (what all kinds share changed).
    bool KeepKinds(bool sharedChanged, CString& message);
    void Compute() override;
    void ShowResults() override;
    void UpdateControls() override;

    // Room the fill dialog takes for its material between the conditions
    // and the results, and the top of that room.
    int m_extra = 0;
    static constexpr int kExtraTop = 140;

private:
    int CheckedMode() const;
    Entry ReadShown() const;
    void Show(const Entry& e);

    const bool m_fill;
    CSpread7 m_grid;
    CPlanKinds<Entry, 4> m_entries;
};

} // namespace arn
