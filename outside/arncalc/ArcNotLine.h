#pragma once
// A line of the repeated-arc list that circles must pass (a pass line) or
// must not pass (a no-pass line): a name and a polyline.
#include "outside/arncalc/ArcSet.h"
#include "outside/arninput/Shape.h"

class CArchive;

namespace arn {

class CArcNotLine : public CArcSet
{
public:
    CArcNotLine() = default;
    CArcNotLine(const CArcNotLine& other);
    CArcNotLine& operator=(const CArcNotLine& other);

    int WhatKind() const override { return -1; }
    CShape& GetShape() { return m_shape; }
    const CShape& GetShape() const { return m_shape; }

    // Whether the slip arc of the circle (the lower arc between where it
    // enters and leaves the ground, x from xFrom to xTo) meets the line.
    bool IsCrossed(double xc, double yc, double r, double xFrom, double xTo) const;

    void Serialize(CArchive& ar);

private:
    // The points only; the name is the setting's.
    CShape m_shape {-1};
};

} // namespace arn
