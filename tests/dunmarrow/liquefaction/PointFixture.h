#pragma once
// Small analysis points for the engine tests: layers given as (bottom depth,
// wet, saturated and submerged unit weight), boring rows as (depth, N).
#include "liquefaction/PrmAnapack.h"

#include <initializer_list>
#include <memory>

namespace pointfixture {

struct Layer
{
    double depth;
    double gmt;
    double gmsat;
    double gmt2d;
    int soilType = 1;
    int age = 0;
};

struct Row
{
    double depth;
    double N;
};

inline void AddLayers(CPrmSoil& soil, std::initializer_list<Layer> layers)
{
    for (const Layer& l : layers) {
        tagSOIL* s = soil.AddNew();
        s->depth = l.depth;
        s->gmt = l.gmt;
        s->gmsat = l.gmsat;
        s->gmt2d = l.gmt2d;
        s->soilType = l.soilType;
        s->age = l.age;
    }
}

inline void AddRows(CPrmBoring& boring, std::initializer_list<Row> rows)
{
    for (const Row& r : rows) {
        tagBORING* b = boring.AddNew();
        b->depth = r.depth;
        b->NInspect = r.N;
        b->N = r.N;
    }
}

// A point of the type with the surveyed ground filled in and the plan built.
inline std::unique_ptr<CPrmAnapack> MakePoint(
    int type, double hw, std::initializer_list<Layer> layers, std::initializer_list<Row> rows)
{
    auto p = std::make_unique<CPrmAnapack>(type);
    p->hw() = hw;
    p->hwReal() = hw;
    AddLayers(p->SoilInspect(), layers);
    p->SoilInspect().CalcH();
    AddRows(p->BoringInspect(), rows);
    p->UpdatePlan(true);
    return p;
}

} // namespace pointfixture
