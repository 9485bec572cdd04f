#pragma once
// CShowGridDlg: "グリッドの設定", how the case views draw the section's
// coordinate axes and grid: what is shown, the coordinate range, the
// spacing of the grid lines and of the axis numbers on each axis, all kept
// in the site's condition list. A range typed in reverse order is stored in
// order; an emptied field keeps the value stored.
#include "framework/ui/dialog/Dialog.h"
#include "outside/ui/vcontrols/V_Edit.h"

namespace arn {
class CConditionList;
} // namespace arn

class CShowGridDlg : public CDialog
{
public:
    enum {
        IDD = 250,
        IDC_MODE_NONE = 1088,
        IDC_MODE_AXES = 1089,
        IDC_MODE_GRID = 1090,
        IDC_X_FROM = 1310,
        IDC_X_TO = 1311,
        IDC_Y_FROM = 1293,
        IDC_Y_TO = 1294,
        IDC_X_WIDTH = 1270,
        IDC_Y_WIDTH = 1271,
        IDC_GRID_X = 1295,
        IDC_GRID_Y = 1296,
        IDC_NUM_X = 1297,
        IDC_NUM_Y = 1298,
    };

    // What the fields hold: the range as typed (X from, X to, Y from,
    // Y to), the grid and number spacings, the display mode. A blank field
    // holds -9e32.
    struct Values
    {
        double xFrom = -9e32, xTo = -9e32, yFrom = -9e32, yTo = -9e32;
        double gridX = -9e32, gridY = -9e32, numX = -9e32, numY = -9e32;
        int mode = 0;
    };

    CShowGridDlg();
    ~CShowGridDlg() override;

    void SetConditionList(arn::CConditionList* cl) { m_pCl = cl; }

    // The fields as the condition list fills them when the dialog opens.
    static Values Load(const arn::CConditionList& cl);
    // OK: stores the values in the list (blank fields keep what is stored,
    // the range in order) and returns whether a number changed, which marks
    // the site modified; a new display mode alone is no change.
    static bool Apply(const Values& v, arn::CConditionList& cl);
    // The width of a range, "%.1lf" of the difference; false (the text
    // stays as it was) when either end is blank.
    static bool WidthText(double from, double to, CString& text);

    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CV_Edit& Field(int id);
    void ShowWidths();

    arn::CConditionList* m_pCl = nullptr;
    // X from, X to, Y from, Y to, grid X, grid Y, number X, number Y.
    CV_Edit m_fields[8];
};
