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

// The work pens of the sheets, dotted, in the colour of their layer
// setting: the slip face's radius lines (setting 3, the thinnest), the
// anchors not yet built (setting 9) and thin black (setting 17), those two
// in their settings' widths. -1 where the setting does not exist.
struct CadWorkPens
{
    int slide = -1;
    int notAnchor = -1;
    int thin = -1;
};
CadWorkPens DefineWorkPens(CV_Zl5Gen7& cad, const arn::CCadSetting& setting);

// White does not show on the paper, black not on the screen.
long CadPaperColour(unsigned long colour);
long CadScreenColour(unsigned long colour);

} // namespace cadlayers
