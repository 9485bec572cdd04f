#pragma once
// A sheet-pile wall for the dialogs' tests: a fill 10 m wide at the crest,
// 15 m of slope over 5 m of height, and three layers down to 9 m (the water
// at the bottom of the first, the support depth at the second, subgrade
// reaction below it) that pass the layer check.
#include "countermeasure/PrmMeasureArray.h"
#include "model/Case.h"

namespace sheetpile {

inline tagMARW_SOIL* Layer(CPrmMesArwSoil& soil, double z, int support, int reaction, int water)
{
    tagMARW_SOIL* layer = soil.AddNew();
    layer->z = z;
    layer->support = support;
    layer->reaction = reaction;
    layer->water = water;
    layer->liqClass = 2;
    layer->gt2 = 18;
    return layer;
}

// The selected countermeasure of the case becomes such a wall (added when
// the selected one is not a wall).
inline CPrmMeasure& SelectWall(CCase& c)
{
    CPrmMeasure* m = c.m_measures.GetSelMeasure();
    if (m && m->type == 4)
        return *m;
    m = c.m_measures.AddNew();
    m->type = 4;
    m->name = CString(u"矢板 1");
    m->arw.Bu = 10;
    m->arw.Bb = 15;
    m->arw.h = 5;
    m->arw.n = 3;
    m->arw.gt = 19;
    Layer(m->arw.soil, 2, 0, 0, 1)->Hi = 2;
    Layer(m->arw.soil, 5, 1, 1, 0)->Hi = 3;
    Layer(m->arw.soil, 9, 0, 1, 0)->Hi = 4;
    c.m_measures.sel = c.m_measures.GetSize() - 1;
    return *m;
}

} // namespace sheetpile
