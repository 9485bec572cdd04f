#pragma once
// CPaneFlList: the right docking pane. Of its three pages the workflow
// shows the draw-item page ("描画項目"); the frame's presets enable and tick
// its boxes.
#include "framework/ui/doc/DockablePane.h"
#include "panes/PaneListPages.h"
#include "panes/PaneMesListDlg.h"

#include <array>

class CCaseArray;

class CPaneFlList : public CDockablePane
{
public:
    enum Page { PAGE_POINTS = 0, PAGE_DRAW_ITEMS = 1, PAGE_DRAW_FLAGS = 2 };

    CPaneFlList();
    ~CPaneFlList() override;

    void ShowPage(int page);
    int GetPage() const { return m_page; }
    void SetDrawItemEnables(const std::array<bool, CPaneMesListDlg::kItems>& enables);
    void SetDrawItemChecks(const std::array<bool, CPaneMesListDlg::kItems>& checks);
    // Labels the value box from the active case's value kind.
    void SetValueKind(const CCaseArray* cases);
    CPaneMesListDlg& GetDrawItemPage() { return m_mesList; }

    void OnSize(UINT type, int cx, int cy) override;
    void OnContextMenu(CWnd*, CPoint) override { }

protected:
    int OnCreate() override;

private:
    CDialog& PageDlg(int page);

    CPaneFlListDlg m_flList;
    CPaneMesListDlg m_mesList;
    CPaneDrawFlagDlg m_drawFlag;
    int m_page = 0;
};
