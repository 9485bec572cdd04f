#pragma once
// Namespace F: the library's own small plane-geometry templates, used for
// double only. F::Pos is the vector in which schematic figures are laid out
// point by point; it is independent of CDPoint and CDPointM.
#include <cmath>
#include <stdexcept>

namespace F {

constexpr double Epsilon = 1e-14;
constexpr double Tolerance = 0.0001;

inline double Abs(double v) { return v < 0 ? -v : v; }
inline bool IsZero(double v, double t) { return t >= Abs(v); }

template <class T> struct Pos
{
    T x = 0;
    T y = 0;

    Pos() = default;
    Pos(T px, T py)
        : x(px)
        , y(py)
    {
    }

    void Set(T px, T py)
    {
        x = px;
        y = py;
    }
    void SetZero() { Set(0, 0); }

    Pos operator+(const Pos& o) const { return Pos(x + o.x, y + o.y); }
    Pos operator-(const Pos& o) const { return Pos(x - o.x, y - o.y); }
    Pos operator*(T f) const { return Pos(x * f, y * f); }
    Pos operator/(T d) const
    {
        Pos p(*this);
        p /= d;
        return p;
    }
    Pos& operator+=(const Pos& o)
    {
        x += o.x;
        y += o.y;
        return *this;
    }
    Pos& operator-=(const Pos& o)
    {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Pos& operator*=(T f)
    {
        x *= f;
        y *= f;
        return *this;
    }
    Pos& operator/=(T d)
    {
        if (Abs(d) <= Epsilon)
            throw std::runtime_error("Pos.operator/= : Zero Div");
        x /= d;
        y /= d;
        return *this;
    }

    T Length() const { return std::sqrt(x * x + y * y); }
    // (1, 0) for a vector of no length.
    Pos Unit() const
    {
        const T len = Length();
        if (len <= Epsilon)
            return Pos(1, 0);
        return Pos(x / len, y / len);
    }
    // Counter-clockwise by the angle in radians.
    Pos Rotate(T angle) const
    {
        const T a = std::fmod(angle, T(2 * 3.14159265358979323846));
        const T c = std::cos(a);
        const T s = std::sin(a);
        return Pos(x * c - y * s, x * s + y * c);
    }
    bool IsEqual(const Pos& p, T t) const { return Abs(x - p.x) <= t && Abs(y - p.y) <= t; }
};

template <class T> void Swap(Pos<T>& a, Pos<T>& b)
{
    Pos<T> t = a;
    a = b;
    b = t;
}

} // namespace F
