#pragma once
// CQrCmnArcSetRadius: the slip-circle search setting of the transfer file.
// The kind says how the circles are made: 0 centre grid and radius range,
// 1 centre grid and depth range, 2 centre grid and one pass point, 3 two
// pass points and radius range, 4 centre grid and pass range.
#include "model/transfer/QrCmnArcNotLine.h"

#include <vector>

class CQrCmnArcSetRadius
{
public:
    // Index into the three triples.
    enum { FROM = 0, TO = 1, PITCH = 2 };

    int32_t m_nUseRange1; // effective range 1 in use
    int32_t m_nUseRange2;
    double m_dRange1From;
    double m_dRange1To;
    double m_dRange2From;
    double m_dRange2To;
    CQrCmnArcNotLine m_passLine;
    CQrCmnArcNotLine m_notLine;
    int32_t m_nKind;
    double m_dCenterX[3]; // from, to, pitch
    double m_dCenterY[3];
    double m_dThird[3]; // radius range (kinds 0, 3) or depth range (kind 1); kind 4 uses the pitch
    CQrCmnVertex m_point1; // pass point, first pass point or first end of the pass range
    CQrCmnVertex m_point2; // second pass point or second end of the pass range
    COwnArray<CQrCmnVertex> m_aExtra; // written empty, not read by the tool
    std::vector<uint32_t> m_aNotPass; // per soil layer polygon: 1 = must not pass
    int32_t m_nRestrict; // 1: the centre range is restricted by the polygon
    CQrCmnShape m_shapeRestrict;

    CQrCmnArcSetRadius();
    CQrCmnArcSetRadius(const CQrCmnArcSetRadius& other) { Copy(other); }
    CQrCmnArcSetRadius& operator=(const CQrCmnArcSetRadius& other);
    virtual ~CQrCmnArcSetRadius() = default;

    void Init();
    void Copy(const CQrCmnArcSetRadius& other);

    void SetRange1(int use, double from, double to);
    void SetRange2(int use, double from, double to);
    void SetKind(int kind) { m_nKind = kind; }
    void SetCenterX(double from, double to, double pitch);
    void SetCenterY(double from, double to, double pitch);
    void SetThird(double from, double to, double pitch);
    void SetThirdPitch(double pitch) { m_dThird[PITCH] = pitch; }
    void SetPoint1(double x, double y) { m_point1.Set(1, x, y); }
    void SetPoint2(double x, double y) { m_point2.Set(2, x, y); }
    void SetPassLine(const CQrCmnArcNotLine& lines) { m_passLine.Copy(lines); }
    void SetNotLine(const CQrCmnArcNotLine& lines) { m_notLine.Copy(lines); }
    void AddNotPass(uint32_t flag) { m_aNotPass.push_back(flag); }
    void SetRestrict(int restrict, const CQrCmnShape& polygon);

    // Files before version 202 have the shorter block without the record
    // version and the restriction; reading one leaves those as they are.
    void Serialize(CArchive& ar, int version);
};
