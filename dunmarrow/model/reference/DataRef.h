#pragma once
// Reference data of a design standard: the fixed values of one of the ten
// standards (citation, judgement limits, regional and ground-type tables,
// formula bounds, the DE table) and the small questions the calculations ask
// of them. The calculations never branch on the standard; they ask the
// standard's object, which answers formula questions with case numbers
// starting at 1 (0: the standard has no such case).
#include "framework/String.h"
#include "geometry/CommonFunc.h"

struct tagREFERENCE
{
    CString strTitle;
    CString strPublisher;
    CString strYear;
};

// A regional zone and its regional correction factor.
struct tagTYPEAREA
{
    CString strName;
    double dValue = BLANK_DOUBLE;
};

// A regional zone and its factors for level 1, level 2 type I and level 2
// type II, in this order.
struct tagTYPEAREAH24
{
    CString strName;
    double dValue[3] = {BLANK_DOUBLE, BLANK_DOUBLE, BLANK_DOUBLE};

    void Init() { *this = tagTYPEAREAH24(); }
    // All three factors given.
    bool IsValid() const { return IsValidValue(dValue[0]) && IsValidValue(dValue[1]) && IsValidValue(dValue[2]); }
};

// A ground type and the standard design seismic coefficients at the ground
// surface of that type.
struct tagTYPEGROUND
{
    CString strName;
    double dValue[6] = {BLANK_DOUBLE, BLANK_DOUBLE, BLANK_DOUBLE, BLANK_DOUBLE, BLANK_DOUBLE, BLANK_DOUBLE};

    // Same name and the same six values, exactly.
    bool IsSame(const tagTYPEGROUND* other) const
    {
        if (strName != other->strName)
            return false;
        for (int i = 0; i < 6; ++i)
            if (dValue[i] != other->dValue[i])
                return false;
        return true;
    }
};

// A reduction factor DE as shown ("0", "1/6", "1/3", "2/3", "1") and as a number.
struct tagTYPEDE
{
    CString strValue;
    double dValue = BLANK_DOUBLE;

    // No reduction ("1"), full reduction ("0"), and no DE at all ("-").
    void SetNoReduce()
    {
        strValue = u"1";
        dValue = 1.0;
    }
    void SetZero()
    {
        strValue = u"0";
        dValue = 0.0;
    }
    void SetNone()
    {
        strValue = u"-";
        dValue = BLANK_DOUBLE;
    }
    bool IsNone() const { return !IsValidValue(dValue) && strValue == u"-"; }
};

class CDataRef
{
public:
    static constexpr int AREA_COUNT = 4;
    static constexpr int AREA_H24_COUNT = 5;
    static constexpr int GROUND_COUNT = 3;
    static constexpr int DE_BLOCK_COUNT = 2;
    static constexpr int DE_ENTRY_COUNT = 24; // 2 R classes x 4 FL classes x 3 depth classes

    CDataRef();
    CDataRef(const CDataRef& other) = default;
    CDataRef& operator=(const CDataRef& other) = default;

    virtual int ClassType() const = 0;
    virtual void Default();
    virtual tagREFERENCE GetReference() const;
    virtual int GetMaxN() const;
    virtual double GetDepthLiquid() const;
    virtual double GetLimFC() const;
    virtual double GetLimIp() const;
    virtual double GetLimD50() const;
    virtual double GetLimD10() const;
    virtual double GetLimCC() const;
    virtual tagTYPEAREA GetTypeArea(int zone) const;
    virtual tagTYPEAREAH24 GetTypeAreaH24(int zone) const;
    virtual tagTYPEGROUND GetTypeGround(int ground) const;
    virtual double GetClayN(double n) const;
    virtual double GetSandN(double n) const;
    virtual int GetVsi(int age, int soil, double n) const;
    virtual int GetCw(int slot, double rl) const;
    virtual int GetRL(int age, int diluvial, double na) const;
    virtual int Getc1(double fc) const;
    virtual int Getc2(double fc) const;
    virtual int GetCFC(double fc) const;
    virtual int GetNf(double fc) const;
    // Not const: the building standards refresh their Na bounds here.
    virtual int GetNa(double na);
    virtual int GetR(double r) const;
    virtual int GetFL(double fl) const;
    virtual int GetDepth(double depth) const;
    virtual double GetLimitDepthDE(int i) const;
    virtual tagTYPEDE GetDE(int slot, double r, double fl, double depth) const;
    virtual tagTYPEDE GetTypeDE(int block, int r, int f, int d) const;
    virtual int JudgeGround(double tg) const;
    // True: not liquefiable by that criterion.
    virtual bool JudgeFCIp(double fc, double ip) const;
    virtual bool JudgeFCCCIp(double fc, double cc, double ip) const;
    virtual bool JudgeD50(double d50) const;
    virtual bool JudgeD10(double d10) const;
    // True: the layer does not liquefy.
    virtual bool JudgeFL(double fl) const;
    // True: the layer needs a liquefaction judgement.
    virtual bool JudgeLiq(double hw, double depth, double fc, double cc, double ip) const;
    virtual bool JudgeLiq(double hw, double depth, double fc, double ip, double d50, double d10) const;
    virtual CString JudgeLiqStr(double hw, double depth, double fc, double cc, double ip) const;
    virtual CString JudgeLiqStr(double hw, double depth, double fc, double ip, double d50, double d10) const;

    // Index of the DE entry of R class r, FL class f and depth class d within
    // its block; -1 when a class is outside the table.
    static int DEIndex(int r, int f, int d);

    // The tables are open: reports print them as the judgement conditions,
    // and only Default (and GetNa of the building standards) writes them.
    tagREFERENCE m_reference;
    int m_nMaxN;
    double m_dDepthLiquid;
    tagTYPEAREA m_aTypeArea[AREA_COUNT];
    tagTYPEAREAH24 m_aTypeAreaH24[AREA_H24_COUNT];
    tagTYPEGROUND m_aTypeGround[GROUND_COUNT];
    tagTYPEDE m_aTypeDE[DE_BLOCK_COUNT][DE_ENTRY_COUNT];
    int m_nLimClayN;
    int m_nLimSandN;
    double m_dSpare;
    double m_aLimTG[2];
    double m_aLimRLCw[2];
    double m_dLimNaRL;
    double m_aLimFCc1[3];
    double m_aLimFCc2[2];
    double m_aLimFCNf[5];
    double m_dLimFC;
    double m_dLimCC;
    double m_dLimIp;
    double m_dLimD50;
    double m_dLimD10;
    double m_aLimNa[2];
    double m_dLimFL;
    double m_dLimRDE;
    double m_aLimFLDE[3];
    double m_aLimitDepthDE[2];

protected:
    // Never destroyed through a pointer to the base: the owner holds each
    // standard as its own class.
    ~CDataRef() = default;
};
