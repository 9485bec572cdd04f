#pragma once
// The layer table of the reduction-factor dialogs over the grid's cell
// model: per soil layer (and boundary row) of a point its depths, thickness
// and R, FL and DE of each quake slot of the standard family, with the
// adopted DE coloured by its value. Window-free.
#include "framework/Types.h"

class CDataRef;
class CPrmAnapack;
class CSpread7;
struct tagRESULTDE;
struct tagTYPEDE;

enum class DeVariant {
    Road, // slots 2 and 3, adopted DE of level 1 and level 2
    RoadH24, // slots 0, 2 and 3, adopted DE of level 2
    Water, // slots 0 and 1
};

// The rows a layer table holds at least.
constexpr int kDeTableRows = 100;

// Red below 1.0, blue from 1.0, black when undecided.
COLORREF DeColor(const tagTYPEDE& de);

class CLiquidDeTable
{
public:
    explicit CLiquidDeTable(DeVariant variant);

    int Columns() const;
    int SlotCount() const;
    int Slot(int k) const;

    void InitGrid(CSpread7* grid) const;
    // Empties the table and writes the point's per-layer rows; the table
    // grows to the longest list and never shrinks. ref decides the adopted
    // DE (the core's reference data of the current standard).
    void Fill(CSpread7* grid, CPrmAnapack& point, CDataRef* ref) const;
    void SetRowData(
        CSpread7* grid, long row, CPrmAnapack& point, const tagRESULTDE* const* entries, CDataRef* ref) const;

private:
    DeVariant m_variant;
};
