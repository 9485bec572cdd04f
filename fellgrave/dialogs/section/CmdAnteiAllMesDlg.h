#pragma once
// CCmdAnteiAllMesDlg: the modeless "対策工の配置" of the active case's
// selected countermeasure on the section for the stability check: the
// reference point, the direction, the placement X (typed or clicked), how
// the top Y is found, the improvement width and the pile faces, with the
// depths and elevations for information and, on request, the circles of
// the case without countermeasure up to a safety-factor limit. The
// improvement spec placed and its analysis point are chosen from the case's
// improvement specs and the project's points, so that a new project can place
// one here. The countermeasures are edited in place; Cancel puts back the
// list taken at opening, and OK without a change closes as Cancel (0x81E1
// to its owner, 1 or 2). Escape does not close it.
#include "dialogs/CommandDlg.h"
#include "dialogs/section/MeasurePlacement.h"
#include "framework/ui/controls/ComboBox.h"
#include "stage/ExpEdit.h"

#include <memory>

class CCase;
class CPrmAnalyzeArray;
class CPrmAnapack;
class CPrmMeasure;
class CPrmMeasureArray;

class CCmdAnteiAllMesDlg : public CCommandDlg
{
public:
    enum {
        IDD = 147,
        WM_CLOSE_DLG = 0x81E1,
        IDC_METHOD_NAME = 1014,
        IDC_POINT_NAME = 1013,
        IDC_BORE_H = 1287,
        IDC_SURFACE_H = 1487,
        IDC_DEPTH_GROUP = 1451,
        IDC_TOP_LABEL = 1452,
        IDC_TOP = 5019,
        IDC_BOTTOM_LABEL = 1454,
        IDC_BOTTOM = 5020,
        IDC_HEIGHT_LABEL = 1007,
        IDC_HEIGHT = 5021,
        IDC_PLACE_GROUP = 1271,
        IDC_REFERENCE_LABEL = 1273,
        IDC_FROM_CENTRE = 1263,
        IDC_FROM_FACE = 1264,
        IDC_DIRECTION_LABEL = 1274,
        IDC_RIGHT = 1265,
        IDC_LEFT = 1266,
        IDC_X_LABEL = 1177,
        IDC_X = 1079,
        IDC_MOUSE = 1081,
        IDC_Y_LABEL = 1178,
        IDC_Y = 1080,
        IDC_Y_TERRAIN = 1282,
        IDC_Y_SURFACE = 1283,
        IDC_Y_GIVEN = 1284,
        IDC_RANGE_GROUP = 1272,
        IDC_FACE = 1083,
        IDC_WIDTH_GIVEN = 1082,
        IDC_INTERVAL = 1269,
        IDC_TIMES = 1279,
        IDC_SPANS = 1074,
        IDC_SPANS_LABEL = 1280,
        IDC_WIDTH = 1285,
        IDC_RANGE = 1270,
        IDC_PILE_LABEL = 1286,
        IDC_DIAMETER = 1488,
        IDC_PICTURE_PLACE = 1300,
        IDC_PICTURE_FACE = 1301,
        IDC_SHOW_CIRCLES = 1084,
        IDC_FS_LABEL = 1281,
        IDC_FS = 1085,
        IDC_COST_LABEL = 1446,
        IDC_COST = 1335,
        IDC_COST_UNIT = 1447,
        IDC_COST_DETAIL = 1448,
        IDC_PREV = 5035,
        IDC_NEXT = 5036,
    };
    explicit CCmdAnteiAllMesDlg(CWnd* parent = nullptr);
    ~CCmdAnteiAllMesDlg() override;

    // The core, its active case with its method value and countermeasures,
    // the selected one, and the analysis points.
    void SetManageCore(CManageCore* core);
    // A point clicked on the section: snap (Shift) to the section's nearest
    // point; with check set only while the mouse-input box is ticked.
    void SetCmdPos(double x, double y, int snap, int check);

    // The placement as the controls show it.
    CMeasurePlacement ReadControls() const;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnPaint() override;
    BOOL PreTranslateMessage(MSG* msg) override;

private:
    CPrmMeasure* Selected() const;
    CPrmAnapack* PointOf(const CPrmMeasure* measure) const;
    void LoadControls();
    void StoreControls();
    void UpdateEnabling();
    void DrawPictures();
    void Redraw();
    void TakeTopY();
    void FillTempList();
    void OnReference();
    void OnYMode();
    void OnWidthGiven();
    void OnShowCircles();
    void OnFsLimit();
    void OnChooseMeasure();
    void OnChoosePoint();
    void FillChoices();
    void Enable(int id, bool on);

    CCase* m_pCase = nullptr;
    int m_nMethod = 0;
    CPrmMeasureArray* m_pMeasures = nullptr;
    int m_nSelected = -1;
    CPrmAnalyzeArray* m_pPoints = nullptr;
    std::unique_ptr<CPrmMeasureArray> m_pAtOpen;
    double m_fsLimit = -9e32;
    CComboBox m_methodName;
    CComboBox m_pointName;
    CExpEdit m_boreH;
    CExpEdit m_top;
    CExpEdit m_bottom;
    CExpEdit m_height;
    CExpEdit m_x;
    CExpEdit m_y;
    CExpEdit m_interval;
    CExpEdit m_spans;
    CExpEdit m_width;
    CExpEdit m_range;
    CExpEdit m_fs;
    CExpEdit m_cost;
};
