#pragma once
// CInputWnd: the docking input-data window with the five coordinate pages
// (terrain, stratum line, slip surface, water level, load). This form lists
// the points of the editable shape of each kind and takes points entered
// with the mouse or the gradient bar; typing into the pages, the row
// commands and the load fields come with the input dialogs.
#include "framework/ui/doc/DockablePane.h"

#include <QPointer>

#include <array>

class QTabWidget;
class QTableWidget;

namespace arn {
class CDPoint;
} // namespace arn

class CInputWnd : public CDockablePane
{
public:
    static constexpr int kPages = 5;

    CInputWnd();
    ~CInputWnd() override;

    void SetSIUnit(int si);
    int GetSIUnit() const { return m_bSI; }
    // Input on all five pages on (1) or off (0).
    void EnableInput(int enable);
    BOOL IsInputEnabled() const { return m_bEnabled; }
    // Adds the point after the editable point of the editable shape, which
    // it then becomes; 1 when added, 0 without an editable shape.
    int InputPoint(const arn::CDPoint* point);
    // Kind 0 to 4 shows that kind's page with the editable shape; -1 resets
    // the current point to the first row, other values keep it; kind 5
    // does nothing.
    void ShowEditableShape(int kind, int value);
    // Empties the page of the kind, or every page for -1.
    void ClearInput(int kind);
    // Refills the page of the kind from the editable shape.
    void ShowShape(int kind);
    // The kind whose page is in front.
    int GetActiveKind() const;
    // Deletes the current point of the editable shape; false when there is
    // none.
    bool DeleteCurrentPoint();
    // Rows listed on the page of the kind.
    int GetRowCount(int kind) const;

protected:
    int OnCreate() override;

private:
    QTableWidget* Page(int kind) const;
    QPointer<QTabWidget> m_tabs;
    std::array<QPointer<QTableWidget>, kPages> m_pages;
    std::array<int, kPages> m_current {}; // current row of each page
    int m_bSI = 1;
    BOOL m_bEnabled = TRUE;
};
