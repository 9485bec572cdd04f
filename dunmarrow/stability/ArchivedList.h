#pragma once
// The owning lists of the section kept as their count and then each element
// in turn. A list is read whole before any element joins it, so that a
// failed read appends nothing.
#include "framework/Archive.h"
#include "framework/OwnArray.h"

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
