#pragma once
// CCalcWeakSoilDlg: the repeated-arc calculation with a tension crack in the
// embankment, a modeless dialog beside the case view. The crack reaches a
// depth Zt below the ground, or down to a crack-depth line whose points
// the user clicks in the view while "亀裂点入力" is on. Closing posts the
// view its message (0x44B); the view then saves the result and destroys
// the dialog.
#include "dialogs/calc/CalcRepeatedArcDlg.h"

namespace arn {
class CDPoint;
}

class CCalcWeakSoilDlg : public CCalcRepeatedArcDlg
{
public:
    enum { IDD = 1020, IDC_DEPTH = 1010, IDC_POINTS = 1011, IDC_INPUT = 1012, IDC_CLEAR = 1013 };
    static constexpr UINT kClosedMessage = 0x44B;

    explicit CCalcWeakSoilDlg(CWnd* parent);
    ~CCalcWeakSoilDlg() override;

    // Set while the view's clicks are crack points.
    int m_bCrackPointInput = 0;
    // A crack point from the view: it joins the crack-depth line of the arc
    // case's strength key in order of x (a point at an x already on the line
    // replaces it), and the crack follows the line.
    void SetShapeMousePoint(const arn::CDPoint& point);
    // The crack of the next calculation from the dialog: the line when it
    // has two points or more, else the depth; false with a message when
    // neither is usable.
    bool TakeCrack();

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;
    void ShowResult() override;
};
