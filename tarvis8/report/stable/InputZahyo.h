#pragma once
// The merged coordinate list of a case's terrain, water level and slip
// surface (one row per x, each shape's y in its own column) and the standard
// report's coordinate, stratum-line and designated-strength tables.
#include "framework/String.h"

#include <memory>
#include <vector>

class CPrnARN;

namespace arn {
class CCase;
class CConditionList;
class CShape;
} // namespace arn

// One row of the merged list; -9e32 where a shape has no point at x.
class CPrnInpZahyoPoint
{
public:
    CPrnInpZahyoPoint() = default;
    CPrnInpZahyoPoint(double x, double terrainY, double waterY, double slipY, int slipIndex)
        : m_x(x)
        , m_terrainY(terrainY)
        , m_waterY(waterY)
        , m_slipY(slipY)
        , m_slipIndex(slipIndex)
    {
    }
    virtual ~CPrnInpZahyoPoint() = default;

    double m_x = -9e32;
    double m_terrainY = -9e32;
    double m_waterY = -9e32;
    double m_slipY = -9e32;
    // The slip-surface point that gave the slip y; -1 none.
    int m_slipIndex = -1;
};

// The rows in order; the list owns them.
class CPrnInpZahyo
{
public:
    CPrnInpZahyo() = default;
    virtual ~CPrnInpZahyo() = default;
    CPrnInpZahyo(const CPrnInpZahyo&) = delete;
    CPrnInpZahyo& operator=(const CPrnInpZahyo&) = delete;

    int AddPoint(std::unique_ptr<CPrnInpZahyoPoint> p);
    int AddPoint(double x, double terrainY, double waterY, double slipY, int slipIndex);
    int GetPointNum() const { return int(m_points.size()); }
    // Row i; null out of range.
    CPrnInpZahyoPoint* GetPoint(int i) const;
    // Deletes row i; nothing when i is out of range.
    void RemovePoint(int i);
    // Inserts at i (clamped to the list).
    void InsertPoint(int i, std::unique_ptr<CPrnInpZahyoPoint> p);

private:
    std::vector<std::unique_ptr<CPrnInpZahyoPoint>> m_points;
};

namespace inputtables {

// Appends the merged rows of the shapes (each may be null) to list: the
// terrain's points, then each water-level and slip point on the first row
// of its x whose column is still free, else on a new row; then the rows
// sorted by x, rows of equal x keeping their order.
void MakeZahyoList(CPrnInpZahyo& list, const arn::CShape* terrain, const arn::CShape* water, const arn::CShape* slip);

// The case's coordinate section: the merged table (form InpZahyo, 36 rows
// a page), or, for a terrain with several heights at one x, the terrain,
// slip-surface and water-level tables one by one. A case without terrain
// prints nothing. list is the report's merged list, built here when empty.
void PrintInpZahyo(CPrnARN& r, const arn::CCase& c, const arn::CConditionList& cl, CPrnInpZahyo& list);

// Every stratum line of the site with points, three side by side (form
// InpTisLine).
void PrintInpTisLine(CPrnARN& r, const arn::CConditionList& cl);

// The designated strengths 1 and 2 (InpKajyu "3"); the caller prints them
// when one of the four values is given.
void PrintInpShitei(CPrnARN& r, const arn::CConditionList& cl);

} // namespace inputtables

// A strength row: a label with c, φ (degrees) and tan φ; -9e32 not given.
class CPrnCFai
{
public:
    CPrnCFai() = default;
    virtual ~CPrnCFai() = default;
    void Copy(const CPrnCFai& other) { *this = other; }
    // The same label, c and φ; tan φ is not compared.
    bool IsSame(const CPrnCFai& other) const
    {
        return m_label == other.m_label && m_c == other.m_c && m_phi == other.m_phi;
    }

    double m_c = -9e32;
    double m_phi = -9e32;
    double m_tanPhi = -9e32;
    CString m_label;
};

// A straight line through (x1, y1) and (x2, y2).
class CTyokusen
{
public:
    CTyokusen() = default;
    CTyokusen(double x1, double x2, double y1, double y2)
        : m_x1(x1)
        , m_x2(x2)
        , m_y1(y1)
        , m_y2(y2)
    {
    }
    virtual ~CTyokusen() = default;
    // Slope and intercept; false, both left as they were, for a vertical
    // line, which has neither.
    bool GetLineCoef(double& slope, double& intercept) const;

    double m_x1 = 0;
    double m_x2 = 0;
    double m_y1 = 0;
    double m_y2 = 0;
};
