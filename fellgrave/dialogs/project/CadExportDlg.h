#pragma once
// The modal CAD-export dialogs: layers then export of the cross-section,
// and layer choice then export of the hazard map.
#include "dialogs/CommandDlg.h"

class CDrawInfo;

class CCadLayerDlg : public CCommandDlg
{
public:
    enum { IDD = 3037 };
    explicit CCadLayerDlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent)
    {
    }
};

class CCadExportDlg : public CCommandDlg
{
public:
    enum { IDD = 3033 };
    explicit CCadExportDlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent)
    {
    }
    // flag 1: the case is shown in its third display mode.
    void SetManageCore(CManageCore* core, int flag)
    {
        m_pManageCore = core;
        m_nFlag = flag;
    }
    int GetFlag() const { return m_nFlag; }

private:
    int m_nFlag = 0;
};

class CSetCadLayerSelectDlg : public CCommandDlg
{
public:
    enum { IDD = 5149 };
    explicit CSetCadLayerSelectDlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent)
    {
    }
};

class CCadExportMapDlg : public CCommandDlg
{
public:
    enum { IDD = 5459 };
    explicit CCadExportMapDlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent)
    {
    }
    void SetManageCore(CManageCore* core, CDrawInfo* drawInfo)
    {
        m_pManageCore = core;
        m_pDrawInfo = drawInfo;
    }

private:
    CDrawInfo* m_pDrawInfo = nullptr;
};
