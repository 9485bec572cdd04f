#pragma once
// The extremes of a list of repeated-arc results: the least safety
// factors, the greatest required deterrent forces and the least safety
// factors with a countermeasure, each with the circle that has it and the
// circle's place in the list.
#include <vector>

namespace arn {

struct CRepMeshPoint;

struct sPointValue
{
    const CRepMeshPoint* point = nullptr;
    double value = -9e32;
    int index = -1;

    void SetData(const CRepMeshPoint* p, double v, int i)
    {
        point = p;
        value = v;
        index = i;
    }
    bool IsSet() const { return point != nullptr; }
};

struct sMeshDataMinMaxInfo
{
    // By state: 0 normal, 1 seismic.
    sPointValue minFs[2];
    sPointValue maxPr[2];
    sPointValue minAncFs[2];

    // Every extreme unset.
    void Init();
    // Takes the circles of the list in order: a safety factor counts unless
    // it is blank (its absolute value 9e32), a deterrent force unless it is
    // -9e32. A later equal value does not replace an earlier one.
    void Collect(const std::vector<const CRepMeshPoint*>& list);
};

} // namespace arn
