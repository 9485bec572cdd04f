/*
 * Converts single values to and from the text of the XML elements. Writers turn a blank number
 * into an empty text, and readers skip empty text, so "not given" survives a round trip as long as
 * the target starts out blank.
 */
#include "model/xml/VCmnText.h"

#include "geometry/CommonFunc.h"
#include "model/xml/XmlNode.h"

#include <climits>

namespace vcmn {

CString Text(CXmlNode* node, const char16_t* tag)
{
    CString text;
    node->FindData(CString(tag), &text);
    return text;
}

CString Number(double value, const char16_t* format)
{
    if (!IsValidValue(value))
        return CString();
    CString text;
    text.Format(format, value);
    return text;
}

CString Int(int value)
{
    CString text;
    text.Format(u"%d", value);
    return text;
}

// Six lower-case hex digits, padded with zeros: 255 gives "0000ff".
CString Colour(COLORREF colour)
{
    CString text;
    text.Format(u"%06x", unsigned(colour));
    return text;
}

// Empty fields keep their comma, so {"1", "", "2"} gives "1,,2" and positions hold.
CString List(std::initializer_list<CString> fields)
{
    CString text;
    bool first = true;
    for (const CString& f : fields) {
        if (!first)
            text += u",";
        text += f;
        first = false;
    }
    return text;
}

void ReadNumber(const CString& text, double& value)
{
    if (text.IsEmpty())
        return;
    // A blank written in a number format reads as blank: it leaves the value.
    const double v = StrToDouble(text, -1);
    if (IsValidValue(v))
        value = v;
}

void ReadInt(const CString& text, int& value)
{
    if (text.IsEmpty())
        return;
    // INT_MIN marks failure, so that one number cannot be read as a value.
    const int v = StrToInt(text, INT_MIN);
    if (v != INT_MIN)
        value = v;
}

void ReadColour(const CString& text, COLORREF& colour)
{
    if (text.IsEmpty())
        return;
    bool ok = false;
    const uint v = text.ToQString().trimmed().toUInt(&ok, 16);
    if (ok)
        colour = COLORREF(v);
}

// Only the upper end is checked; i must not be negative.
CString Field(const CStringArray& fields, int i) { return i < fields.GetSize() ? fields.GetAt(i) : CString(); }

bool Flag(const CString& text)
{
    int v = 0;
    ReadInt(text, v);
    return v != 0;
}

} // namespace vcmn
