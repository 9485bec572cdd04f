#include "framework/ui/ResizeManage.h"

#include "framework/Wnd.h"

void CResizeCtrl::Init(CWnd* parent, CWnd* control, bool moveX, bool moveY, bool growX, bool growY, bool repaint)
{
    m_parent = parent;
    m_control = control;
    m_moveX = moveX;
    m_moveY = moveY;
    m_growX = growX;
    m_growY = growY;
    m_repaint = repaint;
    m_rect = CRect();
    if (!control)
        return;
    control->GetWindowRect(&m_rect);
    if (parent)
        parent->ScreenToClient(&m_rect);
}

std::unique_ptr<CResizeCtrl> CResizeCtrl::Clone() const { return std::make_unique<CResizeCtrl>(*this); }

void CResizeCtrl::Move(int dx, int dy)
{
    if (!m_control)
        return;
    int x = m_rect.left, y = m_rect.top, w = m_rect.Width(), h = m_rect.Height();
    if (m_moveX)
        x += dx;
    if (m_moveY)
        y += dy;
    if (m_growX)
        w += dx;
    if (m_growY)
        h += dy;
    if (!m_repaint) {
        m_control->MoveWindow(x, y, w, h, TRUE);
        m_control->Invalidate(TRUE);
        return;
    }
    CRect before;
    m_control->GetWindowRect(&before);
    if (m_parent)
        m_parent->ScreenToClient(&before);
    m_control->MoveWindow(x, y, w, h, TRUE);
    CRect after;
    m_control->GetWindowRect(&after);
    if (m_parent)
        m_parent->ScreenToClient(&after);
    // A shrunken control uncovers a strip of the parent: repaint it there.
    if (m_parent && (after.Width() < before.Width() || after.Height() < before.Height()))
        m_parent->InvalidateRect(&before, TRUE);
}

CResizeManage::CResizeManage(int maxWidth, int maxHeight)
    : m_minTrack(0, 0)
    , m_maxTrack(maxWidth, maxHeight)
{
}

CResizeManage::~CResizeManage() { RemoveAll(); }

void CResizeManage::RemoveAll() { m_controls.RemoveAll(); }

void CResizeManage::SetBaseRect(
    int left, int top, int right, int bottom, int minWidth, int minHeight, int maxWidth, int maxHeight)
{
    m_base = CRect(left, top, right, bottom);
    m_minTrack = CPoint(minWidth, minHeight);
    m_maxTrack = CPoint(maxWidth, maxHeight);
}

int CResizeManage::AddCtrl(CWnd* parent, CWnd* control, bool moveX, bool moveY, bool growX, bool growY, bool repaint)
{
    auto entry = std::make_unique<CResizeCtrl>();
    entry->Init(parent, control, moveX, moveY, growX, growY, repaint);
    return m_controls.Add(std::move(entry));
}

int CResizeManage::Resize(const CRect& rect)
{
    const int dx = rect.Width() - m_base.Width();
    const int dy = rect.Height() - m_base.Height();
    for (int i = 0; i < m_controls.GetSize(); ++i)
        m_controls[i]->Move(dx, dy);
    return m_controls.GetSize();
}

int CResizeManage::ResizeTo(CWnd* dialog)
{
    if (GetCount() == 0)
        return 0;
    CRect window;
    dialog->GetWindowRect(&window);
    return Resize(window);
}

void CResizeManage::FillTrackSizes(MINMAXINFO* info) const
{
    if (GetCount() == 0)
        return;
    info->ptMinTrackSize = m_minTrack;
    info->ptMaxTrackSize = m_maxTrack;
}

void CResizeManage::Copy(const CResizeManage& other)
{
    RemoveAll();
    for (int i = 0; i < other.m_controls.GetSize(); ++i)
        m_controls.Add(other.m_controls[i]->Clone());
}
