// The CAD-file import of the slope program: a DXF file's lines and polylines
// of the four layers, handed out by kind as the case creation reads them.
#include "../FuzzSupport.h"

#include "vtarvin/VTarvIn.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Setup();
    const CString path(fuzz::WriteInput(data, size, QStringLiteral("section.dxf")));
    V_TarvIn_Init();
    V_TarvIn_SetLayerName(CString(u"地形"), CString(u"地層"), CString(u"水位"), CString(u"すべり面"), CString(u"なし"));
    if (V_TarvIn_ReadDxf(path) != 0) {
        static std::vector<double> x(kTarvInMaxPoints), y(kTarvInMaxPoints);
        static std::vector<int> style(kTarvInMaxPoints);
        (void)V_TarvIn_GetModelBottom();
        for (int kind = 0; kind < 4; ++kind)
            for (int j = 0; j < V_TarvIn_GetShapeCount(kind); ++j)
                V_TarvIn_GetCoordinats(kind, j, x.data(), y.data(), style.data());
    }
    V_TarvIn_Exit();
    return 0;
}
