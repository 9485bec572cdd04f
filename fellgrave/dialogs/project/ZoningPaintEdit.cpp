/*
 * Writes the chosen legend class into the polygon under a map point. SetClasses lists the classes,
 * Choose picks a row, and Paint turns that row back into a class.
 */
#include "dialogs/project/ZoningPaintEdit.h"

#include "framework/Array.h"
#include "map/DataZoning.h"
#include "map/PrmZoning.h"

#include <algorithm>

CZoningPaintEdit::CZoningPaintEdit(int kind)
    : m_kind(kind)
    , m_zoning(std::make_unique<CPrmZoning>())
{
}

CZoningPaintEdit::~CZoningPaintEdit() = default;

void CZoningPaintEdit::SetClasses(const CDataZoning& legend)
{
    // Read before m_classes is rebuilt, since m_row indexes the old list.
    const int chosen = ChosenClass();
    CUIntArray list;
    if (m_kind == KIND_TOPO)
        legend.GetZoningListTopo(list);
    else
        legend.GetZoningListPossible(list);
    m_classes.clear();
    for (int i = 0; i < list.GetSize(); ++i)
        m_classes.push_back(int(list.GetAt(i)));
    const auto it = std::find(m_classes.begin(), m_classes.end(), chosen);
    // The choice follows the class number, not the row: with 7 chosen, a list going from {3, 7} to
    // {7, 9} moves m_row from 1 to 0.
    m_row = chosen < 0 || it == m_classes.end() ? -1 : int(it - m_classes.begin());
}

void CZoningPaintEdit::Choose(int row) { m_row = row >= 0 && row < int(m_classes.size()) ? row : -1; }

int CZoningPaintEdit::Paint(CGeoMapXY pt, const CDataZoning& legend)
{
    const int cls = ChosenClass();
    if (cls < 0 || !pt.IsValid())
        return -1;
    const int index = m_zoning->GetInnerXY(&pt);
    if (index < 0)
        return -1;
    CGeoMapXYPoly* poly = m_zoning->m_Polys.GetAt(index);
    if (m_kind == KIND_TOPO) {
        poly->m_nTopoIndex = cls;
        poly->m_nRank = legend.GetZoningTopo(cls).nRank;
    } else {
        poly->m_nRank = cls;
    }
    m_zoning->m_Polys.m_nSelIndex = index;
    return index;
}
