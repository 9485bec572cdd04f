#include "stability/DString.h"

#include "framework/Archive.h"
#include "stability/SectionList.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

void CDString::Store(CArchive& ar) const { ar << value << text << int32_t(flag); }

void CDString::Load(CArchive& ar)
{
    CDString t;
    int32_t f = 0;
    ar >> t.value >> t.text >> f;
    t.flag = f;
    *this = t;
}

bool CDString::IsSame(const CDString* o) const
{
    return std::fabs(value - o->value) < 1e-13 && text == o->text && flag == o->flag;
}

void CDStringArray::Store(CArchive& ar) const
{
    ar << int32_t(GetSize());
    for (const auto& e : *this)
        e->Store(ar);
}

void CDStringArray::Load(CArchive& ar)
{
    int32_t n = 0;
    ar >> n;
    std::vector<CDString> read;
    for (int32_t i = 0; i < n; ++i) {
        CDString e;
        e.Load(ar);
        read.push_back(e);
    }
    for (const CDString& e : read)
        AddNew(e.value, e.text);
}

void CDStringArray::Copy(const CDStringArray* other)
{
    if (other == this)
        return;
    Init();
    for (const auto& e : *other)
        AddNew(e->value, e->text);
}

bool CDStringArray::IsSame(const CDStringArray* other) const { return SameList(*this, *other); }

bool CDStringArray::IsValid() const
{
    return std::all_of(begin(), end(), [](const auto& e) { return e->IsValid(); });
}

void CDStringArray::DeletePoint(long i)
{
    if (i >= 0 && i < GetSize())
        RemoveAt(int(i));
}

double CDStringArray::GetValue(long i) const { return (i >= 0 && i < GetSize()) ? GetAt(int(i))->value : BLANK_DOUBLE; }

CDString CDStringArray::GetPoint(long i) const { return (i >= 0 && i < GetSize()) ? *GetAt(int(i)) : CDString(); }

void CDStringArray::DelSameValue(double tol)
{
    if (tol == 0.0)
        tol = 1e-9;
    for (int a = GetSize() - 1; a >= 1; --a) {
        const CDString* e = GetAt(a);
        const CDString* p = GetAt(a - 1);
        if (e->IsValid() && p->IsValid() && std::fabs(e->value - p->value) < tol)
            RemoveAt(a);
    }
}

namespace {

// Values closer than this are not put in order by the sort.
constexpr double kDStringSortTolerance = 1e-13;
// Shorter lists are sorted by the pairwise swaps at once.
constexpr size_t kDStringPlainSortFrom = 12;

// Puts the entries in order by value when that order is the one the pairwise
// swaps give, and tells whether it did: every two neighbours are farther
// apart than the tolerance as the swaps test it, or equal entries. Then "greater beyond the
// tolerance" orders the entries as "greater" does, the swaps sort them as
// any sort does, and entries the swaps may leave either way round cannot be
// told apart.
bool DStringPlainOrder(std::vector<std::unique_ptr<CDString>>& v)
{
    for (const auto& e : v)
        if (std::isnan(e->value))
            return false;
    std::vector<size_t> order(v.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return v[a]->value < v[b]->value; });
    for (size_t i = 1; i < order.size(); ++i) {
        const CDString& a = *v[order[i - 1]];
        const CDString& b = *v[order[i]];
        // The swaps' own test, so that its rounding is the same.
        if (b.value > a.value + kDStringSortTolerance)
            continue;
        if (!(std::bit_cast<uint64_t>(a.value) == std::bit_cast<uint64_t>(b.value) && a.flag == b.flag
                && a.text == b.text))
            return false;
    }
    std::vector<std::unique_ptr<CDString>> sorted;
    sorted.reserve(v.size());
    for (size_t i : order)
        sorted.push_back(std::move(v[i]));
    v.swap(sorted);
    return true;
}

} // namespace

void CDStringArray::Sort(bool ascending)
{
    if (m_v.size() < kDStringPlainSortFrom || !DStringPlainOrder(m_v)) {
        const int n = GetSize();
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j)
                if (m_v[size_t(i)]->value > m_v[size_t(j)]->value + kDStringSortTolerance)
                    std::swap(m_v[size_t(i)], m_v[size_t(j)]);
    }
    if (!ascending)
        Reverse();
}

void CDStringArray::Reverse() { std::reverse(m_v.begin(), m_v.end()); }

namespace {

// Values from this many on are first tried in the plain order: below it the
// swaps below cost less than a sort and its test, and give the same order.
constexpr size_t kDStringPlainValuesFrom = 48;

// The pairwise swaps of the values, with the value at i held apart and each
// value's bound (itself plus the tolerance, as the swaps' test adds it)
// worked out once and moved with it: the same tests on the same numbers.
void DStringSwapValues(std::vector<double>& values)
{
    const size_t n = values.size();
    [[gnu::tls_model("initial-exec")]] thread_local std::vector<double> bounds;
    bounds.resize(n);
    double* v = values.data();
    double* w = bounds.data();
    for (size_t k = 0; k < n; ++k)
        w[k] = v[k] + kDStringSortTolerance;
    for (size_t i = 0; i < n; ++i) {
        double held = v[i], heldBound = w[i];
        for (size_t k = i + 1; k < n; ++k) {
            if (held > w[k]) {
                const double x = v[k], xBound = w[k];
                v[k] = held;
                w[k] = heldBound;
                held = x;
                heldBound = xBound;
            }
        }
        v[i] = held;
    }
}

} // namespace

void SortValues(std::vector<double>& values)
{
    const size_t n = values.size();
    // The plain order is sought in a copy, as the swaps start from the list as it came.
    [[gnu::tls_model("initial-exec")]] thread_local std::vector<double> sorted;
    bool plain = n >= kDStringPlainValuesFrom
        && std::none_of(values.begin(), values.end(), [](double v) { return std::isnan(v); });
    if (plain) {
        sorted.assign(values.begin(), values.end());
        std::sort(sorted.begin(), sorted.end());
        for (size_t i = 1; i < n && plain; ++i)
            plain = sorted[i] > sorted[i - 1] + kDStringSortTolerance
                || std::bit_cast<uint64_t>(sorted[i]) == std::bit_cast<uint64_t>(sorted[i - 1]);
    }
    if (plain) {
        values.swap(sorted);
        return;
    }
    DStringSwapValues(values);
}

bool IsSortedValues(const std::vector<double>& values)
{
    // Then "greater beyond the tolerance" orders them as "greater" does, and
    // the pairwise swaps sort them as any sort does (see DStringPlainOrder).
    for (size_t i = 1; i < values.size(); ++i)
        if (!(values[i] > values[i - 1] + kDStringSortTolerance
                || std::bit_cast<uint64_t>(values[i]) == std::bit_cast<uint64_t>(values[i - 1])))
            return false;
    return values.empty() || !std::isnan(values[0]);
}

void DelSameValues(std::vector<double>& values, double tol)
{
    if (tol == 0.0)
        tol = 1e-9;
    // Going down the list, each entry is met beside the one it had before:
    // an entry goes when it lies close to that neighbour.
    if (values.empty())
        return;
    size_t kept = 1;
    double before = values[0];
    for (size_t a = 1; a < values.size(); ++a) {
        const double e = values[a];
        if (!(e != BLANK_DOUBLE && before != BLANK_DOUBLE && std::fabs(e - before) < tol))
            values[kept++] = e;
        before = e;
    }
    values.resize(kept);
}
