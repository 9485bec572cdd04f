#pragma once
// CCmdMeasureArwHaichiDlg: the modeless "矢板配置" (close 0x820E) that
// places the selected sheet-pile wall on the case's cross-section, on
// three pages: the passive-side ground surface and the driving position,
// typed or clicked on the section; the height difference la between the
// two ground surfaces and the protrusion lb of the pile head; the minimum
// total length Lmin, to the deepest failing slip surface or given, and the
// rounding of the total length. While it is open the view shows the
// section, clicks follow the position page's mouse box and the failing
// slip circles may be listed for drawing; either way of closing undoes
// the three.
#include "dialogs/countermeasure/ArwHaichiForm.h"
#include "dialogs/countermeasure/CmdMeasureEditDlg.h"
#include "framework/ui/controls/TabCtrl.h"
#include "stage/ExpEdit.h"
#include "stage/ExpStatic.h"

#include <array>
#include <memory>

class CCmdMeasureArwHaichiDlg;
class CPrmMesArw;

// One page: a child dialog without OK or Cancel of its own that edits the
// selected countermeasure in place; Enter moves to the next control.
class CCmdMeasureArwHaichiPage : public CDialog
{
public:
    CCmdMeasureArwHaichiPage(UINT idd, CCmdMeasureArwHaichiDlg* host);
    // Takes the core, the active case and its selected countermeasure.
    void SetManageCore(CManageCore* core);
    // Countermeasure into the controls, and back; nothing without one.
    virtual void SetDlgData() = 0;
    virtual void GetDlgData() = 0;

protected:
    void OnOK() override { }
    void OnCancel() override { }
    BOOL PreTranslateMessage(MSG* msg) override;
    CPrmMesArw* Wall() const;
    void SendRedraw() const;
    void Enable(std::initializer_list<int> ids, bool on);
    void InitLabels(std::initializer_list<CExpStatic*> labels);

    CCmdMeasureArwHaichiDlg* m_host;
    CManageCore* m_pManageCore = nullptr;
    CCase* m_pCase = nullptr;
    CPrmMeasure* m_pMeasure = nullptr;
};

class CCmdMeasureArwHaichiPosDlg : public CCmdMeasureArwHaichiPage
{
public:
    enum {
        IDD = 207,
        IDC_MOUSE = 1081,
        IDC_PASSIVE_X = 1178,
        IDC_PASSIVE_Y = 1179,
        IDC_DRIVE_X = 1180,
        IDC_DRIVE_Y = 1181,
        IDC_POINT_LABEL = 1476,
        IDC_PICTURE = 1077,
    };
    explicit CCmdMeasureArwHaichiPosDlg(CCmdMeasureArwHaichiDlg* host);
    void SetDlgData() override;
    void GetDlgData() override;
    // The mouse box clicked: the note of the active point, mouse input on
    // or off with the box, and a redraw.
    void OnMouse();
    // A click on the section; honour: only while the mouse box is ticked.
    void SetCmdPos(double x, double y, int shift, int honour);
    const CArwHaichiPoints& Points() const { return m_points; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

private:
    void ShowLabel();
    void OnPointFocus(int point);
    // The elevations at the typed x, without reading the page back.
    void TakePassiveX();
    void TakeDriveX();
    void OnPassiveLeft();
    void OnDriveLeft();

    CArwHaichiPoints m_points;
    CExpEdit m_passiveX, m_passiveY, m_driveX, m_driveY;
};

class CCmdMeasureArwHaichiGroundDlg : public CCmdMeasureArwHaichiPage
{
public:
    enum {
        IDD = 7058,
        IDC_LA_ZERO = 1342,
        IDC_LA_POS = 1343,
        IDC_LA_GIVEN = 1344,
        IDC_LA_BY_POS = 1345,
        IDC_LA_VALUE = 1346,
        IDC_LA_POS_LABEL = 1347,
        IDC_LA_POS_EQUALS = 1348,
        IDC_LA_VALUE_LABEL = 1349,
        IDC_LA_VALUE_EQUALS = 1350,
        IDC_LA_VALUE_UNIT = 1351,
        IDC_LA_POS_UNIT = 1352,
        IDC_LB_FLAG = 1353,
        IDC_LB_LABEL = 1355,
        IDC_LB_EQUALS = 1356,
        IDC_LB = 1357,
        IDC_LB_UNIT = 1358,
        IDC_PICTURE = 1077,
    };
    explicit CCmdMeasureArwHaichiGroundDlg(CCmdMeasureArwHaichiDlg* host);
    void SetDlgData() override;
    void GetDlgData() override;
    void UpdateEnabling();

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

private:
    void OnEdited();

    CExpStatic m_lbLabel;
    CExpEdit m_laByPos, m_laValue, m_lb;
};

class CCmdMeasureArwHaichiArwDlg : public CCmdMeasureArwHaichiPage
{
public:
    enum {
        IDD = 7059,
        IDC_LMIN_FLAG = 1354,
        IDC_TO_SLIP = 1359,
        IDC_GIVEN = 1360,
        IDC_SLIP_LABEL = 1361,
        IDC_SLIP_EQUALS = 1348,
        IDC_SLIP_UNIT = 1352,
        IDC_LMIN_BY_FS = 1364,
        IDC_SLIP_TITLE = 1473,
        IDC_SLIP_Y_LABEL = 1474,
        IDC_SLIP_Y = 1183,
        IDC_SLIP_Y_UNIT = 1475,
        IDC_GIVEN_LABEL = 1362,
        IDC_GIVEN_EQUALS = 1350,
        IDC_GIVEN_UNIT = 1351,
        IDC_LMIN_VALUE = 1365,
        IDC_PITCH = 1363,
        IDC_PITCH_REF = 1376,
        IDC_PICTURE = 1077,
    };
    explicit CCmdMeasureArwHaichiArwDlg(CCmdMeasureArwHaichiDlg* host);
    void SetDlgData() override;
    void GetDlgData() override;
    void UpdateEnabling();
    // "参考値": the reference picture; "代入" puts 0.5 into the rounding.
    void OnPitchReference();

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

private:
    void OnEdited();

    CExpStatic m_slipLabel, m_givenLabel;
    CExpEdit m_lminByFs, m_lminValue, m_pitch, m_slipY;
};

class CCmdMeasureArwHaichiDlg : public CCmdMeasureEditDlg
{
public:
    enum { IDD = 206, WM_CLOSE_DLG = 0x820E, IDC_NAME = 1013, IDC_REMARK = 1182, IDC_TAB = 1340 };
    enum { PAGE_POS = 0, PAGE_GROUND = 1, PAGE_ARW = 2 };

    explicit CCmdMeasureArwHaichiDlg(CWnd* parent = nullptr);
    ~CCmdMeasureArwHaichiDlg() override;

    void SetManageCore(CManageCore* core);
    // A click on the section for the position page while it is current.
    void SetCmdPos(double x, double y, int shift, int honour);
    // The current page refilled and shown alone.
    void ShowPage();
    // As the user choosing the tab: the page left is read back; the
    // position page is refused for a case without a section.
    void SelectPage(int index);
    int GetCurrentPage() const { return m_nCurrentPage; }
    CCmdMeasureArwHaichiPage* GetPage(int index) const { return m_pages[size_t(index)].get(); }
    CCmdMeasureArwHaichiPosDlg* PosPage() const;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    // What the dialog changed of the program while open, put back.
    void Undo();

    std::array<std::unique_ptr<CCmdMeasureArwHaichiPage>, 3> m_pages;
    int m_nCurrentPage = 0;
    int m_nOldStage = 0; // the view stage replaced by the section, 0 none
    bool m_bHasSection = true;
    CTabCtrl m_tab;
    CExpEdit m_name, m_remark;
};
