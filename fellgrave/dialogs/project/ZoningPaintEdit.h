#pragma once
// CZoningPaintEdit: the micro-landform and possibility dialogs' work on their
// copy of the zoning polygons, without the window: the classes of the
// working legend that can be painted, the one chosen, and the painting of it
// onto the polygon under a point of the map. A micro-landform class brings
// its rank (the grade-2 class) along; a grade-2 class sets the rank alone.
#include "map/GeoMapXY.h"

#include <memory>
#include <vector>

class CDataZoning;
class CPrmZoning;

class CZoningPaintEdit
{
public:
    // The legend kinds painted: 0 micro-landform, 2 grade 2.
    enum { KIND_TOPO = 0, KIND_POSSIBLE = 2 };

    explicit CZoningPaintEdit(int kind);
    ~CZoningPaintEdit();
    CZoningPaintEdit(const CZoningPaintEdit&) = delete;
    CZoningPaintEdit& operator=(const CZoningPaintEdit&) = delete;

    int Kind() const { return m_kind; }
    CPrmZoning& Zoning() { return *m_zoning; }
    const CPrmZoning& Zoning() const { return *m_zoning; }

    // The classes in use of the legend, in legend order; the chosen class
    // stays chosen while the legend still lists it.
    void SetClasses(const CDataZoning& legend);
    const std::vector<int>& Classes() const { return m_classes; }
    // A row of Classes (-1 none).
    void Choose(int row);
    int ChosenRow() const { return m_row; }
    int ChosenClass() const { return m_row < 0 ? -1 : m_classes[size_t(m_row)]; }

    // Paints the chosen class onto the polygon holding the point (of several,
    // the one drawn last) and selects it; the polygon's index, or -1 when
    // nothing was painted.
    int Paint(CGeoMapXY pt, const CDataZoning& legend);

private:
    int m_kind;
    std::unique_ptr<CPrmZoning> m_zoning;
    std::vector<int> m_classes;
    int m_row = -1;
};
