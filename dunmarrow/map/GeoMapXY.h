#pragma once
// The two coordinate records of the map: CGeoMapXY, a plane-rectangular
// point (X the northing, Y the easting, metres), and CGeoMapBL, a latitude
// and longitude held in packed sexagesimal form (degrees x 10000 + minutes x
// 100 + seconds). Both are two doubles, blank (-9e32) when undefined.
#include "geometry/CommonFunc.h"

class CArchive;

class CGeoMapXY
{
public:
    double m_dX = BLANK_DOUBLE;
    double m_dY = BLANK_DOUBLE;

    CGeoMapXY() = default;
    CGeoMapXY(double x, double y)
        : m_dX(x)
        , m_dY(y)
    {
    }

    void Init() { SetXY(BLANK_DOUBLE, BLANK_DOUBLE); }
    void SetXY(double x, double y)
    {
        m_dX = x;
        m_dY = y;
    }
    // X then Y, no version guard.
    void Store(CArchive& ar) const;
    void Load(CArchive& ar);
    void Copy(const CGeoMapXY* other) { *this = *other; }
    bool IsSame(const CGeoMapXY* other) const { return m_dX == other->m_dX && m_dY == other->m_dY; }
    bool IsValid() const { return m_dX != BLANK_DOUBLE && m_dY != BLANK_DOUBLE; }

    CGeoMapXY operator+(const CGeoMapXY& o) const { return CGeoMapXY(m_dX + o.m_dX, m_dY + o.m_dY); }
    CGeoMapXY operator-(const CGeoMapXY& o) const { return CGeoMapXY(m_dX - o.m_dX, m_dY - o.m_dY); }
    CGeoMapXY operator*(double f) const;
    double Dist(const CGeoMapXY& o) const;
    bool operator==(const CGeoMapXY& o) const { return Dist(o) < 1e-5; }
    bool operator!=(const CGeoMapXY& o) const { return !(*this == o); }
};

class CGeoMapBL
{
public:
    double m_dBreit = BLANK_DOUBLE; // latitude
    double m_dLange = BLANK_DOUBLE; // longitude

    void Init() { SetBL(BLANK_DOUBLE, BLANK_DOUBLE); }
    void SetBL(double b, double l)
    {
        m_dBreit = b;
        m_dLange = l;
    }
    // Packs degrees x 10000 + minutes x 100 + seconds. Degrees of INT_MIN
    // leave the angle blank; minutes of INT_MIN and blank seconds count as 0.
    void SetBreit(int degrees, int minutes, double seconds) { m_dBreit = Pack(degrees, minutes, seconds); }
    void SetLange(int degrees, int minutes, double seconds) { m_dLange = Pack(degrees, minutes, seconds); }
    // Unpacks; a blank angle gives INT_MIN, INT_MIN and the blank seconds.
    void GetBreit(int& degrees, int& minutes, double& seconds) const { Unpack(m_dBreit, degrees, minutes, seconds); }
    void GetLange(int& degrees, int& minutes, double& seconds) const { Unpack(m_dLange, degrees, minutes, seconds); }
    // Decimal degrees, held to 0.00001 of a second; seconds that round to 60
    // carry into the minutes and 60 minutes into the degrees.
    void SetBreitDD(double degrees) { m_dBreit = PackDD(degrees); }
    void SetLangeDD(double degrees) { m_dLange = PackDD(degrees); }
    double GetBreitDD() const { return ToDD(m_dBreit); }
    double GetLangeDD() const { return ToDD(m_dLange); }
    // Latitude then longitude, no version guard.
    void Store(CArchive& ar) const;
    void Load(CArchive& ar);
    void Copy(const CGeoMapBL* other) { *this = *other; }
    bool IsSame(const CGeoMapBL* other) const { return m_dBreit == other->m_dBreit && m_dLange == other->m_dLange; }
    bool IsValid() const { return m_dBreit != BLANK_DOUBLE && m_dLange != BLANK_DOUBLE; }

private:
    static double Pack(int degrees, int minutes, double seconds);
    static void Unpack(double v, int& degrees, int& minutes, double& seconds);
    static double PackDD(double degrees);
    static double ToDD(double v);
};
