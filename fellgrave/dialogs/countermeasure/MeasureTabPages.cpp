#include "dialogs/countermeasure/MeasureTabPages.h"

#include "framework/Wnd.h"
#include "framework/ui/controls/TabCtrl.h"
#include "stage/UiFunc.h"

void PlaceMeasurePage(CWnd* host, int tabId, CWnd& page)
{
    const CRect tab = GetDlgItemRect(host, tabId);
    page.MoveWindow(
        CRect(tab.left + 2, tab.top + 22, tab.left + 2 + tab.Width() - 6, tab.top + 22 + tab.Height() - 24));
}

void ShowMeasurePages(std::initializer_list<CWnd*> pages, int current)
{
    int i = 0;
    for (CWnd* page : pages) {
        if (page)
            page->ShowWindow(i == current ? SW_SHOW : SW_HIDE);
        ++i;
    }
}

bool SelectMeasureTab(CTabCtrl& tab, int index, int count)
{
    if (index < 0 || index >= count)
        return false;
    if (tab.GetCurSel() != index)
        tab.SetCurSel(index);
    return true;
}
