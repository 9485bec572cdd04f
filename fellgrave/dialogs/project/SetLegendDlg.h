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

// The placing of the north arrow and the scale bar on the plan map's
// sheet, and whether the scale ratio is written.
class CSetLegendScaleDlg : public CSetLegendBaseDlg
{
public:
    enum {
        IDD = 5054,
        WM_CLOSE_DLG = 0x8037,
        IDC_NORTH_POSITION = 5056,
        IDC_NORTH_ADJUST = 5057,
        IDC_SCALE_POSITION = 5058,
        IDC_SCALE_ADJUST = 5059,
        IDC_SCALE_SHOW = 5060,
    };
    explicit CSetLegendScaleDlg(CWnd* parent = nullptr);
    // "左", "右", "上", "下" for the position codes 0 to 3.
    static CString PositionText(int code);
    // An adjustment is a whole number from 0 to 100.
    static bool ReadAdjust(const CString& text, int& value);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    // Takes what reads into the working legend, which the map draws.
    void OnFieldChanged();
    bool m_filling = false;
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
