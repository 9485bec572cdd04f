/*
 * Gives a drawing its layers and pens from the CAD settings. BindCadLayers goes through the
 * settings in order and writes each layer number into m_nLayerID, where CCadOutput looks it up; it
 * has to run before drawing. DefineWorkPens returns pen numbers for the caller to pass on.
 */
#include "cad/CadLayers.h"

#include "framework/String.h"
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
        // 999 marks a name the drawing does not have yet, -1 leaves the setting unbound, and other
        // values are the layer to share.
        const short found = cad.FindLayer(layer.m_layerName);
        if (found == -1)
            continue;
        if (found != 999) {
            layer.m_nLayerID = found;
            continue;
        }
        cad.DefineLayer(short(next), layer.m_layerName, layer.m_layerName);
        // Width positions 0 to 8 become pen widths 1 to 9: position 3 gives 4, and 12 is held to
        // 9.
        const short pen = cad.DefinePen(layer.m_layerName, short(layer.m_nLineType),
            short(std::clamp(layer.m_nWidth, 0, 8) + 1), CadPaperColour(layer.m_color), CadScreenColour(layer.m_color));
        cad.SetLayerPen(short(next), pen);
        // Counts new names only: the names A, B, A get layers 0, 1, 0.
        layer.m_nLayerID = next++;
    }
}

long CadPaperColour(unsigned long colour) { return colour == RGB(255, 255, 255) ? long(RGB(0, 0, 0)) : long(colour); }

long CadScreenColour(unsigned long colour) { return colour == RGB(0, 0, 0) ? long(RGB(255, 255, 255)) : long(colour); }

CadWorkPens DefineWorkPens(CV_Zl5Gen7& cad, const arn::CCadSetting& setting)
{
    auto pen = [&](const char16_t* name, int index, bool ownWidth) {
        const arn::CLayerSetting* layer = setting.GetLayerSetting(index);
        if (!layer)
            return -1;
        const int width = ownWidth ? std::clamp(layer->m_nWidth, 0, 8) + 1 : 0;
        return int(cad.DefinePen(
            CString(name), 2, short(width), CadPaperColour(layer->m_color), CadScreenColour(layer->m_color)));
    };
    CadWorkPens pens;
    pens.slide = pen(u"D_WORK_SLIDE", 3, false);
    pens.notAnchor = pen(u"D_WORK_NOTANCHOR", 9, true);
    pens.thin = pen(u"0.13黒", 17, true);
    return pens;
}

} // namespace cadlayers
