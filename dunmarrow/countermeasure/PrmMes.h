#pragma once
// CPrmMes: what the parameters of every countermeasure method share: the
// analysis point, the improvement depth range (entered, or following the FL
// values of the point) and the placement of the improvement on the case's
// cross-section. It answers the derived depths, lengths and rectangle of the
// improvement and the input checks. The method parameters derive from it.
#include "framework/String.h"

class CArchive;
class CMesSoilAry;
class CPrmAnapack;
class CStringArray;

class CPrmMes
{
public:
    CPrmMes();
    CPrmMes(const CPrmMes& other);
    virtual ~CPrmMes() = default;

    virtual CPrmMes& operator=(const CPrmMes& other);
    virtual bool operator==(const CPrmMes& other) const;
    virtual bool operator!=(const CPrmMes& other) const { return !(*this == other); }
    virtual void Store(CArchive& ar, int version) const;
    // Reads the whole record before any field changes, so a short record
    // throws CArchiveException and leaves the parameters as they were.
    virtual void Load(CArchive& ar, int version);
    virtual bool IsValid(CStringArray& messages) const;
    virtual bool IsValidHaichi(CStringArray& messages) const;

    // Depth range (planned-ground depths, m); blank when not found.
    double GetDepthUp(CPrmAnapack* point) const;
    double GetDepthDw(CPrmAnapack* point) const;
    double GetDepthLength(CPrmAnapack* point) const;
    // The design length: from the groundwater level down when drainToWater
    // is set and the level lies in the range.
    double GetMesLength(CPrmAnapack* point) const;
    double GetAutoDepthFL() const;

    // Placement; r is the pile or drain radius and sp the spacing (m), d = 2r.
    double GetHaichiX(double r) const;
    double GetMeasureX(double r) const;
    double GetMeasureY(CPrmAnapack* point) const;
    double GetHaichiY(CPrmAnapack* point) const { return GetMeasureY(point); }
    double GetHaichiW(double sp, double d) const { return getWidth(sp, d, 1); }
    double GetMeasureW(double sp, double d) const { return getWidth(sp, d, includeFace); }

    bool CheckRangeDepth(CPrmAnapack* point) const;
    bool CheckFcDepth(CPrmAnapack* point) const;
    bool CheckInputRL(CPrmAnapack* point) const;

    // Appends the rows of the range top..bottom; false, with the table
    // unchanged, without a point or when a depth is not among its rows.
    bool GetMesSoil(CPrmAnapack* point, double top, double bottom, CMesSoilAry& table) const;

    int anaID;
    int reserved; // carried through copies, comparisons and the record only
    int depthType; // 0 entered range, 1 range from the FL values
    double autoDepthFL;
    double depthUp;
    double depthDw;
    int drainToWater;
    int haichiEnabled;
    double haichiX;
    int topType; // 0 topYTikei, 1 ground surface minus the top depth, 2 topY
    double topYTikei;
    double topY;
    int haichiFromFace; // 0 from the pile centre, 1 from the pile face
    int haichiLeft; // 1 placed to the left
    int widthBySpan; // 1 width = spanCount x spacing, 0 width as entered
    double width;
    int spanCount;
    int includeFace;

protected:
    void init();

private:
    int getDepthUpFl(CPrmAnapack* point) const;
    int getDepthDwFl(CPrmAnapack* point) const;
    double getWidth(double sp, double d, int withFace) const;
    double dir() const { return haichiLeft ? -1.0 : 1.0; }
    // Calls f(row) for every planned boring row within the range, until f
    // returns true; reports whether it did.
    template <class F> bool anyRowInRange(CPrmAnapack* point, F&& f) const;
};
