#pragma once
// CDosfileStruct: the column table of one case in the MS-DOS data file: one
// column per distinct x (in thousandths of a metre) with the elevations of
// the terrain, the chosen stratum boundary, the water level and the slip
// surface there, and the slip point's codes.
#include <cstdint>
#include <vector>

namespace arn {
class CCase;
class CConditionList;
} // namespace arn

struct CDosColumn
{
    static constexpr int32_t kBlank = -1000000;
    int32_t x = 0;
    int32_t y[4] = {kBlank, kBlank, kBlank, kBlank}; // terrain, stratum, water, slip
    int16_t pointCode = 1; // 2: the point belongs to an arc part
    int16_t strengthCode = 0;
};

class CDosfileStruct
{
public:
    // A length in thousandths: value × 1000 + 0.5, cut toward zero.
    static int32_t ToThousandths(double metres);
    // The file's strength code of a slip segment's strength type.
    static int16_t StrengthCode(int strengthType);

    // The columns of the case; false (no columns) when it has no active
    // terrain. stratumProp: the property whose polygon's upper boundary is
    // the file's stratum boundary, -1 none.
    bool Build(const arn::CConditionList& section, const arn::CCase& c, int stratumProp);
    const std::vector<CDosColumn>& Columns() const { return m_columns; }

private:
    void Merge(double x, double y, int index, int16_t pointCode = 1, int16_t strengthCode = 0);
    std::vector<CDosColumn> m_columns;
};
