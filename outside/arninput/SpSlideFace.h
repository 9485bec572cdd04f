#pragma once
// A slip face: a polyline whose segments may be arcs, each segment with the
// strength it is computed with, and the single-arc parameters (centre O and
// radius R) when the face is one circle.
#include "outside/arninput/Shape.h"

#include <memory>
#include <vector>

namespace arn {

class CSlideDrawObj;

class CSpSlideFace : public CShape
{
public:
    // Arc style of the segment that starts at a point: 0 straight, 1 the
    // circle through it and the next two points, 2 point + tangent (touching
    // the next segment), 3 tangent + point (touching the previous segment),
    // 4 and 5 the fillet between the previous and the next segment, touching
    // the previous one at the point (4) or the next one at the next point
    // (5). CreateDrawObj builds them.
    enum { kArcStyles = 6 };
    // Strength method of a segment: 0 the case's back-calculated C and φ,
    // 1 the same with C = 0, 2 the stratum's C and φ, 3 the stratum's with
    // C = 0, 4 and 5 the designated strength sets 1 and 2.
    enum { kStrengthTypes = 6, kStrengthStratum = 2 };

    CSpSlideFace()
        : CShape(kSlideFace)
    {
    }

    int GetStyle(int i) const { return Get(m_arcStyle, i); }
    void SetStyle(int i, int style);
    // The segment's shape as the tables name it: "直線" or "円弧".
    CString GetStyleString(int i) const;
    // The per-point lists (styles, strength methods, segment strengths)
    // hold n entries: the ones past n are dropped, new ones are straight
    // with the stratum's strength.
    void SetStrengthSize(int n);
    int GetStrengthType(int i) const
    {
        return (i >= 0 && i < int(m_strength.size())) ? m_strength[size_t(i)] : int(kStrengthStratum);
    }
    void SetStrengthType(int i, int type);
    double GetSegmentC(int i) const;
    double GetSegmentPhi(int i) const;
    void SetSegmentCF(int i, double c, double phi);

    // The single arc; false when none is set.
    bool GetOR(double& ox, double& oy, double& r) const;
    void SetOR(double ox, double oy, double r);
    bool IsSingleArc() const
    {
        double x, y, r;
        return GetOR(x, y, r);
    }
    // The face as drawn: a single arc between its points on the circle (the
    // lower half circle without them), or its vertices with an arc for each
    // styled segment whose points give one.
    std::unique_ptr<CSlideDrawObj> CreateDrawObj() const;
    // The face as it acts under the terrain: a single arc from where it
    // enters the ground to where it leaves it; a polyline whose end lies
    // below the ground extended straight along its end segment up to the
    // ground (on the sides the program-wide extension allows), then cut to
    // the stretches below the ground. One object per stretch into out; the
    // count. Without a terrain of two points, or while a site is loaded
    // (m_bDrawCorrect false), the face as drawn. The flag is kept for the
    // callers, which pass false.
    // The drawn line left to right, its arcs in steps of at most 1°, an end
    // below the ground extended to it by the program-wide rules (on the
    // sides m_nStretchLeft/Right allow): an arc end goes on along its circle
    // (type 0) or its tangent (type 1).
    std::vector<CDPoint> StretchedLine(const CShape* terrain) const;
    // The strength method at x: that of the segment over x, or beyond the
    // face that of its extension (the end's own when the extension keeps it).
    int StrengthTypeAt(double x) const;
    int CorrectSlideObj(const CShape* terrain, std::vector<std::unique_ptr<CSlideDrawObj>>& out, bool = false) const;

    // A copy of the point at i with its segment's style, strength method and
    // strength (the set index of a designated strength, kept for its caller).
    void InsertPoint(int i, const CDPoint& p, int style, int strengthType, int strengthIndex);
    void RemoveAt(int i) override;
    void Copy(const CShape& other) override;
    void ConvertSiUnit(double factor) override;

    // False while a site is being loaded: drawing skips the correction of arcs.
    static bool m_bDrawCorrect;
    // Program-wide extension of slip lines beyond the terrain, left and right.
    static int m_nStretchLeft;
    static int m_nStretchRight;
    // How an end is extended, at the tail (the lower end) and at the head:
    // 0 keeping the shape, 1 straight on, 2 straight at the angle, 3 (tail
    // only) straight at the end's own angle plus the angle; angles in
    // degrees, rising outwards. The strength method of the extended parts,
    // -1 keeping the strength of the end.
    static int stretchTypeTail;
    static int stretchTypeHead;
    static double stretchAngleTail;
    static double stretchAngleHead;
    static int stretchStrengthTail;
    static int stretchStrengthHead;
    static void SerializeStrechStatus(CArchive& ar);

protected:
    void SerializeOwn(CArchive& ar) override;

private:
    static int Get(const std::vector<int>& v, int i) { return (i >= 0 && i < int(v.size())) ? v[size_t(i)] : 0; }

    std::vector<int> m_arcStyle;
    std::vector<int> m_strength;
    std::vector<double> m_segC;
    std::vector<double> m_segPhi;
    double m_ox = kBlank;
    double m_oy = kBlank;
    double m_r = kBlank;
};

} // namespace arn
