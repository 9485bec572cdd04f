#pragma once
// CPrmMesArw: the inputs of one steel sheet-pile wall countermeasure: its
// position on the cross-section, head and length settings, embankment shape,
// soil column, embedment and subgrade-reaction settings, chosen steel section,
// corrosion and section reduction, allowable values and calculation pitches.
// It answers the derived lengths, the corrosion factor and the section values
// the design reads. Lengths m, I cm4/m, Z cm3/m, E kN/mm2, stresses N/mm2,
// displacements mm.
#include "countermeasure/PrmMes.h"
#include "countermeasure/sheetpile/ArwSoil.h"

class CEstyArwSteel;
struct tagMARW_STEEL;

class CPrmMesArw : public CPrmMes
{
public:
    CPrmMesArw();
    CPrmMesArw(const CPrmMesArw& other);
    ~CPrmMesArw() override = default;

    CPrmMes& operator=(const CPrmMes& other) override;
    bool operator==(const CPrmMes& other) const override;
    bool operator!=(const CPrmMes& other) const override { return !(*this == other); }
    void Store(CArchive& ar, int version) const override;
    // Reads into a temporary: a short record throws CArchiveException and
    // leaves the wall as it was.
    void Load(CArchive& ar, int version) override;
    bool IsValid(CStringArray& messages) const override;
    virtual CPrmMesArw& operator=(const CPrmMesArw& other);
    virtual bool operator==(const CPrmMesArw& other) const;
    virtual bool operator!=(const CPrmMesArw& other) const { return !(*this == other); }

    // kind 1: the case's terrain model is not an embankment.
    void InitMeasureType(int kind);
    void ChangeMeasureType(int kind);

    double GetLaByPos() const;
    double GetArwTopY() const;
    double GetLa() const;
    double GetLb() const;
    double GetLMinByFsEnko(bool onlyWhenChosen) const;
    double GetLMin() const;
    double GetMoridoN() const;
    double GetMoridoQ() const;
    double GetNeiConst() const;
    tagMARW_STEEL* GetArwSteel(const CEstyArwSteel& catalogue) const;
    double GetEta(const tagMARW_STEEL* steel) const;
    double GetEatWidth() const;
    double GetAlpha() const;
    double CalcEtaGraph(const tagMARW_STEEL* steel) const;
    double GetMultiEtaV(double eta, double value) const;
    double GetMarumeV(double v) const;
    void GetIZ(const tagMARW_STEEL* steel, double& I, double& Z) const;
    void GetEatIZ(const tagMARW_STEEL* steel, double& I, double& Z) const;
    void GetZenzoI(const tagMARW_STEEL* steel, double& I) const;
    void GetDanmenIZ(const tagMARW_STEEL* steel, double& I, double& Z) const;
    static double getIZ(double value, double factor);
    double GetDeltaA() const;
    double GetNeireL() const;
    double GetPitchSoil() const;
    double GetPitchArw() const;

    // Position.
    double passiveX, passiveY; // "受働側地表面座標"
    double driveX, driveY; // "矢板打ち込み位置"
    double slipX; // x at which the deepest failing slip surface was found
    double slipY; // deepest slip surface whose safety factor is out
    // Head.
    int laMode; // 0 la = 0, 1 from the coordinates, 2 given
    double laByPos;
    double laValue;
    int lbFlag;
    double lbValue;
    // Length.
    int lminFlag;
    int lminMode; // 0 to the deepest slip surface, 1 given
    double lminByFs;
    double lminValue;
    double lengthPitch;
    // Embankment.
    double Bu, Bb, h, n, gt;
    int qFlag;
    double q;
    int soilAnaID, flbAnaID; // stored from version 61
    CPrmMesArwSoil soil;
    // Embedment.
    int constFlag;
    double constValue;
    int neiModel; // 0 finite length, 1 semi-infinite
    double k;
    int reactionAnaID; // stored from version 61
    // Steel.
    int steelID;
    int hideTypes;
    // Corrosion.
    double t1, t2;
    int etaMode; // 0 from the chart, 1 given
    double etaValue;
    int roundFlag;
    int roundDigits;
    int editIZ;
    double editI, editZ;
    // Section group 1 (incremental and vibration loads, embedment).
    int g1Corroded;
    double g1IFactor, g1IPrint;
    // Section group 2 (section forces, displacement, stress).
    int g2Corroded;
    double g2IFactor, g2IPrint;
    double g2ZFactor, g2ZPrint;
    // Allowable values.
    CString grade;
    double sgmA;
    double E;
    int deltaFlag;
    double deltaA;
    // Result edit and pitches.
    int neireFlag;
    double neireL;
    int pitchSoilFlag;
    double pitchSoil;
    int pitchArwFlag;
    double pitchArw;

protected:
    void init();

private:
    void storeBody(CArchive& ar, int version) const;
    void loadBody(CArchive& ar, int version);
    static double pitchOf(int flag, double value);
};
