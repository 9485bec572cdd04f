#pragma once
// The slope program's three menus (128 with no case open, 129 for the case
// documents, 130 its larger variant) and the five default toolbars, as
// tables.
#include "framework/String.h"
#include "framework/Types.h"

#include <vector>

class CMenu;
struct ACCEL;

namespace menutables {

// One line of a menu: a popup (id 0 with text), a separator (id 0, no
// text) or a command, at its nesting level.
struct Line
{
    int level;
    UINT id;
    const char16_t* text;
};

const std::vector<Line>& Menu(UINT id);
// Builds menu 128, 129 or 130; FALSE for another id.
// The recent files take the place of the "最新のファイル" line (which stays,
// greyed, while there are none).
BOOL BuildMenu(UINT id, CMenu& menu, const std::vector<CString>& recent = {});
// A recent file's menu text: its number and the path shortened to 30
// characters.
CString RecentFileText(int index, const CString& path);
// The text of a command in the menus (without its accelerator), or empty.
CString CommandText(UINT id);

// The frame's accelerator keys. The standard edit keys and the pane keys of
// the table stay with the widget that has the focus: no command of the
// program answers them, and its edits and grids copy, cut, paste and undo
// with them themselves.
const std::vector<ACCEL>& Accelerators();

struct ToolbarDef
{
    UINT id;
    const char16_t* title;
    std::vector<UINT> buttons; // 0: separator
};
const std::vector<ToolbarDef>& DefaultToolbars();
// The button groups the toolbar editor offers: those of the default
// toolbars, then the larger set's automatic calculations, design and
// construction checks and pile ranges (id 0: no toolbar of its own).
const std::vector<ToolbarDef>& ButtonGroups();

} // namespace menutables
