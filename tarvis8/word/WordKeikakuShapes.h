#pragma once
// The shape names of the construction-stage conditions: the name of a
// case's active terrain, slip surface or water level into a field that
// keeps its "-" without that shape.
#include "framework/String.h"

class CWordServer;

namespace arn {
class CCase;
}

namespace wordkeikaku {

// The field gets the escaped name of the case's active shape of that kind;
// without the case or the shape it is left as it stands.
void ShapeField(CWordServer& word, const char16_t* field, const arn::CCase* c, int kind);
// "ＷＬＤａｔａ" = the case's water level, or "(水位なし)" without one.
void WaterField(CWordServer& word, const arn::CCase* c);

} // namespace wordkeikaku
