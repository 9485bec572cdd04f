#pragma once
// CCADSheet: the paper of a CAD drawing: its size from the table of ISO and
// JIS sheets, its orientation, the origin added to every coordinate and the
// names of its layers.
#include "framework/Array.h"
#include "framework/String.h"
#include "geometry/DPoint.h"

class CCADSheet
{
public:
    static constexpr int SIZE_COUNT = 13;

    CCADSheet() { Init(); }

    // A2 landscape, origin (0, 0), no layers.
    void Init();
    // (long, short) side in landscape, (short, long) in portrait; a size
    // index outside the table is A2.
    CDPoint GetSheetSize() const;
    // 0 to 4 for A0 to A4, 9 (free size) for the B sheets.
    int GetSXFSheetType() const;
    // The size of a free-size sheet; (0, 0) for A0 to A4.
    CDPoint GetFreeSize() const;
    // The new layer's number is the new count.
    void AddLayer(const CString& name) { m_LayerNames.Add(name); }
    int GetLayerCount() const { return m_LayerNames.GetSize(); }
    const CString& GetLayerName(int index) const { return m_LayerNames.GetAt(index); }

    int m_nSizeIndex = 2;
    int m_nLandscape = 1;
    CDPoint m_Origin {0, 0};
    CStringArray m_LayerNames;

private:
    int Index() const { return m_nSizeIndex >= 0 && m_nSizeIndex < SIZE_COUNT ? m_nSizeIndex : 2; }
};
