#pragma once
// What the sheet-pile layout dialogs decide without a window: which of the
// two points (the passive-side ground surface and the driving position) a
// click on the section places, the x a click gives (snapped to a section
// vertex with Shift, rounded to the millimetre), the elevations worked out
// at a typed or clicked x, and the la modes of the dialog for a case
// without a section.
#include "framework/String.h"

class CCase;
class CPrmMesArw;
class CPrmSection;

class CArwHaichiPoints
{
public:
    enum Point { None = -1, Passive = 0, Drive = 1 };

    int GetActive() const { return m_active; }
    // The focus on a point's X field makes it the active point.
    void SetActive(int point) { m_active = point; }
    // The note beside "マウス入力": the point that clicks place, or nothing
    // while mouse input is off.
    CString Label(bool mouseInput) const;
    // The point a click places: the one whose X field has the focus, else
    // the active point.
    int Target(bool focusOnPassive, bool focusOnDrive) const;

    // The x of a click: with shift, the x of the section vertex nearest to
    // the click when there is one; rounded half up to 0.001. The clicked y
    // only finds the vertex.
    static double ClickX(const CPrmSection& section, double x, double y, bool shift);
    // The passive-side surface's elevation at x: blank for a blank x, the
    // highest point of the section's ground at x rounded to 0.001, or
    // current where the ground has no point at x.
    static double PassiveY(const CCase& target, double x, double current);
    // The driving position at x: its ground elevation and the elevation of
    // the deepest failing slip surface there become the wall's, with x as
    // the slip surface's x; a blank x blanks the elevation.
    static void SetDrive(const CCase& target, double x, CPrmMesArw& wall);

private:
    int m_active = Passive;
};

// The la modes of the layout without a section: 0 and 1 both show
// "la = 0とする" (0), 2 shows "指定" (1), any other mode neither (-1).
int ArwHaichi2LaRadio(int laMode);
// And back: "指定" alone gives 2, anything else 0.
int ArwHaichi2LaMode(bool zeroChecked, bool givenChecked);
