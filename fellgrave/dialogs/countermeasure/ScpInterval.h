#pragma once
// CScpInterval: the driving interval of sand compaction piles as the
// interval dialog works it out and checks it: from the pile's area and a
// replacement ratio, unrounded and cut down to the rounding step, and the
// refusal of an interval that cannot be driven (no ratio, no interval, or
// piles that would touch).
#include "framework/String.h"

class CPrmMesScpRes;

struct ScpIntervalInput
{
    double ds; // pile diameter, mm
    int intervalMode; // 1 from a replacement ratio, 0 given
    int ratioMode; // 1 from the target FL, 0 given
    double targetRatio; // the ratio the target FL needs
    double givenRatio;
    double rounded; // the interval from the ratio, cut down to the step
    double given; // the given interval
};

class CScpInterval
{
public:
    // The field a refusal points at.
    enum Field { FieldNone, FieldTarget, FieldRatio, FieldInterval };
    struct Result
    {
        bool ok;
        CString message;
        Field focus;
    };

    static Result CheckInterval(const ScpIntervalInput& in);
    // Why the target FL asks for no replacement ratio: every FL of the
    // improvement range at the design quake of standard type already meets
    // the target, named with the quake and each depth's FL, or the range
    // judges no row at all. Empty when a row falls short of the target or
    // nothing was designed from the target.
    static CString TargetAlreadyMet(const CPrmMesScpRes& res, int type, double target, bool flEqual);
    // The interval of the pile of diameter ds at the ratio as for the
    // result's layout, unrounded and cut down to step; both blank when the
    // area or the ratio is blank.
    static void Intervals(const CPrmMesScpRes& res, double ds, double as, double step, double& raw, double& rounded);
};
