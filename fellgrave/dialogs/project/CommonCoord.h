#pragma once
// CCommonCoordEdit: what the coordinate dialog works with, without its
// window: the texts of the zone and scale lists, the one-point converter
// between latitude/longitude and the zone's plane X, Y, and the change of the
// core's map settings on OK.
#include "framework/String.h"

class CCore;
class CGeoMap;

// An angle as typed: degrees, minutes and seconds.
struct CDmsAngle
{
    int degrees = 0;
    int minutes = 0;
    double seconds = 0.0;
};

class CCommonCoordEdit
{
public:
    static constexpr int ZONE_COUNT = 19;
    // "I系" … "XIX系".
    static CString ZoneText(int zone);
    // The prefectures and islands a zone covers.
    static CString AreaText(int zone);
    // "1:500" for the scale list.
    static CString ScaleText(int scaleID);
    // The whole text (blanks at both ends aside) is a number.
    static bool ParseNumber(const CString& text, double& value);
    // Empty when the angle is one; else the message naming the field.
    static CString CheckAngle(const CDmsAngle& angle, int maxDegrees, const CString& name);
    // Through the converter the map was prepared with (PreCalc of its zone).
    static void ToXY(const CGeoMap& map, const CDmsAngle& lat, const CDmsAngle& lon, double& x, double& y);
    static void ToBL(const CGeoMap& map, double x, double y, CDmsAngle& lat, CDmsAngle& lon);
    // Gives the core the zone and the map's scale and centre; true when
    // either changed (the project is then marked modified).
    static bool Apply(CCore& core, int zone, const CGeoMap& map);
};
