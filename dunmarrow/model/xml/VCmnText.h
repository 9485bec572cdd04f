#pragma once
// Reading and writing the values of a common terrain-data document: numbers
// in the C conventions, empty fields for values not given, lists split at
// every comma.
#include "framework/Array.h"
#include "framework/String.h"
#include "framework/Types.h"

#include <initializer_list>

class CXmlNode;

namespace vcmn {

// The text of the first element of that name within the node; empty when
// there is none.
CString Text(CXmlNode* node, const char16_t* tag);

// The value in the format, or an empty text for the blank value.
CString Number(double value, const char16_t* format);
CString Int(int value);
CString Colour(COLORREF colour);
// The fields joined by commas.
CString List(std::initializer_list<CString> fields);

// Each reads only a text that is not empty and leaves the value as it was
// for an unreadable one.
void ReadNumber(const CString& text, double& value);
void ReadInt(const CString& text, int& value);
void ReadColour(const CString& text, COLORREF& colour);
// Field i of a comma list, empty when the list is shorter.
CString Field(const CStringArray& fields, int i);
// A flag field: true for a nonzero integer, false for anything else.
bool Flag(const CString& text);

} // namespace vcmn
