#pragma once
// CCmdGridDlg: the display settings of a case's section view, edited on a
// copy: the range shown, the axes and grid lines and the spacing of the
// grid lines and of the axis numbers. OK checks them all, lists every fault
// and stays open; read-only (a project taken over from the slope program)
// shows the range but keeps it.
#include "dialogs/CommandDlg.h"
#include "stability/PrmGrid.h"
#include "stage/ExpEdit.h"
#include "stage/ExpStatic.h"

class CCmdGridDlg : public CCommandDlg
{
public:
    enum {
        IDD = 4021,
        IDC_X_MIN = 4213,
        IDC_Y_MIN = 4214,
        IDC_X_MAX = 4215,
        IDC_Y_MAX = 4216,
        IDC_X_WIDTH = 4217,
        IDC_Y_WIDTH = 4218,
        IDC_X_LABEL = 4219, // 4219..4228: the labels of the two range rows
        IDC_AUTO = 4239,
        IDC_AXIS_NONE = 4243,
        IDC_AXIS_ONLY = 4244,
        IDC_AXIS_GRID = 4245,
        IDC_GRID_X = 4246,
        IDC_LABEL_X = 4247,
        IDC_GRID_Y = 4248,
        IDC_LABEL_Y = 4249,
        IDC_MARGIN_LABEL = 4250,
        IDC_MARGIN_UNIT = 4251,
        IDC_MARGIN = 4174,
        IDC_NOTE = 1556,
    };
    explicit CCmdGridDlg(CWnd* parent = nullptr);

    void SetGrid(const CPrmGrid& grid) { m_grid.Copy(&grid); }
    CPrmGrid GetGrid() const
    {
        CPrmGrid copy;
        copy.Copy(&m_grid);
        return copy;
    }
    void SetReadOnly(bool readOnly) { m_bReadOnly = readOnly; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void RefreshWidths();

    CPrmGrid m_grid;
    bool m_bReadOnly = false;
    CExpEdit m_range[4]; // x min, y min, x max, y max
    CExpEdit m_width[2];
    CExpEdit m_pitch[4]; // grid x, number x, grid y, number y
    CExpEdit m_margin;
    CExpStatic m_note;
};
