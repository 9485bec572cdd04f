#pragma once
// CCmdHazardPolyDlg: the modeless polygon editor that the zoning, mesh and
// territory dialogs open on one of their polygons: its vertices in a grid,
// and each plan-map click appended as a vertex (a right click takes the
// last one back). It edits the polygon in place so that the map draws the
// edit; Cancel puts the polygon back as it was. On OK and Cancel it sends
// 0x813A (1, 2) to the main window as its last act, and the frame has its
// opener close it (ClosePolyDlg).
#include "dialogs/CommandDlg.h"
#include "framework/ui/grid/Spread7.h"

#include <memory>

class CDrawInfo;
class CGeoMapXY;
class CGeoMapXYPoly;
class CHazardPolyGrid;

class CCmdHazardPolyDlg : public CCommandDlg
{
public:
    enum {
        IDD = 5034,
        WM_CLOSE_DLG = 0x813A,
        IDC_GRID = 5301,
        IDC_DELETE = 5302,
        IDC_CLEAR = 5303,
        IDC_NOTE = 5304,
        IDC_HELP = 5305,
    };
    explicit CCmdHazardPolyDlg(CWnd* parent = nullptr);
    ~CCmdHazardPolyDlg() override;

    // The polygon edited (not owned), the caption, whether a ring without
    // vertices is taken (no polygon) and whether the opener passes right
    // clicks on.
    void SetPoly(CGeoMapXYPoly* poly, const CString& caption, bool allowEmpty, bool rightClick);
    CGeoMapXYPoly* GetPoly() const { return m_pPoly; }

    // Plan-map clicks: the left appends the point, the right takes the
    // last vertex back.
    void LButtonDown(CDrawInfo* di, UINT flags, CPoint pt);
    void RButtonDown(CDrawInfo* di, UINT flags, CPoint pt);
    bool AddPoint(const CGeoMapXY& pt);

    CHazardPolyGrid& Edit() { return *m_edit; }
    CSpread7& Grid() { return m_grid; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void Changed(bool changed);

    CSpread7 m_grid;
    std::unique_ptr<CHazardPolyGrid> m_edit;
    CGeoMapXYPoly* m_pPoly = nullptr;
    // The polygon as it was, for Cancel.
    std::unique_ptr<CGeoMapXYPoly> m_backup;
    CString m_caption;
    bool m_allowEmpty = false;
    bool m_rightClick = false;
};
