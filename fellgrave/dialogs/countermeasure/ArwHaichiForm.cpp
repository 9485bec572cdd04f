/*
 * Turns clicks and typed x values into rounded positions and elevations on a section. ClickX
 * yields an x, from which PassiveY and SetDrive work out the elevations; m_active starts at the
 * passive point and steers Label and Target.
 */
#include "dialogs/countermeasure/ArwHaichiForm.h"

#include "countermeasure/sheetpile/PrmMesArw.h"
#include "geometry/CommonFunc.h"
#include "model/Case.h"

CString CArwHaichiPoints::Label(bool mouseInput) const
{
    if (!mouseInput)
        return CString();
    if (m_active == Passive)
        return CString(u"（受働側地表面座標）");
    if (m_active == Drive)
        return CString(u"（矢板打ち込み位置）");
    return CString();
}

int CArwHaichiPoints::Target(bool focusOnPassive, bool focusOnDrive) const
{
    if (focusOnPassive || m_active == Passive)
        return Passive;
    if (focusOnDrive || m_active == Drive)
        return Drive;
    return None;
}

double CArwHaichiPoints::ClickX(const CPrmSection& section, double x, double y, bool shift)
{
    if (shift) {
        const CDPointM near = section.GetNearPointSimple(CDPointM(x, y));
        if (near.IsValid())
            x = near.x;
    }
    // Applies to a snapped x too: 12.3456 becomes 12.346.
    return RoundToPitch(x, 0.001);
}

double CArwHaichiPoints::PassiveY(const CCase& target, double x, double current)
{
    if (!IsValidValue(x))
        return BLANK_DOUBLE;
    const double top = target.m_prmSection.danmenTikei.ground.GetYmax(x);
    return IsValidValue(top) ? RoundToPitch(top, 0.001) : current;
}

void CArwHaichiPoints::SetDrive(const CCase& target, double x, CPrmMesArw& wall)
{
    if (!IsValidValue(x)) {
        // Only driveY is blanked; slipX and slipY keep their former values.
        wall.driveY = BLANK_DOUBLE;
        return;
    }
    // A list of its own: the case's listed circles are the length page's.
    CRepPointSerial scratch;
    // Both start blank, so an elevation the call leaves unset reaches the wall as blank.
    double ground = BLANK_DOUBLE;
    double crossing = BLANK_DOUBLE;
    target.CalcArwCrossPosY(x, ground, crossing, scratch);
    wall.driveY = ground;
    wall.slipX = x;
    wall.slipY = crossing;
}

int ArwHaichi2LaRadio(int laMode)
{
    if (laMode == 0 || laMode == 1)
        return 0;
    return laMode == 2 ? 1 : -1;
}

// Mode 1 does not survive the round trip: it is shown as 0 and comes back as 0.
int ArwHaichi2LaMode(bool zeroChecked, bool givenChecked) { return givenChecked && !zeroChecked ? 2 : 0; }
