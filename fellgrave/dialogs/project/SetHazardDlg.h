#pragma once
// The colour tables of the four zoning legends: the classes of one kind in a
// grid, read from and written to the kind's legend file, or set to one of
// its built-in tables. Opened by the hazard legend dialog as modeless pages
// on its working legend (mode 1): the map draws the page's edit, OK gives it
// to that legend, and either way the map draws that legend again before the
// close message (0x8032 to 0x8035, 1 for OK, 2 for Cancel). Opened modal
// from the settings menu (mode 0) they write OK back and report it.
#include "dialogs/CommandDlg.h"
#include "framework/ui/grid/Spread7.h"
#include "map/DataZoning.h"

class CSetHazardBaseDlg : public CCommandDlg
{
public:
    enum {
        IDC_GRID = 5122,
        IDC_LOAD = 5123,
        IDC_SAVE = 5124,
        IDC_BUILTIN = 5125,
        IDC_APPLY = 5126,
    };
    CSetHazardBaseDlg(UINT idd, CWnd* parent, UINT closeMessage, int kind);
    ~CSetHazardBaseDlg() override;

    void SetDataZoning(CDataZoning* zoning, int mode);
    CDataZoning* GetWorkZoning() { return &m_work; }
    bool IsEdited() const { return m_bEdit; }
    int GetKind() const { return m_nKind; }
    CSpread7& Grid() { return m_grid; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void ShowClasses();
    void OnChange(long col, long row);
    void OnButton(long col, long row);
    void OnLoad();
    void OnSave();
    void OnApply();
    void Redraw();
    // Modeless: the map draws the given legend again.
    void GiveBack();

    const int m_nKind;
    const UINT m_closeOf;
    CDataZoning* m_pZoning = nullptr;
    CDataZoning m_work;
    int m_nMode = 0;
    bool m_bEdit = false;
    bool m_filling = false;
    CSpread7 m_grid;
};

class CSetHazardTopoDlg : public CSetHazardBaseDlg
{
public:
    enum { IDD = 5118, WM_CLOSE_DLG = 0x8032 };
    explicit CSetHazardTopoDlg(CWnd* parent = nullptr)
        : CSetHazardBaseDlg(IDD, parent, WM_CLOSE_DLG, 0)
    {
    }
};

class CSetHazardExamDlg : public CSetHazardBaseDlg
{
public:
    enum { IDD = 5120, WM_CLOSE_DLG = 0x8033 };
    explicit CSetHazardExamDlg(CWnd* parent = nullptr)
        : CSetHazardBaseDlg(IDD, parent, WM_CLOSE_DLG, 1)
    {
    }
};

class CSetHazardPossibleDlg : public CSetHazardBaseDlg
{
public:
    enum { IDD = 5119, WM_CLOSE_DLG = 0x8034 };
    explicit CSetHazardPossibleDlg(CWnd* parent = nullptr)
        : CSetHazardBaseDlg(IDD, parent, WM_CLOSE_DLG, 2)
    {
    }
};

class CSetHazardInfluenceDlg : public CSetHazardBaseDlg
{
public:
    enum { IDD = 5121, WM_CLOSE_DLG = 0x8035 };
    explicit CSetHazardInfluenceDlg(CWnd* parent = nullptr)
        : CSetHazardBaseDlg(IDD, parent, WM_CLOSE_DLG, 3)
    {
    }
};
