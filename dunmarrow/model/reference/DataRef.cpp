/*
 * Provides the neutral behaviour a design standard starts from: blank limits, empty rows, case 0
 * and verdicts of false. A concrete standard overrides Default to fill the tables, and overrides
 * the questions it can answer; whatever it leaves alone falls back to the answers here. The simple
 * getters read the stored members, so they return blanks until those are filled. DE entries sit in
 * flat blocks addressed through DEIndex.
 */
#include "model/reference/DataRef.h"

namespace {

template <class T, size_t N> void Fill(T (&a)[N], T v)
{
    for (T& x : a)
        x = v;
}

} // namespace

// The tables start in their default state; the numbers a standard does not
// use stay blank, so a value nobody set is never mistaken for a limit.
CDataRef::CDataRef()
    : m_nMaxN(BLANK_INT)
    , m_dDepthLiquid(BLANK_DOUBLE)
    , m_nLimClayN(BLANK_INT)
    , m_nLimSandN(BLANK_INT)
    , m_dSpare(BLANK_DOUBLE)
    , m_dLimNaRL(BLANK_DOUBLE)
    , m_dLimFC(BLANK_DOUBLE)
    , m_dLimCC(BLANK_DOUBLE)
    , m_dLimIp(BLANK_DOUBLE)
    , m_dLimD50(BLANK_DOUBLE)
    , m_dLimD10(BLANK_DOUBLE)
    , m_dLimFL(BLANK_DOUBLE)
    , m_dLimRDE(BLANK_DOUBLE)
{
    Fill(m_aLimTG, BLANK_DOUBLE);
    Fill(m_aLimRLCw, BLANK_DOUBLE);
    Fill(m_aLimFCc1, BLANK_DOUBLE);
    Fill(m_aLimFCc2, BLANK_DOUBLE);
    Fill(m_aLimFCNf, BLANK_DOUBLE);
    Fill(m_aLimNa, BLANK_DOUBLE);
    Fill(m_aLimFLDE, BLANK_DOUBLE);
    Fill(m_aLimitDepthDE, BLANK_DOUBLE);
}

void CDataRef::Default() { }

tagREFERENCE CDataRef::GetReference() const { return m_reference; }
int CDataRef::GetMaxN() const { return m_nMaxN; }
double CDataRef::GetDepthLiquid() const { return m_dDepthLiquid; }
double CDataRef::GetLimFC() const { return m_dLimFC; }
double CDataRef::GetLimIp() const { return m_dLimIp; }
double CDataRef::GetLimD50() const { return m_dLimD50; }
double CDataRef::GetLimD10() const { return m_dLimD10; }
double CDataRef::GetLimCC() const { return m_dLimCC; }

// These three return empty rows even when the tables are filled; an override has to read the
// table, for instance through civil::AreaRow.
tagTYPEAREA CDataRef::GetTypeArea(int) const { return tagTYPEAREA(); }
tagTYPEAREAH24 CDataRef::GetTypeAreaH24(int) const { return tagTYPEAREAH24(); }
tagTYPEGROUND CDataRef::GetTypeGround(int) const { return tagTYPEGROUND(); }

double CDataRef::GetClayN(double n) const { return n; }
double CDataRef::GetSandN(double n) const { return n; }

int CDataRef::GetVsi(int, int, double) const { return 0; }
int CDataRef::GetCw(int, double) const { return 0; }
int CDataRef::GetRL(int, int, double) const { return 0; }
int CDataRef::Getc1(double) const { return 0; }
int CDataRef::Getc2(double) const { return 0; }
int CDataRef::GetCFC(double) const { return 0; }
int CDataRef::GetNf(double) const { return 0; }
int CDataRef::GetNa(double) { return 0; }
// For this and the next two, 0 is a real class, because DE classes count from 0 and DEIndex
// accepts it.
int CDataRef::GetR(double) const { return 0; }
int CDataRef::GetFL(double) const { return 0; }
int CDataRef::GetDepth(double) const { return 0; }

double CDataRef::GetLimitDepthDE(int i) const
{
    if (i < 0 || i > 1)
        return BLANK_DOUBLE;
    return m_aLimitDepthDE[i];
}

tagTYPEDE CDataRef::GetDE(int, double, double, double) const { return tagTYPEDE(); }

tagTYPEDE CDataRef::GetTypeDE(int block, int r, int f, int d) const
{
    const int index = DEIndex(r, f, d);
    if (index < 0)
        return tagTYPEDE();
    // Any nonzero block number reads block 1, so the access stays within the two blocks.
    return m_aTypeDE[block != 0 ? 1 : 0][index];
}

// The value -1 lies outside ground types 0 to 2, so civil::GroundRow answers it with the empty
// row.
int CDataRef::JudgeGround(double) const { return -1; }
bool CDataRef::JudgeFCIp(double, double) const { return false; }
bool CDataRef::JudgeFCCCIp(double, double, double) const { return false; }
bool CDataRef::JudgeD50(double) const { return false; }
bool CDataRef::JudgeD10(double) const { return false; }
bool CDataRef::JudgeFL(double) const { return false; }
bool CDataRef::JudgeLiq(double, double, double, double, double) const { return false; }
// This form takes ip in fourth place where the five-value form takes cc. A class that overrides
// just one form hides the other for calls made on that class.
bool CDataRef::JudgeLiq(double, double, double, double, double, double) const { return false; }
CString CDataRef::JudgeLiqStr(double, double, double, double, double) const { return CString(); }
CString CDataRef::JudgeLiqStr(double, double, double, double, double, double) const { return CString(); }

int CDataRef::DEIndex(int r, int f, int d)
{
    // Each class is checked on its own, because a bad one can still give an index within the
    // block: r 0, f 4, d 0 would give 12, the first entry of r 1. The largest valid index is 12 +
    // 9 + 2 = 23.
    if (r < 0 || r > 1 || f < 0 || f > 3 || d < 0 || d > 2)
        return -1;
    return 12 * r + 3 * f + d;
}
