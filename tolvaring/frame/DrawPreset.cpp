#include "frame/DrawPreset.h"

#include "model/Case.h"

#include <stdexcept>

namespace drawpreset {

namespace {

// The stage and result views draw the countermeasures placed on the case
// (item 15, their frames and marks, with item 17, the sand piles' centres):
// a section that hides a designed wall or pile group is not the case being
// worked.
constexpr std::array<Row, kPresets> kRows = {{
    {1, 1, 2, 3, 2, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
    {1, 1, 3, 2, 2, 2, 2, 2, 3, 3, 0, 0, 0, 2, 2, 1, 0, 1, 0},
    {1, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0},
    {1, 1, 3, 2, 2, 2, 2, 2, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0},
    {1, 1, 3, 2, 2, 2, 2, 2, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0},
    {1, 1, 3, 2, 2, 2, 2, 1, 3, 3, 0, 0, 0, 2, 2, 0, 0, 0, 0},
    {1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 1, 3, 2, 2, 2, 2, 1, 1, 1, 0, 0, 0, 2, 2, 1, 0, 1, 0},
}};

void CheckState(int state)
{
    if (state < 0 || state > 3)
        throw std::invalid_argument("不明な描画要素属性");
}

} // namespace

const Row& GetRow(int preset) { return kRows.at(size_t(preset)); }

bool IsEnabled(int state)
{
    CheckState(state);
    return state == 2 || state == 3;
}

bool IsTicked(int state)
{
    CheckState(state);
    return state == 1 || state == 2;
}

void Apply(CCase& c, int preset)
{
    const Row& row = GetRow(preset);
    c.m_drawAttr.assign(row.begin(), row.end());
    c.m_drawMode = preset;
    c.m_show.assign(size_t(kItems), false);
    for (int i = 0; i < kItems; ++i)
        c.m_show[size_t(i)] = IsTicked(row[size_t(i)]);
}

std::array<bool, kItems> Enables(const CCase& c)
{
    std::array<bool, kItems> out {};
    for (int i = 0; i < kItems && i < int(c.m_drawAttr.size()); ++i)
        out[size_t(i)] = IsEnabled(c.m_drawAttr[size_t(i)]);
    return out;
}

std::array<bool, kItems> Ticks(const CCase& c)
{
    std::array<bool, kItems> out {};
    for (int i = 0; i < kItems && i < int(c.m_show.size()); ++i)
        out[size_t(i)] = c.m_show[size_t(i)];
    return out;
}

} // namespace drawpreset
