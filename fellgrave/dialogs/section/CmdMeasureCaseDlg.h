#pragma once
// The modal section dialogs: the case conditions and the calculation
// conditions, both told whether the project was handed over from the slope
// program.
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
