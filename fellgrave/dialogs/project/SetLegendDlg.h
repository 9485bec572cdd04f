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
    // A colour as the legend dialogs write it on its button: "r,g,b".
    static CString ColorText(COLORREF color);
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
        IDC_HELP = 5055, // "？": the display positions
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

// The PL legend: its header and its 21 classes, read from and written to a
// PL legend file, or set back to the built-in legend.
class CSetLegendPLDlg : public CSetLegendBaseDlg
{
public:
    enum {
        IDD = 5055,
        WM_CLOSE_DLG = 0x8039,
        IDC_MAP_TITLE = 5061,
        IDC_TITLE = 5062,
        IDC_COMMENT = 5063,
        IDC_POSITION = 5064,
        IDC_ADJUST = 5065,
        IDC_DESCEND = 5066,
        IDC_TEXT = 5067,
        IDC_GRADE3 = 5068,
        IDC_LOAD = 5069,
        IDC_SAVE = 5070,
        IDC_DEFAULT = 5071,
        // Per class (0 to 20): use, name, sign, bound, colour.
        IDC_USE = 5100,
        IDC_NAME = 5130,
        IDC_SIGN = 5160,
        IDC_VALUE = 5190,
        IDC_COLOR = 5220,
    };
    explicit CSetLegendPLDlg(CWnd* parent = nullptr);
    // Reads a PL legend file into a scratch legend; the classes and header
    // of the target change only when the whole file was read.
    static bool LoadPL(const CString& path, CDataLegend& target);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void ShowLegend();
    // False after the message when a field does not read; else the working
    // legend has the fields and the map is drawn again.
    bool TakeFields(bool quiet);
    void OnColor(int index);
    void OnLoad();
    void OnSave();
    void OnDefault();
    bool m_filling = false;
};
