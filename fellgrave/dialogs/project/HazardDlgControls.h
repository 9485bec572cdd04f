#pragma once
// What the hazard map's polygon dialogs share on their pages: the text of a
// polygon in their lists, and the page held still while the polygon editor
// is open.
#include "framework/String.h"

class CDialog;
class CGeoMapXYPoly;

// "1: label (5点)".
CString HazardPolyItemText(int index, const CGeoMapXYPoly& poly);
// Every control of the page on or off.
void EnableHazardControls(CDialog& page, bool enable);
