#pragma once
// The modal tables of one analysis point's DE by depth, one per family of
// standards (Road, RoadH24, Water). Their content is still to be built;
// they keep what they were given.
#include "dialogs/CommandDlg.h"

class CPrmAnapack;

class CRefLiquidResultDeDlg : public CCommandDlg
{
public:
    using CCommandDlg::CCommandDlg;
    void SetAnapack(CManageCore* core, CPrmAnapack* point)
    {
        m_pManageCore = core;
        m_pAnapack = point;
    }
    CPrmAnapack* GetAnapack() const { return m_pAnapack; }

private:
    CPrmAnapack* m_pAnapack = nullptr;
};

template <UINT Idd> class CRefLiquidResultDeDlgOf : public CRefLiquidResultDeDlg
{
public:
    enum { IDD = Idd };
    explicit CRefLiquidResultDeDlgOf(CWnd* parent = nullptr)
        : CRefLiquidResultDeDlg(Idd, parent)
    {
    }
};

using CRefLiquidResultDeRoadDlg = CRefLiquidResultDeDlgOf<5160>;
using CRefLiquidResultDeRoadH24Dlg = CRefLiquidResultDeDlgOf<5170>;
using CRefLiquidResultDeWaterDlg = CRefLiquidResultDeDlgOf<8078>;
