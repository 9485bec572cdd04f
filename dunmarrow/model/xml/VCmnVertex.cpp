/*
 * Holds the points of the document and the attributes a feature's line attaches to them. A vertex
 * is one comma list, while a shape is a run of sibling elements that begins with its VERTEX_NUM,
 * so reading shapes depends on the child cursor of the parent node. The number -1 means "not
 * numbered" and suppresses writing in both classes. Other attributes have their own "not given"
 * value, -1 or blank, and are then left out of the file.
 */
#include "model/xml/VCmnVertex.h"

#include "geometry/CommonFunc.h"
#include "model/xml/VCmnText.h"
#include "model/xml/XmlNode.h"

void CVCmnVertex::Init()
{
    m_nNum = -1;
    m_dX = m_dY = BLANK_DOUBLE;
}

void CVCmnVertex::SetXY(int number, double x, double y)
{
    m_nNum = number;
    m_dX = x;
    m_dY = y;
}

// Fields that are missing or unreadable leave their member alone, so a fresh vertex keeps -1 or
// blank there.
void CVCmnVertex::ReadXML(CXmlNode* node)
{
    CStringArray fields;
    node->FindData(CString(u"VERTEX"), &fields);
    vcmn::ReadInt(vcmn::Field(fields, 0), m_nNum);
    vcmn::ReadNumber(vcmn::Field(fields, 1), m_dX);
    vcmn::ReadNumber(vcmn::Field(fields, 2), m_dY);
}

void CVCmnVertex::WriteXML(CXmlNode* list) const
{
    if (m_nNum == -1)
        return;
    list->AddNodeData(CString(u"VERTEX"),
        vcmn::List({vcmn::Int(m_nNum), vcmn::Number(m_dX, u"%.3lf"), vcmn::Number(m_dY, u"%.3lf")}));
}

void CVCmnShape::Init()
{
    m_vertex.Init();
    m_nArcType = m_nStrengthType = -1;
    m_dArcX = m_dArcY = m_dArcR = BLANK_DOUBLE;
    m_dAngle1 = m_dAngle2 = BLANK_DOUBLE;
    m_text.Empty();
}

// Rounds by formatting and reading back, so memory holds the number that the file will give:
// 1.23456 becomes "1.235" and then 1.235. A blank coordinate stays blank. The number is reset to
// -1 until CVCmnStructure::MakeVertex assigns one.
void CVCmnShape::SetVertexXY(double x, double y)
{
    auto round3 = [](double v) {
        double r = BLANK_DOUBLE;
        if (IsValidValue(v))
            vcmn::ReadNumber(vcmn::Number(v, u"%.3lf"), r);
        return r;
    };
    m_vertex.SetXY(-1, round3(x), round3(y));
}

void CVCmnShape::GetType(int& arcType, int& strengthType) const
{
    arcType = m_nArcType;
    strengthType = m_nStrengthType;
}

void CVCmnShape::SetType(int arcType, int strengthType)
{
    m_nArcType = arcType;
    m_nStrengthType = strengthType;
}

void CVCmnShape::GetArc(double& x, double& y, double& r) const
{
    x = m_dArcX;
    y = m_dArcY;
    r = m_dArcR;
}

void CVCmnShape::GetArc(double& x, double& y, double& r, double& angle1, double& angle2) const
{
    GetArc(x, y, r);
    angle1 = m_dAngle1;
    angle2 = m_dAngle2;
}

// Leaves the angles as they are; only the longer overload sets them.
void CVCmnShape::SetArc(double x, double y, double r)
{
    m_dArcX = x;
    m_dArcY = y;
    m_dArcR = r;
}

void CVCmnShape::SetArc(double x, double y, double r, double angle1, double angle2)
{
    SetArc(x, y, r);
    m_dAngle1 = angle1;
    m_dAngle2 = angle2;
}

// Takes just the vertex number, not coordinates, which stay as they were. For children VERTEX_NUM
// 3, ARC_TYPE, VERTEX_NUM 4, the shape for 3 reads ARC_TYPE and returns the node holding 4. The
// caller passes that node's text to the next shape and must not move the cursor in between.
CXmlNode* CVCmnShape::ReadXML(CXmlNode* shapeNode, const CString& numberText)
{
    int number = -1;
    vcmn::ReadInt(numberText, number);
    m_vertex.SetNum(number);
    for (CXmlNode* child = shapeNode->GetNextChild(); child; child = shapeNode->GetNextChild()) {
        const CString tag = child->GetTag();
        if (tag == CString(u"VERTEX_NUM"))
            return child;
        if (tag == CString(u"ARC_TYPE")) {
            vcmn::ReadInt(child->GetDataWord(), m_nArcType);
        } else if (tag == CString(u"STRENGTH_TYPE")) {
            vcmn::ReadInt(child->GetDataWord(), m_nStrengthType);
        } else if (tag == CString(u"ARC")) {
            CStringArray fields;
            if (child->FindData(CString(u"CENTER_RADIUS"), &fields)) {
                vcmn::ReadNumber(vcmn::Field(fields, 0), m_dArcX);
                vcmn::ReadNumber(vcmn::Field(fields, 1), m_dArcY);
                vcmn::ReadNumber(vcmn::Field(fields, 2), m_dArcR);
            }
            // The array is used twice; emptying it keeps centre and radius fields from being taken
            // for angles.
            fields.RemoveAll();
            if (child->FindData(CString(u"ANGLE"), &fields)) {
                vcmn::ReadNumber(vcmn::Field(fields, 0), m_dAngle1);
                vcmn::ReadNumber(vcmn::Field(fields, 1), m_dAngle2);
            }
        } else if (tag == CString(u"TEXT")) {
            m_text = child->GetDataWord();
        }
    }
    return nullptr;
}

void CVCmnShape::WriteXML(CXmlNode* shapeNode) const
{
    if (m_vertex.GetNum() == -1)
        return;
    // Has to come first in the run: the reader would credit anything placed before it to the
    // preceding shape.
    shapeNode->AddNodeData(CString(u"VERTEX_NUM"), vcmn::Int(m_vertex.GetNum()));
    if (m_nArcType != -1)
        shapeNode->AddNodeData(CString(u"ARC_TYPE"), vcmn::Int(m_nArcType));
    if (m_nStrengthType != -1)
        shapeNode->AddNodeData(CString(u"STRENGTH_TYPE"), vcmn::Int(m_nStrengthType));
    // An arc counts only with centre and radius complete. Angles sit inside it, so without a full
    // arc they are not written, and one angle alone is dropped as well.
    if (IsValidValue(m_dArcX) && IsValidValue(m_dArcY) && IsValidValue(m_dArcR)) {
        CXmlNode* arc = shapeNode->AddNodeTag(CString(u"ARC"));
        arc->AddNodeData(CString(u"CENTER_RADIUS"),
            vcmn::List(
                {vcmn::Number(m_dArcX, u"%.3lf"), vcmn::Number(m_dArcY, u"%.3lf"), vcmn::Number(m_dArcR, u"%.3lf")}));
        if (IsValidValue(m_dAngle1) && IsValidValue(m_dAngle2))
            arc->AddNodeData(
                CString(u"ANGLE"), vcmn::List({vcmn::Number(m_dAngle1, u"%.5lf"), vcmn::Number(m_dAngle2, u"%.5lf")}));
    }
    if (!m_text.IsEmpty())
        shapeNode->AddNodeData(CString(u"TEXT"), m_text);
}
