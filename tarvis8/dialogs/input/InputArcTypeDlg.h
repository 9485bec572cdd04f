#pragma once
// CInputArcTypeDlg: "円弧のタイプ", the form of the slip-face segment that
// starts at a point (straight, through three points, point and tangent,
// tangent and point, two tangents either way), or the whole slip face as
// one circle from a centre and a radius ("単円弧"), or an arc segment
// replaced by an arc through three points ("３点円弧に置換"). The dialog
// ends with the id of the button that closed it.
#include "framework/ui/dialog/Dialog.h"
#include "outside/arninput/DPoint.h"
#include "outside/ui/vcontrols/V_Edit.h"

#include <memory>

namespace arn {
class CShape;
class CSpSlideFace;
} // namespace arn

class CInputArcTypeDlg : public CDialog
{
public:
    enum {
        IDD = 181,
        IDC_POINT_TANGENT = 1025,
        IDC_TANGENT_POINT = 1026,
        IDC_TANGENT_TANGENT1 = 1027,
        IDC_TANGENT_TANGENT2 = 1028,
        IDC_THREE_POINTS = 1029,
        IDC_STRAIGHT = 1030,
        IDC_X = 1077,
        IDC_Y = 1078,
        IDC_R = 1079,
        IDC_SINGLE_ARC = 1080,
        IDC_REPLACE = 1105,
    };
    // The button of each style 0 to 5.
    static constexpr int kStyleButtons[6] = {IDC_STRAIGHT, IDC_THREE_POINTS, IDC_POINT_TANGENT, IDC_TANGENT_POINT,
        IDC_TANGENT_TANGENT1, IDC_TANGENT_TANGENT2};

    CInputArcTypeDlg();
    ~CInputArcTypeDlg() override;

    void SetShapes(arn::CSpSlideFace* face, const arn::CShape* terrain);
    void SetCurrentStyle(int style, int point);
    // The centre and radius the single arc is built from.
    void SetCircle(double x, double y, double r);
    // The slip face of the circle between its outermost terrain crossings
    // (or vertical extensions up to the terrain); null when it meets the
    // terrain on neither side.
    std::unique_ptr<arn::CSpSlideFace> BuildSingleArc() const;
    bool CanReplaceByThreePoints() const;
    // Replaces the arc segment at the point by three points; false with the
    // message when the segment has no arc. ask: confirm first.
    bool ReplaceByThreePoints(bool ask);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

private:
    void OnSingleArc();

    arn::CSpSlideFace* m_pFace = nullptr;
    const arn::CShape* m_pTerrain = nullptr;
    int m_nStyle = 0;
    int m_nPoint = 0;
    double m_dX = -9e32;
    double m_dY = -9e32;
    double m_dR = -9e32;
    CV_Edit m_x;
    CV_Edit m_y;
    CV_Edit m_r;
};
