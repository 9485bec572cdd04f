#pragma once
// The pictures beside the flow table: how the flow figure of the sheet
// reads, without (false) or with (true) the remarks row the user adds.
#include <QImage>

QImage SaftyDanmenPicture(bool remarks, int width, int height);
