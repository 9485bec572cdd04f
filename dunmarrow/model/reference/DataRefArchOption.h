#pragma once
// The part of the building standards' reference data that the user may
// adjust: whether the grain-size correction Csb applies, the straight line in
// log10(D50) that gives it, and the Na bounds with their tau_l values. It is
// the only part of the reference data kept in project and reference files.
// It also carries the cyclic shear strain chart of the settlement
// calculation, which is fixed and so never copied, compared or stored.
#include "framework/String.h"
#include "liquefaction/CalcDcy.h"

class CArchive;
class CDPoint;

class CDataRefArchOption
{
public:
    CDataRefArchOption();
    CDataRefArchOption(const CDataRefArchOption& other);
    virtual ~CDataRefArchOption();

    // Copies the user settings only.
    virtual CDataRefArchOption& operator=(const CDataRefArchOption& other);
    // Compares the user settings exactly.
    virtual bool operator==(const CDataRefArchOption& other) const;
    virtual bool operator!=(const CDataRefArchOption& other) const;
    virtual void Store(CArchive& ar, int version) const;
    // Reads the whole record before taking it: a short file leaves the
    // settings as they were (the archive exception reaches the caller).
    virtual void Load(CArchive& ar, int version);

    // The user settings back to the standard values.
    void Init();
    // All four coordinates of the user line given.
    bool IsValidCsbLine() const;
    // The user line when Csb applies and the user line is chosen, else the
    // standard line.
    void GetCsbLine(CDPoint& point1, CDPoint& point2) const;
    void GetCsbPoint(double& d50, double& csb) const;
    double GetNa(int i) const;
    double GetTauL(int i) const;
    double GetCsb(double d50) const;
    // The selected line as Csb = c - s * log10(k * D50).
    bool GetFormulaCsb(double& k, double& s, double& c) const;
    CString GetFormulaCsb() const;
    CString GetFormulaNote() const;
    // False when the selected line reaches Csb = 0 at a usable grain size; x
    // is that grain size.
    bool CheckCsbLine(double& x) const;

    int m_bCsb;
    int m_bCsbUser;
    double m_aCsbD50[2];
    double m_aCsb[2];
    int m_bCsbConst;
    int m_bTauLUser;
    double m_aNa[2];
    double m_aTauL[2];
    CCalcDcy m_calcDcy;
    double m_aStdCsbD50[2];
    double m_aStdCsb[2];
    double m_aStdNa[2];
    double m_aStdTauL[2];

private:
    void SetStandard();
    // The line GetCsb and the formulas work on: chosen by m_bCsbUser alone.
    void SelectedLine(double& d1, double& c1, double& d2, double& c2) const;
};
