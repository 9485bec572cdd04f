#pragma once
// CSetPlaceSelectDlg: the modal chooser of an analysis point: the points of
// the list the core draws, one row each with its number and name, the
// selected one active. On OK the chosen point becomes the core's selected
// point.
#include "dialogs/CommandDlg.h"
#include "framework/ui/grid/Spread7.h"

class CSetPlaceSelectDlg : public CCommandDlg
{
public:
    enum { IDD = 5058, IDC_LIST = 5010 };
    explicit CSetPlaceSelectDlg(CWnd* parent = nullptr);
    ~CSetPlaceSelectDlg() override;

    using CCommandDlg::SetManageCore;
    // The mode is that of the callers' protocol; every mode chooses the
    // core's selected point.
    void SetManageCore(CManageCore* core, int mode);
    // The row made active (0-based point index).
    void SetChoice(int index);
    int GetChoice() const { return m_nChoice; }
    CSpread7& Grid() { return m_grid; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    int m_nMode = -1;
    int m_nChoice = -1;
    CSpread7 m_grid;
};
