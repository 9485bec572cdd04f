#pragma once
// The image window of the case view: the section of a case handed to the
// picture window (strata as filled polygons, terrain, water levels and slip
// faces as lines and arcs), and the picture's placement, kept for the whole
// program and stored in the site file, handed back when the window closes.
struct CPictureSettings;

namespace arn {
class CArcCase;
class CCase;
class CConditionList;
class CSlideDrawObj;
} // namespace arn

// The placement of the picture under the section.
CPictureSettings& ImageWindowSettings();

// Fills the picture window's element list with the case's section and hands
// it the placement; the caller then shows the window.
void SendSectionToPicture(const arn::CConditionList& cl, const arn::CCase& c, const arn::CArcCase* arcCase);
// One slip line: a red element per run of arcs or straight segments, each
// run ending on the point where the next begins.
void SendSlipToPicture(const arn::CSlideDrawObj& slip);
// The close procedure of the picture window: the placement is read back and
// the window and its elements go.
void OnImageWindowClosed();
