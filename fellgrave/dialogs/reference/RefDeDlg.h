#pragma once
// The modal reference tables of the soil-constant reduction factors of a
// standard family "土質定数の低減係数". Their content is still to be built.
#include "dialogs/CommandDlg.h"

class CRefDeRoadDlg : public CCommandDlg
{
public:
    enum { IDD = 5163 };
    explicit CRefDeRoadDlg(CWnd* parent = nullptr, UINT idd = IDD)
        : CCommandDlg(idd, parent)
    {
    }
};

class CRefDeRoadH24Dlg : public CRefDeRoadDlg
{
public:
    enum { IDD = 5172 };
    explicit CRefDeRoadH24Dlg(CWnd* parent = nullptr)
        : CRefDeRoadDlg(parent, IDD)
    {
    }
};

class CRefDeWaterDlg : public CCommandDlg
{
public:
    enum { IDD = 8081 };
    explicit CRefDeWaterDlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent)
    {
    }
    void SetData(CManageCore* core) { m_pManageCore = core; }
};
