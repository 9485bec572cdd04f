// CArcNotLine record (layout 1):
//   int32 layout, string name, then the CShape record of the points.
#include "outside/arncalc/ArcNotLine.h"

#include "outside/arninput/Record.h"
#include "outside/slicekernel/Slices.h"

namespace arn {

CArcNotLine::CArcNotLine(const CArcNotLine& other)
    : CArcSet(other)
{
    m_shape.Copy(other.m_shape);
}

CArcNotLine& CArcNotLine::operator=(const CArcNotLine& other)
{
    if (this != &other) {
        CArcSet::operator=(other);
        m_shape.Copy(other.m_shape);
    }
    return *this;
}

bool CArcNotLine::IsCrossed(double xc, double yc, double r, double xFrom, double xTo) const
{
    // Written as !(r > 0) so that a NaN radius is turned away along with zero and negative ones;
    // xFrom equal to xTo still goes through.
    if (!(r > 0) || xFrom > xTo)
        return false;
    slicekernel::Profile line;
    for (int i = 0; i < m_shape.GetSize(); ++i)
        if (const CDPoint* p = m_shape.GetAt(i); p->IsValidPoint()) {
            // Points that fail IsValidPoint drop out, so their valid neighbours become
            // consecutive: from A, invalid, B the profile holds A, B.
            line.x.push_back(p->x);
            line.y.push_back(p->y);
        }
    slicekernel::Slip slip;
    slip.xc = xc;
    slip.yc = yc;
    slip.r = r;
    return slicekernel::CircleMeets(slip, line, xFrom, xTo);
}

void CArcNotLine::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 1);
        ar << m_name;
        m_shape.Serialize(ar);
        return;
    }
    LoadLayout(ar, 1);
    // Name and points are read into locals and assigned only at the end, so an exception while
    // reading leaves this object as it was.
    CString name;
    LoadBoundedString(ar, name, 1024);
    CShape shape(-1);
    shape.Serialize(ar);
    m_name = name;
    m_shape.Copy(shape);
}

} // namespace arn
