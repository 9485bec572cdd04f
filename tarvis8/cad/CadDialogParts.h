#pragma once
// What the CAD dialogs share: the CAD writer's preview in a frame control,
// the rows of the layer grid read into the CAD settings, the colour picked
// for a row, and the resize manager's answers to sizing.
class CCadOutput;
class CDialogTemplate;
class CResizeManage;
class CSpread7;
class CV_Zl5Gen7;
class CWnd;
class CadWriterView;
struct MINMAXINFO;

namespace arn {
class CCadSetting;
}

namespace caddialog {

// The preview control `id` at the template's place, showing the drawing;
// the view is owned by its frame (null without one).
CadWriterView* AddPreview(CDialogTemplate& t, int id, CV_Zl5Gen7* cad, int x, int y, int width, int height);
// Row `row` of the layer grid (columns output, item, name, colour, width)
// into layer setting row - 1: output, trimmed name, colour, width.
void ReadLayerRow(CSpread7& grid, arn::CCadSetting& setting, long row);
// The colour dialog on row `row`'s colour; true when one was chosen (the
// setting and the cell have it).
bool PickLayerColour(CWnd* parent, CSpread7& grid, arn::CCadSetting& setting, long row);
// The CAD defaults dialog on the defaults; on OK the site's settings
// become a copy of them, and a defaults file read or reset there becomes
// the program's defaults file. True after OK.
bool TakeDefaults(arn::CCadSetting& site, arn::CCadSetting& defaults);
// A section larger than the paper at the chosen scale would run off the
// sheet: the message that names the scale that fits, and true (nothing is
// to be written); false when it fits.
bool RefuseSectionTooLarge(const CCadOutput& output);
// Column 1 of every row checked or cleared.
void SetAllOutputs(CSpread7& grid, bool on);
// The dialog's controls follow its new size; the tracking limits.
void ResizeControls(CResizeManage& resize, CWnd* dialog);
void TrackLimits(const CResizeManage& resize, MINMAXINFO* info);

} // namespace caddialog
