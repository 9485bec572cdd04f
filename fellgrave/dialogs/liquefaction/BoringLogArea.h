#pragma once
// CBoringLogArea: the boring log drawn beside the table of the boring-log
// and soil-test dialogs: a hidden static marks its rectangle, a vertical
// scroll bar moves its 25 m depth window over 0 to 99 m, and the picture is
// painted off-screen and copied in one piece.
#include "framework/Rect.h"
#include "framework/Types.h"

#include <functional>

class CDC;
class CDialog;
class CScrollBar;
class CSpread7;
struct tagBORINGDRAWINFO;

// The rows selected in the table are marked in the drawing (a selection
// of whole columns marks every row).
void MarkSelectedRows(tagBORINGDRAWINFO& info, CSpread7& grid);

class CBoringLogArea
{
public:
    static constexpr int kMaxPosition = 99;
    static constexpr int kPage = 25;
    static constexpr int kLine = 5;

    // The dialog, the id of its drawing area and its scroll bar.
    void Attach(CDialog* dialog, int areaId, CScrollBar* bar);
    int Position() const { return m_position; }
    int AreaId() const { return m_areaId; }
    void ScrollTo(int position);
    // A scroll request of the bar (SB_ codes).
    void Scroll(UINT code, UINT pos);
    // The area in the dialog's client coordinates.
    CRect Rect() const;
    // Repaints the area at once, without erasing.
    void Redraw() const;
    // Paints the area inside the dialog's paint event: draw gets the
    // off-screen DC, the area's rectangle there and the depth window (the
    // caller adds the N axis and the marks).
    void Paint(const std::function<void(CDC*, const CRect&, tagBORINGDRAWINFO&)>& draw) const;

private:
    CDialog* m_dialog = nullptr;
    CScrollBar* m_bar = nullptr;
    int m_areaId = 0;
    int m_position = 0;
};
