// CStratumProp record (layout 3):
//   int32 layout, string name, uint32 colour, double γt, double γsat,
//   double c, double φ, string geology name; layout 2 on: int32 embankment
//   layer; layout 3 on: int32 strength increase considered, double
//   coefficient k, double reference elevation H.
#include "outside/arninput/StratumProp.h"

#include "outside/arninput/DPoint.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Record.h"

namespace arn {

void CStratumProp::SetStraProp_BasicSet(const CString& name, COLORREF color)
{
    *this = CStratumProp();
    m_name = name;
    m_color = color;
}

bool CStratumProp::HasSoilValues() const
{
    CStratumProp plain;
    plain.m_name = m_name;
    plain.m_color = m_color;
    return !(*this == plain);
}

void CStratumProp::ConvertSiUnit(double factor)
{
    for (double* v : {&m_gammaT, &m_gammaSat, &m_c, &m_coef})
        if (isvalids(*v))
            *v *= factor;
}

void CStratumProp::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 4);
        ar << m_name << uint32_t(m_color) << m_gammaT << m_gammaSat << m_c << m_phi << m_geology
           << int32_t(m_bMoridoLayer) << int32_t(m_bUseCoef) << m_coef << m_coefBaseY << m_downRate;
        return;
    }
    const int layout = LoadLayout(ar, 4);
    uint32_t color = 0;
    ar >> m_name >> color >> m_gammaT >> m_gammaSat >> m_c >> m_phi >> m_geology;
    m_color = color;
    int32_t morido = 0;
    if (layout >= 2)
        ar >> morido;
    m_bMoridoLayer = morido ? 1 : 0;
    int32_t useCoef = 0;
    double coef = kBlank, baseY = kBlank;
    if (layout >= 3)
        ar >> useCoef >> coef >> baseY;
    m_bUseCoef = useCoef ? 1 : 0;
    m_coef = coef;
    m_coefBaseY = baseY;
    double downRate = kBlank;
    if (layout >= 4)
        ar >> downRate;
    m_downRate = downRate;
}

} // namespace arn
