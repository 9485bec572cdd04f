// The XML pull reader and the token reading built on it.
#include "../FuzzSupport.h"

#include "framework/XmlLite.h"
#include "model/xml/XMLLiteParse.h"

// Both readers take the same scratch file in turn; an input that the first cannot open still
// reaches the second.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Setup();
    const CString path(fuzz::WriteInput(data, size, QStringLiteral("stream.xml")));
    CXmlLiteReader reader;
    if (reader.Open(path)) {
        XmlNodeType type;
        while (reader.Read(type)) {
            // Name and value are asked for whatever the node type, and the results are dropped.
            reader.GetLocalName();
            reader.GetValue();
        }
    }
    CXMLLiteParse tokens;
    tokens.SetTokenMode(true);
    tokens.ReadXml(path, false);
    return 0;
}
