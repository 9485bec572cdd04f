#pragma once
// CMeasurePlacement: the placement of the selected countermeasure on the
// section as the placement dialog shows it, apart from any window: the
// controls' values read from and stored into the countermeasure, the width
// shown from the spans, the top y taken from the terrain, which controls
// apply and the pictures.
#include "framework/Types.h"

class CCase;
class CPrmAnapack;
class CPrmMeasure;
class CPrmMes;

class CMeasurePlacement
{
public:
    int reference = 0; // 0 from the pile centre, 1 from the pile face
    int direction = 0; // 0 to the right, 1 to the left
    double x = -9e32;
    int yMode = 0; // 0 terrain minus top depth, 1 analysis ground minus top depth, 2 given
    double y = -9e32;
    bool widthGiven = false;
    double width = -9e32;
    int spans = int(0x80000000);
    bool face = false;

    // The pile (or drain) interval and diameter (mm) of the countermeasure
    // for the case's method value: 1 its sand compaction piles, 2 its
    // gravel drains (twice the radius); blank for any other value.
    static double Interval(const CPrmMeasure& measure, int method);
    static double Diameter(const CPrmMeasure& measure, int method);
    // The width shown: spans x interval when it is computed (blank when
    // either is), else the given width.
    static double ShownWidth(const CPrmMes& mes, double interval);

    // The controls of the countermeasure; point: its analysis point (null
    // when it has none), which gives the top y.
    static CMeasurePlacement Load(const CPrmMeasure& measure, CPrmAnapack* point, int method);
    // The controls into the countermeasure's placement: the y goes to the
    // top y of its mode (none for mode 1), the width only when given.
    void Store(CPrmMes& mes) const;

    // The top y of mode 0 at x: the case's highest terrain y there less the
    // countermeasure's top depth at its point, rounded to 0.001 and stored
    // as the mode-0 top y when there is a countermeasure with a point.
    // False, with nothing changed, when the terrain has no point at x; else
    // shown is the y to show, blank when the top depth is not known (which
    // also blanks the stored y).
    static bool TakeTopY(const CCase& c, CPrmMeasure* measure, CPrmAnapack* point, double x, double& shown);

    // The placement picture (right or left, from the centre or the face)
    // and the pile-face picture.
    UINT PlacementPicture() const;
    UINT FacePicture() const;
    // With a countermeasure selected: the y is typed only in mode 2; the
    // spans are typed unless the width is given, the width only then.
    bool YReadOnly() const { return yMode != 2; }
    bool SpansEnabled() const { return !widthGiven; }
    bool WidthReadOnly() const { return !widthGiven; }
};
