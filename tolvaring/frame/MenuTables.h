#pragma once
// The main window's menu as one table: every line a popup, a separator, a
// command, a message for the frame, or the place of the recent files, with
// the rule that enables it. The frame builds its menu bar from the table and
// answers each line's update from its rule; nothing here needs a window.
#include "framework/String.h"
#include "framework/Types.h"
#include "model/ShowInfo.h"

#include <vector>

class CMenu;
struct ACCEL;

namespace framemenu {

enum class Kind {
    Popup,
    Separator,
    // A command (WM_COMMAND id) answered along the frame's command route.
    Command,
    // A message the frame sends itself (wParam as given, lParam 0).
    Message,
    // The recent files, or a greyed line while there are none.
    RecentFiles,
};

// What an entry needs besides an unlocked frame.
enum class Rule {
    None,
    // The active case's section is its own (its terrain steps are on).
    SectionEdit,
    // The active case's values are FL or ru values.
    FlValues,
    // The active case's values are RL values.
    RlValues,
    // The project uses the hazard map (its plan map can be shown).
    HazardMap,
    // The hazard ground dialog is open and a point is selected: the FL
    // figure windows serve that dialog, so this rule holds through its lock.
    FlFigure,
    // The project's standard has a third earthquake level to show.
    ThreeQuakeLevels,
};

// The view-stage message (wParam the display mode) and its plan maps: the
// hazard map where the project uses it, or with this lParam the map of the
// common conditions.
constexpr UINT kViewStageMessage = 0x801C;
constexpr LPARAM kCommonMapStage = 1;
// The display-switch message: wParam the switch (1 to 18); switch 13, the
// hazard map's kind, takes lParam, every other one is toggled. With wParam 0
// lParam is the earthquake level whose results the drawings show.
constexpr UINT kDisplaySwitchMessage = 0x8004;
constexpr WPARAM kQuakeLevelSwitch = 0;
constexpr WPARAM kMapKindSwitch = 13;

struct Entry
{
    int level;
    Kind kind;
    UINT id; // the command or the message
    WPARAM wParam;
    const char16_t* text;
    Rule rule;
    LPARAM lParam = 0; // of a message
};

const std::vector<Entry>& Menu();

// The view's print command: it prints what the current display asks for
// (the framework's print command prints the chosen reports as they are).
constexpr UINT kViewPrint = 32791;
// The FL figure window of the selected analysis point.
constexpr UINT kShowFLFigure = 32850;

// The plan map's CAD export.
constexpr UINT kMapCadOut = 32779;

// The command id of the menu item of Menu()[index]: a command's own id; a
// message line gets one of its own in a range no other command uses.
UINT CommandId(size_t index);
constexpr UINT kFirstMessageCommand = 0xD000;

// What the rules look at.
struct State
{
    bool locked = false; // a command dialog locks the frame
    bool sectionEdit = true;
    int valueKind = 0; // 0 FL, 1 ru, 2 RL
    bool hazardMap = false;
    int type = 0; // the project's design standard
    tagSHOWINFO show {}; // what the view shows and the plan map's switches
    bool hazardGround = false; // the hazard ground dialog is open
    bool pointSelected = false;
};
// Every entry but the FL figure's is off while the frame is locked;
// otherwise its rule decides.
bool IsEnabled(const Entry& entry, const State& state);
// 1 ticked, 0 not, -1 a line without a tick: the views are ticked while
// the view shows them, the display switches while they are on.
int CheckOf(const Entry& entry, const State& state);
// The line's text where it follows the project (an earthquake level by the
// name its standard gives it); empty for the lines whose text never changes.
CString TextOf(const Entry& entry, const State& state);

// Builds the menu bar, the recent files (newest first) in their place.
void BuildMenu(CMenu& menu, const std::vector<CString>& recent);
// A recent file's menu text: its number and the file, its folder shortened.
CString RecentFileText(int index, const CString& path);

// The frame's keys: they work whatever widget of the window has the focus.
const std::vector<ACCEL>& Accelerators();

} // namespace framemenu
