#include "liquefaction/PrmLiquidStandards.h"

#include "model/PrmBoring.h"
#include "model/reference/DataRef.h"

void CalcRowDE(CPrmLiquid& liquid, CDataRef* ref, CPrmBoring* boring, int slot, double offset)
{
    if (ref == nullptr || boring == nullptr)
        return;
    // Every row is looked up whatever its state: a row without R and FL gets
    // the factor 1 from the reference.
    const int n = std::min(liquid.GetSize(), boring->GetSize());
    for (int i = 0; i < n; ++i) {
        CPrmLiqRes* row = liquid.GetAt(i);
        // A row without FL (no seismic load, or not judged) reduces nothing,
        // whatever its R.
        const double r = IsValidValue(row->FL) ? row->R : BLANK_DOUBLE;
        row->DE = ref->GetDE(slot, r, row->FL, boring->GetAt(i)->depth + offset);
    }
}

void JudgeRow(CPrmLiqRes& r, CDataRef& ref, double resistance, double load)
{
    if (!IsValidValue(resistance) || !IsValidValue(load)) {
        // A strength or load that cannot be computed leaves the row unjudged,
        // as the check before the judgement does with missing inputs.
        r.state = LIQ_STATE_INPUT_ERROR;
        r.FL = BLANK_DOUBLE;
        r.judge = 0;
    } else if (load == 0.0) {
        // Without a seismic load the row does not liquefy; FL has no value.
        r.FL = BLANK_DOUBLE;
        r.judge = 2;
    } else {
        r.FL = RoundToPitch(resistance / load + 1e-13, 0.001);
        r.judge = ref.JudgeFL(r.FL) ? 2 : 1;
    }
}

std::unique_ptr<CPrmLiquid> CreatePrmLiquid(int type)
{
    switch (type) {
    case 0:
        return std::make_unique<CPrmLiquidRoad>();
    case 1:
        return std::make_unique<CPrmLiquidSewer>();
    case 2:
        return std::make_unique<CPrmLiquidWater>();
    case 3:
        return std::make_unique<CPrmLiquidArch>();
    case 4:
        return std::make_unique<CPrmLiquidHarbor>();
    case 5:
        return std::make_unique<CPrmLiquidRoadH24>();
    case 6:
        return std::make_unique<CPrmLiquidRiver>();
    case 7:
        return std::make_unique<CPrmLiquidSewerH26>();
    case 8:
        return std::make_unique<CPrmLiquidRoadH29>();
    case 9:
        return std::make_unique<CPrmLiquidArch2019>();
    default:
        return nullptr;
    }
}
