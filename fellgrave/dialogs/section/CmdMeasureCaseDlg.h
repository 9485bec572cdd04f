#pragma once
// The modal section dialogs: the case conditions, the calculation
// conditions (both told whether the project was handed over from the slope
// program) and the slip-circle results of one range.
#include "dialogs/CommandDlg.h"

class CCmdMeasureCaseDlg : public CCommandDlg
{
public:
    enum { IDD = 132 };
    explicit CCmdMeasureCaseDlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent)
    {
    }
    void SetManageCore(CManageCore* core, bool handOver)
    {
        m_pManageCore = core;
        m_bHandOver = handOver;
    }

private:
    bool m_bHandOver = false;
};

class CCmdMeasureAntei0CalcCondDlg : public CCommandDlg
{
public:
    enum { IDD = 142 };
    explicit CCmdMeasureAntei0CalcCondDlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent)
    {
    }
    void SetManageCore(CManageCore* core, bool handOver)
    {
        m_pManageCore = core;
        m_bHandOver = handOver;
    }

private:
    bool m_bHandOver = false;
};

class CCmdResultDlg : public CCommandDlg
{
public:
    enum { IDD = 7015 };
    explicit CCmdResultDlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent)
    {
    }
    void SetManageCore(CManageCore* core, int arc)
    {
        m_pManageCore = core;
        m_nArc = arc;
    }

private:
    int m_nArc = 0;
};
