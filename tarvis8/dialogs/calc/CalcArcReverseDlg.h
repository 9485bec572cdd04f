#pragma once
// CCalcArcReverseDlg: the Cφ back-calculation over repeated arcs. The
// circles of the active arc set are computed, then every circle is given
// the strength of the marked strata that its assumed Fs needs: C with φ
// given, or φ with C given; the largest need is adopted and shown. The
// strata solved for are checked in a list of the active terrain's strata,
// and the assumed Fs is the Fs every circle is taken to have.
#include "dialogs/calc/CalcRepeatedArcDlg.h"

#include <vector>

namespace arn {
struct CRepMeshPoint;
} // namespace arn

class CCalcArcReverseDlg : public CCalcRepeatedArcDlg
{
public:
    enum {
        IDD = 1015,
        IDC_SOLVE_C = 1020,
        IDC_SOLVE_PHI = 1021,
        IDC_GIVEN = 1022,
        IDC_ADOPTED = 1023,
        IDC_FS = 1024,
        IDC_PRINT = 1214,
        IDC_STRATUM = 1100, // one check box per stratum of the active terrain
    };

    CCalcArcReverseDlg();
    ~CCalcArcReverseDlg() override;

    // The check of the base and, when `reverse` is non-zero, the checks of
    // the back-calculation (its strata and its assumed Fs): 1 when the
    // calculation can start, else 0 after one message.
    int CheckCalcData(int reverse);
    // The solved strength, the given value, the assumed Fs and the marked
    // strata from the dialog into the arc case; false with a message when a
    // value is not a number or no stratum is marked.
    bool TakeSolve();
    // The circles, then the strength over them.
    bool CalculateReverse();
    // The print items of the result for the current circle (the one selected
    // in the view, else the critical one of least Fs under the adopted
    // strength), with the work case sliding on it; nothing without a result.
    void OnPrintItems();
    // The listed circles and the position of the current one among them
    // (-1 none).
    int CurrentCircle(std::vector<const arn::CRepMeshPoint*>& arcs) const;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void ShowResult() override;
    int ButtonRow() const override { return 100 + 12 * StrataCount(); }

private:
    // The strata of the work case's active terrain, 0 before SetData.
    int StrataCount() const;
};
