#pragma once
// CSetPlaceSelectDlg: the modal chooser of an analysis point: the points of
// the list the core draws, one row each with its number and name. Given a
// point's ID it starts on that point and leaves the core's selection alone;
// given -1 it starts on the selected point and OK makes the chosen point
// the selected one. OK needs a row; the chosen point's ID is kept (-1 after
// Cancel).
#include "dialogs/CommandDlg.h"
#include "framework/ui/grid/Spread7.h"

class CSetPlaceSelectDlg : public CCommandDlg
{
public:
    enum { IDD = 5058, IDC_LIST = 5010 };
    explicit CSetPlaceSelectDlg(CWnd* parent = nullptr);
    ~CSetPlaceSelectDlg() override;

    using CCommandDlg::SetManageCore;
    // The analysis point's ID to start on, or -1 for the selected point.
    void SetManageCore(CManageCore* core, int anaID);
    // The row made active (0-based point index).
    void SetChoice(int index);
    int GetChoice() const { return m_nChoice; }
    // The ID of the point chosen with OK; -1 after Cancel.
    int GetAnaID() const { return m_nAnaID; }
    CSpread7& Grid() { return m_grid; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    int m_nGivenID = -1;
    int m_nAnaID = -1;
    int m_nChoice = -1;
    CSpread7 m_grid;
};
