#pragma once
// The picture beside the sheet-pile result's maxima: the wall with its
// deflected line and its bending-moment curve, marking where ymax and Mmax
// are read, drawn by the program at the size of its picture control.
class CRefSketch;
class CWnd;

enum : unsigned { kArwPictureResult = 239 };

// Draws the picture on white at width x height pixels.
void DrawArwResultPicture(CRefSketch& sketch, int width, int height);
