#pragma once
// CObjHikiGeneral and CObjHikiMiddle: leader labels of the CAD figure. The
// general one runs from a start point to a label point and on horizontally
// under its upper text (with an optional text below); the middle one runs
// through three points with its text beside the last.
#include "map/cad/ObjPolyLine.h"
#include "map/cad/ObjText.h"

class CObjHikiGeneral : public CObjCommon
{
public:
    CObjHikiGeneral() { m_nKind = CAD_HIKI_GENERAL; }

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
    CObjPolyLine m_Leader; // takes attributes, option and writer; not written
    CDPoint m_Start {0, 0};
    CDPoint m_Label {0, 0};
    double m_dArrowSize = 7.5;
    bool m_bWide = true;
};

class CObjHikiMiddle : public CObjCommon
{
public:
    CObjHikiMiddle() { m_nKind = CAD_HIKI_MIDDLE; }

    void CopyAttribute(const CObjCommon* other) override;
    void SetOption(int option) override;
    void SetWriter(CCADWriter* writer) override;
    int Write() override;

    CObjText m_Text;
    CObjPolyLine m_Leader;
    CDPoint m_Point1 {0, 0};
    CDPoint m_Point2 {0, 0};
    CDPoint m_Point3 {0, 0};
    double m_dArrowSize = 7.5;
};
