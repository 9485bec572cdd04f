// The common terrain-data file. A file that is refused leaves the document
// as it was; what was read is written again and must read back the same.
#include "../FuzzSupport.h"

#include "model/xml/VCmnStructure.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Setup();
    const CString path(fuzz::WriteInput(data, size, QStringLiteral("terrain.xml")));
    CVCmnStructure doc;
    doc.SetApp(u"open", u"1", CString());
    CVCmnFeature ground;
    ground.SetGround(u"地表面", 0);
    CVCmnShape at;
    at.SetVertexXY(1, 2);
    ground.AddNewShape(at);
    doc.AddNewFeature(ground);
    doc.MakeVertex();

    if (!doc.ReadXMLDirect(path)) {
        CString name, version, note;
        doc.GetApp(name, version, note);
        if (name != CString(u"open") || doc.GetSizeFeature() != 1 || doc.GetSizeVertex() != 1)
            fuzz::Fail("a refused terrain file changed the open document");
        return 0;
    }
    const CString copy(fuzz::WriteInput(nullptr, 0, QStringLiteral("copy.xml")));
    if (!doc.WriteXMLDirect(copy))
        return 0;
    CVCmnStructure again;
    if (!again.ReadXMLDirect(copy))
        fuzz::Fail("a written terrain file did not read back");
    if (again.GetSizeFeature() != doc.GetSizeFeature())
        fuzz::Fail("a written terrain file read back with other features");
    return 0;
}
