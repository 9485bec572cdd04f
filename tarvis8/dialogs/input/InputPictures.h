#pragma once
// The explanatory pictures of the slope input dialogs, drawn to the size of
// the control that shows them: the frame section (287) and the frame grid
// (288) of the slope-frame weight; the hint button (363); the load kinds
// (356 distributed, 357 to 360 concentrated vertical, to the right, to the
// left, at an angle, 383 the deterrent force); the deterrent force's
// explanation (376 to 380). An unknown id gives an empty picture.
#include <QPixmap>

#include <initializer_list>

class CDialog;

QPixmap InputPicture(int id, const QSize& size);
// The picture controls of a dialog whose ids are picture ids get their
// pictures at the size of the control.
void ShowInputPictures(CDialog& dialog, std::initializer_list<int> ids);
