#pragma once
// One anchor, or one geotextile layer, of a countermeasure plan: where it
// is, what it carries, and what the last calculation found where it crosses
// the slip surface. Forces are per anchor; the restraint per metre of
// section divides by the horizontal spacing.
#include "framework/OwnArray.h"
#include "framework/String.h"
#include "outside/arninput/DPoint.h"

#include <array>

class CArchive;

namespace arn {

// The restraint factors of an anchor force T at inclination theta below the
// horizontal crossing a slip base inclined at alpha (degrees): the pulling
// effect cos(α + θ) and the tightening effect sin(α + θ)·tanφ.
double AnchorPullFactor(double alphaDeg, double thetaDeg);
double AnchorTightenFactor(double alphaDeg, double thetaDeg, double tanPhi);
// Which effects count: 0 pulling only, 1 tightening only, 2 both.
double AnchorFactor(int effect, double alphaDeg, double thetaDeg, double tanPhi);

// What a geotextile layer gives in one state (0 normal, 1 seismic).
struct GeotextState
{
    double Le = -9e32; // length anchored beyond the slip surface, m
    double Sv = -9e32; // effective vertical stress on the anchored length
    double Tp = -9e32; // pull-out resistance 2·Le·Sv·tanφb
    double Tavail = -9e32; // the lesser of the design strength and Tp
    double part[2] = {-9e32, -9e32}; // moment part T·y/r and normal part; Tr is their sum
    double GetTr() const;
};

// The coefficients every anchor's design force is checked with: the
// allowable tensile force of the tendon kTus·Tus and kTys·Tys, and the
// safety factor of the pull-out of the anchor body (Hiki).
struct CAnchorRates
{
    double kTus = 0.65, kTys = 0.80, hiki = 2.5;
    bool operator==(const CAnchorRates&) const = default;
};

// The tendon and bond of an anchor whose design force is checked. Forces in
// the site's force unit (kN or tf), the tendon perimeter U and the body
// diameter da in mm, the bond stresses τb (tendon to grout, allowable) and
// τ (body to ground, ultimate) in N/mm², so that U·La·τb and π·da·La·τ come
// out in kN for La in m (CalcAllowable turns them into tf where the site
// counts in tf).
struct CAnchorTendon
{
    int m_bTdCalc = 0; // 1: the design force of the anchor is checked
    int m_bBy = 0; // 1: the yield strength Tys is not used
    int m_bBt = 0; // 1: the bond of tendon and grout is not checked
    double m_lambda = 1.0; // reduction of the tendon's allowable force
    double m_Tus = -9e32, m_Tys = -9e32;
    double m_U = -9e32, m_da = -9e32, m_taub = -9e32, m_tau = -9e32;
    bool operator==(const CAnchorTendon&) const = default;
};

// The lesser of two forces, either of which may be blank (-9e32).
double AnchorLesser(double a, double b);

// The tendon record inside the anchor and area records.
void SerializeAnchorTendon(CArchive& ar, CAnchorTendon& t);

class CAnchor
{
public:
    // Input.
    CString m_name;
    int m_nArea = 0; // arrangement area the anchor belongs to
    int m_bActive = 1;
    int m_nState = 0; // 1: left out of the calculation
    double m_x = -9e32, m_y = -9e32; // head (layer: its front end on the slope)
    double m_theta = -9e32; // inclination below the horizontal, degrees (layer: 0)
    double m_Td = -9e32; // design force per anchor
    double m_pitch = 1.0; // horizontal spacing of the anchors, m
    double m_Lf = -9e32, m_La = -9e32; // free and anchorage length
    double m_L = -9e32; // geotextile layer length
    std::array<double, 2> m_TA {-9e32, -9e32}; // geotextile design strength, normal and seismic
    int m_nNote = 0; // 2: the force is marked in the tables
    // Where its arrangement area placed it: the reference end it is counted
    // from (1 the lower end), its distance from that end along the line,
    // the spacing of the area (-9e32 none) and the length the head's
    // reaction structure takes before the free length.
    int m_nRefEnd = 0;
    double m_hanare = -9e32, m_tate = -9e32, m_hanryoku = -9e32;
    CAnchorTendon m_tendon;
    // Its place in the anchor data's list, written by whoever orders the
    // anchors for a table (not stored).
    int m_nIndex = -1;

    // Results of the last calculation.
    CDPoint m_cross {-9e32, -9e32}; // where it crosses the slip surface
    double m_alpha = -9e32; // slip base angle there, degrees
    double m_tanPhi = -9e32; // strength of the base there
    double m_Ph = -9e32, m_Ps = -9e32; // pulling and tightening restraint per metre
    std::array<GeotextState, 2> m_geo;
    // Anchors: the force per metre Po = Td / spacing acting where the anchor
    // crosses the slip, its angle β = α + θ to the base's normal, and the
    // strength of the base there, stored as tanφ with φ in degrees; the
    // second tanφ is the one the restraint used. nα is that of the slice
    // whose base the anchor crosses, at the Fs with the anchors, for the
    // formulas that divide by it (Bishop, Janbu); blank for the others. αH
    // is not computed by any formula here: it stays blank (m_bAlphaH 0).
    // Layers: c of the stratum their anchorage
    // lies in (with tanφ) and the far end of the anchorage beyond the slip
    // (its near end is m_cross).
    double m_Po = -9e32, m_beta = -9e32, m_phi = -9e32, m_tanPhi2 = -9e32;
    double m_nAlpha = -9e32, m_alphaH = -9e32;
    int m_bAlphaH = 0;
    double m_c = -9e32;
    CDPoint m_anchorEnd {-9e32, -9e32};
    // The allowable forces of the design-force check (CalcAllowable).
    double m_kTus = -9e32, m_kTys = -9e32, m_Ta1 = -9e32, m_Tab = -9e32, m_Tag = -9e32, m_Ta2 = -9e32, m_Ta = -9e32;

    double GetTd() const { return m_Td; }
    double GetLengthFree() const { return m_Lf; }
    // The reaction length the total length counts: 0 when none is given.
    double GetHanryoku() const;
    // Total length: the given length, else the reaction length, the free
    // and the anchorage length.
    double GetL() const;
    // Whether an anchor whose lengths are given meets the slip surface at
    // `along` metres from its head no nearer to the head than its anchorage
    // starts: the anchorage (the last La of L) then lies wholly in the
    // ground beyond the slip and holds. One that meets the slip farther in
    // has its anchorage, or part of it, inside the sliding mass and gives
    // no restraint. Without L or La nothing tells, and it holds.
    bool IsAnchorageBeyond(double along) const;
    // The same for the crossing the last calculation stored (false without
    // one): the anchor was left out of the restraint for a short anchorage.
    bool IsAnchorageShort() const;
    // The allowable forces of the tendon and the body with the data's
    // coefficients: kTus·Tus, kTys·Tys (not with m_bBy), Ta1 = λ·the lesser,
    // Tab = U·La·τb (not with m_bBt), Tag = π·da·La·τ / Hiki, Ta2 the lesser
    // of Tab and Tag, Ta the lesser of Ta1 and Ta2. All blank when the design
    // force is not checked; a missing value leaves what depends on it blank.
    void CalcAllowable(const CAnchorRates& rates);
    double GetkTus() const { return m_kTus; }
    double GetkTys() const { return m_kTys; }
    double GetTa1() const { return m_Ta1; }
    double GetTab() const { return m_Tab; }
    double GetTag() const { return m_Tag; }
    double GetTa2() const { return m_Ta2; }
    double GetTa() const { return m_Ta; }
    double GetTA(int q) const { return m_TA[q ? 1 : 0]; }
    bool IsCalc() const { return m_bActive && m_nState != 1; }
    void ClearResult();

    void Copy(const CAnchor& o);
    bool operator==(const CAnchor& o) const;
    void Serialize(CArchive& ar);
};

class CShape;

// Which way a level geotextile layer runs from its start point into the
// slope, +1 towards +x or -1: the way the last calculation laid it, else
// towards the side where the ground over its far end stands higher (the
// fill over it grows), else by the slope's rise (`rightUpper`).
double GeotextLayerInto(const CAnchor& layer, const CShape* terrain, bool rightUpper);

class CAnchorArray : public COwnArray<CAnchor>
{
public:
    void Copy(const CAnchorArray& o);
    bool operator==(const CAnchorArray& o) const;
    // Index of the anchor of the area at that head position, -1 when none.
    int SearchAnchorIndexID(int area, double x, double y) const;
    // Whether any anchor has its design force checked.
    bool IsExistTdCalc() const;
    void Serialize(CArchive& ar);
};

} // namespace arn
