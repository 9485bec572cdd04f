/*
 * Checks typed coordinates, converts single points through the map's converter and applies the
 * dialog's settings to the core. The caller should parse and check first, since ToXY passes its
 * angles on unchecked. Both conversions need a map whose PreCalc has run for the zone in question.
 */
#include "dialogs/project/CommonCoord.h"

#include "map/GeoMap.h"
#include "framework/CLocale.h"
#include "model/Core.h"

#include <cmath>

CString CCommonCoordEdit::ZoneText(int zone) { return CGeoMapConv::GetBaseBLSign(zone) + CString(u"系"); }

CString CCommonCoordEdit::AreaText(int zone) { return CGeoMapConv::GetBaseBLStr(zone); }

CString CCommonCoordEdit::ScaleText(int scaleID)
{
    return FormatString(CString(u"1:%d"), CGeoMap::GetScaleRaito(scaleID));
}

bool CCommonCoordEdit::ParseNumber(const CString& text, double& value)
{
    CString trimmed(text);
    trimmed.Trim();
    const std::string utf8 = trimmed.ToUtf8();
    size_t used = 0;
    const double v = fw::ParseDoubleC(utf8, used);
    // The number must use up the whole text: in "12a" the parser stops after 2 of 3 characters, so
    // it is refused. Empty, infinite and NaN input is refused too, and value then keeps what it
    // held.
    if (utf8.empty() || used != utf8.size() || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

CString CCommonCoordEdit::CheckAngle(const CDmsAngle& angle, int maxDegrees, const CString& name)
{
    // The limit applies to the whole angle, not just the degrees: with a maximum of 90, 90 degrees
    // exactly is 324000 seconds and passes, while 90 degrees and 1 second fails.
    const bool valid = angle.degrees >= 0 && angle.minutes >= 0 && angle.minutes < 60 && angle.seconds >= 0.0
        && angle.seconds < 60.0 && angle.degrees * 3600.0 + angle.minutes * 60.0 + angle.seconds <= maxDegrees * 3600.0;
    if (valid)
        return CString();
    return name + FormatString(CString(u"は 0～%d 度、分は 0～59、秒は 0～60 未満で入力してください。"), maxDegrees);
}

void CCommonCoordEdit::ToXY(const CGeoMap& map, const CDmsAngle& lat, const CDmsAngle& lon, double& x, double& y)
{
    CGeoMapBL bl;
    bl.SetBreit(lat.degrees, lat.minutes, lat.seconds);
    bl.SetLange(lon.degrees, lon.minutes, lon.seconds);
    CGeoMapXY xy;
    map.BLtoXY(bl, xy);
    x = xy.m_dX;
    y = xy.m_dY;
}

void CCommonCoordEdit::ToBL(const CGeoMap& map, double x, double y, CDmsAngle& lat, CDmsAngle& lon)
{
    CGeoMapBL bl;
    map.XYtoBL(CGeoMapXY(x, y), bl);
    // Held to 0.00001 of a second, as the map's own angles are.
    CGeoMapBL rounded;
    rounded.SetBreitDD(bl.GetBreitDD());
    rounded.SetLangeDD(bl.GetLangeDD());
    rounded.GetBreit(lat.degrees, lat.minutes, lat.seconds);
    rounded.GetLange(lon.degrees, lon.minutes, lon.seconds);
}

bool CCommonCoordEdit::Apply(CCore& core, int zone, const CGeoMap& map)
{
    CPrmMap& prm = core.m_CoreCommon.m_PrmMap;
    // Nothing is touched when both zone and map settings match, so an unchanged OK does not mark
    // the project modified.
    if (prm.m_nZone == zone && core.m_GeoMap.IsSame(&map))
        return false;
    prm.m_nZone = zone;
    core.m_GeoMap.Copy(&map);
    // The converter is prepared after the copy, so that it is worked out from the new settings and
    // zone.
    core.m_GeoMap.PreCalc(zone);
    prm.m_bModify = true;
    return true;
}
