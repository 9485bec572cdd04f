#pragma once
// The depth walk shared by the sublayer thicknesses and the DE layout: a list
// of entries (boring rows and boundaries) sorted by depth, the interval of
// each entry from the one above and the thickness of the sublayer each boring
// row stands for. Entries have `kind` (0 a boring row), `depth`, `interval`
// and `thickness`.
#include "framework/OwnArray.h"
#include "geometry/CommonFunc.h"

#include <cmath>

namespace depthlist {

constexpr int kRow = 0;

// Grows the list with default entries, or shrinks it.
template <class E> void Resize(COwnArray<E>& list, int n)
{
    const int old = list.GetSize();
    list.SetSize(n);
    for (int i = old; i < n; ++i)
        list.SetAtNew(i);
}

// Ascending depth; at equal depth (within 1e-13) the smaller kind first.
template <class E> void Sort(COwnArray<E>& list)
{
    const int n = list.GetSize();
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            const E* a = list.GetAt(i);
            const E* b = list.GetAt(j);
            if (a->depth - b->depth > 1e-13 || (std::fabs(a->depth - b->depth) < 1e-13 && b->kind < a->kind))
                list.Swap(i, j);
        }
}

// Intervals from the entry above, starting from the surface, or from the top
// of the fill when a fill's first entry is a boundary at or above the
// surveyed surface (startsAtFill tells which kinds count).
template <class E, class StartsAtFill>
void Intervals(COwnArray<E>& list, int model, double offset, bool round, StartsAtFill startsAtFill)
{
    double prev = 0.0;
    if (model == 1 && list.GetSize() > 0 && startsAtFill(list.GetAt(0)->kind) && list.GetAt(0)->depth <= 0)
        prev = -offset;
    for (const auto& e : list) {
        e->interval = round ? RoundToPitch(e->depth - prev, 0.001) : e->depth - prev;
        prev = e->depth;
    }
}

// Thicknesses of the boring rows: a row's sublayer reaches halfway to the next
// row, or to the next boundary that ends sublayers (endsLayer), from where
// the sublayer above ended. give(e) says whether a row receives its value.
template <class E, class EndsLayer, class Give> void Thicknesses(COwnArray<E>& list, EndsLayer endsLayer, Give give)
{
    const int n = list.GetSize();
    double start = 0.0;
    for (int i = 0; i < n && list.GetAt(i)->kind != kRow; ++i)
        start = list.GetAt(i)->depth;
    for (int i = 0; i < n; ++i) {
        E* e = list.GetAt(i);
        const E* next = i + 1 < n ? list.GetAt(i + 1) : nullptr;
        if (e->kind == kRow) {
            if (next == nullptr) {
                if (give(*e))
                    e->thickness = e->depth - start;
            } else if (next->kind == kRow) {
                const double mid = (e->depth + next->depth) / 2;
                if (give(*e))
                    e->thickness = mid - start;
                start = mid;
            } else if (endsLayer(next->kind)) {
                if (give(*e))
                    e->thickness = next->depth - start;
                start = next->depth;
            }
        } else if (next != nullptr && next->kind != kRow) {
            start = next->depth;
        }
    }
}

} // namespace depthlist
