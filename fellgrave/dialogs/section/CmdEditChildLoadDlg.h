#pragma once
// CCmdEditChildLoadDlg: the shape editor's page of the section's named
// loads: a distributed load over an X range or a concentrated load at an
// X point, with its intensity, direction, the load states it acts in and
// the side of the balance it adds to. Every change goes into the case's
// load at once and the case view is redrawn; clicks on the section enter
// the X values.
#include "framework/Rect.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/Dialog.h"
#include "stage/ExpEdit.h"

class CCase;
class CManageCore;
class CSpLoad;

class CCmdEditChildLoadDlg : public CDialog
{
public:
    enum {
        IDD = 7070,
        IDC_ANGLE = 1178,
        IDC_X_FROM = 1179,
        IDC_X_TO = 1180,
        IDC_Q_FROM = 1181,
        IDC_Q_TO = 1182,
        IDC_DIST = 1518,
        IDC_CONCENT = 1519,
        IDC_VERTICAL = 1520,
        IDC_RIGHT = 1521,
        IDC_LEFT = 1522,
        IDC_BY_ANGLE = 1523,
        IDC_ANGLE_UNIT = 1524,
        IDC_RESIST = 1525,
        IDC_SLIDE = 1526,
        IDC_X_UNIT = 1527,
        IDC_Q_UNIT = 1528,
        IDC_Q_LABEL = 1529,
        IDC_Q_UNIT_POINT = 1530,
        IDC_SEISMIC = 1531,
        IDC_NAMES = 1532,
        IDC_X_LABEL = 1533,
        IDC_X_BETWEEN = 1534,
        IDC_Q_BETWEEN = 1535,
        IDC_NORMAL = 1536,
        IDC_NAMES_LABEL = 1517,
        IDC_ADD = 6123,
        IDC_DELETE = 6124,
        IDC_RENAME = 6125,
    };
    // The only kind of page this is (the section's named loads).
    enum { KIND_LOADS = 5 };

    explicit CCmdEditChildLoadDlg(CWnd* parent = nullptr);
    ~CCmdEditChildLoadDlg() override;

    void SetManageCore(CManageCore* core);
    // The page lets go of the case before the editor puts the case's
    // section back: nothing it does later reaches the case.
    void ReleaseCase() { m_pCase = nullptr; }
    void SetKind(int kind) { m_kind = kind; }
    void SetReadOnly(bool readOnly) { m_bReadOnly = readOnly; }

    // The list shows the load names; the current index stays when it can.
    void RefreshLoadList();
    // The current load into the controls (all blank without one).
    void LoadFields();
    // The controls into the current load, ordered and outlined on the
    // ground line.
    void SaveFields();
    CSpLoad* GetCurrentLoad() const;
    int GetCurrentIndex() const { return m_nIndex; }
    // A click on the section: its X into X from or X to.
    void SetCmdPos(double x, double y, bool shift);
    // True when the next click goes to X to.
    bool IsToggled() const { return m_bToggle; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override { }
    void OnCancel() override { }
    BOOL PreTranslateMessage(MSG* msg) override;

private:
    void ApplyEnabling();
    void UpdateKindLabels();
    void EnableAngle();
    int CheckedKind() const;
    void Redraw() const;
    void OnFieldLeft();
    void OnKindClicked();
    void OnDirectionClicked();
    void OnNameChosen();
    void OnAdd();
    void OnRename();
    void OnDelete();

    CManageCore* m_pManageCore = nullptr;
    CCase* m_pCase = nullptr;
    int m_kind = KIND_LOADS;
    int m_nIndex = -1;
    bool m_bReadOnly = false;
    bool m_bToggle = false;
    CComboBox m_names;
    CExpEdit m_angle;
    CExpEdit m_xFrom;
    CExpEdit m_xTo;
    CExpEdit m_qFrom;
    CExpEdit m_qTo;
    CRect m_betweenRect; // label 1534 as laid out
};
