/*
 * Works out the strength values C and φ that give chosen slip cases their assumed safety factor,
 * and turns adopted values into sets that the cases share. SetCases and then Prepare must run
 * first: they leave m_cases, m_lists and m_use with one entry per case at the same index, which
 * the rest relies on. User actions change ticks, sides or factors, then rebuild the graph, and
 * after that the judgement and the crossing, which read the graph. Edits write m_v, derive the
 * dependent values and copy everything to m_last, against which the next entry is compared.
 * Register stores the adopted values as a set, and SelectSet brings a set back into the cases,
 * ticks and values.
 */
#include "dialogs/calc/CalcReverseWork.h"

#include "app/SiteState.h"
#include "dialogs/result/CalcResults.h"
#include "framework/MessageBox.h"
#include "framework/WaitCursor.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/CalcResArray.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/CFSet.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/UnitFilter.h"

#include <algorithm>
#include <cmath>

namespace {

// Marks a value that is not there. It is negative, so tests such as "c >= 0" or "fs > 0" also turn
// blanks away; ReverseBlank compares with the weaker limit -1e32, so the mark need not match to
// the last digit.
constexpr double kReverseBlank = -9e32;
// Both conversions below use this same constant, so an angle turned into its tangent and back is
// not shifted by the shortened digits.
constexpr double kReversePi = 3.1415926536;

// A tangent of 1 gives 45 degrees. The result is unrounded; callers that show it round it
// themselves. Neither conversion looks for a blank, so callers test first.
double ReverseDegrees(double tanPhi) { return std::atan(tanPhi) / kReversePi * 180; }
double ReverseTan(double phi) { return std::tan(phi * kReversePi / 180); }
bool ReverseBlank(double v) { return v <= -1e32; }

CString ReverseValueText(double v, int code)
{
    return arn::CUnitFilter::ValidValStr(arn::CUnitFilter::RoundUnit(v, code), code);
}

// The case in the state of the back-calculation for the life of the object.
class ReverseQuake
{
public:
    // m_saved is read in the initialiser list, before SetQuake overwrites the state. The graph
    // then sees state 2 for a seismic back-calculation and 0 for a normal one, whatever the case
    // itself is set to.
    ReverseQuake(arn::CCase& c, bool seismic)
        : m_case(c)
        , m_saved(c.GetQuake())
    {
        c.SetQuake(seismic ? 2 : 0);
    }
    // Restoring in the destructor covers every way out, including the return statements that
    // compute their value while the guard is alive.
    ~ReverseQuake() { m_case.SetQuake(m_saved); }
    // A copy would write the saved state back a second time, possibly after the case had been
    // given a new one.
    ReverseQuake(const ReverseQuake&) = delete;
    ReverseQuake& operator=(const ReverseQuake&) = delete;

private:
    // Held by reference, so the case has to outlive the guard.
    arn::CCase& m_case;
    int m_saved;
};

} // namespace

int& CCalcReverseWork::LastSourceMode()
{
    // One value shared by all instances. The constructor reads it; SetSourceMode leaves it alone,
    // so whoever wants the mode remembered stores it through the returned reference.
    static int mode = 0;
    return mode;
}

CCalcReverseWork::CCalcReverseWork()
    : m_nSource(LastSourceMode())
{
    // The plain arrays have no initialiser of their own. With both blank, a first blank entry
    // counts as repeated and does nothing.
    std::fill(std::begin(m_v), std::end(m_v), kReverseBlank);
    std::fill(std::begin(m_last), std::end(m_last), kReverseBlank);
}

// Defined here because destroying the unique_ptr elements needs the complete CSliceList, which the
// header only declares.
CCalcReverseWork::~CCalcReverseWork() = default;

// Null pointers are dropped and the cases are not owned. m_lists stays empty until Prepare fills
// it, so Compute and SetCFromH, which index it, must not run before then.
void CCalcReverseWork::SetCases(const std::vector<arn::CCase*>& cases, arn::CConditionList* cl)
{
    m_cases.clear();
    for (arn::CCase* c : cases)
        if (c)
            m_cases.push_back(c);
    m_pCl = cl;
    m_graph.m_pCl = cl;
    m_use.assign(m_cases.size(), 0);
    m_lists.clear();
    const arn::CCase* first = First();
    m_bQuakeRev = first && first->GetQuake() == 2;
}

// Cases and slice lists are collected side by side and swapped in together, so that index i means
// the same case in both. A case failing one of the three checks is left out of both, and indexes
// handed out earlier no longer hold.
void CCalcReverseWork::Prepare()
{
    if (!m_pCl)
        return;
    std::vector<arn::CCase*> kept;
    std::vector<std::unique_ptr<arn::CSliceList>> lists;
    for (arn::CCase* c : m_cases) {
        auto list = std::make_unique<arn::CSliceList>();
        if (list->CheckFsCalculatable(*m_pCl, *c) != 0)
            continue;
        arn::CCalcDriver driver;
        if (!driver.CreateCalc(*c))
            continue;
        driver.SetDataPtr(c, m_pCl);
        if (!driver.CheckCaseParams())
            continue;
        list->SetSliceArray(*m_pCl, *c);
        kept.push_back(c);
        lists.push_back(std::move(list));
    }
    m_cases = std::move(kept);
    m_lists = std::move(lists);
    m_use.assign(m_cases.size(), 0);
    for (size_t i = 0; i < m_cases.size(); ++i) {
        arn::CCase& c = *m_cases[i];
        // The side goes into the high half and the tick stays clear: a relation of 1 gives
        // 0x00010000.
        m_use[i] = uint32_t(c.m_nRelation & 0xFFFF) << 16;
        // A negative number means the case has no set; it then keeps the strength values it had,
        // as it does when the number finds no set.
        if (const arn::SCF* set = c.GetCFID() >= 0 ? m_pCl->GetCF(c.GetCFID()) : nullptr) {
            c.m_revC = set->m_c;
            c.m_revPhi = set->m_phi;
        }
    }
    // Computing waits for a loop of its own because Compute uses the lists and the set values put
    // in place above.
    for (size_t i = 0; i < m_cases.size(); ++i)
        Compute(int(i));
}

bool CCalcReverseWork::TakesPart(int i) const
{
    return i >= 0 && i < int(m_cases.size()) && m_pCl && m_cases[size_t(i)]->IsIncludeRev(*m_pCl);
}

bool CCalcReverseWork::IsTicked(int i) const
{
    return i >= 0 && i < int(m_use.size()) && (m_use[size_t(i)] & 0xFFFF) != 0;
}

int CCalcReverseWork::TickedCount() const
{
    return int(std::count_if(m_use.begin(), m_use.end(), [](uint32_t u) { return (u & 0xFFFF) != 0; }));
}

int CCalcReverseWork::FirstTicked() const
{
    for (int i = 0; i < int(m_use.size()); ++i)
        if (IsTicked(i))
            return i;
    return -1;
}

// Needs the slice list made by Prepare. The result is recorded through AddCalcResult, so a call
// has an effect beyond this object; the four local factors are not read afterwards.
void CCalcReverseWork::Compute(int i)
{
    if (i < 0 || i >= int(m_cases.size()) || !m_pCl)
        return;
    const CWaitCursor wait;
    arn::CCase& c = *m_cases[size_t(i)];
    // A case whose slip takes back-calculated strength has a factor before
    // any C-φ is registered: its segments keep the strata's strength until
    // then, as its details and its report show it.
    for (double& pfs : c.m_PFs)
        if (!(pfs > 0))
            pfs = kReverseBlank;
    arn::CCalcDriver driver;
    driver.SetDataPtr(&c, m_pCl);
    driver.CreateCalc(c);
    double fs = kReverseBlank, fsq = kReverseBlank, pr = kReverseBlank, prq = kReverseBlank;
    driver.KeisanFsPr(fs, fsq, pr, prq, c.m_PFs[0], c.m_PFs[1], m_lists[size_t(i)].get());
    // A normal-time back-calculation of a seismic-only case keeps both states in its result.
    if (!m_bQuakeRev && c.GetQuake() == 2) {
        // The state is 1 only while the result is recorded; the case itself must be back at 2 for
        // the next calculation.
        c.SetQuake(1);
        AddCalcResult(c, *m_pCl);
        c.SetQuake(2);
    } else {
        AddCalcResult(c, *m_pCl);
    }
}

// Uses m_bQuakeRev, so callers that change the state do so before this call. SetCFromH depends on
// the intercepts being up to date.
void CCalcReverseWork::BackCalc(int i)
{
    if (i < 0 || i >= int(m_cases.size()))
        return;
    const CWaitCursor wait;
    arn::CCase& c = *m_cases[size_t(i)];
    const ReverseQuake state(c, m_bQuakeRev);
    m_graph.KeisanReverse(c);
}

// No range check here: the index comes from FirstTicked and has been tested by the caller. The
// result counts only if Usable accepts it together with ok; Usable lets values down to -1e-9
// through, so rounding noise around zero is not a failure.
double CCalcReverseWork::TFFromC(int i, double cValue, int& ok)
{
    arn::CCase& c = *m_cases[size_t(i)];
    const ReverseQuake state(c, m_bQuakeRev);
    return m_graph.KeisanTFFromC(c, c.m_assumedFs, cValue, ok);
}

double CCalcReverseWork::CFromTF(int i, double t, int& ok)
{
    arn::CCase& c = *m_cases[size_t(i)];
    const ReverseQuake state(c, m_bQuakeRev);
    return m_graph.KeisanCFromTF(c, c.m_assumedFs, t, ok);
}

void CCalcReverseWork::BlankValues()
{
    // Remembering the blanks as well makes a blank entry that follows a repeat, which the edit
    // methods ignore.
    std::fill(std::begin(m_v), std::end(m_v), kReverseBlank);
    Remember();
}

void CCalcReverseWork::Remember() { std::copy(std::begin(m_v), std::end(m_v), std::begin(m_last)); }

// Only blank after blank is a repeat. The same number entered twice still runs through the edit,
// which recalculates but does not change the input flags.
bool CCalcReverseWork::Repeated(int v, double value) const
{
    return ReverseBlank(m_last[size_t(v)]) && ReverseBlank(value);
}

// The two region flags are set before CreateFromCases. The graph is built from the ticks as they
// are now, so every change of m_use has to be finished first.
void CCalcReverseWork::RebuildGraph()
{
    const CWaitCursor wait;
    m_graph.m_bRegionWanted = m_nSource;
    m_graph.m_bRegionSuppressed = m_bTwoCase ? 1 : 0;
    m_graph.CreateFromCases(m_cases, m_pCl, m_use);
}

// The checks come before any change to other cases, so a refusal clears just this case's tick and
// leaves the graph and the values alone.
bool CCalcReverseWork::Tick(int i, bool on)
{
    if (i < 0 || i >= int(m_cases.size()))
        return false;
    arn::CCase& c = *m_cases[size_t(i)];
    if (on) {
        // Written as a negation so that zero, the negative blank mark and a NaN are all refused.
        if (!(c.m_assumedFs > 0)) {
            CString text;
            text.Format(u"ケース \"%s\" の仮定安全率が設定されていません。", c.GetCaseName());
            MessageBoxText(text, CString(), MB_OK | MB_ICONEXCLAMATION);
            m_use[size_t(i)] &= 0xFFFF0000u;
            return false;
        }
        // The case being ticked is added only if it is not counted yet: with two others ticked the
        // sum is 3 and it is refused, while ticking one of the two again gives 2 and passes.
        if (m_bTwoCase && TickedCount() + (IsTicked(i) ? 0 : 1) > 2) {
            MessageBoxText(CString(u"すでに2ケース選択済みです"), CString(), MB_OK | MB_ICONEXCLAMATION);
            m_use[size_t(i)] &= 0xFFFF0000u;
            return false;
        }
        // SelectSet may have left the state of a registered set here. It is taken from the first
        // case again, before BackCalc uses it.
        m_bQuakeRev = First()->GetQuake() == 2;
        BackCalc(i);
        m_use[size_t(i)] = (m_use[size_t(i)] & 0xFFFF0000u) | 1u;
    } else {
        m_use[size_t(i)] &= 0xFFFF0000u;
    }
    // Source mode 0 works with a single case, so the other ticks go; their side bits in the high
    // half stay.
    if (m_nSource == 0)
        for (size_t k = 0; k < m_use.size(); ++k)
            if (int(k) != i)
                m_use[k] &= 0xFFFF0000u;
    // With nothing ticked there is no case the values could belong to. In mode 0 a new tick starts
    // from C = h, and EditC derives the tangent and the angle from it.
    if (TickedCount() == 0)
        BlankValues();
    else if (m_nSource == 0)
        SetCFromH();
    // In two-case mode both the judgement and the crossing are read from the graph, so it is
    // rebuilt before them.
    RebuildGraph();
    UpdateJudgement();
    if (m_nSource == 1 && m_bTwoCase)
        AutoCrossing();
    return true;
}

void CCalcReverseWork::SetSide(int i, int side)
{
    if (i < 0 || i >= int(m_cases.size()))
        return;
    // Every side other than 1 is stored as 0, in the case and in the flag word alike; the tick in
    // the low half survives.
    m_cases[size_t(i)]->m_nRelation = side == 1 ? 1 : 0;
    m_use[size_t(i)] = (m_use[size_t(i)] & 0xFFFF) | (uint32_t(side == 1 ? 1 : 0) << 16);
    BackCalc(i);
    // C is kept and the tangent follows the new line. In source mode 1 FromC returns without doing
    // anything.
    if (TickedCount() > 0)
        FromC();
    RebuildGraph();
    UpdateJudgement();
    if (m_nSource == 1 && m_bTwoCase)
        AutoCrossing();
}

// The factor is stored even when it is not positive; Tick then refuses the case until a positive
// one is entered.
void CCalcReverseWork::SetAssumedFs(int i, double fs)
{
    if (i < 0 || i >= int(m_cases.size()))
        return;
    m_cases[size_t(i)]->m_assumedFs = fs;
    if (!(fs > 0)) {
        m_use[size_t(i)] &= 0xFFFF0000u;
        if (m_nSource == 0)
            m_v[kC] = m_last[kC] = kReverseBlank;
        m_graph.SetDrawCross(0, 0);
    }
    BackCalc(i);
    if (TickedCount() > 0)
        FromC();
    RebuildGraph();
    UpdateJudgement();
    if (m_nSource == 1 && m_bTwoCase)
        AutoCrossing();
}

void CCalcReverseWork::SetPlannedFs(int i, int seismic, double pfs)
{
    if (i < 0 || i >= int(m_cases.size()))
        return;
    // Index 0 is the normal factor and 1 the seismic one, the order in which Compute passes them
    // on. Zero or a negative entry becomes blank.
    m_cases[size_t(i)]->m_PFs[seismic ? 1 : 0] = pfs > 0 ? pfs : kReverseBlank;
    Compute(i);
}

// Changing the mode starts the back-calculation afresh: ticks and values are cleared, sides are
// kept. The two-case flag has a meaning in mode 1 only and is dropped otherwise.
void CCalcReverseWork::SetSourceMode(int mode)
{
    m_nSource = mode == 1 ? 1 : 0;
    if (m_nSource == 0)
        m_bTwoCase = false;
    for (uint32_t& u : m_use)
        u &= 0xFFFF0000u;
    BlankValues();
    RebuildGraph();
    UpdateJudgement();
}

void CCalcReverseWork::SetTwoCase(bool on)
{
    m_bTwoCase = on && m_nSource == 1;
    // Going through SetSourceMode clears the ticks, so more than two cases cannot stay ticked when
    // the limit of two begins to apply.
    SetSourceMode(m_nSource);
}

void CCalcReverseWork::SetCFromH()
{
    const int i = FirstTicked();
    if (i < 0)
        return;
    arn::CCase& c = *m_cases[size_t(i)];
    double h = kReverseBlank;
    // Without a positive intercept h stays blank, and EditC then blanks C and what depends on it.
    if (c.m_revC0 > 0 || c.m_revTanPhi0 > 0) {
        h = arn::CUnitFilter::RoundUnit(m_lists[size_t(i)]->GetH(arn::CConditionList::GetHMax()), arn::CUnitFilter::C);
        // The value is rounded first and divided afterwards: 12 stays 12 with SI units and becomes
        // 1.2 without them.
        if (!arn::CUnitFilter::IsEnableSIUnit())
            h /= 10;
    }
    EditC(h);
    m_graph.SetDrawCross(c.m_revC0, c.m_revTanPhi0);
}

// Writes the back-calculated and the adopted tangent and angle together. A blank or negative C, or
// an unusable result, blanks all four. It does not call Remember; EditC and SelectSet do so
// afterwards.
void CCalcReverseWork::FromC()
{
    const int i = FirstTicked();
    if (m_nSource != 0 || i < 0)
        return;
    const double c = m_v[kC];
    double t = kReverseBlank, phi = kReverseBlank;
    if (c >= 0) {
        int ok = 0;
        t = TFFromC(i, c, ok);
        if (Usable(t, ok))
            phi = arn::CUnitFilter::RoundUnit(ReverseDegrees(t), arn::CUnitFilter::Phi);
        else
            t = kReverseBlank;
    }
    m_v[kTan] = m_v[kAdoptTan] = t;
    m_v[kPhi] = m_v[kAdoptPhi] = phi;
}

// The angle follows the tangent in both modes, but C only in mode 0 with a ticked case, because
// one line then ties the two together. In mode 1 C stays as it is.
void CCalcReverseWork::FromTan()
{
    const double t = m_v[kTan];
    const int i = FirstTicked();
    const bool one = m_nSource == 0 && i >= 0;
    if (!(t >= 0)) {
        m_v[kPhi] = m_v[kAdoptPhi] = kReverseBlank;
        if (one)
            m_v[kC] = m_v[kAdoptC] = kReverseBlank;
        return;
    }
    m_v[kPhi] = m_v[kAdoptPhi] = arn::CUnitFilter::RoundUnit(ReverseDegrees(t), arn::CUnitFilter::Phi);
    if (one) {
        int ok = 0;
        const double c = CFromTF(i, t, ok);
        m_v[kC] = m_v[kAdoptC] = Usable(c, ok) ? c : kReverseBlank;
    }
}

void CCalcReverseWork::EditC(double c)
{
    if (Repeated(kC, c))
        return;
    // Compared with the last value before it is overwritten. The flag records that C was the
    // input, which Register stores and SelectSet uses to decide which value to start from.
    if (c != m_last[kC]) {
        m_bCInput = 1;
        m_bPhiTyped = 0;
        SetGenbaModified(TRUE);
    }
    m_v[kC] = m_v[kAdoptC] = c;
    FromC();
    Remember();
    UpdateJudgement();
}

void CCalcReverseWork::EditTan(double t)
{
    if (Repeated(kTan, t))
        return;
    if (t != m_last[kTan]) {
        m_bCInput = 0;
        m_bPhiTyped = 0;
    }
    m_v[kTan] = m_v[kAdoptTan] = t;
    FromTan();
    Remember();
    UpdateJudgement();
}

void CCalcReverseWork::EditPhi(double phi)
{
    if (Repeated(kPhi, phi))
        return;
    // Rounded before the comparison, so that an entry differing only in digits that rounding
    // removes does not count as a change.
    phi = ReverseBlank(phi) ? kReverseBlank : arn::CUnitFilter::RoundUnit(phi, arn::CUnitFilter::Phi);
    if (phi != m_last[kPhi]) {
        m_bCInput = 0;
        m_bPhiTyped = 1;
    }
    const double t = phi >= 0 ? ReverseTan(phi) : kReverseBlank;
    m_v[kTan] = m_v[kAdoptTan] = t;
    FromTan();
    // FromTan has just replaced the angle with one computed back from the tangent; the entered
    // angle is put in again so that it stays exactly as rounded above.
    if (phi >= 0)
        m_v[kPhi] = m_v[kAdoptPhi] = phi;
    Remember();
    UpdateJudgement();
}

void CCalcReverseWork::EditAdoptTan(double t) { EditAdopted(kAdoptTan, t); }

void CCalcReverseWork::EditAdoptPhi(double phi) { EditAdopted(kAdoptPhi, phi); }

// Touches the adopted tangent and angle only: an angle of 45 gives a tangent of 1 and the reverse.
// The judgement is not updated because it is worked out from kC and kPhi, not from the adopted
// values.
void CCalcReverseWork::EditAdopted(int v, double value)
{
    if (Repeated(v, value))
        return;
    const bool angle = v == kAdoptPhi;
    if (value != m_last[size_t(v)]) {
        m_bPhiTyped = angle ? 1 : 0;
        SetGenbaModified(TRUE);
    }
    m_v[size_t(v)] = value;
    double& other = m_v[angle ? kAdoptTan : kAdoptPhi];
    if (!(value >= 0))
        other = kReverseBlank;
    else
        other = angle ? ReverseTan(value) : arn::CUnitFilter::RoundUnit(ReverseDegrees(value), arn::CUnitFilter::Phi);
    Remember();
}

int CCalcReverseWork::CrossPoints(arn::CShape& out) const { return m_graph.GetCrossPoints(out); }

// Takes the values as given, without rounding; AutoCrossing rounds them before the call.
void CCalcReverseWork::TakeCrossing(double c, double tanPhi, double phi)
{
    m_v[kC] = m_v[kAdoptC] = c;
    m_v[kTan] = m_v[kAdoptTan] = tanPhi;
    m_v[kPhi] = m_v[kAdoptPhi] = phi;
    Remember();
    UpdateJudgement();
}

void CCalcReverseWork::AutoCrossing()
{
    arn::CShape points(0);
    // Only a single crossing is unambiguous; none or several blank the values. In the graph x is
    // tanφ and y is C, and the angle is derived from the rounded tangent so that the two agree.
    if (CrossPoints(points) == 1) {
        const double t = arn::CUnitFilter::GetRoundRevTanFai(points.GetAt(0)->x);
        TakeCrossing(arn::CUnitFilter::GetRoundRevC(points.GetAt(0)->y), t, ReverseDegrees(t));
    } else {
        BlankValues();
        UpdateJudgement();
    }
}

// Starts from an empty black label, which stays in mode 0, with blank values, and in two-case mode
// unless two cases are ticked and their lines do not meet.
void CCalcReverseWork::UpdateJudgement()
{
    m_judgement = CString(u"   ");
    m_judgementColor = RGB(0, 0, 0);
    if (m_nSource == 0 || !m_pCl)
        return;
    if (m_bTwoCase) {
        arn::CShape points(0);
        if (TickedCount() == 2 && m_graph.GetCrossPoints(points) == 0) {
            m_judgement = CString(u"交点なし");
            m_judgementColor = RGB(255, 0, 0);
        }
        return;
    }
    const double c = m_v[kC], phi = m_v[kPhi];
    if (!(c >= 0) || !(phi >= 0))
        return;
    // Copies of the ticked cases with the values given: the site's sets
    // stay as they are whatever the calculation meets.
    bool any = false, all = true;
    const CWaitCursor wait;
    for (size_t i = 0; i < m_cases.size(); ++i) {
        if (!IsTicked(int(i)))
            continue;
        arn::CCase copy(*m_cases[i]);
        copy.SetCFID(0);
        copy.m_revC = c;
        copy.m_revPhi = phi;
        copy.SetQuake(m_bQuakeRev ? 2 : 0);
        arn::CCalcDriver driver;
        driver.SetDataPtr(&copy, m_pCl);
        driver.CreateCalc(copy);
        double fs = kReverseBlank, fsq = kReverseBlank, pr = kReverseBlank, prq = kReverseBlank;
        driver.KeisanFsPr(fs, fsq, pr, prq, copy.m_PFs[0], copy.m_PFs[1]);
        any = true;
        // The factor checked is the one of the back-calculation's state; one ticked case outside
        // its valid range is enough for OUT.
        if (!copy.IsValidFsArea(m_bQuakeRev ? fsq : fs))
            all = false;
    }
    // "all" starts as true, so "any" is needed to keep the label from saying OK when no case was
    // calculated.
    if (any && all) {
        m_judgement = CString(u"･･･ＯＫ");
        m_judgementColor = RGB(0, 0, 255);
    } else {
        m_judgement = CString(u"･･･ＯＵＴ");
        m_judgementColor = RGB(255, 0, 0);
    }
}

std::vector<int> CCalcReverseWork::ListSets() const
{
    if (!m_pCl || !First())
        return {};
    return m_pCl->GetCFbyCalcType(*First());
}

// Builds the set, offers to overwrite sets with the same parameters, then selects the result.
// Returns -1 on missing or refused values and on cancel, in which case no set has been added.
int CCalcReverseWork::Register(const CString& caption)
{
    m_nRefusedField = 0;
    if (!m_pCl || !First())
        return -1;
    if (ReverseBlank(m_v[kAdoptC]) || ReverseBlank(m_v[kAdoptTan]) || ReverseBlank(m_v[kAdoptPhi])) {
        MessageBoxText(CString(u"採用値の欄が未入力です。"), caption, MB_OK);
        return -1;
    }
    SetGenbaModified(TRUE);
    arn::SCF set;
    set.m_kind = 1;
    set.m_nSource = m_nSource;
    set.m_bTwoCase = m_bTwoCase ? 1 : 0;
    set.m_bCInput = m_bCInput;
    set.m_inputC = m_v[kC];
    set.m_c = m_v[kAdoptC];
    set.m_inputPhi = ReverseBlank(m_v[kTan]) ? kReverseBlank : ReverseDegrees(m_v[kTan]);
    // An entered angle is stored as it is; otherwise the unrounded angle of the tangent is taken,
    // so a tangent of 0.5 is stored as about 26.565051 and converts back without loss.
    set.m_phi = m_bPhiTyped ? m_v[kAdoptPhi] : ReverseDegrees(m_v[kAdoptTan]);
    if (ReverseBlank(set.m_c)) {
        MessageBoxText(CString(u"C の採用値が不正です"), caption, MB_OK | MB_ICONEXCLAMATION);
        // The id of the input field to return to, read through RefusedField. The check for empty
        // fields above leaves it at 0.
        m_nRefusedField = 1222;
        return -1;
    }
    if (ReverseBlank(set.m_phi)) {
        MessageBoxText(CString(u"φの採用値が不正です"), caption, MB_OK | MB_ICONEXCLAMATION);
        m_nRefusedField = 1505;
        return -1;
    }
    set.SetCalcIdentity(*First());
    set.m_nQuake = First()->GetQuake() == 2 ? 2 : 0;
    for (size_t i = 0; i < m_cases.size(); ++i)
        if (IsTicked(int(i))) {
            // The set keeps copies, not the site's cases. SelectSet later takes the assumed factor
            // and, in mode 1, the side from them.
            arn::CCase* copy = set.AddCase(*m_cases[i]);
            copy->m_revC = set.m_c;
            copy->m_revPhi = set.m_phi;
        }
    using arn::CUnitFilter;
    CString question;
    question.Format(
        u"  C = %s, φ = %s", ReverseValueText(set.m_c, CUnitFilter::C), ReverseValueText(set.m_phi, CUnitFilter::Phi));
    int index = -1;
    // Answering no continues the search behind the set just asked about, so several matches are
    // offered one after another. Yes replaces the set at that index; the message shows index 2 as
    // number 3.
    for (int at = m_pCl->GetSameParamCF(set, 0); at >= 0; at = m_pCl->GetSameParamCF(set, at + 1)) {
        const arn::SCF& same = *m_pCl->GetCF(at);
        CString text;
        text.Format(u"C,φ番号[%d] は、計算式、逆算に使用したケースが同じです。\n\n    C,φ番号[%d] : C = %s, φ = "
                    u"%s\n\n上書きしますか？",
            at + 1, at + 1, ReverseValueText(same.m_c, CUnitFilter::C), ReverseValueText(same.m_phi, CUnitFilter::Phi));
        const int answer = MessageBoxText(text, question, MB_YESNOCANCEL | MB_ICONQUESTION);
        if (answer == IDCANCEL)
            return -1;
        if (answer == IDYES) {
            index = m_pCl->AddCF(set, 2, at);
            break;
        }
    }
    const bool replaced = index >= 0;
    if (!replaced)
        index = m_pCl->AddCF(set, 2, -1);
    m_bQuakeRev = set.m_nQuake == 2;
    SelectSet(index, false);
    // The second pass, as a click, also redoes the back-calculation of the matched cases, and in
    // mode 1 without two cases it blanks the back-calculated values.
    if (replaced)
        SelectSet(index, true);
    return index;
}

// Brings back the modes, the matching cases and the values of a set. Modes and state change before
// the check for an empty set, so they are already switched when that check returns false.
bool CCalcReverseWork::SelectSet(int index, bool click)
{
    const arn::SCF* set = m_pCl ? m_pCl->GetCF(index) : nullptr;
    if (!set)
        return false;
    m_bQuakeRev = set->m_nQuake == 2;
    m_nSource = set->m_nSource;
    m_bTwoCase = set->m_nSource == 1 && set->m_bTwoCase;
    if (set->m_cases.empty()) {
        MessageBoxText(CString(u"この C,φ番号に関連付けられているケースが存在しません。"), CString(u"Tarvisco"),
            MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    int matched = 0;
    for (size_t i = 0; i < m_cases.size(); ++i) {
        if (!TakesPart(int(i)))
            continue;
        arn::CCase& c = *m_cases[i];
        // Cases are matched by name because the set holds copies. A case taking part but not in
        // the set loses its tick and keeps its own set number.
        if (set->m_cases.Find(c.GetCaseName()) < 0) {
            m_use[i] &= 0xFFFF0000u;
            continue;
        }
        const arn::CCase* copy = nullptr;
        for (int k = 0; k < set->GetCaseCount() && !copy; ++k)
            if (set->GetCase(k)->GetCaseName() == c.GetCaseName())
                copy = set->GetCase(k);
        if (copy)
            c.m_assumedFs = copy->m_assumedFs;
        // The set number and strength come before Compute, which calculates with the case as it
        // stands.
        c.SetCFID(index);
        c.m_revC = set->m_c;
        c.m_revPhi = set->m_phi;
        if (click)
            BackCalc(int(i));
        Compute(int(i));
        if (m_nSource == 1 && copy)
            c.m_nRelation = copy->m_nRelation;
        m_use[i] = (uint32_t(c.m_nRelation & 0xFFFF) << 16) | 1u;
        ++matched;
    }
    if (matched > 0) {
        using arn::CUnitFilter;
        if (m_nSource == 0) {
            // Starts from the value that was the input at registration and derives the other
            // through the ticked case's line, so the ticks above have to be set already.
            if (set->m_bCInput) {
                m_v[kC] = CUnitFilter::RoundUnit(set->m_inputC, CUnitFilter::C);
                m_v[kAdoptC] = m_v[kC];
                FromC();
            } else {
                m_v[kTan] = ReverseBlank(set->m_inputPhi)
                    ? kReverseBlank
                    : CUnitFilter::RoundUnit(ReverseTan(set->m_inputPhi), CUnitFilter::TanPhi);
                FromTan();
            }
            m_bCInput = set->m_bCInput;
        } else if (m_bTwoCase) {
            m_v[kC] = set->m_c;
            m_v[kTan] = ReverseTan(set->m_phi);
            m_v[kPhi] = set->m_phi;
        }
        // FromC and FromTan also write the adopted group, so the registered values are put in
        // after them.
        m_v[kAdoptC] = set->m_c;
        m_v[kAdoptTan] = ReverseTan(set->m_phi);
        // Register stores a derived angle unrounded. An angle that rounding leaves unchanged to
        // within 1e-7 is therefore taken as entered and shown as stored; any other is computed
        // again from the tangent.
        m_bPhiTyped = std::fabs(set->m_phi - CUnitFilter::RoundUnit(set->m_phi, 46)) < 1e-7 ? 1 : 0;
        m_v[kAdoptPhi]
            = m_bPhiTyped ? set->m_phi : CUnitFilter::RoundUnit(ReverseDegrees(m_v[kAdoptTan]), CUnitFilter::Phi);
        RebuildGraph();
    }
    // Only the adopted values remain, and UpdateJudgement, finding C and φ blank, leaves the label
    // empty.
    if (click && m_nSource == 1 && !m_bTwoCase)
        m_v[kC] = m_v[kTan] = m_v[kPhi] = kReverseBlank;
    Remember();
    UpdateJudgement();
    return matched > 0;
}

// A chosen case not held in m_cases is skipped, and an unknown index changes nothing. The site is
// not marked as modified here; ApplyAll does that for itself.
void CCalcReverseWork::ApplyTo(const std::vector<arn::CCase*>& chosen, int index)
{
    const arn::SCF* set = m_pCl ? m_pCl->GetCF(index) : nullptr;
    for (size_t i = 0; set && i < m_cases.size(); ++i) {
        if (std::find(chosen.begin(), chosen.end(), m_cases[i]) == chosen.end())
            continue;
        m_cases[i]->SetCFID(index);
        m_cases[i]->m_revC = set->m_c;
        m_cases[i]->m_revPhi = set->m_phi;
        Compute(int(i));
    }
}

bool CCalcReverseWork::ApplyAll(int index)
{
    const arn::SCF* set = m_pCl ? m_pCl->GetCF(index) : nullptr;
    if (!set)
        return false;
    if (set->m_cases.empty()) {
        MessageBoxText(CString(u"この C,φ番号に関連付けられているケースがないので計算できません。"),
            CString(u"Tarvisco"), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    std::vector<arn::CCase*> taking;
    for (size_t i = 0; i < m_cases.size(); ++i)
        if (TakesPart(int(i)))
            taking.push_back(m_cases[i]);
    ApplyTo(taking, index);
    SetGenbaModified(TRUE);
    return true;
}

bool CCalcReverseWork::DeleteSet(int index)
{
    const arn::SCF* set = m_pCl ? m_pCl->GetCF(index) : nullptr;
    if (!set)
        return false;
    using arn::CUnitFilter;
    CString text, caption;
    text.Format(u"C,φ番号[%d] を削除しますか？", index + 1);
    // The caption is put together before the removal, while the set is still in the list.
    caption.Format(u"  C = %s, φ = %s", ReverseValueText(set->m_c, CUnitFilter::C),
        ReverseValueText(set->m_phi, CUnitFilter::Phi));
    bool gone = false;
    if (MessageBoxText(text, caption, MB_YESNO | MB_ICONEXCLAMATION) == IDYES) {
        // RemoveCF takes the number counted from 1, GetCF the index from 0. The users are passed
        // along so that their numbers can follow the shortened list, and the removed set stays
        // alive until this block ends.
        const std::unique_ptr<arn::SCF> taken = m_pCl->RemoveCF(index + 1, CFUsers());
        DisposeUnused();
        gone = taken != nullptr;
    }
    SetGenbaModified(TRUE);
    return gone;
}

// Without m_openCases only the cases held here and those of the two result stores are returned.
// Held cases are added once; those from the stores are appended without looking for duplicates,
// and a null store is skipped.
std::vector<arn::CCase*> CCalcReverseWork::CFUsers() const
{
    std::vector<arn::CCase*> users = m_openCases ? m_openCases() : std::vector<arn::CCase*>();
    for (arn::CCase* c : m_cases)
        if (std::find(users.begin(), users.end(), c) == users.end())
            users.push_back(c);
    for (const arn::CCalcResArray* store : {GetCalcResArray(), GetPendingCalcResArray()})
        for (int i = 0; store && i < store->GetSize(); ++i)
            users.push_back(store->GetAt(i));
    return users;
}

void CCalcReverseWork::DisposeUnused()
{
    if (m_pCl)
        m_pCl->DisposeCFlist(CFUsers());
}
