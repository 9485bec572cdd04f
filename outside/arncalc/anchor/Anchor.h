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

    // Results of the last calculation.
    CDPoint m_cross {-9e32, -9e32}; // where it crosses the slip surface
    double m_alpha = -9e32; // slip base angle there, degrees
    double m_tanPhi = -9e32; // strength of the base there
    double m_Ph = -9e32, m_Ps = -9e32; // pulling and tightening restraint per metre
    std::array<GeotextState, 2> m_geo;

    double GetTd() const { return m_Td; }
    double GetL() const;
    double GetTA(int q) const { return m_TA[q ? 1 : 0]; }
    bool IsCalc() const { return m_bActive && m_nState != 1; }
    void ClearResult();

    void Copy(const CAnchor& o);
    bool operator==(const CAnchor& o) const;
    void Serialize(CArchive& ar);
};

class CAnchorArray : public COwnArray<CAnchor>
{
public:
    void Copy(const CAnchorArray& o);
    bool operator==(const CAnchorArray& o) const;
    // Index of the anchor of the area at that head position, -1 when none.
    int SearchAnchorIndexID(int area, double x, double y) const;
    void Serialize(CArchive& ar);
};

} // namespace arn
