#pragma once
// The owning lists of the section's shapes and records: kept as their count
// and then each element in turn, a list read whole before any element joins
// it so that a failed read appends nothing; compared element by element; and
// an element deleted with the one to select after it.
#include "framework/Archive.h"
#include "framework/OwnArray.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

template <class T, class Version> void StoreList(CArchive& ar, Version version, const COwnArray<T>& list)
{
    ar << int32_t(list.GetSize());
    for (const auto& element : list)
        element->Store(ar, version);
}

// The count and the elements it gives, read before the list changes.
template <class T, class Version> std::vector<std::unique_ptr<T>> ReadList(CArchive& ar, Version version)
{
    int32_t count = 0;
    ar >> count;
    std::vector<std::unique_ptr<T>> read;
    for (int32_t i = 0; i < count; ++i) {
        auto element = std::make_unique<T>();
        element->Load(ar, version);
        read.push_back(std::move(element));
    }
    return read;
}

template <class T> void AppendList(COwnArray<T>& list, std::vector<std::unique_ptr<T>> read)
{
    for (auto& element : read)
        list.Add(std::move(element));
}

// Appends the elements read.
template <class T, class Version> void LoadList(CArchive& ar, Version version, COwnArray<T>& list)
{
    AppendList(list, ReadList<T>(ar, version));
}

// Same sizes and each element the same as the other's at its place.
template <class T> bool SameList(const COwnArray<T>& list, const COwnArray<T>& other)
{
    if (list.GetSize() != other.GetSize())
        return false;
    for (int i = 0; i < list.GetSize(); ++i)
        if (!list.GetAt(i)->IsSame(other.GetAt(i)))
            return false;
    return true;
}

// Deletes element index and answers the element to select next: the one now
// at that place, else the last; -1 when the index is out of range or the
// list is left empty.
template <class T> int DeleteFromList(COwnArray<T>& list, int index)
{
    if (index < 0 || index >= list.GetSize())
        return -1;
    list.RemoveAt(index);
    if (list.GetSize() == 0)
        return -1;
    return std::min(index, list.GetSize() - 1);
}
