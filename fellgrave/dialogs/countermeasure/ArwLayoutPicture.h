#pragma once
// The pictures of the sheet-pile layout dialogs, drawn by the program at
// the size of the picture control: the two points placed on the section,
// the height difference la and the protrusion lb of the pile head, and the
// minimum length down to the deepest failing slip surface.
class CWnd;
class CRefSketch;

enum : unsigned {
    kArwPictureMinLength = 228,
    kArwPicturePoints = 237,
    kArwPictureHead = 238,
};

// Draws the picture into a white area of width x height pixels; false for
// a number that is not one of these pictures.
bool DrawArwLayoutPicture(CRefSketch& sketch, unsigned picture, int width, int height);
// Shows the picture in the dialog's picture control id.
void ShowArwLayoutPicture(CWnd* dialog, int id, unsigned picture);
