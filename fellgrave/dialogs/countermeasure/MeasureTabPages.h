#pragma once
// What the tab hosts of the countermeasure dialogs share: their pages lie at
// (2, 22) inside the tab control, as large as it leaves below the tabs, and
// only the current one shows.
#include <initializer_list>

class CTabCtrl;
class CWnd;

void PlaceMeasurePage(CWnd* host, int tabId, CWnd& page);
// Shows the page at current, hides the others (null pages are skipped).
void ShowMeasurePages(std::initializer_list<CWnd*> pages, int current);
// The tab of index shown as chosen; false for an index outside 0..count-1.
bool SelectMeasureTab(CTabCtrl& tab, int index, int count);
