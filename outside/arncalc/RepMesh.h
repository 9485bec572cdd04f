#pragma once
// The result of a repeated-arc search: one point per circle (centre, radius,
// safety factors, forces and required deterrent forces of both states), in
// the order radius fastest, then centre x, then centre y; the key that picks
// the points a result list shows; the representative circle of each centre
// and the contour lines of the least safety factor over the centres.
#include "framework/String.h"
#include "framework/Types.h"
#include "outside/arninput/DPoint.h"

#include <memory>
#include <vector>

class CArchive;
class CDC;

namespace arn {

class CCase;
class CSlideDrawObj;
class ViewInf;

struct CRepMeshPoint
{
    double xc = 0, yc = 0, r = 0;
    double fs[2] = {-9e32, -9e32}; // normal, seismic
    double pr[2] = {-9e32, -9e32};
    int status = 0; // CalcCheck code of the circle, 0 computed
    double xEntry = -9e32, xExit = -9e32;
    int disp = 0; // nonzero: the circle is drawn in the view
    double S[2] = {-9e32, -9e32}; // resisting force ΣS, normal and seismic
    double T[2] = {-9e32, -9e32}; // sliding force ΣT (seismic addends included)
    double depth = -9e32; // greatest depth of the circle below the ground
    int overhang = 0; // the circle leaves the ground at its side or above
    // Back-calculation over the marked strata (assumed Fs of the key): C with
    // φ = 0, φ with C = 0 and its tangent; C and φ adopted for the arc case
    // and the Fs they give this circle.
    double c0 = -9e32, phi0 = -9e32, tanPhi0 = -9e32;
    double c = -9e32, phi = -9e32, refFs = -9e32;
    // The resistance the marked strata must give at the assumed Fs.
    double reqS = -9e32;
    // Fs with the anchors or geotextile layers of a countermeasure acting,
    // normal and seismic; blank when none was computed.
    double ancFs[2] = {-9e32, -9e32};
    // The two parts of the works' force on the circle, normal and seismic:
    // the anchors' pulling (P cos) and tightening (P sin) parts, or the
    // geotextile layers' moment and tightening parts; blank when none.
    double ancPcos[2] = {-9e32, -9e32};
    double ancPsin[2] = {-9e32, -9e32};

    double GetFs(int state) const { return fs[state ? 1 : 0]; }
    double GetPr(int state) const { return pr[state ? 1 : 0]; }
    double GetAncFs(int state) const { return ancFs[state ? 1 : 0]; }
    CDPoint GetPoint() const { return CDPoint(xc, yc); }
    bool IsComputed() const { return status == 0; }
    // The circle as a slip line between where it enters and leaves the
    // ground; null when it never met the ground.
    std::unique_ptr<CSlideDrawObj> GetDrawObj() const;
    bool operator==(const CRepMeshPoint& o) const;

    // The quantities a graph of the result plots, by code: 4 Fs, 5 Pr, 7
    // and 8 their seismic values, 6 the depth, 17 the length of the slip
    // arc between where it enters and leaves the ground, 18 the mean
    // gradient of that arc (its rise over its run); -1 none (0). Another
    // code or a value the circle lacks gives -9e32.
    double GetKeyValue(int code) const;
    // The name of the quantity as the graph titles its axis.
    static CString GetKeyName(int code);
};

// Filters, drawing style and calculation settings of a repeated-arc result.
class CRepeateKey
{
public:
    // 0 the normal state only, 1 normal and seismic, 2 the seismic state only.
    int m_nQuake = 0;
    // The state whose safety factor the filters, the least circle and the
    // representative circles read: seismic only in mode 2.
    int State() const { return m_nQuake == 2 ? 1 : 0; }
    int m_bFilter = 0; // points outside [m_fsMin, m_fsMax] are left out
    double m_fsMin = 0;
    double m_fsMax = 9.999;
    int m_bFilterPr = 0; // required deterrent force
    double m_prMin = -9e32, m_prMax = -9e32;
    int m_bFilterT = 0; // sliding force
    double m_tMin = -9e32, m_tMax = -9e32;
    int m_bFilterDepth = 0; // greatest depth below the ground
    double m_depthMin = -9e32, m_depthMax = -9e32;
    int m_bFilterC0 = 0; // back-calculated C with φ = 0
    double m_c0Min = -9e32, m_c0Max = -9e32;
    int m_bFilterFai0 = 0; // back-calculated φ with C = 0
    double m_fai0Min = -9e32, m_fai0Max = -9e32;
    int m_bNoOverhang = 0; // circles leaving the ground at their side are left out
    int m_bNoAbnormal = 0; // Fs out of (0, 100000) or Pr out of (-100000, 100000)
    CString m_title;
    int m_nCalcType = -1; // formula of the circles; -1 the case's own
    int m_bPorePressure = 1; // pore pressure considered
    // Tschebotarioff (formula 7): the ponding elevation of the key when on.
    int m_bTschebo = 0;
    double m_tscheboLevel = -9e32;
    // Back-calculation: the flag of the arc case and the assumed Fs.
    int m_bGyaku = 0;
    double m_assumedFs = -9e32;
    // The range both ends of a circle must lie in: their x and their
    // elevations (m); -9e32 leaves that side open.
    double m_rangeLeft = -9e32, m_rangeRight = -9e32;
    double m_rangeBottom = -9e32, m_rangeTop = -9e32;
    bool IsRangeX() const;
    bool IsRangeY() const;
    bool InRange(double xEntry, double xExit, double yEntry, double yExit) const;
    bool SameRange(const CRepeateKey& o) const
    {
        return m_rangeLeft == o.m_rangeLeft && m_rangeRight == o.m_rangeRight && m_rangeBottom == o.m_rangeBottom
            && m_rangeTop == o.m_rangeTop;
    }
    // How the result is drawn: which circles (0 the least-Fs circle of
    // every centre, 1 the circles whose display mark is set, 2 the selected
    // circle only, 3 every circle with Fs up to the limit), contour lines of
    // the least Fs over the centres at a pitch, and Fs written at the centres.
    enum { kDrawLeast = 0, kDrawMarked = 1, kDrawSelected = 2, kDrawBelowLimit = 3 };
    int m_nDrawMode = kDrawLeast;
    double m_drawFsLimit = 1.2;
    int m_bContour = 1;
    double m_contourPitch = 0.1;
    int m_bCentreValue = 0;
    // What the centres' values are on a CAD sheet: the required deterrent
    // force Pr, else the Fs with the countermeasure when set, else the Fs
    // (display only, not stored).
    int m_bValuePr = 0;
    int m_bValueAncFs = 0;
    // Which result the drawing shows (display only, not stored): the least
    // Fs (contours of the least Fs over the centres, the least-Fs circle
    // marked) or the greatest required deterrent force Pr.
    enum { kResultLeastFs = 0, kResultGreatestPr = 1 };
    int m_nResultKind = kResultLeastFs;

    int GetQuake() const { return m_nQuake; }
    bool Pass(const CRepMeshPoint& p) const;
    // The texts of the active filters ("" when off).
    CString GetHyouji_Fs() const;
    CString GetHyouji_Pr() const;
    CString GetHyouji_T() const;
    CString GetHyouji_Depth() const;
    CString GetHyouji_C0() const;
    CString GetHyouji_Fai0() const;
    // The filters as the reports print them: "a 以上、b 以下", one bound
    // alone, or "全て出力" when the filter is off (the depth in "(m)").
    CString GetPrintMoji_Fs() const;
    CString GetPrintMoji_Pr() const;
    CString GetPrintMoji_T() const;
    CString GetPrintMoji_Depth() const;
    CString GetPrintMoji_C0() const;
    CString GetPrintMoji_Fai0() const;
    // The key has no filter on the yield seismic coefficient Ky nor on the
    // Fs with a countermeasure: every circle is printed ("全て出力").
    CString GetPrintMoji_Ky() const;
    CString GetPrintMoji_AncFs() const;

    // The graph of the result: the quantity codes (CRepMeshPoint::
    // GetKeyValue) of its X and Y axes, of the size and of the colour of
    // its points (-1 none), and the named style chosen last (-1 none).
    int m_nGraphX = 4;
    int m_nGraphY = 6;
    int m_nGraphSize = -1;
    int m_nGraphColor = 4;
    int m_nGraphStyle = -1;
    // The colour of a point whose colour quantity has the value: safety
    // factors (codes 4, 7) in bands, red below 1.0, orange below 1.2,
    // yellow below 1.5, green below 2.0 and blue from 2.0; deterrent forces
    // (5, 8) red when one is needed (above 0), else blue; any other
    // quantity black; a blank value grey.
    COLORREF GetColor(double value) const;
    // The restriction range of the circle ends.
    CString GetHyoujiRangeXY() const;
    // Every filter off (the list shows every computed circle).
    void SetNoFilter();
    void Copy(const CRepeateKey& other) { *this = other; }
    // Fits the key to the calculation a dialog is about to run: gyaku 1 the
    // back-calculation (its filters on C0 and φ0 kept, the Fs, Pr and T
    // filters off), otherwise the search of safety factors (the back-
    // calculation flag and its filters off). The kind is that of the
    // repeated-arc calculation (0); other kinds leave the key as it is.
    void ParameterCleaning(int kind, int gyaku);
    // Puts the key's values in order when a dialog closes: ranges whose
    // ends are given in the wrong order swapped, modes out of range reset.
    void ParameterKeeping(int kind);
    // Gives a case the key's formula, pore-pressure flag, seismic mode,
    // assumed Fs and Tschebotarioff ponding elevation, so that the case
    // computes one circle as the search did.
    void SetParamToCase(CCase* c) const;
    // Forces and cohesions of the filters in the other unit system.
    void ConvertSiUnit(double factor);
    void Serialize(CArchive& ar);
};

// One contour line piece of the least safety factor over the centres.
struct CContourLine
{
    double level = 0;
    std::vector<CDPoint> points;
};

class CRepMesh
{
public:
    // Sort keys of SortSerial: the list columns of the result dialogs.
    enum SortKey {
        kByDisp = 0,
        kByX = 1,
        kByY = 2,
        kByRadius = 3,
        kByFs = 4,
        kByPr = 5,
        kByDepth = 6,
        kByFsQ = 7,
        kByPrQ = 8,
        kByC0 = 9,
        kByFai0 = 10,
        kByTanFai0 = 11,
        kByC = 12,
        kByFai = 13,
        kByRefFs = 15,
        kByT = 20,
        kByTQ = 21,
        kByS = 22,
        kBySQ = 23,
    };

    int m_nx = 0, m_ny = 0, m_nr = 0;
    std::vector<CRepMeshPoint> m_points;

    int GetSize() const { return int(m_points.size()); }
    CRepMeshPoint* GetAt(int i) { return (i >= 0 && i < GetSize()) ? &m_points[size_t(i)] : nullptr; }
    const CRepMeshPoint* GetAt(int i) const { return (i >= 0 && i < GetSize()) ? &m_points[size_t(i)] : nullptr; }
    // The place of a point of this mesh; -1 for any other pointer.
    int IndexOf(const CRepMeshPoint* p) const;
    // The computed circles in index order: the result list of a search whose
    // circles are all listed.
    std::vector<const CRepMeshPoint*> GetComputedPoints() const;
    int GetSizeX() const { return m_nx; }
    int GetSizeY() const { return m_ny; }
    // Circle ir of centre (ix, iy); null outside the grid.
    const CRepMeshPoint* GetCircle(int ix, int iy, int ir) const;
    // The representative circle of centre (ix, iy): the one the last
    // MovTypicalFromResarray chose, else the least normal Fs of the centre;
    // null when none of its circles was computed.
    const CRepMeshPoint* GetPoint(int ix, int iy) const;
    // The computed point of least Fs in the state; -1 when none was computed.
    // Ties go to the lower index.
    int GetMinIndex(int seismic) const;
    // The computed point of greatest Pr in the state; -1 when none has one.
    // Ties go to the lower index.
    int GetMaxPrIndex(int seismic) const;
    // Indexes of the points the key passes, in index order.
    std::vector<int> Filter(const CRepeateKey& key) const;
    // Sorts a list of point indexes by a sort key; descending when
    // direction is set. Blank values go last; equal values keep their order.
    void SortSerial(std::vector<int>& list, int key, bool direction) const;

    // The circle selected in a result list (point index) and its place in
    // that list; -1 none.
    void SetSelected(int listIndex, int point);
    int GetSelectIndex() const { return m_nSelectIndex; }
    CRepMeshPoint* GetSelected() { return GetAt(m_nSelectPoint); }
    const CRepMeshPoint* GetSelected() const { return GetAt(m_nSelectPoint); }
    // Display flags from the key's drawing mode: mode 0 marks the least-Fs
    // circle of every centre among those the key passes, mode 3 every passed
    // circle with Fs up to the limit; the other modes leave the flags. The
    // representative circles of GetPoint follow the least Fs of the key.
    void MovTypicalFromResarray(const CRepeateKey& key);
    // Contour lines of the least Fs of the centres (circles the key passes)
    // at the key's pitch; none when the key's contour is off or the grid is
    // not two centres wide and high. With `works` the Fs with the
    // countermeasure of an anchor or geotextile search is contoured instead.
    void CreateContour(const CRepeateKey& key, bool works = false);
    // Contour lines of the greatest Pr of the centres (circles the key
    // passes), ten steps or so over their spread at a pitch of 1, 2 or 5
    // times a power of ten; none where CreateContour would draw none.
    std::vector<CContourLine> MakePrContour(const CRepeateKey& key) const;
    // Lines as DrawContour draws them, from any list.
    static void DrawContourLines(CDC* dc, const ViewInf& view, const std::vector<CContourLine>& lines);
    const std::vector<CContourLine>& GetContourArray() const { return m_contour; }
    // The contour lines as the case view draws them.
    void DrawContour(CDC* dc, const ViewInf& view) const;
    // Whether the section rises to the right (texts at the centres are
    // written on the side away from the slope).
    void SetContourRightup(bool rightUp) { m_bRightUp = rightUp; }
    bool IsContourRightup() const { return m_bRightUp; }

    void ConvertSiUnit(double factor);
    void Serialize(CArchive& ar);

private:
    // The least (greatest) value of every centre over its circles the key
    // passes, blank where none has one, and where each centre lies.
    void CentreValues(const CRepeateKey& key, double (CRepMeshPoint::*value)[2], bool greatest, std::vector<double>& v,
        std::vector<CDPoint>& at) const;
    int m_nSelectIndex = -1;
    int m_nSelectPoint = -1;
    bool m_bRightUp = false;
    std::vector<int> m_typical; // per centre, -1 none
    std::vector<CContourLine> m_contour;
};

} // namespace arn
