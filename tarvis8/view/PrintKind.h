#pragma once
// The report kind a case view prints from the state of its document: the
// countermeasure mode (-1 none), whether repeated-arc results are on screen,
// whether the ponded-slope calculation dialog is open, and whether a
// print-item dialog of a countermeasure reply is open.
struct PrintKindState
{
    int mode = -1;
    bool repeatResultShown = false;
    bool pondedDialogOpen = false;
    bool replyPrint = false;
};

// Report kinds: 0 standard; 1-5, 7-9, 12-19 by countermeasure mode; 10
// repeated arcs; 11 ponded slope over repeated arcs. Kind 6 never comes.
int PrintKindOf(const PrintKindState& state);
