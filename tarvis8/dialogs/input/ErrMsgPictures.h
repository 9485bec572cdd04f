#pragma once
// The setting examples of the input-confirmation notices, drawn to the size
// of the control that shows them: 374 the strength of the slip-face
// sections changed from the back-calculated one, 382 the arbitrary
// deterrent force of a case's loads set to be left out. An unknown id
// gives an empty picture.
#include <QPixmap>

QPixmap ErrMsgPicture(int id, const QSize& size);
