#pragma once
// Block moves of the owned lists of the map (polygons, background layers):
// the block of count entries from start moves one place towards the front,
// the entry before it going behind it (MoveBlockPrev), or towards the end,
// the entry after it going in front of it (MoveBlockNext). A block that does
// not fit leaves the list as it is.
#include "framework/OwnArray.h"

template <class T> void MoveBlockPrev(COwnArray<T>& list, int start, int count)
{
    if (start < 1 || count < 1 || start + count > list.GetSize())
        return;
    auto moved = list.TakeAt(start - 1);
    list.InsertAt(start - 1 + count, std::move(moved));
}

template <class T> void MoveBlockNext(COwnArray<T>& list, int start, int count)
{
    if (start < 0 || count < 1 || start + count >= list.GetSize())
        return;
    auto moved = list.TakeAt(start + count);
    list.InsertAt(start, std::move(moved));
}
