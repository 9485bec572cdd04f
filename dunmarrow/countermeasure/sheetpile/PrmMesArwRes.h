#pragma once
// CPrmMesArwRes: the design of one steel sheet-pile wall and its result:
// the soil column's coefficients of the liquefaction-induced loads, β of the
// reaction layers, the embedment and total length, the load rows, the frame
// analysis through the beam program and the judgement of the bending stress
// and the displacement. Input problems are the messages of the result. The
// result is never stored; it is reused while its inputs are unchanged.
#include "countermeasure/estimate/EstyArwSteel.h"
#include "countermeasure/sheetpile/ArwBuzai.h"
#include "countermeasure/sheetpile/ArwLoad.h"
#include "countermeasure/sheetpile/ArwResValue.h"
#include "countermeasure/sheetpile/ArwSoil.h"
#include "countermeasure/sheetpile/PrmMesArw.h"
#include "geometry/DLine.h"

class CPrmMesArwRes
{
public:
    CPrmMesArwRes();
    CPrmMesArwRes(const CPrmMesArwRes& other);
    virtual ~CPrmMesArwRes() = default;
    // Everything but the messages and the last kind.
    virtual CPrmMesArwRes& operator=(const CPrmMesArwRes& other);
    virtual bool operator==(const CPrmMesArwRes& other) const;
    virtual bool operator!=(const CPrmMesArwRes& other) const { return !(*this == other); }
    virtual void Store(CArchive&, int) const { }
    virtual void Load(CArchive&, int) { }

    // kind 1: the case's terrain model is not an embankment. False, with the
    // reasons in messages, when the wall cannot be designed.
    bool CalcArw(int kind, const CPrmMesArw& prm, double gw, const CEstyArwSteel& catalogue);
    void ClearCalc();
    bool IsHaichiValid() const;
    bool GetArwRect(const CPrmMesArw& prm, double& left, double& top, double& right, double& bottom) const;
    bool GetArwRect(const CPrmMesArw& prm, CDPointM& first, CDPointM& second) const;

    // The result step: maxima of the frame analysis, stress and displacement
    // judgements.
    bool calcArwResult();

    // The design formulas; blank in, blank out.
    static double calc_Ru(double FL) { return CalcArwRu(FL); }
    static double calc_RuB(double FL) { return CalcArwRu(FL); }
    static double calc_ro(double E, double I, double c, double gBar, double sumH, double hsp);
    static double calc_a(double n);
    static double calc_dc(double z, double Hi);
    static double calc_Rumax(double a, double h, double dc);
    static double calc_alpha1(double Ru, double Rumax);
    static double calc_alpha2(double ro, bool clamp);
    static double calc_alpha3(double Bu, double Bb);
    static double calc_alphad(double ro, bool clamp);
    static double calc_beta(double kh, double D, double E, double I);
    static double calc_lri(double Hi, double C, double sumBH, double beta, bool& reached);
    static double calc_lrmin(double total, double la, double lb, double zs);
    static double calc_l_marumeL(double total, double la, double lb, double zs);
    static double calc_L(double la, double lb, double zs, double l);
    static double calc_L_marume(double Ldash, double pitch);
    static double calc_sgm(double M, double Z);

    CPrmMesArwResValue values;
    tagMARW_STEEL steel;
    CPrmMesArwSoil soil;
    CPrmMesArwLoad loads; // at the soil pitch, for the table
    CPrmMesArwBuzai buzai;
    CPrmMesArwLoad beamLoads; // handed to the frame analysis
    CDLineM wallLine;
    CStringArray messages;
    int lastKind = BLANK_INT;
    CPrmMesArw lastPrm;

private:
    bool setArw(int kind, const CPrmMesArw& prm, double gw);
    bool calcArwSoil();
    bool calcArwSpec();
    bool calcArwZenzo();
    bool calcArwSindo();
    bool calcArwSteel();
    bool calcArwLength();
    bool checkCalcBuzai();
    int supportIndex() const;

    double m_lastGw = BLANK_DOUBLE;
};
