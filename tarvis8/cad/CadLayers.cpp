#include "cad/CadLayers.h"

#include "framework/Types.h"
#include "outside/arninput/CadSetting.h"
#include "outside/cadwriter/CadWriter.h"

#include <algorithm>

namespace cadlayers {

void BindCadLayers(CV_Zl5Gen7& cad, arn::CCadSetting& setting, bool outputOnly)
{
    setting.ResetLayerID();
    cad.ClearLayers();
    int next = 0;
    for (int i = 0; i < setting.GetSize(); ++i) {
        arn::CLayerSetting& layer = *setting.GetLayerSetting(i);
        if (outputOnly && !layer.m_bOutput)
            continue;
        const short found = cad.FindLayer(layer.m_layerName);
        if (found == -1)
            continue;
        if (found != 999) {
            layer.m_nLayerID = found;
            continue;
        }
        cad.DefineLayer(short(next), layer.m_layerName, layer.m_layerName);
        // White does not show on the paper, black not on the screen.
        const long colour = layer.m_color == RGB(255, 255, 255) ? long(RGB(0, 0, 0)) : long(layer.m_color);
        const long second = layer.m_color == RGB(0, 0, 0) ? long(RGB(255, 255, 255)) : long(layer.m_color);
        const short pen
            = cad.DefinePen(layer.m_layerName, 0, short(std::clamp(layer.m_nWidth, 0, 8) + 1), colour, second);
        cad.SetLayerPen(short(next), pen);
        layer.m_nLayerID = next++;
    }
}

} // namespace cadlayers
