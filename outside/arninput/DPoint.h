#pragma once
// A point of a slope shape: two coordinates in metres and a flag word whose
// meaning belongs to the shape kind (the arc style of a slip-face point, the
// mark of a moved vertex). A coordinate of -9e32 is not given.
namespace arn {

constexpr double kBlank = -9e32;

class CDPoint
{
public:
    CDPoint() = default;
    CDPoint(double x_, double y_, int flag_ = 0)
        : x(x_)
        , y(y_)
        , flag(flag_)
    {
    }
    bool operator==(const CDPoint& o) const { return x == o.x && y == o.y && flag == o.flag; }
    // Both coordinates are given.
    bool IsValidPoint() const { return x > -1e32 && y > -1e32; }
    // Both coordinates to the nearest multiple of the unit (half away from
    // zero); blank ones stay blank.
    void SetRound(double unit);
    // Both coordinates to the decimals (half away from zero, as RoundValue);
    // blank ones stay blank.
    void SetDigit(int decimals);

    double x = kBlank;
    double y = kBlank;
    int flag = 0;
};

} // namespace arn
