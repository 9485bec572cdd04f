#pragma once
// CLabelPlacer: places the labels of the analysis points on a map clear of
// every point's mark and of the labels placed before. Each label tries the
// places round its point in one order of preference (below, above, right,
// left, then the four corners) and takes the first that is clear; where
// none is, the one that covers least. Coordinates run x right, y down.
#include <vector>

class CLabelPlacer
{
public:
    struct Box
    {
        double left = 0;
        double top = 0;
        double right = 0;
        double bottom = 0;

        double Overlap(const Box& other) const;
    };

    // A point's mark: a circle of radius r round (x, y).
    void AddMark(double x, double y, double r);
    // The box of a label w wide and h high for the mark at (x, y) of radius
    // r, gap away from it; the box is taken for the labels that follow.
    Box Place(double x, double y, double r, double gap, double w, double h);

private:
    std::vector<Box> m_taken;
};
