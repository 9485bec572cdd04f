#pragma once
// The modal earthquake dialogs, one per design standard (none for type 4);
// each edits the core's earthquake record and writes it back on OK.
#include "dialogs/CommandDlg.h"

class CPrmQuake;

class CCmdCommonQuakeBaseDlg : public CCommandDlg
{
public:
    using CCommandDlg::CCommandDlg;
    void SetPrmQuake(CPrmQuake* quake) { m_pQuake = quake; }

protected:
    CPrmQuake* m_pQuake = nullptr;
};

template <UINT Idd> class CCmdCommonQuakeDlgOf : public CCmdCommonQuakeBaseDlg
{
public:
    enum { IDD = Idd };
    explicit CCmdCommonQuakeDlgOf(CWnd* parent = nullptr)
        : CCmdCommonQuakeBaseDlg(IDD, parent)
    {
    }
};

class CCmdCommonQuakeRoadDlg : public CCmdCommonQuakeDlgOf<5110>
{
public:
    using CCmdCommonQuakeDlgOf::CCmdCommonQuakeDlgOf;
};
class CCmdCommonQuakeSewerDlg : public CCmdCommonQuakeDlgOf<5111>
{
public:
    using CCmdCommonQuakeDlgOf::CCmdCommonQuakeDlgOf;
};
class CCmdCommonQuakeWaterDlg : public CCmdCommonQuakeDlgOf<5112>
{
public:
    using CCmdCommonQuakeDlgOf::CCmdCommonQuakeDlgOf;
};
class CCmdCommonQuakeArchDlg : public CCmdCommonQuakeDlgOf<5113>
{
public:
    using CCmdCommonQuakeDlgOf::CCmdCommonQuakeDlgOf;
};
class CCmdCommonQuakeRoadH24Dlg : public CCmdCommonQuakeDlgOf<5153>
{
public:
    using CCmdCommonQuakeDlgOf::CCmdCommonQuakeDlgOf;
};
class CCmdCommonQuakeRiverDlg : public CCmdCommonQuakeDlgOf<8071>
{
public:
    using CCmdCommonQuakeDlgOf::CCmdCommonQuakeDlgOf;
};
class CCmdCommonQuakeSewerH26Dlg : public CCmdCommonQuakeDlgOf<8073>
{
public:
    using CCmdCommonQuakeDlgOf::CCmdCommonQuakeDlgOf;
};
class CCmdCommonQuakeRoadH29Dlg : public CCmdCommonQuakeDlgOf<8075>
{
public:
    using CCmdCommonQuakeDlgOf::CCmdCommonQuakeDlgOf;
};
class CCmdCommonQuakeArch2019Dlg : public CCmdCommonQuakeDlgOf<8084>
{
public:
    using CCmdCommonQuakeDlgOf::CCmdCommonQuakeDlgOf;
};
