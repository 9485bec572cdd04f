#pragma once
// F::Vector, the growable array of the F templates, and F::PosAry, the point
// list that figures are filled into and the drawing operator draws.
#include "geometry/Pos.h"
#include "geometry/PosRect.h"

#include <algorithm>
#include <vector>

namespace F {

template <class T> class Vector
{
public:
    Vector() { m_data.reserve(8); }
    Vector(const Vector& other) = default;
    Vector& operator=(const Vector& other) = default;
    virtual ~Vector() = default;

    T& operator[](int i) { return m_data[size_t(i)]; }
    const T& operator[](int i) const { return m_data[size_t(i)]; }
    int GetSize() const { return int(m_data.size()); }

    Vector& Push(const T& v)
    {
        // Grows by a quarter and one, as the library always did.
        if (m_data.size() >= m_data.capacity())
            Reserve(int(m_data.capacity() + m_data.capacity() / 4 + 1));
        m_data.push_back(v);
        return *this;
    }
    // The last element, removed; the caller keeps the array non-empty.
    T Pop()
    {
        T v = m_data.back();
        m_data.pop_back();
        return v;
    }
    void Clear() { m_data.clear(); }
    // Room for n elements; an array longer than n loses its tail.
    void Reserve(int n)
    {
        if (n < 0)
            n = 0;
        if (int(m_data.size()) > n)
            m_data.resize(size_t(n));
        m_data.reserve(size_t(n));
    }
    void Sort()
    {
        MergeSort([](const T& a, const T& b) { return a < b; });
    }

protected:
    // Stable top-down merge sort by less.
    template <class Less> void MergeSort(Less less) { std::stable_sort(m_data.begin(), m_data.end(), less); }

    std::vector<T> m_data;
};

template <class T> class PosAry : public Vector<Pos<T>>
{
public:
    // Appends p unless an earlier point equals it within t.
    void AddUnique(const Pos<T>& p, T t)
    {
        for (const auto& q : this->m_data)
            if (q.IsEqual(p, t))
                return;
        this->Push(p);
    }
    // The bounding ranges, each smallest first; all zeros when empty.
    Rect<T> GetRect() const
    {
        if (this->m_data.empty())
            return Rect<T>();
        T x0 = this->m_data[0].x, x1 = x0, y0 = this->m_data[0].y, y1 = y0;
        for (const auto& p : this->m_data) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
        return Rect<T>(x0, x1, y0, y1);
    }
    void SortX()
    {
        this->MergeSort([](const Pos<T>& a, const Pos<T>& b) { return a.x < b.x; });
    }
    void SortY()
    {
        this->MergeSort([](const Pos<T>& a, const Pos<T>& b) { return a.y < b.y; });
    }
    void SwapAt(int i, int j) { Swap((*this)[i], (*this)[j]); }
    void Reverse() { std::reverse(this->m_data.begin(), this->m_data.end()); }
};

} // namespace F
