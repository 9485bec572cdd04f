/*
 * Turns a case's calculation settings into radio indices and back, and works out which seismic
 * choices a formula permits. FromCase fills the radios, Derive maps them to a calculation type and
 * its variants, Refresh derives and then narrows the seismic mode, and ToCase writes out the
 * derived values together with the Pr radio. Derive or Refresh therefore has to run after a radio
 * changes and before ToCase, or stale settings are written.
 */
#include "dialogs/calc/CalcSelectExpansion.h"

#include "outside/arninput/Case.h"

void CCalcSelectExpansion::ClearMethods() { m_nFormula = m_nTansui = m_nShinJanbu = m_nJanbu = -1; }

void CCalcSelectExpansion::FromCase(const arn::CCase& c)
{
    m_nQuake = c.GetQuake();
    m_nPr = c.GetIsBunbo() ? 1 : 0;
    m_nFormula = m_nTansui = m_nShinJanbu = m_nJanbu = 0;
    switch (c.m_nCalcType) {
    case 0:
        m_nFormula = 0;
        break;
    case 2:
        m_nFormula = 2;
        break;
    case 3:
        m_nFormula = 4;
        break;
    case 4:
        m_nFormula = 5;
        break;
    case 8:
        m_nFormula = 3;
        break;
    case 9:
        m_nFormula = 1;
        break;
    case 1: {
        // Fellenius, modified, modified (road earthwork), each by the
        // reference water surface or the fill-dam method.
        static const int formula[6] = {0, 0, 2, 2, 3, 3};
        // Index 0 to 5 packs formula and method: 3 gives formula 2 (modified) with ponding 3 % 2 +
        // 1 = 2 (fill dam), and Derive turns that pair back into 3 through ponding[2][1].
        const int ponding = c.m_nTansuiMethod;
        if (ponding < 0 || ponding > 5) {
            ClearMethods();
            break;
        }
        m_nFormula = formula[ponding];
        m_nTansui = ponding % 2 + 1;
        break;
    }
    case 5:
        m_nFormula = 6;
        if (c.m_nJanbuType == 0 || c.m_nJanbuType == 1)
            m_nJanbu = c.m_nJanbuType;
        break;
    case 6:
        if (c.m_nSlipType < 0 || c.m_nSlipType > 3) {
            ClearMethods();
            break;
        }
        m_nFormula = 7;
        m_nShinJanbu = c.m_nSlipType;
        break;
    default:
        ClearMethods();
        break;
    }
}

void CCalcSelectExpansion::Derive()
{
    m_nQuakeMode = m_nQuake;
    m_nTansuiType = m_nShinJanbuType = m_nJanbuType = -1;
    // The ponding kind of each formula by the two ponding methods.
    static const int ponding[4][2] = {{0, 1}, {-1, -1}, {2, 3}, {4, 5}};
    // Inverts the switch in FromCase, so formula 3 gives type 8 and formula 4 gives type 3; the
    // two have to change together.
    static const int plain[8] = {0, 9, 2, 8, 3, 4, 5, 6};
    if (m_nFormula < 0 || m_nFormula > 7) {
        m_nCalcType = -1;
        return;
    }
    m_nCalcType = plain[m_nFormula];
    if (m_nFormula <= 3 && m_nFormula != 1 && (m_nTansui == 1 || m_nTansui == 2)) {
        m_nCalcType = 1;
        m_nTansuiType = ponding[m_nFormula][m_nTansui - 1];
    } else if (m_nFormula == 6) {
        m_nJanbuType = m_nJanbu;
    } else if (m_nFormula == 7) {
        m_nShinJanbuType = m_nShinJanbu;
    }
}

void CCalcSelectExpansion::Refresh()
{
    Derive();
    const bool referenceSurface = m_nTansuiType == 0 || m_nTansuiType == 2 || m_nTansuiType == 4;
    const bool fillDam = m_nTansuiType == 1 || m_nTansuiType == 3 || m_nTansuiType == 5;
    const bool noSeismicOnly = fillDam || m_nFormula == 5 || m_nFormula == 6 || m_nFormula == 7;
    // The reference surface forces normal, while the formulas in noSeismicOnly turn 2 into 1 and
    // so keep the seismic half. The result goes back into m_nQuake so that the radios can follow
    // it.
    if (referenceSurface)
        m_nQuakeMode = 0;
    else if (noSeismicOnly && m_nQuakeMode == 2)
        m_nQuakeMode = 1;
    m_bNormalSeismic = !referenceSurface;
    m_bSeismicOnly = !referenceSurface && !noSeismicOnly;
    m_nQuake = m_nQuakeMode;
    m_bKh = m_nQuakeMode != 0;
    // The ponding methods, Bishop, Janbu, SHIN-Janbu and their own
    // conditions are shown but not offered.
    m_nTansui = 0;
    m_nTansuiType = -1;
}

bool CCalcSelectExpansion::SetSimple()
{
    if (m_nFormula == 6 || m_nFormula == 7)
        return false;
    m_nFormula = 6;
    return true;
}

void CCalcSelectExpansion::ToCase(arn::CCase& c, double kh) const
{
    c.SetIsBunbo(m_nPr);
    c.SetQuake(m_nQuakeMode);
    c.m_Kh = kh;
    // With no formula checked (a case of a formula the dialog does not
    // show) each case keeps its own.
    if (m_nCalcType < 0)
        return;
    c.m_nCalcType = m_nCalcType;
    // Variants the formula does not use are written as -1, replacing what the case held.
    c.m_nTansuiMethod = m_nTansuiType;
    c.m_nJanbuType = m_nJanbuType;
    c.m_nSlipType = m_nShinJanbuType;
}
