#pragma once
// Small helpers for the plans' records: a run of numbers written or read
// in the order given, by the archive's direction.
#include <initializer_list>

class CArchive;
class CString;

namespace arn {

void SerialDoubles(CArchive& ar, std::initializer_list<double*> values);
void SerialInts(CArchive& ar, std::initializer_list<int*> values);
// A text of at most `limit` characters when read.
void SerialText(CArchive& ar, CString& text, int limit = 256);

} // namespace arn
