/*
 * Edits a polygon list held by reference, which must outlive this object. The selection lives in
 * the list's m_nSelIndex, not here. BeginNew or BeginEdit starts an edit and EndEdit finishes it,
 * undoing only a new polygon that was not taken.
 */
#include "dialogs/project/PolyListEdit.h"

#include "map/GeoMapXYPolyArray.h"

#include <algorithm>

CPolyListEdit::CPolyListEdit(CGeoMapXYPolyArray& list)
    : m_list(list)
{
}

void CPolyListEdit::Select(int index) { m_list.m_nSelIndex = index >= 0 && index < m_list.GetSize() ? index : -1; }

int CPolyListEdit::Selected() const
{
    const int i = m_list.m_nSelIndex;
    // Checked again on reading, as the list is shared and can change size after Select.
    return i >= 0 && i < m_list.GetSize() ? i : -1;
}

CGeoMapXYPoly* CPolyListEdit::SelectedPoly() const
{
    const int i = Selected();
    return i < 0 ? nullptr : m_list.GetAt(i);
}

bool CPolyListEdit::SelectAt(const CGeoMapXY& pt)
{
    if (!pt.IsValid())
        return false;
    // Of overlapping polygons the one drawn last, as the map shows it.
    for (int i = m_list.GetSize() - 1; i >= 0; --i)
        if (m_list.GetAt(i)->IsInnerXY(&pt)) {
            Select(i);
            return true;
        }
    return false;
}

void CPolyListEdit::Delete()
{
    const int i = Selected();
    if (i < 0)
        return;
    m_list.RemoveAt(i);
    // Of five polygons, deleting index 2 leaves 2 selected, deleting 4 selects 3; deleting the
    // only one gives -1.
    Select(std::min(i, m_list.GetSize() - 1));
}

CGeoMapXYPoly* CPolyListEdit::BeginNew()
{
    CGeoMapXYPoly* poly = m_list.AddNew();
    poly->m_nClosed = 1;
    Select(m_list.GetSize() - 1);
    m_editing = true;
    m_new = true;
    return poly;
}

CGeoMapXYPoly* CPolyListEdit::BeginEdit()
{
    CGeoMapXYPoly* poly = SelectedPoly();
    m_editing = poly != nullptr;
    m_new = false;
    return poly;
}

void CPolyListEdit::EndEdit(bool taken)
{
    if (m_editing && m_new && !taken)
        Delete();
    m_editing = false;
    m_new = false;
}
