#pragma once
// CObjMemori: scale ticks of the CAD figure: an axis from a base point with
// long and short ticks at a value step and its two end values as labels.
#include "map/cad/ObjLine.h"
#include "map/cad/ObjText.h"

class CObjMemori : public CObjCommon
{
public:
    CObjMemori() { m_nKind = CAD_MEMORI; }

    void CopyAttribute(const CObjCommon* other) override;
    void SetOption(int option) override;
    void SetWriter(CCADWriter* writer) override;
    // The axis, the ticks and the two labels; 1. Without a positive step or
    // with equal end values only the axis and the labels.
    int Write() override;
    double GetSpan() const { return m_dEnd > m_dStart ? m_dEnd - m_dStart : m_dStart - m_dEnd; }

    CObjText m_Text; // its angle is the axis direction
    CObjLine m_Line;
    CDPoint m_Base {0, 0};
    double m_dStart = 0;
    double m_dEnd = 100;
    double m_dMajor = 50;
    double m_dStep = 10;
    double m_dMajorLength = 4;
    double m_dMinorLength = 2;
    double m_dAxisLength = 100;
    CString m_strStartSuffix;
    CString m_strEndSuffix;
};
