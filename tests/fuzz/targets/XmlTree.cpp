// The tree XML reader, with and without attributes.
#include "../FuzzSupport.h"

#include "framework/Exception.h"
#include "model/xml/XmlNode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Setup();
    const CString path(fuzz::WriteInput(data, size, QStringLiteral("tree.xml")));
    try {
        CXmlNode root;
        root.OpenXml(path);
        CString out;
        root.AddTagString(&out);
    } catch (const CFileException&) {
        // The reader's way of refusing a file.
    }
    CXmlNodeEx rootEx;
    if (rootEx.OpenXml(path)) {
        QString out;
        rootEx.WriteNode(out);
    }
    return 0;
}
