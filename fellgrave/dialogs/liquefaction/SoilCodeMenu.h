#pragma once
// The right-click menu of the layer tables: a selection within the soil
// code and its name offers the soil classes ("土質定義"), one within the
// deposit-age code and its name the ages; any other selection none.
#include "framework/Types.h"

#include <optional>

class CSpread7;
class CWnd;

enum SoilCodeCommand : UINT {
    ID_SOIL_AGE_0 = 33000,
    ID_SOIL_AGE_1 = 33001,
    ID_SOIL_AGE_2 = 33012,
    ID_SOIL_TYPE_0 = 33002,
    ID_SOIL_TYPE_1 = 33003,
    ID_SOIL_TYPE_2 = 33013,
};

struct SoilCodeChoice
{
    bool age = false; // the deposit age, else the soil class
    int code = 0;
};

// Which menu the selected columns col1..col2 call for (the names lie in
// the column after each code); false when none.
bool SoilCodeMenuFits(long col1, long col2, long ageCol, long soilCol, bool& age);
// Shows the menu that fits at the screen point; the code chosen, or none
// when no menu fits or nothing was chosen.
std::optional<SoilCodeChoice> ChooseSoilCode(
    CWnd* owner, int x, int y, long col1, long col2, long ageCol, long soilCol);
// Puts the right-click marker (a picture control of the dialog) into the
// top-right corner of the grid's header cell over the code column and the
// name column after it, so that it shows which headers open the menu. It
// keeps to that cell as the table scrolls or its columns and the grid
// change size, and is out of sight while the cell is.
void PlaceSoilCodeMarker(CWnd* dialog, int markerId, CSpread7* grid, long codeCol);
