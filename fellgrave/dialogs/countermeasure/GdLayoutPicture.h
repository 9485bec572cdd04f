#pragma once
// The two layout pictures of the gravel-drain conditions: drains in a
// square or an equilateral-triangle pattern with the spacing S and the
// effective circle of one drain, drawn by the program at the size of the
// picture control and dimmed when the layout is not the chosen one.
class CWnd;
class CRefSketch;

enum : unsigned { kGdPictureSquare = 145, kGdPictureTriangle = 146 };

// Draws picture 145 or 146 into a white area of width x height pixels.
void DrawGdLayoutPicture(CRefSketch& sketch, unsigned picture, int width, int height, bool dimmed);
// Shows the picture in the dialog's picture control id.
void ShowGdLayoutPicture(CWnd* dialog, int id, unsigned picture, bool dimmed);
