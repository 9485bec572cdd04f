#pragma once
// Value copy, comparison and guarded reading of the design's row lists
// (replacement-ratio rows, improved-soil layers): lists of plain rows owned
// one by one.
#include "framework/Archive.h"
#include "framework/Exception.h"

#include <cstdint>
#include <utility>

namespace scprows {

template <class List> void Copy(List& to, const List& from)
{
    if (&to == &from)
        return;
    to.RemoveAll();
    for (int i = 0; i < from.GetSize(); ++i)
        *to.AddNew() = *from.GetAt(i);
}

template <class List> bool Same(const List& a, const List& b)
{
    if (a.GetSize() != b.GetSize())
        return false;
    for (int i = 0; i < a.GetSize(); ++i)
        if (!(*a.GetAt(i) == *b.GetAt(i)))
            return false;
    return true;
}

// Reads the count and the rows one by one into a temporary list: a short
// record or a negative count throws CArchiveException and leaves the list
// as it was.
template <class Base, class List, class ReadRow> void Load(CArchive& ar, List& list, ReadRow readRow)
{
    int32_t count = 0;
    ar >> count;
    if (count < 0)
        throw CArchiveException(CArchiveException::badIndex);
    List read;
    for (int32_t i = 0; i < count; ++i)
        readRow(*read.AddNew());
    static_cast<Base&>(list) = std::move(static_cast<Base&>(read));
}

} // namespace scprows
