#pragma once
// The slip-circle range editor (0x81C5) and its children: the pass-line and
// not-pass-line editor (0x81C7 or 0x81C9 by mode) and the centre-polygon
// editor (0x81CB). Each closes with its range index in lParam.
#include "dialogs/CommandDlg.h"
#include "geometry/DPoint.h"

class CCase;

class CCmdArcDlg : public CCommandDlg
{
public:
    enum { IDD = 5037, WM_CLOSE_DLG = 0x81C5 };
    explicit CCmdArcDlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent, WM_CLOSE_DLG)
    {
    }
    void SetManageCore(CManageCore* core, int arc)
    {
        m_pManageCore = core;
        m_nArc = arc;
    }
    int GetArcIndex() const { return m_nArc; }
    void SetCmdPos(double x, double y) { Record("SetCmdPos", x, y); }

protected:
    LPARAM GetCloseLParam() const override { return m_nArc; }

private:
    int m_nArc = 0;
};

class CCmdArcPasslineDlg : public CCommandDlg
{
public:
    enum { IDD = 7012, WM_CLOSE_PASS = 0x81C7, WM_CLOSE_NOTPASS = 0x81C9 };
    explicit CCmdArcPasslineDlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent, WM_CLOSE_PASS)
    {
    }
    // The case, the range dialog that hosts it, the range index and the
    // mode (0 pass lines, 1 not-pass lines).
    void SetManageCore(CCase* activeCase, CCmdArcDlg* host, int arc, int mode)
    {
        m_pCase = activeCase;
        m_pHost = host;
        m_nArc = arc;
        m_nMode = mode;
        SetCloseMessage(mode == 1 ? WM_CLOSE_NOTPASS : WM_CLOSE_PASS);
    }
    int GetMode() const { return m_nMode; }
    void SetCmdPos(double x, double y, int shift) { Record("SetCmdPos", x, y, shift); }
    void GetNeighborPoints(CDPointM& before, CDPointM& after) const
    {
        before = m_prevPoint;
        after = m_nextPoint;
    }

    CDPointM m_prevPoint;
    CDPointM m_nextPoint;

protected:
    LPARAM GetCloseLParam() const override { return m_nArc; }

private:
    CCase* m_pCase = nullptr;
    CCmdArcDlg* m_pHost = nullptr;
    int m_nArc = 0;
    int m_nMode = 0;
};

class CCmdArcAreaPolygonDlg : public CCommandDlg
{
public:
    enum { IDD = 7023, WM_CLOSE_DLG = 0x81CB };
    explicit CCmdArcAreaPolygonDlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent, WM_CLOSE_DLG)
    {
    }
    void SetManageCore(CCmdArcDlg* host, CCase* activeCase, int arc)
    {
        m_pHost = host;
        m_pCase = activeCase;
        m_nArc = arc;
    }
    void SetCmdPos(double x, double y) { Record("SetCmdPos", x, y); }

protected:
    LPARAM GetCloseLParam() const override { return m_nArc; }

private:
    CCmdArcDlg* m_pHost = nullptr;
    CCase* m_pCase = nullptr;
    int m_nArc = 0;
};
