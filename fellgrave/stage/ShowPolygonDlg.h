#pragma once
// CShowPolygonDlg: the modal "座標情報" list of the active case's section
// coordinates: the ground line on one tab page, the soil blocks (one chosen
// in a combo box) on the other, read-only, with a button that copies all of
// them to the clipboard as tab text. CShowPolygonChildDlg: one page.
#include "framework/ui/ResizeManage.h"
#include "framework/ui/controls/Button.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/controls/TabCtrl.h"
#include "framework/ui/controls/ToolTipCtrl.h"
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/grid/Spread7.h"
#include "stage/ExpButton.h"

#include <memory>

class CCase;
class CDanmenTikei;
class CManageCore;

class CShowPolygonChildDlg : public CDialog
{
public:
    enum { IDD = 3034, IDC_LAYER = 3121, IDC_LAYER_LABEL = 3122, IDC_GRID = 3138 };

    explicit CShowPolygonChildDlg(CWnd* parent = nullptr);
    ~CShowPolygonChildDlg() override;

    // The terrain shown (not owned) and the page: 0 ground line, 1 blocks.
    void SetTikei(const CDanmenTikei* tikei, int index);
    // Page 1: the combo box takes every block's name; without blocks the
    // page is disabled and grey.
    void InitLayers();
    // Clears and locks every cell, then lists the page's points.
    void FillGrid();
    // Fills the tab's page area (client rectangle of the tab control, in
    // the dialog's coordinates).
    void LayoutPage(const CRect& tabRect);

    CSpread7& Grid() { return m_grid; }
    CComboBox& Layers() { return m_combo; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;

private:
    CComboBox m_combo;
    CSpread7 m_grid;
    const CDanmenTikei* m_tikei = nullptr;
    int m_index = 0;
};

class CShowPolygonDlg : public CDialog
{
public:
    enum { IDD = 3035, IDC_COPY = 3119, IDC_TAB = 3120 };

    explicit CShowPolygonDlg(CWnd* parent = nullptr);
    ~CShowPolygonDlg() override;

    // Stores the core and its active case.
    void SetManageCore(CManageCore* core);

    // The text the copy button puts on the clipboard.
    CString MakeCopyText() const;
    CShowPolygonChildDlg* Page(int index) const { return m_pages[index].get(); }
    int GetCurrentPage() const { return m_page; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnSizing(UINT edge, CRect* rect) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnGetMinMaxInfo(MINMAXINFO* info) override;
    void OnCaptureChanged(CWnd* wnd) override;

private:
    void ShowPage(int index);
    void LayoutPages();
    void OnCopy();
    void OnTabChange();

    CTabCtrl m_tab;
    CExpButton m_copy;
    CButton m_close;
    CToolTipCtrl m_tip;
    CManageCore* m_pManageCore = nullptr;
    CCase* m_pCase = nullptr;
    std::unique_ptr<CShowPolygonChildDlg> m_pages[2];
    CResizeManage m_resize;
    CRect m_initRect;
    bool m_sizing = false;
    bool m_resized = false;
    bool m_initialising = true;
    int m_page = 0;
};
