#pragma once
// CCmdArcTypeDlg: one page of the slip-circle range dialog's tab, which
// edits the search setting of its arc type in the side on show: a picture
// of the side, the centre range (or, for two pass points, the points) with
// the polygon restriction, and the type's own values. Edits and clicks go
// into the case at once; Delete clears the selection through the host. The
// five pages CCmdArcType1Dlg to CCmdArcType5Dlg differ only by their
// ArcTypePage.
#include "dialogs/section/ArcTypeForm.h"
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/grid/Spread7.h"

class CCmdArcDlg;
class CManageCore;
class CPrmArc;

class CCmdArcTypeDlg : public CDialog
{
public:
    enum { IDC_POLYGON_CHECK = 5232, IDC_POLYGON = 5230, IDC_FIRST_LABEL = 1255, IDC_SECOND_LABEL = 1260 };
    // The polygon editor's open message (wParam the arc-range index).
    enum { WM_OPEN_POLYGON = 0x81CA };

    CCmdArcTypeDlg(int kind, CWnd* parent);
    ~CCmdArcTypeDlg() override;

    // The set edited, the range dialog that hosts the page and the core
    // whose rounding rules clicked points take.
    void SetArcData(CPrmArc* arc, CCmdArcDlg* host, CManageCore* core);
    void SetSide(int side);
    // The grids and the polygon check from the setting of the side.
    void UpdateControls();
    // The grids and the polygon check into it.
    void ReadControls();
    // A point clicked on the section.
    void SetCmdPos(double x, double y);

    int GetKind() const { return m_form.GetKind(); }
    CArcTypeForm& Form() { return m_form; }
    CSpread7& FirstGrid() { return m_first; }
    CSpread7& SecondGrid() { return m_second; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;

private:
    void HookGrid(CSpread7& grid, int target);
    void ShowPicture();
    void OnPolygonCheck();
    void OnPolygon();

    CSpread7 m_first;
    CSpread7 m_second;
    CArcTypeForm m_form;
    CPrmArc* m_arc = nullptr;
    CCmdArcDlg* m_host = nullptr;
};

class CCmdArcType1Dlg : public CCmdArcTypeDlg
{
public:
    enum { IDD = 5040 };
    explicit CCmdArcType1Dlg(CWnd* parent = nullptr)
        : CCmdArcTypeDlg(0, parent)
    {
    }
};

class CCmdArcType2Dlg : public CCmdArcTypeDlg
{
public:
    enum { IDD = 5041 };
    explicit CCmdArcType2Dlg(CWnd* parent = nullptr)
        : CCmdArcTypeDlg(1, parent)
    {
    }
};

class CCmdArcType3Dlg : public CCmdArcTypeDlg
{
public:
    enum { IDD = 5042 };
    explicit CCmdArcType3Dlg(CWnd* parent = nullptr)
        : CCmdArcTypeDlg(2, parent)
    {
    }
};

class CCmdArcType4Dlg : public CCmdArcTypeDlg
{
public:
    enum { IDD = 5043 };
    explicit CCmdArcType4Dlg(CWnd* parent = nullptr)
        : CCmdArcTypeDlg(3, parent)
    {
    }
};

class CCmdArcType5Dlg : public CCmdArcTypeDlg
{
public:
    enum { IDD = 5044 };
    explicit CCmdArcType5Dlg(CWnd* parent = nullptr)
        : CCmdArcTypeDlg(4, parent)
    {
    }
};
