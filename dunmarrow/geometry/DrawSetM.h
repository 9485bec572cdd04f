#pragma once
// CDrawSetM: the user's drawing settings of the section figures of the
// countermeasure part: font sizes, search-mesh colour, slip-surface line
// width and whether the search areas' captions are shown.
#include "framework/Types.h"

class CArchive;

class CDrawSetM
{
public:
    CDrawSetM() { Default(); }

    void Default();
    void Copy(const CDrawSetM* other);
    // _extra is not compared.
    bool IsSame(const CDrawSetM* other) const;
    // Five 4-byte fields; _extra is neither stored nor loaded. The version
    // does not change the record.
    void Store(CArchive& ar, int version) const;
    void Load(CArchive& ar, int version);
    double GetFontSizeMM() const { return _fontSize * 25.4 / 72.0; }
    double GetFontSizeMM_Fs() const { return _fontSizeFs * 25.4 / 72.0; }

    int _fontSize = 9;
    int _fontSizeFs = 9;
    COLORREF _meshColor = RGB(128, 128, 128);
    int _lineWidth = 1;
    int _showInfo = 1;
    int _extra = 1;
};
