#pragma once
// CGeoMap: the project's map settings: the map scale chosen from a fixed
// list, the plane point at the centre of the map view, and the converter
// between latitude/longitude and the project's plane-rectangular zone.
#include "map/GeoMapConv.h"

class CArchive;

class CGeoMap
{
public:
    static constexpr int SCALE_COUNT = 36;

    int m_nScaleID = 11;
    CGeoMapXY m_Center {0.0, 0.0};
    CGeoMapConv m_Conv;
    // Kept for the core's panning; neither stored nor compared.
    int m_nPanX = 0;
    int m_nPanY = 0;
    CGeoMapXY m_PanCenter;

    void Init();
    // Scale id, then the view centre; no version guard.
    void Store(CArchive& ar, int version) const;
    void Load(CArchive& ar, int version);
    void Copy(const CGeoMap* other);
    bool IsSame(const CGeoMap* other) const;

    void PreCalc(int zone) { m_Conv.PreCalc(zone); }

    int GetScaleRaito() const { return GetScaleRaito(m_nScaleID); }
    // Denominator of a scale id; 1 outside the list.
    static int GetScaleRaito(int id);
    // Length in metres of the scale bar of the current scale; 1 outside the list.
    int GetScaleNum() const;
    // The first id whose denominator exceeds the value; the last id when none does.
    static int GetFitScaleID(double denominator);

    CGeoMapBL GetBaseBL(int zone) const { return m_Conv.GetBaseBL(zone); }
    CString GetBaseBLSign(int zone) const { return CGeoMapConv::GetBaseBLSign(zone); }

    void BLtoXY(CGeoMapBL bl, CGeoMapXY& xy) const;
    void XYtoBL(CGeoMapXY xy, CGeoMapBL& bl) const;
};
