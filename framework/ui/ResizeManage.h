#pragma once
// CResizeManage: keeps the controls of a resizable dialog in place while
// its border is dragged. Each registered control (CResizeCtrl) moves and
// grows by the dialog's change of size since the base rectangle, always
// from its registered rectangle, so resizing never drifts. It also holds
// the smallest and largest size the dialog may be dragged to.
#include "framework/OwnArray.h"
#include "framework/Point.h"
#include "framework/Rect.h"

#include <memory>

class CWnd;
struct MINMAXINFO;

class CResizeCtrl
{
public:
    virtual ~CResizeCtrl() = default;

    // Records the control's rectangle in the parent's client coordinates.
    void Init(CWnd* parent, CWnd* control, bool moveX, bool moveY, bool growX, bool growY, bool repaint);
    std::unique_ptr<CResizeCtrl> Clone() const;
    void Move(int dx, int dy);
    const CRect& GetRect() const { return m_rect; }

private:
    CWnd* m_control = nullptr;
    CWnd* m_parent = nullptr;
    bool m_moveX = false;
    bool m_moveY = false;
    bool m_growX = false;
    bool m_growY = false;
    bool m_repaint = false;
    CRect m_rect;
};

class CResizeManage
{
public:
    // The largest size the dialog may be dragged to: 2000 x 1000 unless
    // the owner gives another.
    explicit CResizeManage(int maxWidth = 2000, int maxHeight = 1000);
    virtual ~CResizeManage();

    void RemoveAll();
    void SetBaseRect(
        int left, int top, int right, int bottom, int minWidth, int minHeight, int maxWidth, int maxHeight);
    int AddCtrl(CWnd* parent, CWnd* control, bool moveX, bool moveY, bool growX, bool growY, bool repaint);
    // Moves every control for the dialog's new window rectangle; returns
    // the count of controls.
    int Resize(const CRect& rect);
    // Resize for the dialog's window rectangle as it stands; nothing is asked
    // of a dialog with no controls registered.
    int ResizeTo(CWnd* dialog);
    // Answers the window's size query with the tracking sizes once controls
    // are registered.
    void FillTrackSizes(MINMAXINFO* info) const;
    CPoint GetMinTrackSize() const { return m_minTrack; }
    CPoint GetMaxTrackSize() const { return m_maxTrack; }
    void Copy(const CResizeManage& other);
    int GetCount() const { return m_controls.GetSize(); }

private:
    COwnArray<CResizeCtrl> m_controls;
    CRect m_base;
    CPoint m_minTrack;
    CPoint m_maxTrack;
};
