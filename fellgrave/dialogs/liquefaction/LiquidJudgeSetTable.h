#pragma once
// The table of the judgement-settings dialog: one row per judgement depth
// of a point's planned ground with its layer, depths, design N, test values,
// the necessity of a check and whether FL is calculated there, which the
// user may switch once the judgement is set by hand.
#include "framework/String.h"
#include "framework/Types.h"

#include <vector>

class CPrmAnapack;
class CPrmJudgeAry;
class CSpread7;

namespace judgesettable {

enum Column : long {
    ColEdge = 1,
    ColLayer,
    ColAge,
    ColSoil,
    ColLevel,
    ColDepth,
    ColN,
    ColTestDepth,
    ColFC,
    ColCc,
    ColIp,
    ColD50,
    ColD10,
    ColNess,
    ColJudge,
    ColCount = ColJudge,
};
constexpr COLORREF kLockBack = 0xCFFFFF;
constexpr COLORREF kUnused = 0xFFD7D6;

void InitGrid(CSpread7* grid, int type);
// The text colour of a necessity code: blue where no check is needed by
// the soil, red where one is, black otherwise.
COLORREF NessColor(int code);
// The test columns the standard does not use (csb: both Csb switches on).
std::vector<long> UnusedColumns(int type, bool csb);
// The point's records into the table; judgeByHand unlocks the choices.
void Fill(CSpread7* grid, CPrmAnapack& point, const CPrmJudgeAry& records, int type, bool csb);
// Column 15 back into the judge flags of the planned boring rows.
void ReadChoices(CSpread7* grid, CPrmAnapack& point, const CPrmJudgeAry& records);

} // namespace judgesettable
