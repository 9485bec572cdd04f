#pragma once
// The modal PL tables of one analysis point: CRefLiquidResultPLDlg for the
// two-motion standards, CRefLiquidResultPLRoadH24Dlg for the three-motion
// ones. Their content is still to be built; they keep what they were given.
#include "dialogs/CommandDlg.h"

class CPrmAnapack;

class CRefLiquidResultPLDlg : public CCommandDlg
{
public:
    enum { IDD = 5141 };
    explicit CRefLiquidResultPLDlg(CWnd* parent = nullptr, UINT idd = IDD)
        : CCommandDlg(idd, parent)
    {
    }
    void SetAnapack(CManageCore* core, CPrmAnapack* point)
    {
        m_pManageCore = core;
        m_pAnapack = point;
    }
    CPrmAnapack* GetAnapack() const { return m_pAnapack; }

private:
    CPrmAnapack* m_pAnapack = nullptr;
};

class CRefLiquidResultPLRoadH24Dlg : public CRefLiquidResultPLDlg
{
public:
    enum { IDD = 5157 };
    explicit CRefLiquidResultPLRoadH24Dlg(CWnd* parent = nullptr)
        : CRefLiquidResultPLDlg(parent, IDD)
    {
    }
};
