#pragma once
// CInputSlopeDlg: "勾配入力", the gradient bar. From the last point of the
// terrain being edited it adds the next point by a slope ratio and height
// ("のり面") or by a berm width and gradient ("小段"), or takes the last
// point back ("削除"). Each point goes to the main frame as a picked point
// does, so the input window's page takes it in. A modeless member of the
// main frame, shown by its command and hidden by "終了".
#include "framework/ui/dialog/Dialog.h"
#include "outside/arninput/DPoint.h"
#include "outside/ui/vcontrols/V_Edit.h"

namespace arn {
class CCase;
} // namespace arn

class CInputSlopeDlg : public CDialog
{
public:
    enum {
        IDD = 159,
        IDC_X = 1313,
        IDC_Y = 1314,
        IDC_RATIO = 1293,
        IDC_HEIGHT = 1294,
        IDC_BERM_WIDTH = 1295,
        IDC_BERM_GRADIENT = 1296,
        IDC_SLOPE_FACE = 1025,
        IDC_BERM = 1026,
        IDC_DELETE = 1241,
    };

    CInputSlopeDlg();
    ~CInputSlopeDlg() override;

    // The case whose visible terrain lines a new segment is checked against
    // (not owned).
    void SetCase(arn::CCase* c) { m_pCase = c; }
    arn::CCase* GetCase() const { return m_pCase; }
    // Takes the start point afresh from the condition list; the editable
    // type (the fields follow only a terrain).
    int ShowEditablePoint();

    // The slope point from s at the ratio 1:n and the height h; false when
    // one of them is not given.
    static bool SlopePoint(const arn::CDPoint& s, double n, double h, arn::CDPoint& p);
    // The berm point from s at the width w and the gradient g (%), which
    // rises in the direction of travel either way; false when one is not
    // given.
    static bool BermPoint(const arn::CDPoint& s, double w, double g, arn::CDPoint& p);

    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;

private:
    void OnSlopeFace();
    void OnBerm();
    void OnDeletePoint();
    // Sends p (and first the start point while it is not yet a point of the
    // shape); then offers each terrain line that the new segment crosses.
    void AddPoint(bool (*make)(const arn::CDPoint&, double, double, arn::CDPoint&), CV_Edit& a, CV_Edit& b);
    void AddGradientPoint(const arn::CDPoint* from, arn::CDPoint p);
    void SendPoint(const arn::CDPoint& p);

    arn::CCase* m_pCase = nullptr;
    // The start point is typed, not yet a point of the shape.
    BYTE m_bNoStart = 1;
    CV_Edit m_x;
    CV_Edit m_y;
    CV_Edit m_ratio;
    CV_Edit m_height;
    CV_Edit m_width;
    CV_Edit m_gradient;
};
