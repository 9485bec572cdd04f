#pragma once
// CVCmnVertex: a numbered point of a common terrain-data document.
// CVCmnShape: one point of a feature's line with the slip-surface attributes
// the producing program attaches to it.
#include "framework/String.h"

class CXmlNode;

class CVCmnVertex
{
public:
    CVCmnVertex() { Init(); }
    virtual ~CVCmnVertex() = default;
    CVCmnVertex(const CVCmnVertex&) = default;
    CVCmnVertex& operator=(const CVCmnVertex&) = default;

    void Init();
    void SetData(const CVCmnVertex* other) { *this = *other; }
    void SetXY(int number, double x, double y);
    double GetX() const { return m_dX; }
    double GetY() const { return m_dY; }
    int GetNum() const { return m_nNum; }
    void SetNum(int number) { m_nNum = number; }

    // A VERTEX leaf: number, X, Y.
    void ReadXML(CXmlNode* node);
    // Adds a VERTEX leaf to the list, or nothing for a vertex without a number.
    void WriteXML(CXmlNode* list) const;
    void Trace() const { }

private:
    int m_nNum;
    double m_dX;
    double m_dY;
};

class CVCmnShape
{
public:
    CVCmnShape() { Init(); }
    virtual ~CVCmnShape() = default;
    CVCmnShape(const CVCmnShape&) = default;
    CVCmnShape& operator=(const CVCmnShape&) = default;

    void Init();
    void SetData(const CVCmnShape* other) { *this = *other; }

    CVCmnVertex* GetVertex() { return &m_vertex; }
    const CVCmnVertex* GetVertex() const { return &m_vertex; }
    int GetVertexNum() const { return m_vertex.GetNum(); }
    double GetVertexX() const { return m_vertex.GetX(); }
    double GetVertexY() const { return m_vertex.GetY(); }
    void SetVertexNum(int number) { m_vertex.SetNum(number); }
    void SetVertex(int number, double x, double y) { m_vertex.SetXY(number, x, y); }
    // A producer's point: each given coordinate rounded to three decimals,
    // no number yet.
    void SetVertexXY(double x, double y);

    void GetType(int& arcType, int& strengthType) const;
    void SetType(int arcType, int strengthType);
    void GetArc(double& x, double& y, double& r) const;
    void GetArc(double& x, double& y, double& r, double& angle1, double& angle2) const;
    void SetArc(double x, double y, double r);
    void SetArc(double x, double y, double r, double angle1, double angle2);
    CString GetText() const { return m_text; }
    void SetText(const CString& text) { m_text = text; }

    // Reads the run that the VERTEX_NUM child holding numberText starts,
    // from the SHAPE node's child cursor; returns the VERTEX_NUM child that
    // starts the next run, or null after the last child.
    CXmlNode* ReadXML(CXmlNode* shapeNode, const CString& numberText);
    // Adds this shape's run to the SHAPE node; nothing without a number.
    void WriteXML(CXmlNode* shapeNode) const;
    void Trace() const { }

private:
    CVCmnVertex m_vertex;
    int m_nArcType;
    int m_nStrengthType;
    double m_dArcX;
    double m_dArcY;
    double m_dArcR;
    double m_dAngle1;
    double m_dAngle2;
    CString m_text;
};
