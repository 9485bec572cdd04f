/*
 * Keeps two sets of values side by side, the user's own and the standard's, and lets flags decide
 * which set answers a query. m_bCsbUser chooses the Csb line, and m_bTauLUser chooses Na and tau_l
 * together. The Csb value, the formula, the note and the zero check start from SelectedLine, so
 * they describe the same line. Copying, comparing and archiving touch only the flags and the user
 * set, so both constructors fill the standard set through SetStandard.
 */
#include "model/reference/DataRefArchOption.h"

#include "framework/Archive.h"
#include "geometry/DPoint.h"

#include <cmath>

namespace {

constexpr double TOL = 1e-13;

// A line in log10(D50) needs two distinct, positive grain sizes.
bool IsLogLine(double d1, double c1, double d2, double c2)
{
    if (!IsValidValue(d1) || !IsValidValue(c1) || !IsValidValue(d2) || !IsValidValue(c2))
        return false;
    return d1 > 0.0 && d2 > 0.0 && d1 != d2;
}

} // namespace

CDataRefArchOption::CDataRefArchOption() { Init(); }

CDataRefArchOption::CDataRefArchOption(const CDataRefArchOption& other)
{
    // The assignment below leaves the m_aStd arrays alone; without this call they would be
    // indeterminate in the copy.
    SetStandard();
    *this = other;
}

CDataRefArchOption::~CDataRefArchOption() = default;

void CDataRefArchOption::SetStandard()
{
    m_aStdCsbD50[0] = 0.25;
    m_aStdCsbD50[1] = 10.0;
    m_aStdCsb[0] = 1.0;
    m_aStdCsb[1] = 0.6;
    m_aStdNa[0] = 6.0;
    m_aStdNa[1] = 26.0;
    m_aStdTauL[0] = 0.07;
    m_aStdTauL[1] = 0.6;
}

void CDataRefArchOption::Init()
{
    m_bCsb = 1;
    m_bCsbUser = 0;
    // With 0 the line runs on past its second point; with 1 Csb is held there.
    m_bCsbConst = 0;
    m_bTauLUser = 0;
    // Must run before the loop, which copies the user set from the standard one.
    SetStandard();
    for (int i = 0; i < 2; ++i) {
        m_aCsbD50[i] = m_aStdCsbD50[i];
        m_aCsb[i] = m_aStdCsb[i];
        m_aNa[i] = m_aStdNa[i];
        m_aTauL[i] = m_aStdTauL[i];
    }
}

CDataRefArchOption& CDataRefArchOption::operator=(const CDataRefArchOption& other)
{
    if (this == &other)
        return *this;
    m_bCsb = other.m_bCsb;
    m_bCsbUser = other.m_bCsbUser;
    m_bCsbConst = other.m_bCsbConst;
    m_bTauLUser = other.m_bTauLUser;
    for (int i = 0; i < 2; ++i) {
        m_aCsbD50[i] = other.m_aCsbD50[i];
        m_aCsb[i] = other.m_aCsb[i];
        m_aNa[i] = other.m_aNa[i];
        m_aTauL[i] = other.m_aTauL[i];
    }
    return *this;
}

bool CDataRefArchOption::operator==(const CDataRefArchOption& other) const
{
    // Values behind a switched-off flag count too, so two objects that give the same Csb can still
    // compare unequal.
    return m_bCsb == other.m_bCsb && m_bCsbUser == other.m_bCsbUser && m_aCsbD50[0] == other.m_aCsbD50[0]
        && m_aCsbD50[1] == other.m_aCsbD50[1] && m_aCsb[0] == other.m_aCsb[0] && m_aCsb[1] == other.m_aCsb[1]
        && m_bCsbConst == other.m_bCsbConst && m_bTauLUser == other.m_bTauLUser && m_aNa[0] == other.m_aNa[0]
        && m_aNa[1] == other.m_aNa[1] && m_aTauL[0] == other.m_aTauL[0] && m_aTauL[1] == other.m_aTauL[1];
}

bool CDataRefArchOption::operator!=(const CDataRefArchOption& other) const { return !(*this == other); }

void CDataRefArchOption::Store(CArchive& ar, int) const
{
    // The casts fix the width of the flags in the file. Load has to read the same twelve values in
    // this order.
    ar << int32_t(m_bCsb) << int32_t(m_bCsbUser) << m_aCsbD50[0] << m_aCsbD50[1] << m_aCsb[0] << m_aCsb[1]
       << int32_t(m_bCsbConst) << int32_t(m_bTauLUser) << m_aNa[0] << m_aNa[1] << m_aTauL[0] << m_aTauL[1];
}

void CDataRefArchOption::Load(CArchive& ar, int)
{
    int32_t csb = 0, csbUser = 0, csbConst = 0, tauLUser = 0;
    double csbD50[2], csbValue[2], na[2], tauL[2];
    ar >> csb >> csbUser >> csbD50[0] >> csbD50[1] >> csbValue[0] >> csbValue[1] >> csbConst >> tauLUser >> na[0]
        >> na[1] >> tauL[0] >> tauL[1];
    m_bCsb = csb;
    m_bCsbUser = csbUser;
    m_bCsbConst = csbConst;
    m_bTauLUser = tauLUser;
    for (int i = 0; i < 2; ++i) {
        m_aCsbD50[i] = csbD50[i];
        m_aCsb[i] = csbValue[i];
        m_aNa[i] = na[i];
        m_aTauL[i] = tauL[i];
    }
}

bool CDataRefArchOption::IsValidCsbLine() const
{
    return IsValidValue(m_aCsbD50[0]) && IsValidValue(m_aCsb[0]) && IsValidValue(m_aCsbD50[1])
        && IsValidValue(m_aCsb[1]);
}

void CDataRefArchOption::GetCsbLine(CDPoint& point1, CDPoint& point2) const
{
    // With m_bCsb at 0 this gives the standard line even if a user line is chosen, whereas
    // SelectedLine still gives the user line.
    const bool user = m_bCsb != 0 && m_bCsbUser != 0;
    const double* d50 = user ? m_aCsbD50 : m_aStdCsbD50;
    const double* csb = user ? m_aCsb : m_aStdCsb;
    point1 = CDPoint(d50[0], csb[0]);
    point2 = CDPoint(d50[1], csb[1]);
}

void CDataRefArchOption::GetCsbPoint(double& d50, double& csb) const
{
    CDPoint point1, point2;
    GetCsbLine(point1, point2);
    d50 = point1.x;
    csb = point1.y;
}

double CDataRefArchOption::GetNa(int i) const
{
    // The two bounds are 6 and 26 in the standard set; another index gives a blank instead of
    // reading outside the array.
    if (i < 0 || i > 1)
        return BLANK_DOUBLE;
    return m_bTauLUser != 0 ? m_aNa[i] : m_aStdNa[i];
}

double CDataRefArchOption::GetTauL(int i) const
{
    if (i < 0 || i > 1)
        return BLANK_DOUBLE;
    // Uses the same flag as GetNa, so the tau_l values stay paired with their Na bounds.
    return m_bTauLUser != 0 ? m_aTauL[i] : m_aStdTauL[i];
}

void CDataRefArchOption::SelectedLine(double& d1, double& c1, double& d2, double& c2) const
{
    const bool user = m_bCsbUser != 0;
    d1 = user ? m_aCsbD50[0] : m_aStdCsbD50[0];
    d2 = user ? m_aCsbD50[1] : m_aStdCsbD50[1];
    c1 = user ? m_aCsb[0] : m_aStdCsb[0];
    c2 = user ? m_aCsb[1] : m_aStdCsb[1];
}

double CDataRefArchOption::GetCsb(double d50) const
{
    // Tested before the blank check, so with Csb switched off an unknown D50 still gives 1.0.
    if (m_bCsb == 0)
        return 1.0;
    if (d50 == BLANK_DOUBLE)
        return BLANK_DOUBLE;
    double d1, c1, d2, c2;
    SelectedLine(d1, c1, d2, c2);
    // Stands before the log line test because the flat part needs only the first point. It also
    // catches a D50 of zero, which has no logarithm, when d1 is positive.
    if (IsValidValue(d1) && IsValidValue(c1) && IsLessEqual(d50, d1, TOL))
        return c1;
    // Without the flag the line is extended: at D50 = 100 the standard line gives 0.350, not 0.6.
    if (m_bCsbConst == 1 && IsValidValue(d2) && IsValidValue(c2) && IsGreaterEqual(d50, d2, TOL))
        return c2;
    // A user line that gives no log line yields no factor rather than NaN.
    if (!IsLogLine(d1, c1, d2, c2) || d50 <= 0.0)
        return BLANK_DOUBLE;
    // Interpolates in log10(D50) from the first point. Standard line at D50 = 1.0: 1.0 - 0.24968 *
    // 0.60206 = 0.8497, rounded to 0.850.
    const double csb = c1 + (c1 - c2) / (std::log10(d1) - std::log10(d2)) * (std::log10(d50) - std::log10(d1));
    return RoundToPitch(csb, 0.001);
}

bool CDataRefArchOption::GetFormulaCsb(double& k, double& s, double& c) const
{
    double d1, c1, d2, c2;
    SelectedLine(d1, c1, d2, c2);
    if (!IsLogLine(d1, c1, d2, c2)) {
        k = s = c = BLANK_DOUBLE;
        return false;
    }
    // k and s are rounded to the decimals the formula text prints, so results worked out from them
    // can differ slightly from GetCsb. Standard line: k = 1 / 0.25 = 4, s = 0.4 / log10(40) =
    // 0.24968, c = 1.
    k = RoundToPitch(1.0 / d1, 0.001);
    s = RoundToPitch((c1 - c2) / std::log10(d2 / d1), 0.00001);
    c = c1;
    return true;
}

CString CDataRefArchOption::GetFormulaCsb() const
{
    double k, s, c;
    if (!GetFormulaCsb(k, s, c))
        return CString();
    return FormatString(u"Csb ＝ %.3lf－%.5lf･log10( %.3lf･D50 )", c, s, k);
}

CString CDataRefArchOption::GetFormulaNote() const
{
    double d1, c1, d2, c2;
    SelectedLine(d1, c1, d2, c2);
    // Needs only the first point, so a note can exist while the formula text is empty.
    if (!IsValidValue(d1) || !IsValidValue(c1))
        return CString();
    return FormatString(u"D50 ＜ %.3lf mmの場合は Csb ＝ %.3lf とする。", d1, c1);
}

bool CDataRefArchOption::CheckCsbLine(double& x) const
{
    x = BLANK_DOUBLE;
    double k, s, c;
    // No usable line also counts as a failed check; x then stays blank, which tells this case from
    // a real zero crossing.
    if (!GetFormulaCsb(k, s, c))
        return false;
    double d1, c1, d2, c2;
    SelectedLine(d1, c1, d2, c2);
    // Solves 0 = c - s * log10(k * x). The standard line gives about 2530, beyond 99, and passes;
    // a second point of (10, 0.1) gives about 15 and fails.
    x = std::pow(10.0, c / s - std::log10(k));
    return !(d1 <= x && x <= 99.0);
}
