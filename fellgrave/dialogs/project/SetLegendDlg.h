#pragma once
// The legend dialogs of the direction/scale legend (0x8037) and the PL
// legend (0x8039). Modeless (mode 1) they edit a working legend that the
// view draws meanwhile, copy it into the given legend on OK and send 1, or
// 2 on Cancel; modal they copy it and report that it was edited.
#include "dialogs/CommandDlg.h"
#include "map/DataLegend.h"

class CSetLegendBaseDlg : public CCommandDlg
{
public:
    CSetLegendBaseDlg(UINT idd, CWnd* parent, UINT closeMessage)
        : CCommandDlg(idd, parent)
        , m_closeOf(closeMessage)
    {
    }
    void SetDataLegend(CWnd* owner, CDataLegend* legend, int mode)
    {
        m_pOwner = owner;
        m_pLegend = legend;
        m_nMode = mode;
        if (legend)
            m_workLegend = *legend;
        SetCloseMessage(mode == 1 ? m_closeOf : 0);
    }
    CDataLegend* GetWorkLegend() { return &m_workLegend; }
    bool IsEdited() const { return m_bEdit; }

protected:
    void OnOK() override
    {
        if (m_pLegend)
            *m_pLegend = m_workLegend;
        m_bEdit = true;
        CCommandDlg::OnOK();
    }

    CWnd* m_pOwner = nullptr;
    CDataLegend* m_pLegend = nullptr;
    CDataLegend m_workLegend;
    int m_nMode = 0;
    bool m_bEdit = false;

private:
    UINT m_closeOf;
};

class CSetLegendScaleDlg : public CSetLegendBaseDlg
{
public:
    enum { IDD = 5054, WM_CLOSE_DLG = 0x8037 };
    explicit CSetLegendScaleDlg(CWnd* parent = nullptr)
        : CSetLegendBaseDlg(IDD, parent, WM_CLOSE_DLG)
    {
    }
};

class CSetLegendPLDlg : public CSetLegendBaseDlg
{
public:
    enum { IDD = 5055, WM_CLOSE_DLG = 0x8039 };
    explicit CSetLegendPLDlg(CWnd* parent = nullptr)
        : CSetLegendBaseDlg(IDD, parent, WM_CLOSE_DLG)
    {
    }
};
