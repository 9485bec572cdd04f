#pragma once
// The slice-division figure and the effective-resistance figure of a
// result as a CAD drawing: above, the slices with their numbers, the slip
// line and the crack, to scale in section metres with ruled X and Y axes;
// below, the effective resistance Ru along X with the required deterrent
// force Pr as a line, its Ru axis ruled. Each element goes to the layer of
// the CAD settings that holds it (slices, slip, crack, effective
// resistance, Pr, ruler ticks and values, titles); a layer without a number
// in the drawing gets nothing.
class CV_Zl5Gen7;

namespace arn {
class CCadSetting;
class CCalcDriver;
class CSliceList;
class CDPoint;
} // namespace arn

namespace cadsliceru {

// The slices' rectangle (left, bottom, right, top, in metres) the sheet
// is laid out on, the effective-resistance figure below the slices.
struct Frame
{
    double left = 0, bottom = 0, width = 0, height = 0;
    double ruBottom = 0, ruHeight = 0;
};

// The frame of a list with slices; false for none.
bool MakeFrame(const arn::CSliceList& list, Frame& frame);
// The model length (metres) of the room for a title and the X values under
// each figure, at a scale (its denominator).
double BelowMetres(int scale);

// Draws both figures of the list's result in the state (1 seismic); the
// driver has computed the list. Each layer of the setting goes to the
// drawing's layer it is bound to (none: nothing of it is drawn); `k` model
// units per metre.
void DrawSliceRuSheet(CV_Zl5Gen7& cad, const arn::CCadSetting& setting, arn::CCalcDriver& driver, arn::CSliceList& list,
    int seismic, double fs, double pr, double k);

} // namespace cadsliceru
