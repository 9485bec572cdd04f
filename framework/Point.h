/*
 * Two plain value types whose operators keep positions and extents apart: point minus point is a
 * size, point plus or minus size is a point. CSize is declared first because CPoint uses it in its
 * operators. Negative values are allowed, and the sums are plain int arithmetic without an
 * overflow check.
 */
#pragma once
// CPoint and CSize: the integer point and extent of device contexts and
// window rectangles, in logical or device units as the caller says.

class CSize
{
public:
    int cx = 0;
    int cy = 0;

    // The member initialisers make a default size (0, 0), also in constant expressions.
    constexpr CSize() = default;
    constexpr CSize(int x, int y)
        : cx(x)
        , cy(y)
    {
    }

    constexpr bool operator==(const CSize& o) const { return cx == o.cx && cy == o.cy; }
    constexpr bool operator!=(const CSize& o) const { return !(*this == o); }
    constexpr CSize operator+(const CSize& o) const { return CSize(cx + o.cx, cy + o.cy); }
    constexpr CSize operator-(const CSize& o) const { return CSize(cx - o.cx, cy - o.cy); }
    constexpr CSize operator-() const { return CSize(-cx, -cy); }
};

class CPoint
{
public:
    int x = 0;
    int y = 0;

    constexpr CPoint() = default;
    constexpr CPoint(int px, int py)
        : x(px)
        , y(py)
    {
    }

    void Offset(int dx, int dy)
    {
        x += dx;
        y += dy;
    }
    void Offset(const CSize& s) { Offset(s.cx, s.cy); }
    void SetPoint(int px, int py)
    {
        x = px;
        y = py;
    }

    constexpr bool operator==(const CPoint& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const CPoint& o) const { return !(*this == o); }
    constexpr CPoint operator+(const CSize& s) const { return CPoint(x + s.cx, y + s.cy); }
    constexpr CPoint operator-(const CSize& s) const { return CPoint(x - s.cx, y - s.cy); }
    // Adds coordinate by coordinate, as for an origin and a position relative to it; the result
    // stays a point.
    constexpr CPoint operator+(const CPoint& p) const { return CPoint(x + p.x, y + p.y); }
    // The extent from p to this point: (10, 7) - (4, 9) is (6, -2), negative where p has the
    // larger coordinate.
    constexpr CSize operator-(const CPoint& p) const { return CSize(x - p.x, y - p.y); }
    constexpr CPoint operator-() const { return CPoint(-x, -y); }
    CPoint& operator+=(const CSize& s)
    {
        Offset(s);
        return *this;
    }
    CPoint& operator-=(const CSize& s)
    {
        Offset(-s.cx, -s.cy);
        return *this;
    }
};
