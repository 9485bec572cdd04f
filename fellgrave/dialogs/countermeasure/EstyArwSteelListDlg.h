#pragma once
// CEstyArwSteelListDlg: the modal "鋼矢板" list in which the user edits the
// steel sheet-pile catalogue of the project's current estimate set: rows
// added, inserted and deleted, the set reset to the defaults, loaded from
// and saved to an estimate file, and its comment. OK without a change ends
// as Cancel; Cancel puts the set back as it was handed over.
#include "dialogs/countermeasure/EstyArwSteelEdit.h"
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/grid/Spread7.h"

class CManageCore;

class CEstyArwSteelListDlg : public CDialog
{
public:
    enum {
        IDD = 9009,
        IDC_COMMENT = 9203,
        IDC_LOAD = 9204,
        IDC_SAVE = 9205,
        IDC_DEFAULT = 9206,
        IDC_ADD = 9219,
        IDC_DELETE = 9220,
        IDC_INSERT = 9221,
        IDC_GRID = 9234,
    };
    explicit CEstyArwSteelListDlg(CWnd* parent = nullptr);

    // Before DoModal: the core and the set index (1, the current data).
    void SetEstyJouken(CManageCore* core, int which);
    void SetDlgData();
    void SetGridData();
    void GetDlgData();
    CSpread7& Grid() { return m_grid; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* msg) override;

private:
    void OnAdd();
    void OnInsert();
    void OnDelete();
    void OnDefault();
    void OnLoad();
    void OnSave();
    void OnDeleteKey();
    // The type text in the type column of a grid row.
    CString TypeText(long row);

    CManageCore* m_pManageCore = nullptr;
    CEstyArwSteelEdit m_edit;
    CSpread7 m_grid;
};
