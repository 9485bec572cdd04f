#pragma once
// The seepage values of a stratum or of a drainage layer: permeabilities kx
// and ky (cm/s), specific storage Ss (1/m), the mesh pitch, and the
// unsaturated characteristics as the user's tables. The tables are four
// point lists; the characteristic mode m chooses the pair 2m, 2m + 1: in
// mode 0 list 0 is the water-retention curve (suction m, volumetric water
// content) and list 1 the relative permeability (suction m, kr); in mode 1
// list 2 is the relative permeability and list 3 the water retention. A
// drainage layer also has its band: the segment from its start to its end
// point, its width and whether it is in use.
#include "framework/String.h"
#include "outside/arninput/DPoint.h"

#include <array>
#include <vector>

class CArchive;

namespace arn {

class CSauseProp
{
public:
    CString m_name, m_geology;
    CString m_sauName; // the soil class of the unsaturated characteristics
    double m_kx = -9e32, m_ky = -9e32, m_ss = 0;
    double m_meshX = 1, m_meshY = 1;
    int m_nSauMode = 0;
    std::array<std::vector<CDPoint>, 4> m_sau;
    // Drainage layers only.
    double m_xs = -9e32, m_ys = -9e32, m_xe = -9e32, m_ye = -9e32, m_wd = 0;
    int m_bUse = 0;

    int GetSauTokuseiSize(int list) const;
    CDPoint GetSauTokuseiData(int list, int row) const;
    // The lists of the current mode.
    const std::vector<CDPoint>& Retention() const;
    const std::vector<CDPoint>& Permeability() const;

    // Volumetric water content at pressure head psi (m; suction is -psi) and
    // its derivative by psi; saturated at psi >= 0 (the first row's content,
    // 0 without a table). Linear in the log of suction between the rows.
    double Theta(double psi, double* slope = nullptr) const;
    // Relative permeability, 1 at psi >= 0 and without a table.
    double Kr(double psi) const;
    // An empty text when the values can be computed, else what is wrong.
    CString Check() const;
    // The same for the unsaturated tables alone.
    CString CheckTables() const;
    // The point lies in the band of the layer.
    bool InBand(const CDPoint& p) const;

    bool operator==(const CSauseProp&) const = default;
    void Serialize(CArchive& ar);
};

} // namespace arn
