#pragma once
// CCmdEditShapeDlg: the modeless terrain editor (0x81B0), which takes
// clicked points and reports the neighbours of its current row for the
// rubber band; CCmdEditSlopeDlg: its slope-input child (0x81B2, 1 or 0).
#include "dialogs/CommandDlg.h"
#include "geometry/DPoint.h"

class CCmdEditShapeDlg : public CCommandDlg
{
public:
    enum { IDD = 6002, WM_CLOSE_DLG = 0x81B0 };
    explicit CCmdEditShapeDlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent, WM_CLOSE_DLG)
    {
    }
    // The core and whether the project was handed over from the slope program.
    void SetManageCore(CManageCore* core, bool handOver)
    {
        m_pManageCore = core;
        m_bHandOver = handOver;
    }
    void SetCmdPos(double x, double y, int shift, int check) { Record("SetCmdPos", x, y, shift * 2 + check); }
    void GetNeighborPoints(CDPointM& prev, CDPointM& next) const
    {
        prev = m_prevPoint;
        next = m_nextPoint;
    }

    // The points before and after the current row (unset until the rows exist).
    CDPointM m_prevPoint;
    CDPointM m_nextPoint;

private:
    bool m_bHandOver = false;
};

class CCmdEditSlopeDlg : public CCommandDlg
{
public:
    enum { IDD = 6016, WM_CLOSE_DLG = 0x81B2 };
    explicit CCmdEditSlopeDlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent, WM_CLOSE_DLG, 1, 0)
    {
    }
    // The core and the window that receives the slope's points.
    void SetManageCore(CManageCore* core, CWnd* receiver)
    {
        m_pManageCore = core;
        m_pReceiver = receiver;
    }
    // Reloads the base point from the program-wide editing state.
    void ResetBasePos() { Record("ResetBasePos"); }

private:
    CWnd* m_pReceiver = nullptr;
};
