// The legend files: the PL legend and the four zoning legends.
#include "../FuzzSupport.h"

#include "map/DataLegend.h"
#include "map/DataZoning.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Setup();
    const CString path(fuzz::WriteInput(data, size, QStringLiteral("legend.xml")));
    CDataLegend legend;
    legend.LoadXmlPL(path, false);
    CDataZoning zoning;
    zoning.LoadXmlTopo(path, false);
    zoning.LoadXmlExam(path, false);
    zoning.LoadXmlPossible(path, false);
    zoning.LoadXmlInfluence(path, false);
    return 0;
}
