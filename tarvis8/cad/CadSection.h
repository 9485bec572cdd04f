#pragma once
// The section of a case as a CAD drawing: the layers of the CAD settings
// (name, colour, line width; a layer switched off gets no figure) and, in
// section coordinates, the strata filled in their colours, the case's
// terrain, the stratum lines, the case's water level, slip face and
// loads. The sheet and scale are the settings'; the section's middle sits
// at the sheet's middle.
class CV_Zl5Gen7;

namespace arn {
class CCadSetting;
class CCase;
class CConditionList;
} // namespace arn

namespace cadsection {

// The section's figures alone, moved by (dx, dy) metres, onto the layers
// the settings are bound to; the drawing's paper, view and layers stay.
void DrawCaseSection(CV_Zl5Gen7& cad, const arn::CCadSetting& setting, const arn::CConditionList& cl,
    const arn::CCase& c, double dx, double dy);
void Compose(CV_Zl5Gen7& cad, arn::CCadSetting& setting, const arn::CConditionList& cl, const arn::CCase& c);

} // namespace cadsection
