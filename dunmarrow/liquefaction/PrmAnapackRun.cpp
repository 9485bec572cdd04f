// The judgement run of an analysis point: soil values of both grounds, the
// seismic coefficients and stresses, the row states, FL of every chosen slot
// and, under the building standards, the settlement.
#include "liquefaction/PrmAnapack.h"

#include "geometry/Tolerance.h"
#include "liquefaction/PrmLiquidStandards.h"
#include "model/Data.h"
#include "model/CoreCommon.h"
#include "model/reference/DataRefArch.h"

#include <vector>

namespace {

bool Given(double v) { return IsValidValue(v); }
// Types 3 and 9 are the building standards. They are checked for Amax where other types are
// checked for Khg, exclude fines by Cc as well as FC and Ip, and are the only ones with a
// settlement.
bool IsArch(int type) { return type == 3 || type == 9; }

// Row state of a necessity code that ends the judgement of the row; -1 for
// the codes that let it go on.
int StateOfNess(int ness)
{
    // Codes 9 to 12 also go on, although they name a reason for exclusion: checkForCalcFL turns
    // them into states 9 to 11 itself, because bJudge can still force such a row to be computed.
    // Code 13 means that no reason was found.
    switch (ness) {
    case 1:
        return 15;
    case 2:
        return 0;
    case 3:
        return 1;
    case 4:
        return 4;
    case 5:
        return 16;
    case 6:
        return 2;
    case 7:
        return 3;
    case 8:
        return 17;
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
        return -1;
    default:
        return 14; // 0, and codes no step gives
    }
}

} // namespace

// Clears the old results, then runs soil, liquefaction and DE in that order, as the judgement
// reads the soil values and necessity codes. With user strains the settlement is worked out a
// second time at the end.
void CPrmAnapack::CalcAll(CCoreCommon* common, CData* data)
{
    const CPrmQuake* quake = common != nullptr ? common->m_pPrmQuake : nullptr;
    const int type = quake != nullptr ? quake->type : -1;
    // Shear strains the user entered survive the run through a copy; both
    // building standards have the same slotList.
    std::unique_ptr<CPrmAnapack> kept;
    // With no quake the type is -1, so IsArch fails first and the null pointer is never followed.
    // The copy has to be taken before the Clear calls below.
    if (IsArch(type) && quake->IsDcyCalc() && m_bInpGmcy) {
        kept = std::make_unique<CPrmAnapack>(3);
        kept->Copy(*this);
    }
    ClearSoil(0);
    ClearLiquid();
    ClearDE();
    CalcSoil(common, data);
    CalcLiquid(common, data);
    CalcDE(common, data);
    // CalcLiquid has already run a settlement pass, but before the user's strains were back. Only
    // the settlement is repeated here; FL and the row states stay as they are.
    if (kept) {
        CopyInp(*kept);
        CalcDcy(common, data);
    }
}

void CPrmAnapack::ClearSoil(int all)
{
    m_pInspet->ClearSoil(all);
    m_pPlan->ClearSoil(all);
}

void CPrmAnapack::ClearLiquid()
{
    m_pInspet->ClearLiquid();
    m_pPlan->ClearLiquid();
}

void CPrmAnapack::ClearDE()
{
    m_pInspet->ClearDE();
    m_pPlan->ClearDE();
}

void CPrmAnapack::RemoveCalcFlag(int soil, int liquid, int de)
{
    if (soil)
        ClearSoil(0);
    if (liquid)
        ClearLiquid();
    if (de)
        ClearDE();
}

// --- soil values ---

void CPrmAnapack::CalcSoil(CCoreCommon* common, CData* data)
{
    // The surveyed ground is finished first because calcAveN, for a cut, copies average N values
    // from its layers into the planned ground.
    CPrmSoil& surveyed = m_pInspet->soil();
    if (!surveyed.bInpExam())
        surveyed.CalcAutoExam();
    if (!surveyed.bInpCsb())
        surveyed.CalcAutoCsb();
    m_pInspet->CalcSoil(common, data);
    if (common != nullptr && common->IsCalcCommon() && m_pPlan->soil().GetSize() > 0)
        calcSoil(common, data);
}

// Fills the planned ground step by step, leaving alone what the user typed in (exam, Csb, N, Vs).
// The order matters: calcTG settles TG and the ground class before CalcKhg runs, and CalcNecessity
// comes after the layer values.
void CPrmAnapack::calcSoil(CCoreCommon* common, CData* data)
{
    if (common == nullptr || data == nullptr)
        return;
    const CPrmQuake& quake = common->m_PrmQuake;
    CPrmSoil& soil = m_pPlan->soil();
    if (!soil.bInpExam())
        soil.CalcAutoExam();
    if (!soil.bInpCsb())
        soil.CalcAutoCsb();
    if (!m_pPlan->bInpN())
        calcAveN();
    soil.CalcH();
    CDataRef* ref = data->GetDataRef(quake.type);
    if (!m_pPlan->bInpVsi())
        calcVsi(ref);
    soil.CalcGmt2d(quake.gmw);
    calcTG(ref);
    m_pPlan->CalcKhg(quake, ref);
    CalcNecessity(common, ref);
    if (m_nModel == 1 && m_bInspectSurface && !m_pPlan->bInpN())
        soil.SetupAveNtoPlusSoil();
}

// Averages N over the interval from the last known layer depth to the layer's own depth, then
// overrides the layers that a fill or a cut has changed.
void CPrmAnapack::calcAveN()
{
    CPrmSoil& soil = m_pPlan->soil();
    const CPrmBoring& boring = m_pPlan->boring();
    const double offset = soil.Offset();
    // In a cut the first interval starts at the offset, otherwise at 0.
    double prev = m_nModel == 2 ? offset : 0.0;
    int firstSurveyed = -1;
    int lastSurface = -1;
    for (int i = 0; i < soil.GetSize(); ++i) {
        tagSOIL& l = *soil.GetAt(i);
        l.aveN = BLANK_DOUBLE;
        // A layer without a depth keeps a blank N and does not move prev, so the next layer covers
        // the gap. With depths 2, blank and 5 from a start of 0, the intervals are 0 to 2 and 2 to
        // 5.
        if (Given(l.depth)) {
            l.aveN = boring.GetAveNOffset(offset, prev, l.depth);
            prev = l.depth;
        }
        if (firstSurveyed < 0 && l.number != BLANK_INT && l.number >= 1)
            firstSurveyed = i;
        if (l.number == 0)
            lastSurface = i;
    }
    // If the first layer numbered 1 or more is at index 2, layers 0 and 1 take its N. At index 0
    // there is no fill layer and the loop does nothing.
    if (m_nModel == 1 && firstSurveyed >= 0) {
        // The fill takes the N of the first surveyed layer.
        for (int i = 0; i < firstSurveyed; ++i)
            if (Given(soil.GetAt(i)->depth))
                soil.GetAt(i)->aveN = soil.GetAt(firstSurveyed)->aveN;
    } else if (m_nModel == 2 && lastSurface >= 0) {
        // The layer cut through keeps the N of the whole surveyed layer.
        const CPrmSoil& surveyed = m_pInspet->soil();
        // The planned list is longer than the surveyed one only if the cut split a layer. With 3
        // surveyed layers, 4 planned ones and lastSurface 1, planned layers 1 and 2 both take the
        // N of surveyed layer 1.
        if (lastSurface < surveyed.GetSize() && soil.GetSize() > surveyed.GetSize())
            for (int i = lastSurface; i <= lastSurface + 1 && i < soil.GetSize(); ++i)
                soil.GetAt(i)->aveN = surveyed.GetAt(lastSurface)->aveN;
    }
}

void CPrmAnapack::calcVsi(CDataRef* ref)
{
    m_pPlan->CalcVsi(ref);
    clearHiVsi();
}

// Blanks HVs for the layers above the ground surface in use, so that they carry no share of TG. It
// is called after both CalcVsi and SetHVs, since calcTG sets HVs anew for the whole list.
void CPrmAnapack::clearHiVsi()
{
    CPrmSoil& soil = m_pPlan->soil();
    if (m_nModel == 1 && m_bInspectSurface) {
        // Stops at the first layer with a number above 0; layers with a blank number before it are
        // cleared too.
        for (int i = 0; i < soil.GetSize() && !(soil.GetAt(i)->number != BLANK_INT && soil.GetAt(i)->number > 0); ++i)
            soil.GetAt(i)->HVs = BLANK_DOUBLE;
    } else if (m_nModel == 2 && !m_bInspectSurface && std::fabs(soil.Offset()) >= 1e-4) {
        // The layer numbered 0 is itself blanked before the loop ends. An offset smaller than 1e-4
        // counts as no cut and leaves HVs untouched.
        for (int i = 0; i < soil.GetSize(); ++i) {
            soil.GetAt(i)->HVs = BLANK_DOUBLE;
            if (soil.GetAt(i)->number == 0)
                break;
        }
    }
}

// TG is four times the sum of HVs down to the base ground, rounded to 0.001. For example, HVs of
// 0.0500 and 0.0312 add up to 0.0812, which gives 0.3248 and so 0.325.
void CPrmAnapack::calcTG(CDataRef* ref)
{
    CPrmSoil& soil = m_pPlan->soil();
    const double b = getBaseGround(false);
    for (int i = 0; i < soil.GetSize(); ++i) {
        CPrmAnalyze::SetHVs(*soil.GetAt(i), b);
    }
    clearHiVsi();

    // The sum starts below the layers clearHiVsi has blanked. Were they included, their blanks
    // would turn the whole TG blank.
    int first = 0;
    if (m_nModel == 1 && m_bInspectSurface) {
        while (first < soil.GetSize() && !(soil.GetAt(first)->depth > Offset()))
            ++first;
    } else if (m_nModel == 2 && !m_bInspectSurface) {
        while (first < soil.GetSize() && !(soil.GetAt(first)->depth > 0))
            ++first;
    }
    double sum = 0.0;
    bool blank = false;
    for (int i = first; i < soil.GetSize(); ++i) {
        const tagSOIL& l = *soil.GetAt(i);
        // A layer that ends at the base ground within kEps is counted; one that ends deeper is
        // left out whole.
        if (IsGreater(l.depth, b, kEps))
            continue;
        // One blank among the counted layers blanks TG, since a partial sum would pass for a
        // shorter period.
        if (!Given(l.HVs))
            blank = true;
        else
            sum += l.HVs;
    }
    m_pPlan->TG() = blank ? BLANK_DOUBLE : RoundToPitch(4.0 * sum, 0.001);
    if (!m_pPlan->bInpGround() && ref != nullptr)
        m_pPlan->Ground() = ref->JudgeGround(m_pPlan->TG());
}

// Gives each boring row one code, the first reason that applies. Reasons that concern the whole
// boring come first and return at once; the row checks then run from water level to grain size.
// checkForCalcFL later turns the codes into row states.
void CPrmAnapack::CalcNecessity(CCoreCommon* common, CDataRef* ref)
{
    CPrmBoring& boring = m_pPlan->boring();
    const int type = ref != nullptr ? ref->ClassType() : (common != nullptr ? common->m_PrmQuake.type : -1);
    // When the user has chosen the rows to judge, only the code changes and bJudge keeps the
    // choice. Otherwise a reason switches the row off.
    auto setNess = [&](tagBORING& row, int code) {
        row.ness = code;
        if (!m_bInpDoJudge)
            row.bJudge = 0;
    };
    auto setAll = [&](int code) {
        for (int i = 0; i < boring.GetSize(); ++i)
            setNess(*boring.GetAt(i), code);
    };
    // Rows start as code 13 and to be judged, so a row that meets no reason below needs no further
    // step.
    for (int i = 0; i < boring.GetSize(); ++i) {
        boring.GetAt(i)->ness = 13;
        if (!m_bInpDoJudge)
            boring.GetAt(i)->bJudge = 1;
    }
    const double hw = m_pPlan->hw();
    if (!Given(Offset())) {
        setAll(1);
        return;
    }
    if (!Given(hw)) {
        setAll(2);
        return;
    }
    // The limit itself passes: a water depth of 10.0 goes on, 10.1 ends the whole boring with code
    // 3. The building standards have no such limit here.
    if (!IsArch(type) && !m_bOverJudge && ctxtDepthWater() > 10.0) {
        setAll(3);
        return;
    }
    const double b = m_pPlan->GetBaseGround(false);
    double depthMax = m_pPlan->GetMaxDepthAnalyze(ref);
    // Brings the limit to the depths of the boring rows: with an offset of 2, a limit of 20 is
    // compared as 18. A blank limit must not be shifted, or it would no longer be recognised as
    // blank.
    if (m_nModel != 0 && !m_bInspectSurface && Given(depthMax))
        depthMax -= Offset();
    for (int i = 0; i < boring.GetSize(); ++i) {
        tagBORING& row = *boring.GetAt(i);
        const double z = row.depth;
        // A row exactly at the water level counts as above it: with hw at 1.3, a row at 1.3 gets
        // code 4.
        if (hw >= z) {
            setNess(row, 4);
            continue;
        }
        if (m_nModel == 2 && Given(m_dDelH) && m_dDelH >= z) {
            setNess(row, 5);
            continue;
        }
        if (z > depthMax) {
            setNess(row, 6);
            continue;
        }
        if (z > b) {
            setNess(row, 7);
            continue;
        }
        // Layer depths and boring depths differ by the offset, hence the shift. A depth without a
        // layer is no reason here; checkForCalcFL reports it as a lacking stratum.
        const tagSOIL* layer = m_pPlan->soil().GetAtDepth(z + Offset());
        if (layer != nullptr && layer->exam == 1) {
            setNess(row, 8);
            continue;
        }
        // Without a test row the fines and grain size checks cannot apply, and the row keeps code
        // 13.
        const tagTEST* test = m_test.GetAtDepth(z);
        if (test == nullptr)
            continue;
        // FC 40 with Ip 20 is enough for code 9 under the other standards. The building standards
        // also want Cc above 10, so Cc 8 goes on and Cc 12 gives code 10. A blank Cc counts as 0
        // and does not exclude.
        if (Given(test->FC)) {
            if (IsArch(type)) {
                const double cc = Given(test->Cc) ? test->Cc : 0.0;
                if (test->FC > 35 && test->Ip > 15 && cc > 10) {
                    setNess(row, 10);
                    continue;
                }
            } else if (test->FC > 35 && test->Ip > 15) {
                setNess(row, 9);
                continue;
            }
        }
        // D50 is tried first, so a row over both limits gets code 11. Values equal to a limit do
        // not exclude.
        if (!IsArch(type)) {
            if (Given(test->D50) && test->D50 > 10)
                setNess(row, 11);
            else if ((Given(test->D10) ? test->D10 : 0.0) > 1)
                setNess(row, 12);
        }
    }
}

// --- judgement ---

void CPrmAnapack::CalcLiquid(CCoreCommon* common, CData* data)
{
    // The surveyed ground runs on its own terms; the planned one also needs finished common
    // conditions, at least one layer and at least one boring row.
    m_pInspet->CalcLiquid(common, data);
    if (common != nullptr)
        clearPL(common->m_PrmQuake);
    if (common != nullptr && common->IsCalcCommon() && m_pPlan->soil().GetSize() > 0 && m_pPlan->boring().GetSize() > 0)
        calcLiquid(common, data);
}

// Coefficients and stresses must precede checkForCalcFL, which marks rows without them as lacking
// input, and the states must be set before CalcFL. Type 4 skips this whole block but still gets
// calcAveFL.
void CPrmAnapack::calcLiquid(CCoreCommon* common, CData* data)
{
    if (common == nullptr || data == nullptr)
        return;
    const CPrmQuake& quake = common->m_PrmQuake;
    const int type = quake.type;
    CDataRef* ref = data->GetDataRef(type);
    if (ref != nullptr && type != 4) {
        m_pPlan->CalcKhg(quake, ref);
        calcSgmv(quake, ref);
        checkForCalcFL(common, ref);
        int slotList[3];
        const int n = GetSlots(type, slotList);
        for (int k = 0; k < n; ++k)
            if (quake.bQuake[slotList[k]])
                if (CPrmLiquid* liquid = pLiquid(slotList[k]))
                    liquid->CalcFL(makeArg(common, ref, slotList[k]));
        calcPL(quake, ref);
    }
    calcAveFL(common, data);
    if (IsArch(type) && quake.IsDcyCalc())
        calcLiquidArchDcy(common, ref);
}

// Works out the stresses down to the depth limit of the standard, for the slots in use only.
void CPrmAnapack::calcSgmv(const CPrmQuake& quake, CDataRef* ref)
{
    const double x = GetMaxDepthAnalyzeContext(ref);
    int slotList[3];
    const int n = GetSlots(quake.type, slotList);
    for (int k = 0; k < n; ++k)
        if (quake.bQuake[slotList[k]])
            calcSgmv(x, slotList[k], IsArch(quake.type));
}

// Bundles what a slot's calculation reads. The boring, soil and test pointers lead into this
// object, so the bundle must not outlive it.
tagANALYZEtoLIQUID CPrmAnapack::makeArg(CCoreCommon* common, CDataRef* ref, int slot)
{
    tagANALYZEtoLIQUID arg;
    arg.pCommon = common;
    arg.pRef = ref;
    arg.pBoring = &m_pPlan->boring();
    arg.pSoil = &m_pPlan->soil();
    arg.hw = m_pPlan->hw();
    arg.baseGround = GetBaseGround(false);
    arg.quakeIdx = slot;
    // Type 8 always passes 0, whatever GetCalcNaFlg returns.
    arg.calcNa = ref != nullptr && ref->ClassType() == 8 ? 0 : GetCalcNaFlg();
    arg.pTest = &m_test;
    arg.bDiluvial = m_bDiluvial;
    return arg;
}

// Decides for each row of each slot in use whether FL is computed, and if not, why. A row has to
// arrive in LIQ_STATE_NONE to become LIQ_STATE_CALC, which is why CalcAll clears the results
// first. Later checks may overwrite an earlier state, so their order sets which reason the user
// sees.
void CPrmAnapack::checkForCalcFL(CCoreCommon* common, CDataRef* ref)
{
    const CPrmQuake& quake = common->m_PrmQuake;
    const int type = quake.type;
    const CPrmBoring& boring = m_pPlan->boring();
    const CPrmSoil& soil = m_pPlan->soil();
    // Stays null for other standards, which have no Csb option to look at.
    const CDataRefArchOption* option = nullptr;
    if (auto* a = dynamic_cast<CDataRefArch*>(ref))
        option = &a->m_option;
    else if (auto* a2 = dynamic_cast<CDataRefArch2019*>(ref))
        option = &a2->m_option;

    // The test row of every boring row, looked up once for all slots.
    std::vector<const tagTEST*> tests(boring.GetSize());
    for (int i = 0; i < boring.GetSize(); ++i)
        tests[i] = m_test.GetAtDepth(boring.GetAt(i)->depth);

    int slotList[3];
    const int n = GetSlots(type, slotList);
    const bool calcCommon = common->IsCalcCommon();
    for (int k = 0; k < n; ++k) {
        const int s = slotList[k];
        CPrmLiquid* liquid = pLiquid(s);
        if (!quake.bQuake[s] || liquid == nullptr)
            continue;
        bool ready = true;
        if (IsArch(type))
            ready = Given(liquid->Amax());
        else if (type >= 0 && type <= 9 && type != 4)
            ready = Given(liquid->Khg());

        // The slot may hold a different number of rows than the boring, so only the rows both have
        // are visited.
        const int rows = std::min(liquid->GetSize(), boring.GetSize());
        for (int i = 0; i < rows; ++i) {
            CPrmLiqRes& r = *liquid->GetAt(i);
            const tagBORING& b = *boring.GetAt(i);
            r.lack = 0;
            // This test guards the layer access below: a row outside the strata has no layer whose
            // age could be read.
            const bool stratum = b.soilIndex >= 0 && b.soilIndex < soil.GetSize();
            if (!calcCommon || !ready || !stratum || soil.GetAt(b.soilIndex)->age == -1) {
                r.state = LIQ_STATE_INPUT_ERROR;
                // The lacks add up so the user sees them together. With no coefficient (2) and a
                // layer of unknown age (8), lack becomes 10.
                r.lack = (calcCommon ? 0 : LIQ_LACK_COMMON) | (ready ? 0 : LIQ_LACK_QUAKE)
                    | (!stratum                                  ? LIQ_LACK_STRATUM
                            : soil.GetAt(b.soilIndex)->age == -1 ? LIQ_LACK_AGE
                                                                 : 0);
                continue;
            }
            const tagSOIL& layer = *soil.GetAt(b.soilIndex);
            const tagTEST* test = tests[i];
            const double fc = test ? test->FC : BLANK_DOUBLE;
            const double cc = test ? test->Cc : BLANK_DOUBLE;
            const double ip = test ? test->Ip : BLANK_DOUBLE;
            const double d50 = test ? test->D50 : BLANK_DOUBLE;
            const double d10 = test ? test->D10 : BLANK_DOUBLE;

            bool excluded = false;
            const int ended = StateOfNess(b.ness);
            if (ended >= 0) {
                r.state = ended;
                continue;
            }
            // No early exit here: the row keeps its reason for now, and bJudge may still turn it
            // into a forced calculation.
            if (b.ness == 9 || b.ness == 10)
                r.state = 9, excluded = true;
            else if (b.ness == 11)
                r.state = 10, excluded = true;
            else if (b.ness == 12)
                r.state = 11, excluded = true;
            // A missing N wins over an exclusion, since even a forced row cannot be computed
            // without it.
            if (!Given(b.N)) {
                r.state = 5;
                continue;
            }
            if (layer.age == 2)
                r.state = 13, excluded = true;
            // Only rows without a reason so far are put to the standard's own limits, so a state
            // found above is not replaced.
            if (!excluded) {
                if (IsArch(type)) {
                    if (ref->JudgeFCCCIp(fc, cc, ip))
                        r.state = 9, excluded = true;
                } else if (ref->JudgeFCIp(fc, ip)) {
                    r.state = 9, excluded = true;
                } else if (ref->JudgeD50(d50)) {
                    r.state = 10, excluded = true;
                } else if (ref->JudgeD10(d10)) {
                    r.state = 11, excluded = true;
                }
            }
            // An excluded row with bJudge set becomes LIQ_STATE_CALC_FORCED; with bJudge off it
            // keeps its reason, for example 9.
            if (r.state == LIQ_STATE_NONE)
                r.state = LIQ_STATE_CALC;
            else if (excluded && b.bJudge)
                r.state = LIQ_STATE_CALC_FORCED;
            // Comes before the input checks so that a row the user left out is not reported as
            // lacking test data.
            if (b.ness == 13 && m_bInpDoJudge && !b.bJudge) {
                r.state = 6;
                continue;
            }
            const bool judged = r.state == LIQ_STATE_CALC || r.state == LIQ_STATE_CALC_FORCED;
            if (judged) {
                // FC is needed by every standard, D50 here only outside the building standards.
                // With both absent, lack gains 32 and 64, which makes 96.
                if (!Given(fc) || (!IsArch(type) && !Given(d50))) {
                    r.state = LIQ_STATE_INPUT_ERROR;
                    r.lack |= (Given(fc) ? 0 : LIQ_LACK_FC) | (IsArch(type) || Given(d50) ? 0 : LIQ_LACK_D50);
                }
                if (!IsArch(type)) {
                    // For this soil type a D50 of 0 is treated as no D50 at all.
                    if (m_pPlan->calcNa() == 1 && layer.soilType == 2 && d50 < 1e-13) {
                        r.state = LIQ_STATE_INPUT_ERROR;
                        r.lack |= LIQ_LACK_D50;
                        continue;
                    }
                } else if (option != nullptr && option->m_bCsb && soil.bUseCsb() && layer.bCsb && !Given(d50)) {
                    // The building standards ask for D50 only when the option, the soil and the
                    // layer all use Csb.
                    r.state = LIQ_STATE_INPUT_ERROR;
                    r.lack |= LIQ_LACK_D50;
                    continue;
                }
            }
            // Tested anew because the checks above may have moved the row to the input error
            // state.
            const bool stillJudged = r.state == LIQ_STATE_CALC || r.state == LIQ_STATE_CALC_FORCED;
            if (stillJudged && (!Given(r.Sgmv) || !Given(r.SgmvE) || !Given(r.SgmvN))) {
                r.state = LIQ_STATE_INPUT_ERROR;
                r.lack |= LIQ_LACK_WEIGHT;
                continue;
            }
            if (stillJudged && !b.bJudge)
                r.state = 6;
        }
    }
}

// Repeats the settlement alone, using the FL results already present; CalcAll calls it once the
// user's strains are restored.
void CPrmAnapack::CalcDcy(CCoreCommon* common, CData* data)
{
    if (common == nullptr || data == nullptr)
        return;
    const int type = common->m_PrmQuake.type;
    if (IsArch(type) && common->m_PrmQuake.IsDcyCalc())
        calcLiquidArchDcy(common, data->GetDataRef(type));
}

void CPrmAnapack::calcLiquidArchDcy(CCoreCommon* common, CDataRef* ref)
{
    // The averaging of FL blanks the thickness of rows a slot could not
    // judge; the settlement of every slot takes the full sublayer thicknesses
    // whatever the state of another slot.
    calcWi();
    // The building standards are worked here in slots 0 and 1.
    for (int s = 0; s < 2; ++s) {
        if (!common->m_PrmQuake.bQuake[s])
            continue;
        const tagANALYZEtoLIQUID arg = makeArg(common, ref, s);
        // The two standards have separate result classes, so each is tried in turn; a slot with
        // neither is passed over.
        if (auto* arch = dynamic_cast<CPrmLiquidArch*>(pLiquid(s)))
            arch->CalcDcy(arg, m_bInpGmcy);
        else if (auto* arch2019 = dynamic_cast<CPrmLiquidArch2019*>(pLiquid(s)))
            arch2019->CalcDcy(arg, m_bInpGmcy);
    }
}
