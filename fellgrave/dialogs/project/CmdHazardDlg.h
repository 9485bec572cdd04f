#pragma once
// The modeless hazard-map dialogs: the zoning, micro-landform,
// possibility, mesh, ground and territory editors. Each is given the core
// and closes with its own message, 1 for OK and 2 for Cancel; the zoning,
// mesh and territory editors open a polygon editor of their own.
#include "dialogs/CommandDlg.h"

class CDrawInfo;
class CPrmElementArray;

template <UINT Idd, UINT CloseMessage> class CCmdHazardDlgOf : public CCommandDlg
{
public:
    enum { IDD = Idd, WM_CLOSE_DLG = CloseMessage };
    explicit CCmdHazardDlgOf(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent, WM_CLOSE_DLG)
    {
    }
    void LButtonDown(CDrawInfo*, UINT, CPoint pt) { this->Record("LButtonDown", pt.x, pt.y); }
};

class CCmdHazardZoningDlg : public CCmdHazardDlgOf<5035, 0x8130>
{
public:
    using CCmdHazardDlgOf::CCmdHazardDlgOf;
    void RButtonDown(CDrawInfo*, UINT, CPoint pt) { Record("RButtonDown", pt.x, pt.y); }
    void ClosePolyDlg(UINT result) { Record("ClosePolyDlg", result); }
};

class CCmdHazardMeshDlg : public CCmdHazardDlgOf<5029, 0x8136>
{
public:
    using CCmdHazardDlgOf::CCmdHazardDlgOf;
    void ClosePolyDlg(UINT result) { Record("ClosePolyDlg", result); }
};

class CCmdHazardTerritoryDlg : public CCmdHazardDlgOf<5147, 0x813C>
{
public:
    using CCmdHazardDlgOf::CCmdHazardDlgOf;
    void SetPrmElementArray(CPrmElementArray* elements) { m_pElements = elements; }
    void RButtonDown(CDrawInfo*, UINT, CPoint pt) { Record("RButtonDown", pt.x, pt.y); }
    void ClosePolyDlg(UINT result) { Record("ClosePolyDlg", result); }

private:
    CPrmElementArray* m_pElements = nullptr;
};
