#pragma once
// CDspSpr: one display row of the soil column of an analysis point between
// the top and bottom of a ground improvement: a depth with its kind, the row
// it refers to, N values and averages, and its labels.
#include "geometry/CommonFunc.h"

class CArchive;

class CDspSpr
{
public:
    enum Kind {
        KindOther = 0, // for example a soil-test depth
        KindSurface = 1, // ground surface without a layer boundary
        KindWater = 3, // water level
        KindSoil = 4, // layer boundary
        KindBoring = 5, // boring test point
        KindTop = 6, // improvement top
        KindBottom = 7, // improvement bottom
    };

    int kind = KindOther;
    double depth = BLANK_DOUBLE; // planned frame
    double depthSurvey = BLANK_DOUBLE; // surveyed frame
    int index = INT_MIN; // planned layer for kinds 4 and 7, boring row for kind 5
    double N1 = BLANK_DOUBLE; // corrected N of a boring point
    double sumWi = BLANK_DOUBLE; // the layer's sum of weights
    double aveN = BLANK_DOUBLE; // average design N of the section ending here
    double aveN1 = BLANK_DOUBLE; // average N1 of the section ending here
    double aveFL = BLANK_DOUBLE; // the layer's average FL of the first earthquake slot
    double aveRL = BLANK_DOUBLE; // the layer's average resistance ratio
    double fai = BLANK_DOUBLE; // friction angle of the countermeasure design; carried here
    double thickness = BLANK_DOUBLE; // section thickness
    CString name;
    CString layerName; // label of the planned layer
    CString pointLayerName; // boring point: label of the layer at its depth

    CDspSpr() = default;
    CDspSpr(const CDspSpr& other) = default;
    virtual ~CDspSpr() = default;
    virtual CDspSpr& operator=(const CDspSpr& other) = default;
    virtual bool operator==(const CDspSpr& other) const;
    virtual bool operator!=(const CDspSpr& other) const { return !(*this == other); }
    virtual void Store(CArchive& ar, int version) const;
    virtual void Load(CArchive& ar, int version);

    void SetDepthUp(double planned, double surveyed);
    void SetDepthDw(double planned, double surveyed);
    // The row bounds layers (a layer boundary, the improvement top or bottom).
    bool Fsoil() const { return kind == KindSoil || kind == KindTop || kind == KindBottom; }
};
