#pragma once
// CCalcSelectExpansion: what the formula choice of the designated-slip
// calculation decides, without a window: the radio groups shown for a
// case, the calculation settings the radios stand for, which seismic
// choices and fields the formula allows, and the settings written back.
namespace arn {
class CCase;
} // namespace arn

class CCalcSelectExpansion
{
public:
    // Radio indices (-1: none of the group checked). Formula: 0 Fellenius,
    // 1 land improvement, 2 modified, 3 modified (road earthwork), 4 R/a,
    // 5 Bishop, 6 Janbu, 7 SHIN-Janbu. Ponding: 0 none, 1 reference water
    // surface, 2 fill dam. Pr: 0 (ΣS + Pr) / ΣT, 1 ΣS / (ΣT − Pr).
    // Seismic: 0 normal, 1 normal and seismic, 2 seismic.
    int m_nFormula = 0;
    int m_nTansui = 0;
    int m_nShinJanbu = 0;
    int m_nPr = 0;
    int m_nJanbu = 0;
    int m_nQuake = 0;

    // Derived from the radios (-1 until derived, or where the formula has none).
    int m_nQuakeMode = -1;
    int m_nCalcType = -1;
    int m_nTansuiType = -1;
    int m_nShinJanbuType = -1;
    int m_nJanbuType = -1;

    // What the last refresh allows.
    bool m_bNormalSeismic = true; // "常時 + 地震時"
    bool m_bSeismicOnly = true; // "地震時"
    bool m_bKh = false; // the seismic coefficient and its labels

    // The radios for a case's settings; a combination the dialog cannot
    // show leaves the four method groups unchecked.
    void FromCase(const arn::CCase& c);
    // The settings the radios stand for.
    void Derive();
    // Derives, then lets the formula limit the seismic choice and decides
    // what is enabled. The ponding choice is not offered in this program:
    // it goes back to none.
    void Refresh();
    // Simple mode: only the Janbu methods remain; true when the formula
    // changed to Janbu (the dialog then refreshes again).
    bool SetSimple();
    // The derived settings into a case, with Kh; the formula and its
    // variants only when a formula is checked.
    void ToCase(arn::CCase& c, double kh) const;

private:
    void ClearMethods();
};
