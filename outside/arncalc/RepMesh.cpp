// CRepMesh record (layout 4; a site of an older document version holds
// layout 1):
//   int32 layout, int32 nx, int32 ny, int32 nr, int32 n, n x (double xc,
//   double yc, double r, 2 x double Fs, 2 x double Pr, int32 status,
//   double entry x, double exit x); from layout 2 after each point int32
//   display, 2 x double S, 2 x double T, double depth, int32 overhang,
//   double C0, double φ0, double tanφ0, double C, double φ, double Fs of
//   the adopted strength, double resistance required of the marked
//   strata; from layout 3 after each point 2 x double Fs with the
//   countermeasure; from layout 4 after each point 4 x double anchor force
//   components; from layout 2 after the points int32 selected list index,
//   int32 selected point, int32 rises to the right.
// CRepeateKey record (layout 6; a site of an older document version holds
// layout 1):
//   int32 layout, int32 seismic, int32 filter, double Fs min, double Fs max,
//   string title; from layout 2 int32 formula (-1 the case's); from
//   layout 3 double range left, double range right; from layout 4 int32
//   draw mode, double Fs limit, int32 contour, double contour pitch, int32
//   Fs at the centres; from layout 5 the filters on Pr, T, depth, C0 and φ0
//   (each int32 on, double min, double max), int32 no overhang, int32 no
//   abnormal values, int32 pore pressure, int32 Tschebotarioff, double its
//   ponding elevation, int32 back-calculation, double assumed Fs; from
//   layout 6 the graph's int32 X, Y, size and colour codes and int32 style.
//   Before layout 5 the seismic value was 0 normal or 1 seismic; it now is
//   the mode 0 normal, 1 both, 2 seismic.
#include "outside/arncalc/RepMesh.h"

#include "outside/arninput/Case.h"
#include "outside/arninput/DocVer.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Record.h"
#include "outside/arninput/SlideDrawObj.h"
#include "outside/arninput/UnitFilter.h"

#include <algorithm>
#include <cmath>

namespace arn {

namespace {

// Open ends (blank) pass.
bool Within(double v, double lo, double hi)
{
    // A blank value fails even when both ends are open, so merely switching a filter on already
    // drops the circles that lack the value.
    if (!isvalids(v))
        return false;
    return (!isvalids(lo) || v >= lo) && (!isvalids(hi) || v <= hi);
}

// An open end prints as nothing: with only an upper bound the text is the label, a space, "～" and
// that bound. The code tells CUnitFilter how to write the numbers.
CString RangeText(const wchar_t* label, double lo, double hi, int code)
{
    const auto end = [code](double v) { return isvalids(v) ? CUnitFilter::ValidValStr(v, code) : CString(); };
    CString s = CString(label);
    s += CString(u" ");
    s += end(lo);
    s += CString(u"～");
    s += end(hi);
    return s;
}

// A filter as the reports print it: its bounds with three decimals and the
// unit (the depth's "(m)"), or "全て出力" when nothing is left out.
CString PrintText(bool on, double lo, double hi, const char16_t* unit)
{
    // A filter that is off counts as having no bounds, whatever numbers it still holds. With both
    // bounds the unit follows the upper one only: a depth from 3 to 10 prints "3.000 以上、10.000(m)
    // 以下".
    const bool hasLo = on && isvalids(lo), hasHi = on && isvalids(hi);
    CString s;
    if (hasLo && hasHi)
        s.Format(CString(u"%.3f 以上、%.3f%s 以下"), lo, hi, unit);
    else if (hasLo)
        s.Format(CString(u"%.3f%s 以上"), lo, unit);
    else if (hasHi)
        s.Format(CString(u"%.3f%s 以下"), hi, unit);
    else
        s = CString(u"全て出力");
    return s;
}

// Swaps only when both ends are given. Swapping with a blank end would turn "at least" into "at
// most".
void Order(double& lo, double& hi)
{
    if (isvalids(lo) && isvalids(hi) && lo > hi)
        std::swap(lo, hi);
}

// A blank must stay exactly blank: multiplied by a factor it would no longer be recognised and
// would be taken for a real number.
void ScaleIfGiven(double& v, double factor)
{
    if (isvalids(v))
        v *= factor;
}

} // namespace

std::unique_ptr<CSlideDrawObj> CRepMeshPoint::GetDrawObj() const
{
    // Without both ends or a positive radius there is no arc to draw, so callers have to expect
    // null. The negated comparison also turns away a NaN radius.
    if (!isvalids(xEntry) || !isvalids(xExit) || !(r > 0))
        return nullptr;
    return CSlideDrawObj::FromCircle(xc, yc, r, xEntry, xExit);
}

// Compares exactly, without a tolerance, so blanks match blanks but a NaN member makes a point
// unequal even to itself. A field added to the point needs a term here, or points differing in it
// alone count as equal.
bool CRepMeshPoint::operator==(const CRepMeshPoint& o) const
{
    return xc == o.xc && yc == o.yc && r == o.r && fs[0] == o.fs[0] && fs[1] == o.fs[1] && pr[0] == o.pr[0]
        && pr[1] == o.pr[1] && status == o.status && xEntry == o.xEntry && xExit == o.xExit && disp == o.disp
        && S[0] == o.S[0] && S[1] == o.S[1] && T[0] == o.T[0] && T[1] == o.T[1] && depth == o.depth
        && overhang == o.overhang && c0 == o.c0 && phi0 == o.phi0 && tanPhi0 == o.tanPhi0 && c == o.c && phi == o.phi
        && refFs == o.refFs && reqS == o.reqS && ancFs[0] == o.ancFs[0] && ancFs[1] == o.ancFs[1]
        && ancPcos[0] == o.ancPcos[0] && ancPcos[1] == o.ancPcos[1] && ancPsin[0] == o.ancPsin[0]
        && ancPsin[1] == o.ancPsin[1];
}

// Decides whether a circle is listed, drawn or contoured under this key: Filter,
// MovTypicalFromResarray and CentreValues all ask it. The state comes from State(), so Fs, Pr and
// T are judged in the same state, while depth, C0 and φ0 have one value for both.
bool CRepeateKey::Pass(const CRepMeshPoint& p) const
{
    const int s = State();
    const double f = p.fs[s];
    // A circle that failed to compute or has no factor in this state is out before the optional
    // filters are looked at, even with all of them off.
    if (p.status != 0 || !isvalids(f))
        return false;
    // Fs must lie strictly between 0 and 100000 and a given Pr strictly within ±100000. A blank Pr
    // is not abnormal here, though the Pr filter below rejects it when on.
    if (m_bNoAbnormal && (!(f > 0 && f < 100000) || (isvalids(p.pr[s]) && !(p.pr[s] > -100000 && p.pr[s] < 100000))))
        return false;
    if (m_bNoOverhang && p.overhang)
        return false;
    if (m_bFilter && !(f >= m_fsMin && f <= m_fsMax))
        return false;
    if (m_bFilterPr && !Within(p.pr[s], m_prMin, m_prMax))
        return false;
    if (m_bFilterT && !Within(p.T[s], m_tMin, m_tMax))
        return false;
    if (m_bFilterDepth && !Within(p.depth, m_depthMin, m_depthMax))
        return false;
    if (m_bFilterC0 && !Within(p.c0, m_c0Min, m_c0Max))
        return false;
    // The last test: with the φ0 filter off, a circle that came this far passes.
    return !m_bFilterFai0 || Within(p.phi0, m_fai0Min, m_fai0Max);
}

CString CRepeateKey::GetHyouji_Fs() const { return m_bFilter ? RangeText(L"Fs", m_fsMin, m_fsMax, 13) : CString(); }
CString CRepeateKey::GetHyouji_Pr() const { return m_bFilterPr ? RangeText(L"Pr", m_prMin, m_prMax, 25) : CString(); }
CString CRepeateKey::GetHyouji_T() const { return m_bFilterT ? RangeText(L"T", m_tMin, m_tMax, 29) : CString(); }
CString CRepeateKey::GetHyouji_Depth() const
{
    return m_bFilterDepth ? RangeText(L"深度", m_depthMin, m_depthMax, 33) : CString();
}
CString CRepeateKey::GetHyouji_C0() const { return m_bFilterC0 ? RangeText(L"C0", m_c0Min, m_c0Max, 3) : CString(); }
CString CRepeateKey::GetHyouji_Fai0() const
{
    return m_bFilterFai0 ? RangeText(L"φ0", m_fai0Min, m_fai0Max, 10) : CString();
}

CString CRepeateKey::GetPrintMoji_Fs() const { return PrintText(m_bFilter, m_fsMin, m_fsMax, u""); }
CString CRepeateKey::GetPrintMoji_Pr() const { return PrintText(m_bFilterPr, m_prMin, m_prMax, u""); }
CString CRepeateKey::GetPrintMoji_T() const { return PrintText(m_bFilterT, m_tMin, m_tMax, u""); }
CString CRepeateKey::GetPrintMoji_Depth() const { return PrintText(m_bFilterDepth, m_depthMin, m_depthMax, u"(m)"); }
CString CRepeateKey::GetPrintMoji_C0() const { return PrintText(m_bFilterC0, m_c0Min, m_c0Max, u""); }
CString CRepeateKey::GetPrintMoji_Fai0() const { return PrintText(m_bFilterFai0, m_fai0Min, m_fai0Max, u""); }

// Called with the filter off and no bounds, so the text is the constant "全て出力"; the same holds for
// the next method.
CString CRepeateKey::GetPrintMoji_Ky() const { return PrintText(0, kBlank, kBlank, u""); }
CString CRepeateKey::GetPrintMoji_AncFs() const { return PrintText(0, kBlank, kBlank, u""); }

// The colour code picks the scale: 4 and 7 are the safety factors and 5 and 8 the deterrent
// forces, normal and seismic, as in CRepMeshPoint::GetKeyValue. A blank value is grey under every
// code.
COLORREF CRepeateKey::GetColor(double value) const
{
    if (!isvalids(value))
        return RGB(192, 192, 192);
    switch (m_nGraphColor) {
    case 4:
    case 7:
        // Each limit belongs to the band above it: exactly 1.0 is orange, 1.2 yellow, 1.5 green
        // and 2.0 blue.
        return value < 1.0 ? RGB(255, 0, 0)
            : value < 1.2  ? RGB(255, 128, 0)
            : value < 1.5  ? RGB(255, 255, 0)
            : value < 2.0  ? RGB(0, 192, 0)
                           : RGB(0, 0, 255);
    case 5:
    case 8:
        // Red where a deterrent force is required; zero or a negative force is blue.
        return value > 0 ? RGB(255, 0, 0) : RGB(0, 0, 255);
    // Other codes, such as 6 for the depth, have no scale and give black. Loading keeps the stored
    // code as it is, so an unknown one ends here too.
    default:
        return RGB(0, 0, 0);
    }
}

// The value of a circle for a graph code. Codes 17 and 18 are not stored but worked out from the
// arc between entry and exit; an unknown code gives a blank.
double CRepMeshPoint::GetKeyValue(int code) const
{
    // The lower arc's point at x, as an angle from straight down.
    auto angle = [this](double x) { return std::asin(std::clamp((x - xc) / r, -1.0, 1.0)); };
    const bool ends = isvalids(xEntry) && isvalids(xExit) && r > 0;
    switch (code) {
    case -1:
        // Zero and not blank, so that a point without this quantity still counts as having a
        // value.
        return 0;
    case 4:
        return fs[0];
    case 5:
        return pr[0];
    case 6:
        return depth;
    case 7:
        return fs[1];
    case 8:
        return pr[1];
    case 17:
        // Arc length as radius times the angle between the two ends, in radians. The clamp in
        // angle keeps an end that rounding puts just outside the radius from giving NaN.
        return ends ? r * std::fabs(angle(xExit) - angle(xEntry)) : kBlank;
    case 18: {
        // Ends at the same x would divide by zero below.
        if (!ends || xExit == xEntry)
            return kBlank;
        // On the lower arc y is yc − r cos(angle), so the height difference is r times the
        // difference of the cosines. With r = 10 and ends 6 left and 8 right of the centre the
        // cosines are 0.8 and 0.6: a rise of 2 over 14, a gradient of about 0.143.
        const double rise = r * std::fabs(std::cos(angle(xExit)) - std::cos(angle(xEntry)));
        return rise / std::fabs(xExit - xEntry);
    }
    default:
        return kBlank;
    }
}

// The normal and seismic codes share one name, so a caller showing both has to add the state
// itself.
CString CRepMeshPoint::GetKeyName(int code)
{
    switch (code) {
    case 4:
    case 7:
        return CString(u"安全率 Fs");
    case 5:
    case 8:
        return CString(u"必要抑止力 Pr");
    case 6:
        return CString(u"深度");
    case 17:
        return CString(u"すべり面長");
    case 18:
        return CString(u"平均勾配");
    default:
        return CString(u"-");
    }
}

CString CRepeateKey::GetHyoujiRangeXY() const
{
    // One given end is enough to count as a range; "制限なし" appears only when all four ends are
    // open.
    if (!IsRangeX() && !IsRangeY())
        return CString(u"制限なし");
    const auto end = [](double v, int item) { return isvalids(v) ? CUnitFilter::ValidValStr(v, item) : CString(); };
    CString x, y;
    if (IsRangeX())
        x.Format(CString(u"X=%s～%s"), end(m_rangeLeft, 33), end(m_rangeRight, 33));
    if (IsRangeY())
        y.Format(CString(u"Y=%s～%s"), end(m_rangeBottom, 34), end(m_rangeTop, 34));
    // Both in the one line the calculation dialogs give the summary.
    if (x.IsEmpty() || y.IsEmpty())
        return x + y;
    return x + CString(u" ") + y;
}

// Clears the switches only. The bounds keep their numbers and return when a filter is switched on
// again, and the X and Y ranges, which have no switch, go on applying.
void CRepeateKey::SetNoFilter()
{
    m_bFilter = m_bFilterPr = m_bFilterT = m_bFilterDepth = m_bFilterC0 = m_bFilterFai0 = 0;
    m_bNoOverhang = m_bNoAbnormal = 0;
}

// Drops the filters that do not belong to the kind of search: with back-calculation those on Fs,
// Pr and T, otherwise those on C0 and φ0. The depth filter stays in both. A kind other than 0
// leaves the key alone.
void CRepeateKey::ParameterCleaning(int kind, int gyaku)
{
    if (kind != 0)
        return;
    if (gyaku == 1) {
        m_bGyaku = 1;
        m_bFilter = m_bFilterPr = m_bFilterT = 0;
    } else {
        m_bGyaku = 0;
        m_bFilterC0 = m_bFilterFai0 = 0;
    }
}

// Brings a key into the form the tests expect: lower bound first, state mode 0 to 2 and a known
// draw mode. Bounds of 1.5 and 1.0 entered the wrong way round would otherwise let no circle pass.
void CRepeateKey::ParameterKeeping(int kind)
{
    if (kind != 0)
        return;
    if (m_fsMin > m_fsMax)
        std::swap(m_fsMin, m_fsMax);
    Order(m_prMin, m_prMax);
    Order(m_tMin, m_tMax);
    Order(m_depthMin, m_depthMax);
    Order(m_c0Min, m_c0Max);
    Order(m_fai0Min, m_fai0Max);
    Order(m_rangeLeft, m_rangeRight);
    Order(m_rangeBottom, m_rangeTop);
    if (m_nQuake < 0 || m_nQuake > 2)
        m_nQuake = 0;
    if (m_nDrawMode < kDrawLeast || m_nDrawMode > kDrawBelowLimit)
        m_nDrawMode = kDrawLeast;
}

void CRepeateKey::SetParamToCase(CCase* c) const
{
    if (!c)
        return;
    // A negative formula means the case keeps its own.
    if (m_nCalcType >= 0)
        c->m_nCalcType = m_nCalcType;
    c->SetEnableU(m_bPorePressure != 0);
    c->SetQuake(m_nQuake);
    if (isvalids(m_assumedFs))
        c->m_assumedFs = m_assumedFs;
    // Tests the formula of the case, not of the key, so it has to follow the assignment above. The
    // key may leave the formula open while the case is already set to Tschebotarioff. The one
    // level replaces the case's whole list.
    if (c->m_nCalcType == CCase::kTschebotarioff && m_bTschebo && isvalids(m_tscheboLevel))
        c->m_tansuiLevels = {m_tscheboLevel};
}

// Scales the bounds on Pr, T and C0. Factors, angles, depths and coordinates do not depend on the
// force unit and stay, and open ends remain open.
void CRepeateKey::ConvertSiUnit(double factor)
{
    for (double* v : {&m_prMin, &m_prMax, &m_tMin, &m_tMax, &m_c0Min, &m_c0Max})
        ScaleIfGiven(*v, factor);
}

// Stores or loads the key in layers: each layout appends to the one before, so writing stops and
// reading skips at the same boundaries. A new field needs a new layout at the end, in both halves,
// with the version list and the highest layout given to LoadLayout raised together.
void CRepeateKey::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // Every version's key holds the first layout; the later ones are
        // this version's own.
        const int layout = StoreLayoutFor(
            ar, {1, kCurrentDocVer, kCurrentDocVer, kCurrentDocVer, kCurrentDocVer, kCurrentDocVer, kCurrentDocVer});
        // The first layouts know the normal or the seismic state only: a
        // search of both is kept as the state its filters read.
        const int32_t quake = layout >= 5 ? m_nQuake : State();
        ar << quake << int32_t(m_bFilter) << m_fsMin << m_fsMax << m_title;
        if (layout < 2)
            return;
        ar << int32_t(m_nCalcType);
        if (layout < 3)
            return;
        ar << m_rangeLeft << m_rangeRight;
        if (layout < 4)
            return;
        ar << int32_t(m_nDrawMode) << m_drawFsLimit << int32_t(m_bContour) << m_contourPitch << int32_t(m_bCentreValue);
        if (layout < 5)
            return;
        ar << int32_t(m_bFilterPr) << m_prMin << m_prMax << int32_t(m_bFilterT) << m_tMin << m_tMax
           << int32_t(m_bFilterDepth) << m_depthMin << m_depthMax << int32_t(m_bFilterC0) << m_c0Min << m_c0Max
           << int32_t(m_bFilterFai0) << m_fai0Min << m_fai0Max;
        ar << int32_t(m_bNoOverhang) << int32_t(m_bNoAbnormal) << int32_t(m_bPorePressure) << int32_t(m_bTschebo)
           << m_tscheboLevel << int32_t(m_bGyaku) << m_assumedFs;
        if (layout < 6)
            return;
        ar << int32_t(m_nGraphX) << int32_t(m_nGraphY) << int32_t(m_nGraphSize) << int32_t(m_nGraphColor)
           << int32_t(m_nGraphStyle);
        // Layout 7 adds the elevation range, bottom before top.
        if (layout < 7)
            return;
        ar << m_rangeBottom << m_rangeTop;
        return;
    }
    // Keys written before the elevation range read with it open.
    const int layout = LoadLayout(ar, 7);
    // Read into a fresh key, so fields an older layout lacks keep their defaults, and a read that
    // throws halfway leaves this key untouched.
    CRepeateKey t;
    int32_t q = 0, f = 0, formula = -1;
    ar >> q >> f >> t.m_fsMin >> t.m_fsMax >> t.m_title;
    if (layout >= 2)
        ar >> formula;
    // Formulas 0 to 11 are accepted; anything else falls back to the case's own.
    t.m_nCalcType = formula >= 0 && formula <= 11 ? formula : -1;
    if (layout >= 3)
        ar >> t.m_rangeLeft >> t.m_rangeRight;
    // Starting from the defaults lets the checks below run unchanged for layouts that hold none of
    // these values.
    int32_t mode = t.m_nDrawMode, contour = t.m_bContour, centre = t.m_bCentreValue;
    if (layout >= 4)
        ar >> mode >> t.m_drawFsLimit >> contour >> t.m_contourPitch >> centre;
    t.m_nDrawMode = mode >= kDrawLeast && mode <= kDrawBelowLimit ? mode : kDrawLeast;
    t.m_bContour = contour ? 1 : 0;
    t.m_bCentreValue = centre ? 1 : 0;
    if (layout >= 5) {
        int32_t fp = 0, ft = 0, fd = 0, fc = 0, ff = 0, no = 0, na = 0, pore = 1, ts = 0, gy = 0;
        ar >> fp >> t.m_prMin >> t.m_prMax >> ft >> t.m_tMin >> t.m_tMax >> fd >> t.m_depthMin >> t.m_depthMax >> fc
            >> t.m_c0Min >> t.m_c0Max >> ff >> t.m_fai0Min >> t.m_fai0Max;
        ar >> no >> na >> pore >> ts >> t.m_tscheboLevel >> gy >> t.m_assumedFs;
        t.m_bFilterPr = fp ? 1 : 0;
        t.m_bFilterT = ft ? 1 : 0;
        t.m_bFilterDepth = fd ? 1 : 0;
        t.m_bFilterC0 = fc ? 1 : 0;
        t.m_bFilterFai0 = ff ? 1 : 0;
        t.m_bNoOverhang = no ? 1 : 0;
        t.m_bNoAbnormal = na ? 1 : 0;
        t.m_bPorePressure = pore ? 1 : 0;
        t.m_bTschebo = ts ? 1 : 0;
        t.m_bGyaku = gy ? 1 : 0;
        t.m_nQuake = q >= 0 && q <= 2 ? q : 0;
    } else {
        // The older flag 1 meant seismic, which is mode 2 now; taken over as it stands it would
        // read as both states.
        t.m_nQuake = q ? 2 : 0;
    }
    t.m_bFilter = f ? 1 : 0;
    if (layout >= 6) {
        int32_t gx = 0, gy = 0, gs = 0, gc = 0, style = 0;
        ar >> gx >> gy >> gs >> gc >> style;
        t.m_nGraphX = gx;
        t.m_nGraphY = gy;
        t.m_nGraphSize = gs;
        t.m_nGraphColor = gc;
        t.m_nGraphStyle = style;
    }
    if (layout >= 7)
        ar >> t.m_rangeBottom >> t.m_rangeTop;
    *this = t;
}

bool CRepeateKey::IsRangeX() const { return isvalids(m_rangeLeft) || isvalids(m_rangeRight); }

bool CRepeateKey::IsRangeY() const { return isvalids(m_rangeBottom) || isvalids(m_rangeTop); }

// Both ends of the slip line must lie in both ranges, limits included; one end outside is enough
// to reject the circle. Open ends do not restrict.
bool CRepeateKey::InRange(double xEntry, double xExit, double yEntry, double yExit) const
{
    const auto inside
        = [](double v, double from, double to) { return (!isvalids(from) || v >= from) && (!isvalids(to) || v <= to); };
    return inside(xEntry, m_rangeLeft, m_rangeRight) && inside(xExit, m_rangeLeft, m_rangeRight)
        && inside(yEntry, m_rangeBottom, m_rangeTop) && inside(yExit, m_rangeBottom, m_rangeTop);
}

const CRepMeshPoint* CRepMesh::GetCircle(int ix, int iy, int ir) const
{
    if (ix < 0 || iy < 0 || ir < 0 || ix >= m_nx || iy >= m_ny || ir >= m_nr)
        return nullptr;
    // Circles are stored centre by centre, row by row, with the radius running fastest. With nx =
    // 5 and nr = 3, centre (2, 1) is number 7 and its circles are 21 to 23. MovTypicalFromResarray
    // uses the same order, so the two must change together.
    return GetAt((iy * m_nx + ix) * m_nr + ir);
}

// The circle that stands for a centre. After MovTypicalFromResarray it is the one chosen under the
// key; before that, or after loading, when m_typical is empty, it is the computed circle with the
// least normal Fs, regardless of filters.
const CRepMeshPoint* CRepMesh::GetPoint(int ix, int iy) const
{
    if (ix < 0 || iy < 0 || ix >= m_nx || iy >= m_ny)
        return nullptr;
    const size_t centre = size_t(iy * m_nx + ix);
    if (centre < m_typical.size())
        return GetAt(m_typical[centre]);
    const CRepMeshPoint* best = nullptr;
    for (int ir = 0; ir < m_nr; ++ir) {
        const CRepMeshPoint* p = GetCircle(ix, iy, ir);
        if (p && p->IsComputed() && isvalids(p->fs[0]) && (!best || p->fs[0] < best->fs[0]))
            best = p;
    }
    return best;
}

namespace {

// The computed point with the extreme value (least, or greatest with
// `greatest`) of one member in the state; ties go to the lower index.
int RepMeshExtremeIndex(
    const std::vector<CRepMeshPoint>& points, double (CRepMeshPoint::*value)[2], int seismic, bool greatest)
{
    int best = -1;
    double bestValue = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        // The member pointer selects the array, fs or pr, and the index the state, so one loop
        // serves both searches.
        const double f = (points[i].*value)[seismic ? 1 : 0];
        if (points[i].status != 0 || !isvalids(f))
            continue;
        // The first usable point is taken whatever its value; after that only a strictly better
        // one replaces it. With no usable point the result stays -1.
        if (best < 0 || (greatest ? f > bestValue : f < bestValue)) {
            best = int(i);
            bestValue = f;
        }
    }
    return best;
}

} // namespace

int CRepMesh::GetMinIndex(int seismic) const
{
    return RepMeshExtremeIndex(m_points, &CRepMeshPoint::fs, seismic, false);
}

int CRepMesh::GetMaxPrIndex(int seismic) const
{
    return RepMeshExtremeIndex(m_points, &CRepMeshPoint::pr, seismic, true);
}

// Returns indices into the mesh in ascending order, the form SortSerial takes.
std::vector<int> CRepMesh::Filter(const CRepeateKey& key) const
{
    std::vector<int> r;
    for (int i = 0; i < GetSize(); ++i)
        if (key.Pass(m_points[size_t(i)]))
            r.push_back(i);
    return r;
}

// Reorders a list of point indices by one column; the points themselves do not move. A key that is
// no column sorts by the index, which restores the mesh order.
void CRepMesh::SortSerial(std::vector<int>& list, int key, bool direction) const
{
    auto value = [&](int i) {
        const CRepMeshPoint* p = GetAt(i);
        if (!p)
            return kBlank;
        switch (key) {
        case kByDisp:
            return double(p->disp);
        case kByX:
            return p->xc;
        case kByY:
            return p->yc;
        case kByRadius:
            return p->r;
        case kByFs:
            return p->fs[0];
        case kByPr:
            return p->pr[0];
        case kByDepth:
            return p->depth;
        case kByFsQ:
            return p->fs[1];
        case kByPrQ:
            return p->pr[1];
        case kByC0:
            return p->c0;
        case kByFai0:
            return p->phi0;
        case kByTanFai0:
            return p->tanPhi0;
        case kByC:
            return p->c;
        case kByFai:
            return p->phi;
        case kByRefFs:
            return p->refFs;
        case kByT:
            return p->T[0];
        case kByTQ:
            return p->T[1];
        case kByS:
            return p->S[0];
        case kBySQ:
            return p->S[1];
        default:
            return double(i);
        }
    };
    // Stable, so circles with equal values keep the order of an earlier sort by another column.
    std::stable_sort(list.begin(), list.end(), [&](int a, int b) {
        const double va = value(a), vb = value(b);
        const bool ga = isvalids(va), gb = isvalids(vb);
        // Blanks go last in both directions, which is why this is settled before the direction is
        // looked at.
        if (ga != gb)
            return ga;
        // Two blanks count as equal; answering true for both orders would break the strict
        // ordering the sort relies on.
        if (!ga)
            return false;
        return direction ? va > vb : va < vb;
    });
}

// Only the point is checked against the mesh, since the list belongs to the caller. A point
// outside the mesh clears both numbers, so they are never half set.
void CRepMesh::SetSelected(int listIndex, int point)
{
    const bool valid = point >= 0 && point < GetSize();
    m_nSelectIndex = valid ? listIndex : -1;
    m_nSelectPoint = valid ? point : -1;
}

// Chooses for each centre the passing circle with the least Fs in the key's state, then sets the
// display marks by the draw mode. GetPoint answers from this choice, so it has to be run again
// when the key or the points change.
void CRepMesh::MovTypicalFromResarray(const CRepeateKey& key)
{
    const int s = key.State();
    // -1 stays for a centre where no circle passes.
    m_typical.assign(size_t(std::max(0, m_nx * m_ny)), -1);
    for (int iy = 0; iy < m_ny; ++iy)
        for (int ix = 0; ix < m_nx; ++ix) {
            int& best = m_typical[size_t(iy * m_nx + ix)];
            for (int ir = 0; ir < m_nr; ++ir) {
                const int i = (iy * m_nx + ix) * m_nr + ir;
                const CRepMeshPoint* p = GetAt(i);
                // Strictly less, so of equal factors the first radius is kept.
                if (p && key.Pass(*p) && (best < 0 || p->fs[s] < m_points[size_t(best)].fs[s]))
                    best = i;
            }
        }
    // One circle per centre is marked, and the old marks are cleared first. In a draw mode other
    // than the two handled here the marks stay as they were.
    if (key.m_nDrawMode == CRepeateKey::kDrawLeast) {
        for (CRepMeshPoint& p : m_points)
            p.disp = 0;
        for (int i : m_typical)
            if (i >= 0)
                m_points[size_t(i)].disp = 1;
    } else if (key.m_nDrawMode == CRepeateKey::kDrawBelowLimit) {
        for (CRepMeshPoint& p : m_points)
            p.disp = key.Pass(p) && p.fs[s] <= key.m_drawFsLimit ? 1 : 0;
    }
}

// Goes by address, not by value: a copy of a point gives -1 even when it equals one in the mesh.
int CRepMesh::IndexOf(const CRepMeshPoint* p) const
{
    if (!p || m_points.empty() || p < m_points.data() || p >= m_points.data() + m_points.size())
        return -1;
    return int(p - m_points.data());
}

// The pointers refer into m_points and hold only until the points are replaced, as by loading. A
// place in this list is not the mesh index once a point was left out; IndexOf gives that.
std::vector<const CRepMeshPoint*> CRepMesh::GetComputedPoints() const
{
    std::vector<const CRepMeshPoint*> r;
    for (const CRepMeshPoint& p : m_points)
        if (p.IsComputed())
            r.push_back(&p);
    return r;
}

namespace {

// Contour lines over a grid of centre values (blank where a centre has
// none) at levels that are multiples of the pitch.
std::vector<CContourLine> RepMeshContourLines(
    const std::vector<double>& v, const std::vector<CDPoint>& at, int nx, int ny, double pitch)
{
    std::vector<CContourLine> lines;
    double lo = INFINITY, hi = -INFINITY;
    for (double f : v)
        if (isvalids(f)) {
            lo = std::min(lo, f);
            hi = std::max(hi, f);
        }
    // Equal values, a single value or none at all (lo then stays above hi) leave nothing to draw
    // between.
    if (!(hi > lo) || !(pitch > 0))
        return lines;
    // The first multiple of the pitch not below the least value: 1.03 with a pitch of 0.1 starts
    // at 1.1. Levels so stay on round numbers whatever the data.
    const double first = std::ceil(lo / pitch) * pitch;
    // A pitch far finer than the spread of the values would draw a solid area.
    if ((hi - first) / pitch > 500)
        return lines;
    for (double level = first; level <= hi; level += pitch) {
        for (int iy = 0; iy + 1 < ny; ++iy)
            for (int ix = 0; ix + 1 < nx; ++ix) {
                // Corners counter-clockwise from the lower left.
                const size_t k[4] = {size_t(iy * nx + ix), size_t(iy * nx + ix + 1), size_t((iy + 1) * nx + ix + 1),
                    size_t((iy + 1) * nx + ix)};
                bool ok = true;
                for (size_t q : k)
                    ok = ok && isvalids(v[q]);
                // A cell with a blank corner is left open, as there is nothing to interpolate
                // towards.
                if (!ok)
                    continue;
                std::vector<CDPoint> cut;
                for (int e = 0; e < 4; ++e) {
                    const size_t a = k[e], b = k[(e + 1) % 4];
                    const bool ua = v[a] >= level, ub = v[b] >= level;
                    // A corner exactly on the level counts as high. An edge is cut only when its
                    // ends differ, so the values are unequal and the division below cannot be by
                    // zero.
                    if (ua == ub)
                        continue;
                    // Linear along the edge: from 1.1 to 1.3 the level 1.2 is met halfway, t =
                    // 0.5.
                    const double t = (level - v[a]) / (v[b] - v[a]);
                    cut.emplace_back(at[a].x + t * (at[b].x - at[a].x), at[a].y + t * (at[b].y - at[a].y));
                }
                // Going round the four corners the side changes an even number of times, so there
                // are 0, 2 or 4 cuts.
                if (cut.size() == 2) {
                    lines.push_back({level, {cut[0], cut[1]}});
                } else if (cut.size() == 4) {
                    // A saddle: the centre value decides which corners join.
                    const double mid = (v[k[0]] + v[k[1]] + v[k[2]] + v[k[3]]) / 4;
                    const bool lowerLeftHigh = v[k[0]] >= level;
                    // The cuts lie in edge order: bottom, right, top, left. If the centre is on
                    // the side of the lower left corner, that corner joins the upper right and the
                    // lines cut off the other two. Corners 1.3, 1.0, 1.3, 1.0 at level 1.1 have
                    // the mean 1.15, so the low corners are cut off.
                    if ((mid >= level) == lowerLeftHigh) {
                        lines.push_back({level, {cut[0], cut[1]}});
                        lines.push_back({level, {cut[2], cut[3]}});
                    } else {
                        lines.push_back({level, {cut[3], cut[0]}});
                        lines.push_back({level, {cut[1], cut[2]}});
                    }
                }
            }
    }
    return lines;
}

// A pitch of 1, 2 or 5 times a power of ten giving about ten steps over
// the spread; 0 without a spread.
double RepMeshNicePitch(double spread)
{
    if (!(spread > 0))
        return 0;
    // A spread of 37 gives 3.7, between 1 and 10, and the first step not below it is 5. The small
    // allowance keeps a value that rounding lifts just over a step from jumping to the next one.
    const double raw = spread / 10;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0})
        if (raw <= m * power * (1 + 1e-9))
            return m * power;
    // Above 5 the next round step is the following power of ten: a spread of 70 gives 7 and so a
    // pitch of 10.
    return 10 * power;
}

} // namespace

// Fills one value and one position per centre, in the order of m_typical. The circles are chosen
// by the key, whose Fs filter reads fs even when another member is being contoured. Callers make
// sure there is at least one radius.
void CRepMesh::CentreValues(const CRepeateKey& key, double (CRepMeshPoint::*value)[2], bool greatest,
    std::vector<double>& v, std::vector<CDPoint>& at) const
{
    const int s = key.State();
    v.assign(size_t(m_nx * m_ny), kBlank);
    at.assign(v.size(), CDPoint());
    for (int iy = 0; iy < m_ny; ++iy)
        for (int ix = 0; ix < m_nx; ++ix) {
            const size_t k = size_t(iy * m_nx + ix);
            // The first radius serves for the position, so a centre gets one even when none of its
            // circles passes.
            at[k] = GetCircle(ix, iy, 0)->GetPoint();
            for (int ir = 0; ir < m_nr; ++ir) {
                const CRepMeshPoint* p = GetCircle(ix, iy, ir);
                const double f = (p->*value)[s];
                if (key.Pass(*p) && isvalids(f) && (!isvalids(v[k]) || (greatest ? f > v[k] : f < v[k])))
                    v[k] = f;
            }
        }
}

void CRepMesh::CreateContour(const CRepeateKey& key, bool works)
{
    // Cleared before the checks, so that switching the contour off or losing the grid also removes
    // the old lines.
    m_contour.clear();
    // A contour needs at least one cell, thus two centres in each direction.
    if (!key.m_bContour || !(key.m_contourPitch > 0) || m_nx < 2 || m_ny < 2 || m_nr < 1)
        return;
    std::vector<double> v;
    std::vector<CDPoint> at;
    CentreValues(key, works ? &CRepMeshPoint::ancFs : &CRepMeshPoint::fs, false, v, at);
    m_contour = RepMeshContourLines(v, at, m_nx, m_ny, key.m_contourPitch);
}

// Contours the greatest Pr of each centre, where the Fs contour takes the least factor. The key's
// pitch is meant for factors, so the pitch here follows from the spread. The lines are returned
// and m_contour is left alone.
std::vector<CContourLine> CRepMesh::MakePrContour(const CRepeateKey& key) const
{
    if (!key.m_bContour || m_nx < 2 || m_ny < 2 || m_nr < 1)
        return {};
    std::vector<double> v;
    std::vector<CDPoint> at;
    CentreValues(key, &CRepMeshPoint::pr, true, v, at);
    double lo = INFINITY, hi = -INFINITY;
    for (double f : v)
        if (isvalids(f)) {
            lo = std::min(lo, f);
            hi = std::max(hi, f);
        }
    // With no value at all the difference is minus infinity, which gives pitch 0 and no lines.
    return RepMeshContourLines(v, at, m_nx, m_ny, RepMeshNicePitch(hi - lo));
}

// Scales the forces and strengths that are given. Factors, angles, radii and depths stay, and so
// do the contour lines already made.
void CRepMesh::ConvertSiUnit(double factor)
{
    for (CRepMeshPoint& p : m_points) {
        for (double* v : {&p.pr[0], &p.pr[1], &p.S[0], &p.S[1], &p.T[0], &p.T[1], &p.c0, &p.c, &p.reqS, &p.ancPcos[0],
                 &p.ancPcos[1], &p.ancPsin[0], &p.ancPsin[1]})
            ScaleIfGiven(*v, factor);
    }
}

// Stores or loads the grid, its circles and the selection. The chosen circles and contour lines
// are not in the record; after loading, MovTypicalFromResarray and CreateContour have to make them
// again.
void CRepMesh::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // Every version's mesh holds the circles' factors and forces; the
        // later layouts are this version's own.
        const int layout = StoreLayoutFor(ar, {1, kCurrentDocVer, kCurrentDocVer, kCurrentDocVer});
        ar << int32_t(m_nx) << int32_t(m_ny) << int32_t(m_nr) << int32_t(m_points.size());
        for (const CRepMeshPoint& p : m_points) {
            ar << p.xc << p.yc << p.r << p.fs[0] << p.fs[1] << p.pr[0] << p.pr[1] << int32_t(p.status) << p.xEntry
               << p.xExit;
            if (layout >= 2)
                ar << int32_t(p.disp) << p.S[0] << p.S[1] << p.T[0] << p.T[1] << p.depth << int32_t(p.overhang) << p.c0
                   << p.phi0 << p.tanPhi0 << p.c << p.phi << p.refFs << p.reqS;
            if (layout >= 3)
                ar << p.ancFs[0] << p.ancFs[1];
            if (layout >= 4)
                ar << p.ancPcos[0] << p.ancPcos[1] << p.ancPsin[0] << p.ancPsin[1];
        }
        if (layout >= 2)
            ar << int32_t(m_nSelectIndex) << int32_t(m_nSelectPoint) << int32_t(m_bRightUp ? 1 : 0);
        return;
    }
    const int layout = LoadLayout(ar, 4);
    int32_t nx = 0, ny = 0, nr = 0;
    ar >> nx >> ny >> nr;
    // The size is what one point takes in the file: 76 bytes are nine doubles and an int32, layout
    // 2 adds 104, layout 3 adds 16 and layout 4 adds 32. It has to follow any change of the fields
    // read below.
    const int n = LoadCount(ar, layout >= 4 ? 228 : layout >= 3 ? 196 : layout >= 2 ? 180 : 76);
    std::vector<CRepMeshPoint> pts(static_cast<size_t>(n));
    for (CRepMeshPoint& p : pts) {
        int32_t st = 0;
        ar >> p.xc >> p.yc >> p.r >> p.fs[0] >> p.fs[1] >> p.pr[0] >> p.pr[1] >> st >> p.xEntry >> p.xExit;
        p.status = st;
        if (layout >= 2) {
            int32_t disp = 0, over = 0;
            ar >> disp >> p.S[0] >> p.S[1] >> p.T[0] >> p.T[1] >> p.depth >> over >> p.c0 >> p.phi0 >> p.tanPhi0 >> p.c
                >> p.phi >> p.refFs >> p.reqS;
            p.disp = disp ? 1 : 0;
            p.overhang = over ? 1 : 0;
        }
        if (layout >= 3)
            ar >> p.ancFs[0] >> p.ancFs[1];
        if (layout >= 4)
            ar >> p.ancPcos[0] >> p.ancPcos[1] >> p.ancPsin[0] >> p.ancPsin[1];
    }
    // Layout 1 has no selection; -1 means none.
    int32_t selIndex = -1, selPoint = -1, rightUp = 0;
    if (layout >= 2)
        ar >> selIndex >> selPoint >> rightUp;
    // A grid that does not hold its points is damage: GetCircle reads by it.
    // Counts from the file may be anything: the product is checked for overflow.
    long long cells = 0;
    // A grid of 5 × 4 centres with 3 radii must come with exactly 60 points. The mesh is changed
    // only after this check, so a rejected record leaves the old one in place.
    if (nx < 0 || ny < 0 || nr < 0 || __builtin_mul_overflow((long long)nx * ny, (long long)nr, &cells) || cells != n)
        throw CArchiveException(CArchiveException::badIndex);
    m_nx = nx;
    m_ny = ny;
    m_nr = nr;
    m_points = std::move(pts);
    // Both were made from the old points and would point to the wrong circles.
    m_typical.clear();
    m_contour.clear();
    m_bRightUp = rightUp != 0;
    // Last, because it checks the point against the new size; a selection outside the loaded mesh
    // becomes none.
    SetSelected(selIndex, selPoint);
}

} // namespace arn
