#pragma once
// CPrmRowList: the common body of the row tables of an analysis point (soil
// layers, boring log, soil tests). The table owns its rows and starts with a
// modified flag that the analysis point's modified test reads. Every row has a
// `depth` member (metres, blank when not given).
#include "framework/OwnArray.h"
#include "geometry/CommonFunc.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

template <class Row> class CPrmRowList
{
public:
    CPrmRowList() = default;
    virtual ~CPrmRowList() = default;
    CPrmRowList(const CPrmRowList&) = delete;
    CPrmRowList& operator=(const CPrmRowList&) = delete;
    CPrmRowList(CPrmRowList&&) noexcept = default;
    CPrmRowList& operator=(CPrmRowList&&) noexcept = default;

    bool IsModify() const { return m_bModify; }
    void SetModify(bool modified = true) { m_bModify = modified; }
    void ResetModify() { m_bModify = false; }

    int GetSize() const { return m_rows.GetSize(); }
    // Throws std::out_of_range for an index outside the table.
    Row* GetAt(int i) const { return m_rows.GetAt(i); }
    // Grows with new rows (never with empty slots, so that no later loop
    // meets a missing row) or shrinks, deleting the rows dropped.
    void SetSize(int n)
    {
        const int old = GetSize();
        m_rows.SetSize(n);
        for (int i = old; i < n; ++i)
            m_rows.SetAtNew(i);
    }
    Row* AddNew() { return m_rows.AddNew(); }
    // Below 0 inserts at the top, past the end appends.
    Row* InsertAtNew(int i) { return m_rows.InsertAtNew(i); }
    // Replaces row i by a new row.
    Row* SetAtNew(int i) { return m_rows.SetAtNew(i); }
    void RemoveAt(int i) { m_rows.RemoveAt(i); }
    void RemoveAll() { m_rows.RemoveAll(true); }

    // The run of count rows from start moves one place up; the row above it
    // goes below the run.
    void MovePrev(int start, int count)
    {
        CheckRun(start - 1, count + 1);
        Rotate(start - 1, start, start + count);
    }
    // The run moves one place down; the row after it goes above the run.
    void MoveNext(int start, int count)
    {
        CheckRun(start, count + 1);
        Rotate(start, start + count, start + count + 1);
    }

    // Thickness above row i: row 0's depth; otherwise the row's depth minus the
    // depth of the nearest row above that has one. Blank when out of range or
    // when either depth is missing.
    double Height(int i) const
    {
        if (i < 0 || i >= GetSize())
            return BLANK_DOUBLE;
        const double d = GetAt(i)->depth;
        if (i == 0)
            return d;
        if (!IsValidValue(d))
            return BLANK_DOUBLE;
        for (int k = i - 1; k >= 0; --k)
            if (IsValidValue(GetAt(k)->depth))
                return d - GetAt(k)->depth;
        return BLANK_DOUBLE;
    }

protected:
    // Depths of the tables are compared after rounding to a millimetre.
    static double RoundDepth(double x) { return RoundToPitch(x, 0.001); }

    // First row with a depth whose rounded depth is not above the rounded x;
    // -1 for a negative x or when none reaches it.
    int IndexReaching(double x) const
    {
        const double rx = RoundDepth(x);
        if (rx < 0)
            return -1;
        for (int i = 0; i < GetSize(); ++i) {
            const double d = GetAt(i)->depth;
            if (IsValidValue(d) && RoundDepth(d) >= rx)
                return i;
        }
        return -1;
    }
    // First row with a depth deeper than x (both rounded): its rounded depth
    // and index, or blank and -1.
    double NextRowDepth(int& index, double x) const
    {
        const double rx = RoundDepth(x);
        for (int i = 0; i < GetSize(); ++i) {
            const double d = GetAt(i)->depth;
            if (IsValidValue(d) && RoundDepth(d) > rx) {
                index = i;
                return RoundDepth(d);
            }
        }
        index = -1;
        return BLANK_DOUBLE;
    }

    void CopyRows(const CPrmRowList& other)
    {
        if (&other == this)
            return;
        m_rows.RemoveAll(true);
        for (const auto& row : other.m_rows)
            m_rows.Add(std::make_unique<Row>(*row));
    }
    void AddRow(const Row& row) { m_rows.Add(std::make_unique<Row>(row)); }
    // Takes the rows of a table read in full, so that a failed read leaves the
    // rows held before untouched.
    void TakeRows(CPrmRowList& loaded) { m_rows = std::move(loaded.m_rows); }
    // Deletes the first row without a depth and every row after it.
    void CutAtFirstBlankDepth()
    {
        for (int i = 0; i < GetSize(); ++i)
            if (!IsValidValue(GetAt(i)->depth)) {
                m_rows.SetSize(i);
                return;
            }
    }

    bool m_bModify = false;
    COwnArray<Row> m_rows;

private:
    void CheckRun(int first, int count) const
    {
        if (first < 0 || count < 1 || first + count > GetSize())
            throw std::out_of_range("row run out of range");
    }
    void Rotate(int first, int middle, int last)
    {
        std::vector<std::unique_ptr<Row>> taken = m_rows.RemoveAll(false);
        std::rotate(taken.begin() + first, taken.begin() + middle, taken.begin() + last);
        for (auto& row : taken)
            m_rows.Add(std::move(row));
    }
};
