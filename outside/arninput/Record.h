#pragma once
// Every class record of the slope libraries starts with a layout number of its
// own, so that a class can add fields without raising the document version.
// A record whose layout number is not one this build knows cannot be read:
// it was written by another library or is damaged.
#include "framework/Archive.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace arn {

// Writes the layout number of a record.
void StoreLayout(CArchive& ar, int layout);
// The layout a record is written in for the document version in force
// (TarvGetDocVer): the newest of its layouts whose first document version
// has come. since[i] is the first document version that holds layout i + 1,
// oldest first. An older version's file so holds the layout that version's
// reader takes; what the record added later is not written for it.
int LayoutForDocVer(std::initializer_list<int> since);
// Writes the layout number LayoutForDocVer gives and returns it.
int StoreLayoutFor(CArchive& ar, std::initializer_list<int> since);
// Reads a layout number and throws CArchiveException(badSchema) unless it is
// between 1 and newest.
int LoadLayout(CArchive& ar, int newest);

// A count read from a file: negative or larger than the bytes left is damage.
int LoadCount(CArchive& ar, int bytesPerElement = 1);

void SerializeInts(CArchive& ar, std::vector<int>& v);
void SerializeDoubles(CArchive& ar, std::vector<double>& v);

// A text read from a file: longer than limit characters is damage.
void LoadBoundedString(CArchive& ar, CString& s, int limit);

// The slope program's site file begins with its int32 document version and
// this mark.
inline constexpr const char* kSiteFileMark = "TARVISCO_DOC";
// Reads those first records and makes the version the document version;
// throws CArchiveException(badSchema) for a foreign file or a version this
// build does not know. Returns the version.
int LoadSiteHead(CArchive& ar);

// A file of the library's own: the string magic, the int32 document
// version, then what store writes. It is written to a temporary file that
// replaces the target only when complete; false when it cannot be written.
bool WriteRecordFile(const CString& path, const char* magic, const std::function<void(CArchive&)>& store);
// Reads such a file, load getting the archive and the file's version. False
// when the file is missing, foreign, from a newer version, damaged (load
// throws) or longer than what load read.
bool ReadRecordFile(const CString& path, const char* magic, const std::function<void(CArchive&, int)>& load);

} // namespace arn
