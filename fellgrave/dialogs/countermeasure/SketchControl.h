#pragma once
// A picture control filled with a drawing the program makes at the
// control's size, on a white ground, in the reference pictures' style.
#include <functional>

class CRefSketch;
class CWnd;

// Draws into the dialog's picture control id; draw gets the sketch, the
// width and the height in pixels and answers false for nothing to show.
void ShowSketch(CWnd* dialog, int id, const std::function<bool(CRefSketch&, int, int)>& draw);
