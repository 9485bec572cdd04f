#include "outside/arninput/ViewInf.h"

#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Shape.h"

#include <algorithm>
#include <cmath>

namespace arn {

void ViewInf::CalcScale(double left, double top, double right, double bottom)
{
    const double w = std::max(right - left, 1e-6), h = std::max(top - bottom, 1e-6);
    const double cw = m_ptRB.x - m_ptLT.x, ch = m_ptRB.y - m_ptLT.y;
    const double usableW = cw * (1 - 2 * m_marginRate), usableH = ch * (1 - 2 * m_marginRate);
    m_scale = std::max(std::min(usableW / w, usableH / h), 1e-6);
    // Centre the rectangle in the client.
    const double cx = (left + right) / 2, cy = (top + bottom) / 2;
    m_origin = CDPoint(cx - cw / 2 / m_scale, cy + ch / 2 / m_scale);
}

bool ViewInf::CalcScale(const CConditionList& cl)
{
    double l = INFINITY, r = -INFINITY, t = -INFINITY, b = INFINITY;
    for (int kind = 0; kind < 6; ++kind)
        for (int i = 0; i < cl.GetShapeSize(kind); ++i) {
            const CShape& s = *cl.GetShape(kind, i);
            for (int k = 0; k < s.GetSize(); ++k) {
                const CDPoint& p = *s.GetAt(k);
                if (!isvalids(p.x) || !isvalids(p.y))
                    continue;
                l = std::min(l, p.x);
                r = std::max(r, p.x);
                b = std::min(b, p.y);
                t = std::max(t, p.y);
            }
        }
    if (l > r)
        return false;
    CalcScale(l, t, r, b);
    return true;
}

CPoint ViewInf::DPtoLP(double x, double y) const
{
    return CPoint(int(std::lround(m_ptLT.x + (x - m_origin.x) * m_scale)) - m_ptScroll.x,
        int(std::lround(m_ptLT.y + (m_origin.y - y) * m_scale)) - m_ptScroll.y);
}

CDPoint ViewInf::LPtoDP(const CPoint& p) const
{
    return CDPoint(
        m_origin.x + (p.x + m_ptScroll.x - m_ptLT.x) / m_scale, m_origin.y - (p.y + m_ptScroll.y - m_ptLT.y) / m_scale);
}

int ViewInf::LengthToLP(double metres) const { return int(std::lround(metres * m_scale)); }

} // namespace arn
