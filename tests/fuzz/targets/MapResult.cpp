// The result file the outside map program leaves, read into a project as
// the map link reads it: every map file it lists becomes a background layer.
// A listed path that begins with "%DATA%" names the test data folder, so that
// inputs can list shapefiles and GeoXML files that load. The layers the
// project had stay as they were; every layer added is a shape layer of a
// listed file.
#include "../FuzzSupport.h"

#include "map/GeoMapImage.h"
#include "model/Core.h"
#include "model/xml/XmlNode.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Setup();
    QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    text.replace("%DATA%", fuzz::DataDir().toUtf8());
    const CString path(fuzz::WriteInput(
        reinterpret_cast<const uint8_t*>(text.constData()), size_t(text.size()), QStringLiteral("Result.xml")));

    CCore core;
    core.Init();
    core.m_GeoMap.PreCalc(8);
    CPrmMap& layers = core.m_CoreCommon.m_PrmMap;
    CGeoMapImage* open = layers.AddNew();
    open->m_nType = CGeoMapImage::typeImage;
    open->m_strPath = CString(u"/maps/open.png");
    layers.m_nSelect = layers.GetSize() - 1;
    const int before = layers.GetSize();

    CXmlNodeEx root;
    if (!root.OpenXml(path))
        return 0;
    core.ReadXmlMapFile(&root);

    if (layers.GetSize() < before || layers.GetAt(before - 1) != open || open->m_strPath != CString(u"/maps/open.png"))
        fuzz::Fail("a map result changed the layers the project had");
    if (layers.m_nSelect < 0 || layers.m_nSelect >= layers.GetSize())
        fuzz::Fail("a map result left no layer selected");
    for (int i = before; i < layers.GetSize(); ++i) {
        const CGeoMapImage* added = layers.GetAt(i);
        if (added->m_nType != CGeoMapImage::typeShape || added->m_strPath.IsEmpty())
            fuzz::Fail("a map result added a layer that is no loaded map file");
    }
    return 0;
}
