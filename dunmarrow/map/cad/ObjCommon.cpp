/*
 * Holds the attributes shared by the drawing objects and settles which colour number goes into the
 * file. SetColor stores a colour and, where it is predefined, its number; during a save ColorNoFor
 * looks in the writer's user colours before it uses that stored number.
 */
#include "map/cad/ObjCommon.h"

#include "map/cad/CADWriter.h"

namespace {

// The place in the table plus one is the colour number, so red at index 1 is 2; reordering would
// change the numbers.
constexpr COLORREF kPredefined[16] = {
    RGB(0, 0, 0),
    RGB(255, 0, 0),
    RGB(0, 255, 0),
    RGB(0, 0, 255),
    RGB(255, 255, 0),
    RGB(255, 0, 255),
    RGB(0, 255, 255),
    RGB(255, 255, 255),
    RGB(192, 0, 128),
    RGB(192, 128, 64),
    RGB(255, 128, 0),
    RGB(128, 192, 128),
    RGB(0, 128, 255),
    RGB(128, 64, 255),
    RGB(192, 192, 192),
    RGB(128, 128, 128),
};

} // namespace

void CObjCommon::CopyAttribute(const CObjCommon* other)
{
    // The writer, kind and curve number are not copied; a dash piece therefore needs its own
    // SetWriter call.
    m_nLayer = other->m_nLayer;
    m_nLineType = other->m_nLineType;
    m_nColorNo = other->m_nColorNo;
    m_crColor = other->m_crColor;
    m_nLineWidth = other->m_nLineWidth;
}

COLORREF CObjCommon::PredefinedColor(int no) { return no >= 1 && no <= 16 ? kPredefined[no - 1] : RGB(0, 0, 0); }

bool CObjCommon::IsAnnotation() const
{
    return m_nKind == CAD_TEXT || m_nKind == CAD_HIKI_GENERAL || m_nKind == CAD_HIKI_MIDDLE || m_nKind == CAD_SUNPOU;
}

void CObjCommon::SetColor(COLORREF colour)
{
    m_crColor = colour;
    const int no = FindPredefinedColor(colour);
    if (no != -1)
        m_nColorNo = no;
}

int CObjCommon::FindPredefinedColor(COLORREF colour)
{
    for (int i = 0; i < 16; ++i)
        if (kPredefined[i] == colour)
            return i + 1;
    return -1;
}

int CObjCommon::ColorNoFor(COLORREF colour, int stored) const
{
    // Predefined colours are kept out of the user list, so for them the search fails and the
    // stored number is used.
    if (m_pWriter) {
        const int user = m_pWriter->GetUserColorNo(colour);
        if (user != -1)
            return user;
    }
    return stored;
}

int CObjCommon::GetColorNo() const { return ColorNoFor(m_crColor, m_nColorNo); }
