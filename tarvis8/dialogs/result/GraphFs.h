#pragma once
// CGraphFs: the scatter graph of a repeated-arc result. Every circle of the
// list is a filled circle placed by two quantities (X and Y axis) and sized
// and coloured by two more, each chosen by a code of the repeated-arc key
// (CRepMeshPoint::GetKeyValue; -1 none, every value 0). The axes get a grid
// of round steps and bounds a step wider than the values.
#include "framework/Rect.h"
#include "framework/String.h"
#include "framework/ui/controls/Static.h"

#include <vector>

class CDC;

namespace arn {
class CRepeateKey;
struct CRepMeshPoint;
} // namespace arn

class CGraphFs : public CStatic
{
public:
    enum Axis { kAxisX = 0, kAxisY = 1, kAxisSize = 2, kAxisColor = 3 };

    // The circles in list order and the key (neither owned).
    void SetData(const std::vector<const arn::CRepMeshPoint*>* points, const arn::CRepeateKey* key);

    // The value of circle i for the axis: -9e32 outside the list, 0 for a
    // code of -1; in seismic-only mode the Fs and Pr codes read the seismic
    // values.
    double GetValue(int index, int axis) const;

    // The grid step of a range: a fifth of it brought to 1, 2 or 5 times a
    // power of ten. A zero range counts as 1.
    static double GridStep(double range);
    // The bounds of an axis: the step multiple below the minimum and the one
    // above the maximum; a value on a multiple gets a step of margin on the
    // side away from zero (the upper bound of 0 too).
    static double LowerBound(double minimum, double step);
    static double UpperBound(double maximum, double step);
    // The title of an axis for a code: the quantity's name and its unit.
    static CString AxisTitle(int code);

    // The axes of the circles in a client rectangle. Circles without a value
    // on either axis are left out; without any circle both axes run over the
    // values 0 to 1.
    struct Scale
    {
        double minX = 0, maxX = 1, minY = 0, maxY = 1;
        double stepX = 1, stepY = 1;
        double lowerX = 0, upperX = 1, lowerY = 0, upperY = 1;
        CRect client;
        int mx = 0, my = 0;
        double sx = 1, sy = 1;
        // The device pixel of a value pair.
        CPoint ToPixel(double x, double y) const;
    };
    Scale ComputeScale(const CRect& client) const;
    // The radius of a circle for its size value: 2 percent of it, at least 2.
    static int PointRadius(double size);

    // The grid, frame, titles and circles in the client rectangle.
    void Draw(CDC* dc, const CRect& client) const;
    // The graph as shown on the clipboard as a picture; false without a
    // window to copy.
    bool CopyPicture();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The circle has values on both axes.
    bool IsPlaced(int index) const;
    int Count() const;

    const std::vector<const arn::CRepMeshPoint*>* m_points = nullptr;
    const arn::CRepeateKey* m_key = nullptr;
};
