#pragma once
// CCadMapFigure: the plan map's CAD figure (the core's drawing of the
// printed sheet, in sheet millimetres) as a drawing of the CAD-writer
// control, for the export dialog's preview and its DXF files: the sheet's
// paper and layers, and each line, polyline, polygon, circle, arc and text
// as a figure of its colour, fill, line type and width. Every line pattern
// gets one pen, which the line-type table remembers.
class CCADDataMain;
class CLineType;
class CV_Zl5Gen7;

class CCadMapFigure
{
public:
    static void ToControl(CCADDataMain& data, CV_Zl5Gen7& cad, CLineType& types);
    // The key of a line pattern in the line-type table.
    static int PatternKey(unsigned long colour, int lineType, int width);
};
