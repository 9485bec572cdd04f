/*
 * Keeps one set of drawing settings that can be reset, copied, compared and passed through an
 * archive. Store and Load must list the same fields in the same order and widths, as the record
 * carries no field names.
 */
#include "geometry/DrawSetM.h"

#include "framework/Archive.h"

void CDrawSetM::Default()
{
    _fontSize = 9;
    _fontSizeFs = 9;
    _meshColor = RGB(128, 128, 128);
    _lineWidth = 1;
    _showInfo = 1;
    _extra = 1;
}

void CDrawSetM::Copy(const CDrawSetM* other)
{
    // Unlike IsSame and the archive record, the assignment takes _extra along; a null source
    // leaves the settings as they are.
    if (other && other != this)
        *this = *other;
}

bool CDrawSetM::IsSame(const CDrawSetM* other) const
{
    return other && _fontSize == other->_fontSize && _fontSizeFs == other->_fontSizeFs
        && _meshColor == other->_meshColor && _lineWidth == other->_lineWidth && _showInfo == other->_showInfo;
}

void CDrawSetM::Store(CArchive& ar, int /*version*/) const
{
    ar << int32_t(_fontSize) << int32_t(_fontSizeFs) << uint32_t(_meshColor) << int32_t(_lineWidth)
       << int32_t(_showInfo);
}

void CDrawSetM::Load(CArchive& ar, int /*version*/)
{
    int32_t fontSize = 0;
    int32_t fontSizeFs = 0;
    uint32_t meshColor = 0;
    int32_t lineWidth = 0;
    int32_t showInfo = 0;
    // Read whole before taking any value, so a short record changes nothing.
    ar >> fontSize >> fontSizeFs >> meshColor >> lineWidth >> showInfo;
    _fontSize = fontSize;
    _fontSizeFs = fontSizeFs;
    _meshColor = meshColor;
    _lineWidth = lineWidth;
    _showInfo = showInfo;
}
