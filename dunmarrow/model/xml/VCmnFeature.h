/*
 * Declares a single class that serves all kinds of feature, told apart by a type string instead of
 * by subclasses. A caller normally picks the kind with a setter such as SetGround or SetLoad, adds
 * the properties of that kind and then the shapes. The members for all kinds exist side by side,
 * so getters do not check the kind and may return blanks or leftovers; the Is... tests tell which
 * ones apply. ReadXML and WriteXML carry the same state to and from a document node.
 */
#pragma once
// CVCmnFeature: one named feature of a common terrain-data document (ground
// line, stratum line or polygon, slip surface, water line, load, annotation)
// with the properties of its kind and its points.
#include "framework/OwnArray.h"
#include "framework/String.h"
#include "framework/Types.h"
#include "model/xml/VCmnVertex.h"

class CXmlNode;

class CVCmnFeature
{
public:
    // The plain members have no initialisers of their own, so Init is what gives them defined
    // values.
    CVCmnFeature() { Init(); }
    virtual ~CVCmnFeature() = default;
    // Copying is done explicitly with SetData, so passing a feature by value does not compile.
    CVCmnFeature(const CVCmnFeature&) = delete;
    CVCmnFeature& operator=(const CVCmnFeature&) = delete;

    void Init();
    void SetData(const CVCmnFeature* other);

    void RemoveShape() { m_shapes.RemoveAll(true); }
    int GetSizeShape() const { return m_shapes.GetSize(); }
    int AddNewShape(const CVCmnShape& shape);
    CVCmnShape* GetAtShape(int index) const;

    // The kind tests compare the complete type string, so at most one of the plain kinds holds at
    // a time, and after Init none does.
    bool IsGround() const { return IsKind(u"FT_GROUND"); }
    bool IsGroundHara() const { return IsKind(u"FT_GROUND_HARA"); }
    bool IsStratumLine() const { return IsKind(u"FT_STRATUM_LINE"); }
    bool IsStratumPolygon() const { return IsKind(u"FT_STRATUM_POLYGON"); }
    bool IsStratumPolygonHara() const { return IsKind(u"FT_STRATUM_POLYGON_HARA"); }
    bool IsSlide() const { return IsKind(u"FT_SLIDE"); }
    bool IsWater() const { return IsKind(u"FT_WATERLINE"); }
    // The string in the document is spelled differently from the method name. It must stay the
    // same here and in SetTeikyaku, or existing features would no longer be recognised.
    bool IsTeikyaku() const { return IsKind(u"FT_TEITYAKU"); }
    // Needs both the type and the load kind. A new feature after SetLoad alone is neither
    // distributed nor concentrated until SetLoadDist, SetLoadConcent or a read sets the kind.
    bool IsLoadDist() const { return IsKind(u"FT_LOAD") && m_nLoadKind == 0; }
    bool IsLoadConcent() const { return IsKind(u"FT_LOAD") && m_nLoadKind == 1; }
    bool IsCartoonLine() const { return IsKind(u"FT_CARTOON") && m_nCartoonKind == 0; }
    bool IsCartoonCircle() const { return IsKind(u"FT_CARTOON") && m_nCartoonKind == 1; }
    CString GetFeatureType() const { return m_type; }

    void SetGround(const CString& name, COLORREF line) { SetKind(u"FT_GROUND", name, line); }
    void SetGroundHara(const CString& name, COLORREF line) { SetKind(u"FT_GROUND_HARA", name, line); }
    void SetStratumLine(const CString& name, COLORREF line) { SetKind(u"FT_STRATUM_LINE", name, line); }
    void SetStratumPolygon(const CString& name, const CString& geology, COLORREF line, COLORREF paint);
    void SetStratumPolygonHara(const CString& name, const CString& geology, COLORREF line, COLORREF paint);
    void SetSlide(const CString& name, COLORREF line) { SetKind(u"FT_SLIDE", name, line); }
    void SetWater(const CString& name, COLORREF line, double gammaW);
    // Leaves the load kind and values alone, so SetLoadDist or SetLoadConcent has to supply them;
    // their order relative to this call does not matter.
    void SetLoad(const CString& name, COLORREF line) { SetKind(u"FT_LOAD", name, line); }
    void SetTeikyaku(const CString& name, COLORREF line) { SetKind(u"FT_TEITYAKU", name, line); }
    void SetCartoon(const CString& name, COLORREF line) { SetKind(u"FT_CARTOON", name, line); }

    void SetStratumProp(
        double gammaT, double gammaSat, double c, double phi, double frictionN, double frictionTaup, bool taupOnly);
    // Both polygon kinds share the same members, so this overwrites whatever SetStratumProp
    // stored.
    void SetStratumPropHara(
        double gammaT, double gammaSat, double c, double phi, double frictionN, double frictionTaup, bool taupOnly)
    {
        SetStratumProp(gammaT, gammaSat, c, phi, frictionN, frictionTaup, taupOnly);
    }
    void SetLoadDist(double x1, double x2, double q1, double q2);
    void SetLoadConcent(double x, double load, int angleType, double angle);
    void SetLoadModel(bool a, bool b, bool c);
    void SetLoadCalcAdd(bool a, bool b);
    // Sets the cartoon kind but not the type, so IsCartoonLine stays false until SetCartoon has
    // been called too.
    void SetCartoonLine() { m_nCartoonKind = 0; }
    void SetCartoonCircle(double x, double y, double r);
    void SetGeology(const CString& name) { m_geology = name; }

    // The name and the line colour, whatever the kind.
    void GetGround(CString& name, COLORREF& line) const { GetNameColour(name, line); }
    void GetGroundHara(CString& name, COLORREF& line) const { GetNameColour(name, line); }
    void GetStratumLine(CString& name, COLORREF& line) const { GetNameColour(name, line); }
    void GetSlide(CString& name, COLORREF& line) const { GetNameColour(name, line); }
    void GetTeikyaku(CString& name, COLORREF& line) const { GetNameColour(name, line); }
    void GetLoad(CString& name, COLORREF& line) const { GetNameColour(name, line); }
    void GetCartoon(CString& name, COLORREF& line) const { GetNameColour(name, line); }
    void GetStratumPolygon(CString& name, CString& geology, COLORREF& line, COLORREF& paint) const;
    void GetStratumPolygonHara(CString& name, CString& geology, COLORREF& line, COLORREF& paint) const
    {
        GetStratumPolygon(name, geology, line, paint);
    }
    void GetStratumProp(double& gammaT, double& gammaSat, double& c, double& phi, double& frictionN,
        double& frictionTaup, bool& taupOnly) const;
    void GetStratumPropHara(double& gammaT, double& gammaSat, double& c, double& phi, double& frictionN,
        double& frictionTaup, bool& taupOnly) const
    {
        GetStratumProp(gammaT, gammaSat, c, phi, frictionN, frictionTaup, taupOnly);
    }
    void GetWater(CString& name, COLORREF& line, double& gammaW) const;
    void GetLoadDist(double& x1, double& x2, double& q1, double& q2) const;
    void GetLoadConcent(double& x, double& load, int& angleType, double& angle) const;
    void GetLoadModel(bool& a, bool& b, bool& c) const;
    void GetLoadCalcAdd(bool& a, bool& b) const;
    void GetCartoonCircle(double& x, double& y, double& r) const;
    CString GetGeology() const { return m_geology; }
    CString GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }

    void ReadXML(CXmlNode* feature);
    // Adds one FEATURE element to the root.
    void WriteXML(CXmlNode* root) const;
    void TraceShape() const { }

private:
    // An exact comparison; a type read from a document with other spelling or case matches no
    // kind.
    bool IsKind(const char16_t* type) const { return m_type == CString(type); }
    void SetKind(const char16_t* type, const CString& name, COLORREF line);
    void GetNameColour(CString& name, COLORREF& line) const;
    void ReadProperty(CXmlNode* property);
    void WriteProperty(CXmlNode* property) const;

    CString m_name;
    // Holds the FEATURE_TYPE text as it was read or set, so an unknown type is written back
    // unchanged.
    CString m_type;
    CString m_geology;
    COLORREF m_lineColour;
    COLORREF m_paintColour;
    // BLANK_DOUBLE marks a number that is not set; zero is an ordinary value and is written.
    double m_gammaT;
    double m_gammaSat;
    double m_c;
    double m_phi;
    double m_gammaW;
    bool m_bTaupOnly;
    double m_frictionN;
    double m_frictionTaup;
    int m_nLoadKind; // -1 none, 0 distributed, 1 concentrated
    // Distributed: x1, x2, q1, q2 in slots 0 to 3. Concentrated: x in 0, the load in 2, the angle
    // in 4. Changing the kind does not clear the slots the other one used.
    double m_load[5];
    bool m_loadModel[3];
    // Read and written for every load feature, though only the concentrated load's setter and
    // getter handle it.
    int m_nAngleType;
    bool m_calcAdd[2];
    int m_nCartoonKind; // -1 none, 0 line, 1 circle
    // The circle's x, y and radius; unused by a line.
    double m_cartoon[3];
    // Holds copies of the shapes passed to AddNewShape, so later changes to the caller's shape
    // have no effect here.
    COwnArray<CVCmnShape> m_shapes;
};
