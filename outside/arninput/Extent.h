#pragma once
// The box (left, bottom, right, top, metres) that a drawing takes, grown
// point by point. Blank and non-finite coordinates leave it as it is: a
// point not given lies nowhere.
#include <limits>

namespace arn {

class CShape;

class CExtent
{
public:
    // Empty: the first point given makes the box.
    CExtent() = default;
    // The box given, grown from there.
    CExtent(double l_, double b_, double r_, double t_)
        : l(l_)
        , b(b_)
        , r(r_)
        , t(t_)
    {
    }
    void Add(double x, double y);
    // Every given point of the shape.
    void Add(const CShape& shape);
    // Some point was taken in (or the box was given).
    bool Valid() const { return l <= r && b <= t; }
    // The box into the four values, and whether there is one.
    bool Get(double& left, double& bottom, double& right, double& top) const;

    double l = std::numeric_limits<double>::infinity();
    double b = std::numeric_limits<double>::infinity();
    double r = -std::numeric_limits<double>::infinity();
    double t = -std::numeric_limits<double>::infinity();
};

} // namespace arn
