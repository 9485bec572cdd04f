#pragma once
// The main frame's update rules: which commands are enabled or checked for
// the state of the active case and the program, as a table that is tested
// without a window.
#include "framework/Types.h"

namespace updaterules {

struct Context
{
    bool hasView = false; // an active case view (and so an active case)
    bool isInput = false; // the active case is the input screen
    bool repeat = false; // it is a repeated-arc case
    bool countermeasure = false; // its countermeasure works are in use
    bool strataRecognised = false; // its active terrain has its strata
    bool simple = false; // the simple batch mode
    int editableType = 0;
    bool workspaceVisible = false;
    bool inputVisible = false;
    bool mouseInput = false;
    bool repeatInput = false; // a repeated-arc setting waits for its points by mouse
    bool showStratumName = false;
};

struct State
{
    bool enabled = true;
    int check = -1; // -1: no check mark
};

// False when the frame has no rule for the command.
bool Evaluate(UINT id, const Context& c, State& out);

} // namespace updaterules
