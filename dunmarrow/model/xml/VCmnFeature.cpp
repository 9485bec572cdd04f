/*
 * Stores the properties of a terrain feature and converts them to and from XML. The type string
 * steers everything: ReadXML loads it first, and ReadProperty and WriteProperty then pick the tags
 * that belong to that kind. The two property methods are mirror images, so a tag, field order or
 * kind changed in one must be changed in the other. Numbers that were never set hold BLANK_DOUBLE,
 * and the writer tests for it before most numeric output. Shapes are kept as copies in a list and
 * written after the properties.
 */
#include "model/xml/VCmnFeature.h"

#include "geometry/CommonFunc.h"
#include "model/xml/VCmnText.h"
#include "model/xml/XmlNode.h"

#include <algorithm>

// Gives every member a defined state: blank numbers, -1 for no load or cartoon kind, and flags
// switched on. A member added to the class needs a line here as well as in SetData.
void CVCmnFeature::Init()
{
    m_name.Empty();
    m_type.Empty();
    m_geology.Empty();
    m_lineColour = 0;
    m_paintColour = 0xffffff;
    m_gammaT = m_gammaSat = m_c = m_phi = m_gammaW = BLANK_DOUBLE;
    m_bTaupOnly = false;
    m_frictionN = m_frictionTaup = BLANK_DOUBLE;
    m_nLoadKind = -1;
    std::fill(std::begin(m_load), std::end(m_load), BLANK_DOUBLE);
    std::fill(std::begin(m_loadModel), std::end(m_loadModel), true);
    m_nAngleType = 3;
    std::fill(std::begin(m_calcAdd), std::end(m_calcAdd), true);
    m_nCartoonKind = -1;
    std::fill(std::begin(m_cartoon), std::end(m_cartoon), BLANK_DOUBLE);
    RemoveShape();
}

// Replaces the whole content, including the shapes, which are copied one by one. The source must
// not be null.
void CVCmnFeature::SetData(const CVCmnFeature* o)
{
    // RemoveShape below would otherwise destroy the shapes that are to be copied.
    if (o == this)
        return;
    m_name = o->m_name;
    m_type = o->m_type;
    m_geology = o->m_geology;
    m_lineColour = o->m_lineColour;
    m_paintColour = o->m_paintColour;
    m_gammaT = o->m_gammaT;
    m_gammaSat = o->m_gammaSat;
    m_c = o->m_c;
    m_phi = o->m_phi;
    m_gammaW = o->m_gammaW;
    m_bTaupOnly = o->m_bTaupOnly;
    m_frictionN = o->m_frictionN;
    m_frictionTaup = o->m_frictionTaup;
    m_nLoadKind = o->m_nLoadKind;
    std::copy(std::begin(o->m_load), std::end(o->m_load), std::begin(m_load));
    std::copy(std::begin(o->m_loadModel), std::end(o->m_loadModel), std::begin(m_loadModel));
    m_nAngleType = o->m_nAngleType;
    std::copy(std::begin(o->m_calcAdd), std::end(o->m_calcAdd), std::begin(m_calcAdd));
    m_nCartoonKind = o->m_nCartoonKind;
    std::copy(std::begin(o->m_cartoon), std::end(o->m_cartoon), std::begin(m_cartoon));
    RemoveShape();
    for (const auto& s : o->m_shapes)
        AddNewShape(*s);
}

// The returned index is the position of the new copy and can be passed to GetAtShape; the first
// shape added gets 0.
int CVCmnFeature::AddNewShape(const CVCmnShape& shape)
{
    m_shapes.AddNew(shape);
    return m_shapes.GetSize() - 1;
}

// An index outside the list gives null. The pointer leads into the feature's own list, so changes
// through it alter this feature, and it should not be kept across RemoveShape, SetData or Init.
CVCmnShape* CVCmnFeature::GetAtShape(int index) const
{
    return index >= 0 && index < m_shapes.GetSize() ? m_shapes.GetAt(index) : nullptr;
}

// Changes the type, name and line colour and leaves all other properties alone. A polygon turned
// into a water line therefore still holds its strengths in memory, but WriteProperty no longer
// writes them.
void CVCmnFeature::SetKind(const char16_t* type, const CString& name, COLORREF line)
{
    m_type = CString(type);
    m_name = name;
    m_lineColour = line;
}

void CVCmnFeature::SetStratumPolygon(const CString& name, const CString& geology, COLORREF line, COLORREF paint)
{
    SetKind(u"FT_STRATUM_POLYGON", name, line);
    m_geology = geology;
    m_paintColour = paint;
}

void CVCmnFeature::SetStratumPolygonHara(const CString& name, const CString& geology, COLORREF line, COLORREF paint)
{
    SetKind(u"FT_STRATUM_POLYGON_HARA", name, line);
    m_geology = geology;
    m_paintColour = paint;
}

void CVCmnFeature::SetWater(const CString& name, COLORREF line, double gammaW)
{
    SetKind(u"FT_WATERLINE", name, line);
    m_gammaW = gammaW;
}

// Does not set the type. The values reach the document only if the feature is one of the two
// polygon kinds.
void CVCmnFeature::SetStratumProp(
    double gammaT, double gammaSat, double c, double phi, double frictionN, double frictionTaup, bool taupOnly)
{
    m_gammaT = gammaT;
    m_gammaSat = gammaSat;
    m_c = c;
    m_phi = phi;
    m_frictionN = frictionN;
    m_frictionTaup = frictionTaup;
    m_bTaupOnly = taupOnly;
}

// Fills slots 0 to 3 of m_load, with the positions first and then the two load values. Slot 4, the
// angle of a concentrated load, is left as it was.
void CVCmnFeature::SetLoadDist(double x1, double x2, double q1, double q2)
{
    m_nLoadKind = 0;
    m_load[0] = x1;
    m_load[1] = x2;
    m_load[2] = q1;
    m_load[3] = q2;
}

// Shares m_load with the distributed load: the position goes to slot 0, the load to slot 2 and the
// angle to slot 4. SetLoadConcent(5.0, 20.0, 3, 90.0) puts 5.0, 20.0 and 90.0 there, while slots 1
// and 3 keep their old contents.
void CVCmnFeature::SetLoadConcent(double x, double load, int angleType, double angle)
{
    m_nLoadKind = 1;
    m_load[0] = x;
    m_load[2] = load;
    m_nAngleType = angleType;
    m_load[4] = angle;
}

void CVCmnFeature::SetLoadModel(bool a, bool b, bool c)
{
    m_loadModel[0] = a;
    m_loadModel[1] = b;
    m_loadModel[2] = c;
}

void CVCmnFeature::SetLoadCalcAdd(bool a, bool b)
{
    m_calcAdd[0] = a;
    m_calcAdd[1] = b;
}

// Switches the cartoon kind to circle as well as storing the centre and radius.
void CVCmnFeature::SetCartoonCircle(double x, double y, double r)
{
    m_nCartoonKind = 1;
    m_cartoon[0] = x;
    m_cartoon[1] = y;
    m_cartoon[2] = r;
}

void CVCmnFeature::GetNameColour(CString& name, COLORREF& line) const
{
    name = m_name;
    line = m_lineColour;
}

void CVCmnFeature::GetStratumPolygon(CString& name, CString& geology, COLORREF& line, COLORREF& paint) const
{
    name = m_name;
    geology = m_geology;
    line = m_lineColour;
    paint = m_paintColour;
}

void CVCmnFeature::GetStratumProp(double& gammaT, double& gammaSat, double& c, double& phi, double& frictionN,
    double& frictionTaup, bool& taupOnly) const
{
    gammaT = m_gammaT;
    gammaSat = m_gammaSat;
    c = m_c;
    phi = m_phi;
    frictionN = m_frictionN;
    frictionTaup = m_frictionTaup;
    taupOnly = m_bTaupOnly;
}

void CVCmnFeature::GetWater(CString& name, COLORREF& line, double& gammaW) const
{
    name = m_name;
    line = m_lineColour;
    gammaW = m_gammaW;
}

// Returns the slots without looking at the load kind, so callers should ask IsLoadDist first. For
// a concentrated load, x2 and q2 would be blanks or leftovers.
void CVCmnFeature::GetLoadDist(double& x1, double& x2, double& q1, double& q2) const
{
    x1 = m_load[0];
    x2 = m_load[1];
    q1 = m_load[2];
    q2 = m_load[3];
}

// Picks slots 0, 2 and 4, matching SetLoadConcent; IsLoadConcent tells whether they are
// meaningful.
void CVCmnFeature::GetLoadConcent(double& x, double& load, int& angleType, double& angle) const
{
    x = m_load[0];
    load = m_load[2];
    angleType = m_nAngleType;
    angle = m_load[4];
}

void CVCmnFeature::GetLoadModel(bool& a, bool& b, bool& c) const
{
    a = m_loadModel[0];
    b = m_loadModel[1];
    c = m_loadModel[2];
}

void CVCmnFeature::GetLoadCalcAdd(bool& a, bool& b) const
{
    a = m_calcAdd[0];
    b = m_calcAdd[1];
}

// The values are blank unless a circle was set or read, so check IsCartoonCircle first.
void CVCmnFeature::GetCartoonCircle(double& x, double& y, double& r) const
{
    x = m_cartoon[0];
    y = m_cartoon[1];
    r = m_cartoon[2];
}

// --- document ----------------------------------------------------------------

void CVCmnFeature::ReadXML(CXmlNode* feature)
{
    // Nothing is reset here. A feature that is read into a second time keeps properties the new
    // element lacks and gets the new shapes added to the old ones, so call Init before reusing
    // one.
    m_name = vcmn::Text(feature, u"NAME");
    // Must come before ReadProperty, whose branches depend on the type.
    m_type = vcmn::Text(feature, u"FEATURE_TYPE");
    if (CXmlNode* property = feature->FindTag(CString(u"PROPERTY")))
        ReadProperty(property);
    CXmlNode* shapes = feature->FindTag(CString(u"SHAPE"));
    if (shapes == nullptr)
        return;
    // All shapes lie side by side under one SHAPE element, and a VERTEX_NUM child opens each of
    // them. Children before the first one are skipped.
    CXmlNode* start = shapes->GetFirstChild();
    while (start && start->GetTag() != CString(u"VERTEX_NUM"))
        start = shapes->GetNextChild();
    while (start) {
        CVCmnShape shape;
        // The shape gets the data of its VERTEX_NUM and returns the node that opens the next
        // shape, or null to end the loop. GetNextChild takes no node, so the parent keeps the
        // position, and the children must not be walked elsewhere in between.
        start = shape.ReadXML(shapes, start->GetDataWord());
        AddNewShape(shape);
    }
}

void CVCmnFeature::ReadProperty(CXmlNode* p)
{
    auto colour = [&](const char16_t* tag, COLORREF& c) { vcmn::ReadColour(vcmn::Text(p, tag), c); };
    auto number = [&](const char16_t* tag, double& v) { vcmn::ReadNumber(vcmn::Text(p, tag), v); };
    // A type that matches no branch leaves the properties unchanged, yet its name, type and shapes
    // are still read.
    if (IsGround() || IsGroundHara() || IsStratumLine() || IsSlide() || IsTeikyaku()) {
        colour(u"LINE_COLOR", m_lineColour);
    } else if (IsStratumPolygon() || IsStratumPolygonHara()) {
        colour(u"LINE_COLOR", m_lineColour);
        colour(u"PAINT_COLOR", m_paintColour);
        number(u"GAMMA_T", m_gammaT);
        number(u"GAMMA_S", m_gammaSat);
        number(u"STRENGTH_C", m_c);
        number(u"STRENGTH_PHI", m_phi);
        number(u"MASATU_N", m_frictionN);
        number(u"MASATU_TAUP", m_frictionTaup);
        m_bTaupOnly = vcmn::Flag(vcmn::Text(p, u"TAUP_ONLY"));
        m_geology = vcmn::Text(p, u"GEOLOGY_NAME");
    } else if (IsWater()) {
        colour(u"LINE_COLOR", m_lineColour);
        number(u"GAMMA_W", m_gammaW);
    } else if (IsKind(u"FT_LOAD")) {
        colour(u"LINE_COLOR", m_lineColour);
        // A missing or empty tag keeps the present angle type, which is 3 after Init.
        if (const CString angleType = vcmn::Text(p, u"ANGLE_TYPE"); !angleType.IsEmpty())
            m_nAngleType = StrToInt(angleType, 0);
        CStringArray f;
        // A distributed load wins if both load tags are present. With neither, the load kind stays
        // as it was, -1 in a new feature.
        if (p->FindData(CString(u"LOAD_DIST"), &f)) {
            m_nLoadKind = 0;
            for (int i = 0; i < 4; ++i)
                vcmn::ReadNumber(vcmn::Field(f, i), m_load[i]);
        } else if (p->FindData(CString(u"LOAD_CONCENT"), &f)) {
            m_nLoadKind = 1;
            // The file order is position, angle, load, which differs from the slot order. Fields
            // 5.000, 90.0 and 20.00 go to slots 0, 4 and 2.
            vcmn::ReadNumber(vcmn::Field(f, 0), m_load[0]);
            vcmn::ReadNumber(vcmn::Field(f, 1), m_load[4]);
            vcmn::ReadNumber(vcmn::Field(f, 2), m_load[2]);
        }
        // The array is used again for the next tag, so it starts without the load's fields.
        f.RemoveAll();
        // A short list sets as many flags as it has fields: with two fields, the third flag keeps
        // its value. Surplus fields are ignored.
        if (p->FindData(CString(u"LOAD_MODEL"), &f))
            for (int i = 0; i < std::min(3, f.GetSize()); ++i)
                m_loadModel[i] = vcmn::Flag(f.GetAt(i));
        f.RemoveAll();
        if (p->FindData(CString(u"LOAD_CALCADD"), &f))
            for (int i = 0; i < std::min(2, f.GetSize()); ++i)
                m_calcAdd[i] = vcmn::Flag(f.GetAt(i));
    } else if (IsKind(u"FT_CARTOON")) {
        colour(u"LINE_COLOR", m_lineColour);
        CStringArray f;
        // The line has no data of its own, so the presence of the tag is enough.
        if (p->FindTag(CString(u"CARTOON_LINE"))) {
            m_nCartoonKind = 0;
        } else if (p->FindData(CString(u"CARTOON_CIRCLE"), &f)) {
            m_nCartoonKind = 1;
            for (int i = 0; i < 3; ++i)
                vcmn::ReadNumber(vcmn::Field(f, i), m_cartoon[i]);
        }
    }
}

void CVCmnFeature::WriteXML(CXmlNode* root) const
{
    CXmlNode* feature = root->AddNodeTag(CString(u"FEATURE"));
    feature->AddNodeData(CString(u"NAME"), m_name);
    feature->AddNodeData(CString(u"FEATURE_TYPE"), m_type);
    WriteProperty(feature->AddNodeTag(CString(u"PROPERTY")));
    // A feature without shapes gets no SHAPE element, which ReadXML accepts.
    if (m_shapes.GetSize() == 0)
        return;
    CXmlNode* shapes = feature->AddNodeTag(CString(u"SHAPE"));
    for (const auto& s : m_shapes)
        s->WriteXML(shapes);
}

void CVCmnFeature::WriteProperty(CXmlNode* p) const
{
    auto leaf = [&](const char16_t* tag, const CString& text) { p->AddNodeData(CString(tag), text); };
    // Blank numbers are left out altogether, so the sentinel value does not appear in the document
    // as if it were a real property.
    auto number = [&](const char16_t* tag, double v, const char16_t* format) {
        if (IsValidValue(v))
            leaf(tag, vcmn::Number(v, format));
    };
    if (IsGround() || IsGroundHara() || IsStratumLine() || IsSlide() || IsTeikyaku()) {
        leaf(u"LINE_COLOR", vcmn::Colour(m_lineColour));
    } else if (IsStratumPolygon() || IsStratumPolygonHara()) {
        leaf(u"LINE_COLOR", vcmn::Colour(m_lineColour));
        leaf(u"PAINT_COLOR", vcmn::Colour(m_paintColour));
        // The formats round what is stored, so a value can change over a save and a load: a gammaT
        // of 18.12345 keeps three decimals as 18.123, and a frictionN of 2.6 becomes 3.
        number(u"GAMMA_T", m_gammaT, u"%.3lf");
        number(u"GAMMA_S", m_gammaSat, u"%.3lf");
        number(u"STRENGTH_C", m_c, u"%.3lf");
        number(u"STRENGTH_PHI", m_phi, u"%.4lf");
        number(u"MASATU_N", m_frictionN, u"%.0lf");
        number(u"MASATU_TAUP", m_frictionTaup, u"%.3lf");
        leaf(u"TAUP_ONLY", vcmn::Int(m_bTaupOnly ? 1 : 0));
        leaf(u"GEOLOGY_NAME", m_geology);
    } else if (IsWater()) {
        leaf(u"LINE_COLOR", vcmn::Colour(m_lineColour));
        number(u"GAMMA_W", m_gammaW, u"%.3lf");
    } else if (IsKind(u"FT_LOAD")) {
        leaf(u"LINE_COLOR", vcmn::Colour(m_lineColour));
        leaf(u"ANGLE_TYPE", vcmn::Int(m_nAngleType));
        // All four values are needed, because the reader assigns fields by position. If one is
        // blank the tag is dropped, and the feature reads back without a load kind.
        if (m_nLoadKind == 0 && IsValidValue(m_load[0]) && IsValidValue(m_load[1]) && IsValidValue(m_load[2])
            && IsValidValue(m_load[3])) {
            leaf(u"LOAD_DIST",
                vcmn::List({vcmn::Number(m_load[0], u"%.3lf"), vcmn::Number(m_load[1], u"%.3lf"),
                    vcmn::Number(m_load[2], u"%.2lf"), vcmn::Number(m_load[3], u"%.2lf")}));
        } else if (m_nLoadKind == 1 && IsValidValue(m_load[0]) && IsValidValue(m_load[2])) {
            // The angle is written whatever it holds; a blank reads back as blank.
            CString angle;
            angle.Format(u"%.1lf", m_load[4]);
            leaf(u"LOAD_CONCENT",
                vcmn::List({vcmn::Number(m_load[0], u"%.3lf"), angle, vcmn::Number(m_load[2], u"%.2lf")}));
        }
        // Both flag lists are written for any load, even one whose kind is still -1. Their order
        // must match the indexes used in ReadProperty.
        leaf(u"LOAD_MODEL",
            vcmn::List({vcmn::Int(m_loadModel[0]), vcmn::Int(m_loadModel[1]), vcmn::Int(m_loadModel[2])}));
        leaf(u"LOAD_CALCADD", vcmn::List({vcmn::Int(m_calcAdd[0]), vcmn::Int(m_calcAdd[1])}));
    } else if (IsKind(u"FT_CARTOON")) {
        leaf(u"LINE_COLOR", vcmn::Colour(m_lineColour));
        if (m_nCartoonKind == 0) {
            // An empty element is the whole record of a line.
            leaf(u"CARTOON_LINE", CString());
        } else if (m_nCartoonKind == 1 && IsValidValue(m_cartoon[0]) && IsValidValue(m_cartoon[1])
            && IsValidValue(m_cartoon[2])) {
            leaf(u"CARTOON_CIRCLE",
                vcmn::List({vcmn::Number(m_cartoon[0], u"%.3lf"), vcmn::Number(m_cartoon[1], u"%.3lf"),
                    vcmn::Number(m_cartoon[2], u"%.3lf")}));
        }
    }
}
