/*
 * Grows a box from points whose bounds start inverted at infinity, so the first point sets all
 * four sides.
 */
#include "outside/arninput/Extent.h"

#include "outside/arninput/Helpers.h"
#include "outside/arninput/Shape.h"

#include <algorithm>

namespace arn {

void CExtent::Add(double x, double y)
{
    if (!isvalids(x) || !isvalids(y))
        return;
    l = std::min(l, x);
    r = std::max(r, x);
    b = std::min(b, y);
    t = std::max(t, y);
}

void CExtent::Add(const CShape& shape)
{
    for (int k = 0; k < shape.GetSize(); ++k)
        Add(shape.GetAt(k)->x, shape.GetAt(k)->y);
}

// An empty box still writes its infinities to the arguments, so check the result first.
bool CExtent::Get(double& left, double& bottom, double& right, double& top) const
{
    left = l;
    bottom = b;
    right = r;
    top = t;
    return Valid();
}

} // namespace arn
