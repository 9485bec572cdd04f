#pragma once
// CPrmMesGdRes: the design of a gravel-drain countermeasure: the number of
// cycles and the time to liquefaction, the time factor Tl and the well
// resistance Rw, the a/b read from the design chart at the tabled Rw and Tl
// around them and interpolated, and from a/b the radius of the equivalent
// effective circle and the drain spacing. Recomputed, never stored.
class CArchive;
class CMesSoilAry;
class CPrmAnapack;
class CPrmMesGd;

class CPrmMesGdRes
{
public:
    CPrmMesGdRes() { initCalc(); }
    CPrmMesGdRes(const CPrmMesGdRes&) = default;
    virtual ~CPrmMesGdRes() = default;

    virtual CPrmMesGdRes& operator=(const CPrmMesGdRes&) = default;
    virtual bool operator==(const CPrmMesGdRes& o) const;
    virtual bool operator!=(const CPrmMesGdRes& o) const { return !(*this == o); }
    // Results are recomputed, not kept in the project file.
    virtual void Store(CArchive&, int) const { }
    virtual void Load(CArchive&, int) { }

    // Runs the design for the point with the unit weight of water gammaW
    // (kN/m3). False only when the design length is missing; the results
    // reached until then stay.
    bool CalcGd(CPrmMesGd& params, CPrmAnapack* point, double gammaW);
    void ClearCalc() { initCalc(); }
    // Every chart reading succeeded.
    bool IsValid() const;
    double gdWidth(const CPrmMesGd& params) const;
    double gdHeight() const { return depthBottom - depthTop; }
    // The soil table of the range with the allowed ratio below its top row.
    void GetMesSoil(const CPrmMesGd& params, CPrmAnapack* point, CMesSoilAry& table) const;

    double depthTop;
    double depthBottom;
    double Nl;
    double Tl;
    double tl;
    double Rw;
    double RwLow;
    double RwHigh;
    double TlChart;
    int TlLow;
    int TlHigh;
    double abRwLow;
    double abRwHigh;
    double abLowLow;
    double abLowHigh;
    double abHighLow;
    double abHighHigh;
    double ab;
    int b; // mm
    double bMetre;
    double S; // m
    double SCalc; // m

private:
    void initCalc();
    static double calc_Nl(double FL);
    static double calc_tl(double Nl, double td, double Neq);
    static double calc_Tl(double ks, double tl, double mv, double gammaW, double a);
    static double calc_Rw(double ks, double kd, double L, double a);
    static double calc_hokan(double x1, double x2, double y1, double y2, double x);
    static double calc_S(int layout, double b);
    double calc_b(const CPrmMesGd& params);
};
