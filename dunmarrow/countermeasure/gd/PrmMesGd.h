#pragma once
// CPrmMesGd: the inputs of one gravel-drain countermeasure on top of its
// depth range and placement: the allowed excess pore-pressure ratio, the
// drain and ground properties, the number of cycles to liquefaction and the
// a/b values entered in place of the chart readings. The two chart figures
// are drawing data of the dialogs and the report: never stored, copied or
// compared.
#include "countermeasure/PrmMes.h"
#include "countermeasure/gd/GdChartFigure.h"

class CPrmMesGd : public CPrmMes
{
public:
    CPrmMesGd();
    CPrmMesGd(const CPrmMesGd& other);
    ~CPrmMesGd() override = default;

    using CPrmMes::operator=;
    using CPrmMes::operator==;
    using CPrmMes::operator!=;
    void Store(CArchive& ar, int version) const override;
    // Reads the whole record before any field changes.
    void Load(CArchive& ar, int version) override;
    bool IsValid(CStringArray& messages) const override;
    virtual CPrmMesGd& operator=(const CPrmMesGd& other);
    virtual bool operator==(const CPrmMesGd& other) const;
    virtual bool operator!=(const CPrmMesGd& other) const { return !(*this == other); }

    // Nl from FL as the dialogs show it: 20 FL^(1/0.17) to 0.001; 0 for FL 0.
    static double CalcN1(double FL);

    double reserved1;
    double allowRatio; // allowed (umax/σ'v)ave
    int layout; // 0 square, 1 equilateral triangle
    double a; // drain radius, mm
    double kd; // permeability of the drain, cm/s
    double pitchRound; // rounding unit of the spacing, m
    double ks; // permeability of the ground, cm/s
    double mv; // coefficient of volume compressibility, cm2/N
    int NlMode; // 1 Nl from FL, otherwise as entered
    double NlInput;
    double FL;
    double td; // effective duration of the earthquake, s
    double Neq; // equivalent number of cycles
    int editAbTl; // a/b of the two Rw curves entered
    double abTl1;
    double abTl2;
    int editAbRw; // final a/b entered
    double abRw;
    // The time conditions of the reference values: td and Neq interpolated
    // from a magnitude that the user typed, and how Neq is found from it.
    int magnitudeInput; // 1: td and Neq from the magnitude
    double magnitude; // M
    int NeqMethod; // 0 interpolated in the table, 1 by the formula
    GdChartFigure figure1;
    GdChartFigure figure2;

private:
    void initGd();
    void copyGd(const CPrmMesGd& o);
};
