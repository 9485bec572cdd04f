// The case's own marks on the section view.
#include "framework/DC.h"
#include "framework/GdiObject.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/ViewInf.h"

namespace arn {

namespace {

// Draws in one purple pen what a case adds to the section: a line down each tension crack that
// GetCrackCoordinates finds, and a cross at the moment centre.
constexpr COLORREF kSpecialColor = RGB(128, 0, 128);

bool Given(double v) { return v > -1e32; }

} // namespace

void CCase::DrawSpecialSettings(CDC* dc, const ViewInf& view, const CConditionList& cl) const
{
    if (!dc)
        return;
    CPen pen(PS_SOLID, 2, kSpecialColor);
    CPen* old = dc->SelectObject(&pen);
    for (int i = 0; i < int(m_crackX.size()); ++i) {
        CDPoint top, bottom;
        if (!GetCrackCoordinates(cl, top, bottom, i))
            continue;
        dc->MoveTo(view.DPtoLP(top));
        dc->LineTo(view.DPtoLP(bottom));
    }
    if (Given(m_xo) && Given(m_yo)) {
        const CPoint c = view.DPtoLP(m_xo, m_yo);
        dc->MoveTo(c.x - 5, c.y - 5);
        // LineTo leaves out its end pixel, so +6 makes the arm reach +5.
        dc->LineTo(c.x + 6, c.y + 6);
        dc->MoveTo(c.x - 5, c.y + 5);
        dc->LineTo(c.x + 6, c.y - 6);
    }
    // The pen must leave the DC before it is destroyed at return.
    dc->SelectObject(old);
}

} // namespace arn
