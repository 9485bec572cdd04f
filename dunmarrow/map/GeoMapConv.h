#pragma once
// CGeoMapConv: conversion between latitude/longitude and the nineteen
// Japanese plane-rectangular zones (transverse Mercator on GRS80, scale 0.9999
// on the central meridian). The conversion runs through PROJ; a Gauss-Krueger
// series gives the same results without it. No datum shift is made: positions
// are taken in the Japanese Geodetic Datum (JGD2011 or JGD2000).
#include "framework/String.h"
#include "map/GeoMapXY.h"

#include <array>
#include <string>

struct PJconsts;

class CGeoMapConv
{
public:
    static constexpr int ZONE_COUNT = 19;
    static constexpr int PROJ_ARGS = 10;

    CGeoMapConv();
    ~CGeoMapConv();
    // A copy gets its own projection object, so both convert and each frees
    // only its own.
    CGeoMapConv(const CGeoMapConv& other);
    CGeoMapConv& operator=(const CGeoMapConv& other);

    void DefaultBaseBL();
    CGeoMapBL GetBaseBL(int zone) const;
    // Empty outside 0..18.
    static CString GetBaseBLSign(int zone);
    static CString GetBaseBLStr(int zone);

    void PreCalc(int zone);
    // The last two outputs may be null; only the series route writes them.
    void BLtoXY(const CGeoMapBL* bl, CGeoMapXY* xy, double* convergence, double* scale) const;
    void XYtoBL(const CGeoMapXY* xy, CGeoMapBL* bl, double* convergence, double* scale) const;

    void PreProj(int zone);
    void ProjXY(const CGeoMapBL* bl, CGeoMapXY* xy) const;
    void ProjBL(const CGeoMapXY* xy, CGeoMapBL* bl) const;
    void FreeProj();

    bool IsProjMode() const { return m_bProj; }
    // The series route is reached by no command; tests and comparisons set it.
    void SetProjMode(bool proj) { m_bProj = proj; }
    bool IsPrepared() const { return m_bPrepared; }

private:
    double calcS(double phi) const;
    void PreSeries(int zone);
    void SeriesBLtoXY(const CGeoMapBL* bl, CGeoMapXY* xy, double* convergence, double* scale) const;
    void SeriesXYtoBL(const CGeoMapXY* xy, CGeoMapBL* bl, double* convergence, double* scale) const;

    bool m_bProj = true;
    bool m_bPrepared = false;
    std::array<CGeoMapBL, ZONE_COUNT> m_base;
    std::array<std::string, PROJ_ARGS> m_args;
    PJconsts* m_pj = nullptr;

    // Ellipsoid.
    double m_a = 6378137.0;
    double m_f = 1.0 / 298.257222101;
    double m_e = 0, m_e1 = 0, m_e2 = 0;
    // Meridian-arc coefficients (k A, -k B / 2, k C / 4, ...).
    std::array<double, 9> m_arc {};
    double m_phi0 = 0, m_lambda0 = 0, m_S0 = 0;
    double m_m0 = 0.9999;
};
