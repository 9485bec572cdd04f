#pragma once
// The draw presets of the workflow: per step, the state of each of the 19
// draw items of a case. A state says whether the item's check box is
// enabled and whether the item is drawn.
#include <array>
#include <vector>

class CCase;

namespace drawpreset {

constexpr int kItems = 19;
constexpr int kPresets = 9;

enum Preset {
    STAGE1 = 0, // stage 1 selected; terrain editing closed
    TERRAIN_EDIT = 1,
    STAGE2 = 2, // stage 2 selected; a stage-2 editor closed
    FL_AREA = 3,
    FL_VALUE = 4,
    RL_VALUE = 5,
    ARC_RANGE = 6,
    CRACK_LINE = 7,
    RESULT = 8,
};

using Row = std::array<int, kItems>;
const Row& GetRow(int preset);

// State 0: disabled, not drawn; 1: disabled, drawn; 2: enabled, drawn;
// 3: enabled, not drawn. Another state throws std::invalid_argument.
bool IsEnabled(int state);
bool IsTicked(int state);

// Copies the preset into the case's item states and derives its draw
// switches from them.
void Apply(CCase& c, int preset);
std::array<bool, kItems> Enables(const CCase& c);
std::array<bool, kItems> Ticks(const CCase& c);

} // namespace drawpreset
