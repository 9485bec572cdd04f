// The registered-tag XML reader: single values, repeated values and tables.
#include "../FuzzSupport.h"

#include "model/xml/XMLLiteParse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Setup();
    const CString path(fuzz::WriteInput(data, size, QStringLiteral("table.xml")));
    CXMLLiteParse xml;
    for (const char16_t* tag : {u"A", u"B", u"FILE_VER", u"DTD_version"})
        xml.AddTag(tag);
    for (const char16_t* tag : {u"M", u"N"})
        xml.AddMultiTag(tag);
    const int table = xml.AddTableTag(u"T");
    // Each column of T is named after its index: 0 gives C0, 1 gives C1, up to COLUMNS - 1.
    for (int c = 0; c < StructString::COLUMNS; ++c)
        xml.SetTableColumn(table, c, CString(QStringLiteral("C%1").arg(c)));
    // ROW is registered as a table tag too, but gets no columns, and its returned index is not
    // kept.
    xml.AddTableTag(u"ROW");
    xml.ReadXml(path, false);
    return 0;
}
