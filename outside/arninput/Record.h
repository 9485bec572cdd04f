#pragma once
// Every class record of the slope libraries starts with a layout number of its
// own, so that a class can add fields without raising the document version.
// A record whose layout number is not one this build knows cannot be read:
// it was written by another library or is damaged.
#include "framework/Archive.h"

#include <vector>

namespace arn {

// Writes the layout number of a record.
void StoreLayout(CArchive& ar, int layout);
// Reads a layout number and throws CArchiveException(badSchema) unless it is
// between 1 and newest.
int LoadLayout(CArchive& ar, int newest);

// A count read from a file: negative or larger than the bytes left is damage.
int LoadCount(CArchive& ar, int bytesPerElement = 1);

void SerializeInts(CArchive& ar, std::vector<int>& v);
void SerializeDoubles(CArchive& ar, std::vector<double>& v);

// A text read from a file: longer than limit characters is damage.
void LoadBoundedString(CArchive& ar, CString& s, int limit);

} // namespace arn
