#pragma once
// The layers of the CAD settings bound to a drawing of the CAD writer: the
// settings' layer numbers are reset, then each layer is looked up by its
// name; a new name gets the next layer number with a pen of the layer's
// colour and width, a name already in the drawing shares that layer (and
// the first one's pen). Each setting keeps the number it was bound to.

class CV_Zl5Gen7;

namespace arn {
class CCadSetting;
}

namespace cadlayers {

// `outputOnly` leaves the layers whose output is off unbound.
void BindCadLayers(CV_Zl5Gen7& cad, arn::CCadSetting& setting, bool outputOnly);

} // namespace cadlayers
