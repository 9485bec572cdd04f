#pragma once
// CObjSunpou: a linear dimension of the CAD figure: a dimension line through
// a base point with extension lines at both ends, its value above and an
// optional text below.
#include "map/cad/ObjLine.h"
#include "map/cad/ObjText.h"

class CObjSunpou : public CObjCommon
{
public:
    CObjSunpou() { m_nKind = CAD_SUNPOU; }

    void CopyAttribute(const CObjCommon* other) override;
    void SetOption(int option) override;
    void SetWriter(CCADWriter* writer) override;
    int Write() override;

    CObjText* GetUpperText() { return &m_UpperText; }
    CObjText* GetSubText() { return &m_LowerText; }
    const CObjText* GetUpperText() const { return &m_UpperText; }
    const CObjText* GetSubText() const { return &m_LowerText; }

    CObjText m_UpperText;
    CObjText m_LowerText;
    CObjLine m_DimLine;
    CObjLine m_Ext1;
    CObjLine m_Ext2;
    CDPoint m_Base {0, 0};
    double m_dStartDist = 100;
    double m_dEndDist = 100;
    double m_dOver1 = 0;
    double m_dLength1 = 0;
    double m_dOver2 = 0;
    double m_dLength2 = 0;
    double m_dAngle = 0; // radians
    double m_dArrowSize = 7.5;
};
