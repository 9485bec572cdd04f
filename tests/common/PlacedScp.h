#pragma once
// A sand compaction pile placed on a case's section as the report and CAD
// tests need it: four piles wide at 1.5 m spacing from x, its top on the
// section's top (y = 0) and its entered range from the top down to depth.
#include "countermeasure/PrmMeasure.h"
#include "model/Case.h"

namespace testsupport {

inline CPrmMeasure& AddPlacedScp(CCase& c, const CString& name, double x, double depth, double ds)
{
    CPrmMeasure* m = c.m_measures.AddNew();
    m->type = 1;
    m->name = name;
    m->scp.ds = ds;
    m->scpRes.dasetuX1 = 1.5;
    CPrmMes& mes = *m->GetMes();
    mes.haichiEnabled = 1;
    mes.haichiX = x;
    mes.topType = 2;
    mes.topY = 0;
    mes.depthType = 0;
    mes.depthUp = 0;
    mes.depthDw = depth;
    mes.widthBySpan = 1;
    mes.spanCount = 4;
    return *m;
}

} // namespace testsupport
