#pragma once
// CCFaiGraph: the C-tanφ relation of one C-φ set ("C, φ関係図"). Every case
// of the set becomes the line of the pairs (tanφ, C) that give the case its
// assumed safety factor; the graph finds the region that satisfies every
// case (each on its side of its line), the crossings of the lines and the
// adopted value, and draws them into a rectangle of any device context
// (screen style in text map mode, print style otherwise). It has no window;
// the back-calculation dialog, the printed report and the CAD and Word
// composers use it. Graph points are (x, y) = (tanφ, C); -9e32 is blank.
#include "framework/Types.h"

#include <cstdint>
#include <memory>
#include <vector>

class CDC;

namespace arn {
class CCase;
class CConditionList;
class CShape;
class CShapeArray;
struct SCF;
} // namespace arn

class CCFaiGraph
{
public:
    CCFaiGraph();
    ~CCFaiGraph();
    CCFaiGraph(const CCFaiGraph&) = delete;
    CCFaiGraph& operator=(const CCFaiGraph&) = delete;

    // Builds the graph of the case's C-φ set: every case of the set is
    // back-calculated (their intercepts written), the adopted value taken
    // (in source mode 0 the set's derived input value is written back).
    // 0 when the case has no set or the set no cases.
    int Create(arn::CCase* c, arn::CConditionList* cl);
    // Builds the graph of the cases whose use flag (low 16 bits, one entry
    // per case) is set and whose intercepts are given; the cases are not
    // back-calculated here. The graph keeps copies in a set of its own.
    void CreateFromCases(
        const std::vector<arn::CCase*>& cases, arn::CConditionList* cl, const std::vector<uint32_t>& useFlags);
    // Binds the device context and the area, picks the style by the DC's map
    // mode and reduces the area to the plotting rectangle.
    void SetDrawArea(CDC* dc, int left, int top, int right, int bottom, int regionWanted, int regionSuppressed);
    // The marked point; either value blank makes both blank.
    void SetAdoptValue(double c, double tanPhi);
    // Back-calculation possible is false when both values are negative.
    void SetDrawCross(double c, double tanPhi);
    void Draw();
    // The crossings of every pair of lines into out (its points replaced),
    // by C ascending, points within 1e-5 merged; their number.
    int GetCrossPoints(arn::CShape& out) const;

    // One case's intercepts at its assumed Fs (in the case's seismic
    // mode). False without condition list or calculation kind.
    bool KeisanReverse(arn::CCase& c) const;
    // The tanφ on the case's line for C at Fs, and the C for tanφ; ok is 0
    // when the value is not usable (negative, clipped to 0; a negative or
    // zero intercept). Blank when the case has no intercepts.
    double KeisanTFFromC(arn::CCase& c, double fs, double cValue, int& ok) const;
    double KeisanCFromTF(arn::CCase& c, double fs, double tanPhi, int& ok) const;

    const arn::CShapeArray* GetLines() const { return m_lines.get(); }
    double GetMaxC() const { return m_maxC; }
    double GetMaxTanFai() const { return m_maxTanFai; }
    double GetAdoptC() const { return m_adoptC; }
    double GetAdoptTanFai() const { return m_adoptTanFai; }
    const arn::CShape* GetRegion() const { return m_region.get(); }
    const arn::SCF* GetSet() const { return m_pCF; }

    // The scale step of an axis for range / 5 = r: the table step between
    // which r lies, 50 beyond the table (r ≥ 50 on the C axis, r > 50 on the
    // tanφ axis), then ten times the step until fewer than 100 labels reach
    // up to the maximum.
    static double ScaleStep(double r, double maximum, bool cAxis);

    // Members (the composers read some of them directly).
    int m_left = 0, m_top = 0, m_right = 0, m_bottom = 0; // plotting rectangle
    CDC* m_pDC = nullptr;
    double m_textDir = 1;
    int m_fontHeight = 12;
    COLORREF m_fillColor = RGB(255, 255, 0);
    std::unique_ptr<arn::CShapeArray> m_lines;
    std::unique_ptr<arn::CShape> m_frame;
    std::unique_ptr<arn::CShape> m_region;
    arn::CConditionList* m_pCl = nullptr;
    arn::SCF* m_pCF = nullptr;
    bool m_bOwnSet = true;
    int m_bRegionWanted = 0;
    int m_bRegionSuppressed = 0;
    double m_maxC = -9e32;
    double m_maxTanFai = -9e32;
    double m_adoptC = -9e32;
    double m_adoptTanFai = -9e32;
    bool m_bCrossPossible = true;

private:
    // tanφ for C (tanFromC) or C for tanφ on the case's line.
    double ReadLine(arn::CCase& c, double fs, double given, bool tanFromC, int& ok) const;
    void MakeLines();
    void MakeRegion();
    static bool IsAboveLine(double x, double y, const arn::CShape& line);
    void CalcPlotRect();
    void DrawAxis(double cRange, double tRange);
    int X(double t, double tRange) const;
    int Y(double c, double cRange) const;

    std::unique_ptr<arn::SCF> m_ownSet;
};
