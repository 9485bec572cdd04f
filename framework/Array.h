/*
 * Wraps a std::vector behind int indexes. Element access by index passes through Check, while
 * GetData and the iterators hand out the storage directly and leave the bounds to the caller.
 * SetAtGrow and InsertAt accept positions past the end and fill the gap with default values.
 * Operations that grow the array may move its storage, so references, pointers and iterators taken
 * earlier must not be kept across them.
 */
#pragma once
// CArray: the framework's growable array of values. Indexes outside the
// array throw std::out_of_range instead of reading wild memory.
#include "framework/String.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

template <class T> class CArray
{
public:
    CArray() = default;
    virtual ~CArray() = default;
    CArray(const CArray&) = default;
    CArray& operator=(const CArray&) = default;

    int GetSize() const { return int(m_v.size()); }
    int GetCount() const { return GetSize(); }
    int GetUpperBound() const { return GetSize() - 1; }
    bool IsEmpty() const { return m_v.empty(); }
    // A negative size empties the array. New slots are value-initialised, which means 0 for the
    // integer arrays.
    void SetSize(int n) { m_v.resize(size_t(std::max(n, 0))); }

    const T& GetAt(int i) const { return m_v.at(Check(i)); }
    T& GetAt(int i) { return m_v.at(Check(i)); }
    T& ElementAt(int i) { return m_v.at(Check(i)); }
    const T& operator[](int i) const { return GetAt(i); }
    T& operator[](int i) { return GetAt(i); }
    void SetAt(int i, const T& v) { m_v.at(Check(i)) = v; }
    // Sets slot i, growing the array when i is past its end.
    void SetAtGrow(int i, const T& v)
    {
        if (i < 0)
            throw std::out_of_range("CArray::SetAtGrow");
        // With 2 elements and i = 5 the array grows to 6, and slots 2 to 4 hold default values.
        if (size_t(i) >= m_v.size())
            m_v.resize(size_t(i) + 1);
        m_v[size_t(i)] = v;
    }
    int Add(const T& v)
    {
        m_v.push_back(v);
        return GetSize() - 1;
    }
    int Append(const CArray& other)
    {
        // Taken before the insertion: it is the index at which the first appended element lands.
        int first = GetSize();
        m_v.insert(m_v.end(), other.m_v.begin(), other.m_v.end());
        return first;
    }
    void Copy(const CArray& other) { m_v = other.m_v; }
    void InsertAt(int i, const T& v, int count = 1)
    {
        if (i < 0)
            throw std::out_of_range("CArray::InsertAt");
        // Pads up to i first, as insert needs a position inside the vector: 2 elements and i = 4
        // give 5 elements after a single insertion.
        if (size_t(i) > m_v.size())
            m_v.resize(size_t(i));
        m_v.insert(m_v.begin() + i, size_t(std::max(count, 0)), v);
    }
    void RemoveAt(int i, int count = 1)
    {
        Check(i);
        // The sum is formed in size_t, so a large count cannot overflow int. An index equal to the
        // size has already been refused, even for a count of 0.
        if (count < 0 || size_t(i) + size_t(count) > m_v.size())
            throw std::out_of_range("CArray::RemoveAt");
        m_v.erase(m_v.begin() + i, m_v.begin() + i + count);
    }
    void RemoveAll() { m_v.clear(); }
    T* GetData() { return m_v.data(); }
    const T* GetData() const { return m_v.data(); }

    auto begin() { return m_v.begin(); }
    auto end() { return m_v.end(); }
    auto begin() const { return m_v.begin(); }
    auto end() const { return m_v.end(); }

protected:
    size_t Check(int i) const
    {
        if (i < 0 || size_t(i) >= m_v.size())
            throw std::out_of_range("array index out of range");
        return size_t(i);
    }
    std::vector<T> m_v;
};

using CUIntArray = CArray<UINT>;
using CDWordArray = CArray<DWORD>;
using CByteArray = CArray<BYTE>;
using CWordArray = CArray<WORD>;

class CStringArray : public CArray<CString>
{
};
