#pragma once
// CCmdHazardLegendDlg: the modeless editor of the hazard map's legends
// (0x812E). It edits a copy of the project's zoning legends that the map
// draws while it is open: per map its titles, placing, order and
// transparency and the switches of the grade-2 and grade-3 legends. Its
// colour tables open as pages of their own on the copy while it hides
// itself; it comes back when the frame reports the page closed. OK writes
// the copy back; OK and Cancel give the map the project's legends again
// before the close message.
#include "dialogs/CommandDlg.h"
#include "map/DataZoning.h"

#include <memory>

class CSetHazardBaseDlg;

class CCmdHazardLegendDlg : public CCommandDlg
{
public:
    enum {
        IDD = 5045,
        WM_CLOSE_DLG = 0x812E,
        IDC_KIND = 5046,
        IDC_MAP_TITLE = 5047,
        IDC_TITLE = 5048,
        IDC_COMMENT = 5049,
        IDC_POSITION = 5050,
        IDC_ADJUST = 5051,
        IDC_DESCEND = 5052,
        IDC_ALPHA = 5053,
        IDC_ALPHA_TEXT = 5054,
        IDC_USED_ONLY = 5055,
        IDC_SHOW_LEVEL = 5056,
        IDC_SHOW_NAME = 5057,
        IDC_TOGETHER = 5058,
        IDC_FILL_NO = 5059,
        IDC_FILL_COLOR = 5060,
        IDC_BACK_MESH = 5061,
        IDC_TABLE = 5062,
    };
    explicit CCmdHazardLegendDlg(CWnd* parent = nullptr);
    ~CCmdHazardLegendDlg() override;

    // The transparency in per cent the dialog shows for an opacity nAlpha
    // (0 to 255), and back; each undoes the other.
    static int TransparencyOf(int alpha);
    static int AlphaOf(int percent);

    CDataZoning* GetWorkZoning() { return &m_work; }
    // The map being edited (0 micro-landform, 1 to 3 the grades).
    int GetKind() const { return m_nKind; }
    // The colour-table page that is open, or null.
    CSetHazardBaseDlg* GetSetDlg() const { return m_setDlg.get(); }

    // Points the core's legend drawing at this dialog's working data again.
    void ResetLegendPtr();
    // Closes its colour-table page (0 micro-landform, 1 to 3 the grades)
    // and shows itself again.
    void CloseSetDlg(int page);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar) override;

private:
    void ShowKind();
    void ShowAlpha();
    // Takes the fields into the working header of the kind shown; false
    // (after the message unless quiet) when the adjustment does not read.
    bool TakeFields(bool quiet);
    void OnKindChanged();
    void OnFillColor();
    void OnTable();
    void Redraw();
    // The map draws the project's own legends again.
    void GiveBack();

    CDataZoning m_work;
    int m_nKind = 0;
    bool m_filling = false;
    std::unique_ptr<CSetHazardBaseDlg> m_setDlg;
};
