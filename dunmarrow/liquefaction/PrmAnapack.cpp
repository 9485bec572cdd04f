/*
 * Keeps one analysis point as a pair of grounds, the surveyed m_pInspet and the planned m_pPlan,
 * with one table of soil tests that both read through a pointer. The planned ground is derived:
 * UpdatePlan copies the surveyed one over it and rebuilds its layers by m_nModel, so a change to
 * the surveyed ground reaches the plan only through that call. Settings common to both grounds are
 * written to both at once. Loading works on a temporary point and copies it over at the end, and
 * calcSgmv hands the planned ground to the stress walk.
 */
#include "liquefaction/PrmAnapack.h"

#include "framework/Archive.h"
#include "liquefaction/StressWalk.h"
#include "model/reference/DataRef.h"

namespace {

constexpr int kVerPlan = 52; // planned ground and tests stored with the point
// A record older than one of these two versions lacks the matching field, which then keeps its
// value from clear(): m_bDispNfl 1, m_bInpGmcy 0.
constexpr int kVerDispNfl = 59;
constexpr int kVerInpGmcy = 69;

// Reads through an int32_t because Store writes these members with that fixed width.
void ReadInt(CArchive& ar, int& v)
{
    int32_t x = 0;
    ar >> x;
    v = x;
}

} // namespace

CPrmAnapack::CPrmAnapack(int type)
    : m_pInspet(std::make_unique<CPrmAnalyze>(type))
    , m_pPlan(std::make_unique<CPrmAnalyze>(type))
{
    clear();
    setTestPointers();
}

CPrmAnapack::~CPrmAnapack() = default;

// Resets the point's own settings and tests but leaves both grounds alone; Init resets those as
// well.
void CPrmAnapack::clear()
{
    m_test.Init();
    m_bDiluvial = 0;
    m_nModel = 0;
    m_dDelH = BLANK_DOUBLE;
    m_plusSoil.Init();
    m_bTopLoad = 0;
    m_dTopLoad = BLANK_DOUBLE;
    m_bOverJudge = 0;
    m_bInspectSurface = 1;
    m_bInpDoJudge = 0;
    m_bDispSoil = 1;
    m_bDispN = 1;
    m_bDispTest = 0;
    m_bDispSoilSave = m_bDispNSave = m_bDispTestSave = 0;
    m_bInpFl = 0;
    m_bDispNfl = 1;
    m_bInpGmcy = 0;
}

void CPrmAnapack::Init()
{
    m_pInspet->Init();
    m_pPlan->Init();
    clear();
    // Both grounds always read the point's own tests.
    setTestPointers();
}

// The grounds hold the address of this object's own m_test. They must never be left with the table
// of another point, such as the temporary in Load, which is gone when Load returns.
void CPrmAnapack::setTestPointers()
{
    m_pInspet->SetTest(&m_test);
    m_pPlan->SetTest(&m_test);
}

// The order written here is the file format, and Load reads in the same order. A new field belongs
// at the end, behind a version constant of its own. The three m_bDisp...Save flags are not
// written.
void CPrmAnapack::Store(CArchive& ar, int version) const
{
    m_pInspet->Store(ar, version);
    m_pPlan->Store(ar, version);
    ar << int32_t(m_bDiluvial);
    m_test.Store(ar, version);
    ar << int32_t(m_nModel) << m_dDelH;
    m_plusSoil.Store(ar, version);
    ar << int32_t(m_bTopLoad) << m_dTopLoad;
    ar << int32_t(m_bOverJudge) << int32_t(m_bInspectSurface) << int32_t(m_bInpDoJudge) << int32_t(m_bDispSoil)
       << int32_t(m_bDispN) << int32_t(m_bDispTest) << int32_t(m_bInpFl) << int32_t(m_bDispNfl) << int32_t(m_bInpGmcy);
}

void CPrmAnapack::Load(CArchive& ar, int version, int type)
{
    // The slot records follow the standard the point was written under: a
    // record of another standard, or of none, cannot be read into this point.
    const int own = m_pInspet->ClassType();
    // A point whose own type is negative takes a record of any type from 0 to 9; otherwise the
    // types must match.
    if (type < 0 || type > 9 || (own >= 0 && type != own))
        throw CArchiveException(CArchiveException::badClass);
    // Read into a point of the same slot set, so that a damaged record leaves
    // this one as it was.
    CPrmAnapack p(own);
    p.m_pInspet->Load(ar, version);
    if (version >= kVerPlan) {
        p.m_pPlan->Load(ar, version);
        ReadInt(ar, p.m_bDiluvial);
        p.m_test.Load(ar, version);
        ReadInt(ar, p.m_nModel);
        ar >> p.m_dDelH;
        p.m_plusSoil.Load(ar, version);
        ReadInt(ar, p.m_bTopLoad);
        ar >> p.m_dTopLoad;
        // The list follows the order in Store; moving an entry would put values into the wrong
        // members without an error.
        for (int* v : {&p.m_bOverJudge, &p.m_bInspectSurface, &p.m_bInpDoJudge, &p.m_bDispSoil, &p.m_bDispN,
                 &p.m_bDispTest, &p.m_bInpFl})
            ReadInt(ar, *v);
        if (version >= kVerDispNfl)
            ReadInt(ar, p.m_bDispNfl);
        if (version >= kVerInpGmcy)
            ReadInt(ar, p.m_bInpGmcy);
    } else {
        // The tests were part of the soil layers then.
        const CPrmSoil& soil = p.m_pInspet->soil();
        // Each layer yields one test row at the layer's depth, with its five old values moved
        // over. RL did not come with them, so it starts blank and not entered.
        for (int i = 0; i < soil.GetSize(); ++i) {
            const tagSOIL* layer = soil.GetAt(i);
            tagTEST* t = p.m_test.AddNew();
            t->depth = layer->depth;
            t->bInpRL = 0;
            t->FC = layer->obsolete[0];
            t->Cc = layer->obsolete[1];
            t->Ip = layer->obsolete[2];
            t->D50 = layer->obsolete[3];
            t->D10 = layer->obsolete[4];
            t->RL = BLANK_DOUBLE;
        }
    }
    p.setTestPointers();
    // Old records hold no planned ground, so it is built from the surveyed one. m_nModel is still
    // 0 from clear(), which means neither added nor removed soil.
    if (version < kVerPlan)
        p.UpdatePlan(true);
    // The first change to this point: an exception thrown while reading leaves before this line.
    Copy(p);
}

// The unnamed second parameter has no effect. The test pointers are set last, after both grounds
// have been copied, so they end up on this point's table.
void CPrmAnapack::Copy(const CPrmAnapack& s, int)
{
    if (&s == this)
        return;
    m_pInspet->Copy(*s.m_pInspet);
    m_pPlan->Copy(*s.m_pPlan);
    m_test.Copy(s.m_test);
    m_bDiluvial = s.m_bDiluvial;
    m_nModel = s.m_nModel;
    m_dDelH = s.m_dDelH;
    m_plusSoil.Copy(s.m_plusSoil);
    m_bTopLoad = s.m_bTopLoad;
    m_dTopLoad = s.m_dTopLoad;
    m_bOverJudge = s.m_bOverJudge;
    m_bInspectSurface = s.m_bInspectSurface;
    m_bInpDoJudge = s.m_bInpDoJudge;
    m_bDispSoil = s.m_bDispSoil;
    m_bDispN = s.m_bDispN;
    m_bDispTest = s.m_bDispTest;
    m_bDispSoilSave = s.m_bDispSoilSave;
    m_bDispNSave = s.m_bDispNSave;
    m_bDispTestSave = s.m_bDispTestSave;
    m_bInpFl = s.m_bInpFl;
    m_bDispNfl = s.m_bDispNfl;
    m_bInpGmcy = s.m_bInpGmcy;
    setTestPointers();
}

// The three m_bDisp...Save flags take no part, just as they are not stored.
bool CPrmAnapack::IsSame(const CPrmAnapack& o) const
{
    return m_pInspet->IsSame(*o.m_pInspet) && m_pPlan->IsSame(*o.m_pPlan) && m_bDiluvial == o.m_bDiluvial
        && m_test.IsSame(o.m_test) && m_nModel == o.m_nModel && m_dDelH == o.m_dDelH && m_plusSoil.IsSame(o.m_plusSoil)
        && m_bTopLoad == o.m_bTopLoad && m_dTopLoad == o.m_dTopLoad && m_bOverJudge == o.m_bOverJudge
        && m_bInspectSurface == o.m_bInspectSurface && m_bInpDoJudge == o.m_bInpDoJudge && m_bDispSoil == o.m_bDispSoil
        && m_bDispN == o.m_bDispN && m_bDispTest == o.m_bDispTest && m_bInpFl == o.m_bInpFl
        && m_bInpGmcy == o.m_bInpGmcy;
}

// Compares the surveyed ground only, since the planned layers are derived from it.
bool CPrmAnapack::IsSameEditSoil(const CPrmAnapack& o) const
{
    return m_pInspet->soil().IsSameEdit(o.m_pInspet->soil())
        && m_pInspet->baseGroundID() == o.m_pInspet->baseGroundID();
}

bool CPrmAnapack::IsSameEditJudge(const CPrmAnapack& o) const
{
    // Both points are const here, but constness does not pass through the owning pointers, so
    // these references could modify the grounds. Use them for reading only.
    CPrmAnalyze& a = *m_pInspet;
    CPrmAnalyze& b = *o.m_pInspet;
    return a.bInpDepth() == b.bInpDepth() && a.calcNa() == b.calcNa() && DepthCalc() == o.DepthCalc()
        && m_bDiluvial == o.m_bDiluvial && m_nModel == o.m_nModel && m_dDelH == o.m_dDelH
        && m_plusSoil.IsSame(o.m_plusSoil) && m_bTopLoad == o.m_bTopLoad && m_dTopLoad == o.m_dTopLoad
        && m_bOverJudge == o.m_bOverJudge && m_bInspectSurface == o.m_bInspectSurface;
}

// Entered Gmcy values count only while this point's m_bInpGmcy is set; the flag of the other point
// is not looked at. Rows are paired by index up to the shorter list, so extra rows are no
// difference, and rows of another result type are skipped.
bool CPrmAnapack::IsSameInpLiquid(const CPrmAnapack& o) const
{
    if (m_bInpGmcy == 0)
        return true;
    for (int k = 0; k < QUAKE_SLOT_COUNT; ++k) {
        const CPrmLiquid* a = pLiquid(k);
        const CPrmLiquid* b = o.pLiquid(k);
        if (a == nullptr || b == nullptr)
            continue;
        const int n = std::min(a->GetSize(), b->GetSize());
        for (int i = 0; i < n; ++i) {
            const auto* ra = dynamic_cast<const CPrmLiqResArch*>(a->GetAt(i));
            const auto* rb = dynamic_cast<const CPrmLiqResArch*>(b->GetAt(i));
            if (ra != nullptr && rb != nullptr && ra->Gmcy != rb->Gmcy)
                return false;
        }
    }
    return true;
}

// An input is checked only where it is in use: m_plusSoil for model 1, m_dDelH for model 2, the
// top load when switched on. A blank left in an unused field does not make the point invalid.
bool CPrmAnapack::IsValid(CString* message) const
{
    if (!m_pInspet->IsValid(message) || !m_pPlan->IsValid(message) || !m_test.IsValid(message))
        return false;
    if (m_nModel == 1 && !m_plusSoil.IsValid(message))
        return false;
    if (m_nModel == 2 && !IsValidValue(m_dDelH))
        return false;
    if (m_bTopLoad && !IsValidValue(m_dTopLoad))
        return false;
    return true;
}

bool CPrmAnapack::IsModify() const
{
    if (m_pInspet->IsModify() || m_pPlan->IsModify() || m_test.IsModify() || m_plusSoil.IsModify())
        return true;
    return m_bModify;
}

void CPrmAnapack::SetAnaID(int id, bool b)
{
    m_pInspet->SetAnaID(id, b);
    m_pPlan->SetAnaID(id, b);
}

void CPrmAnapack::SetName(const CString& name)
{
    m_pInspet->name() = name;
    m_pPlan->name() = name;
}

void CPrmAnapack::SetCalcNaFlg(int flag)
{
    m_pInspet->calcNa() = flag;
    m_pPlan->calcNa() = flag;
}

// Rebuilds the planned ground from the surveyed one: model 0 takes the layers over, model 1 adds
// m_plusSoil, model 2 takes off m_dDelH. With reset, the judgement, FL and Gmcy input flags are
// dropped as well.
void CPrmAnapack::UpdatePlan(bool reset)
{
    // The planned rows and layers are saved first because the Copy below overwrites them, and
    // entered values have to be put back from these copies.
    CPrmBoring savedBoring;
    savedBoring.Copy(m_pPlan->boring());
    CPrmSoil savedSoil;
    savedSoil.Copy(m_pPlan->soil());

    m_pPlan->Copy(*m_pInspet);
    if (!reset)
        m_pPlan->boring().CopyFrag(savedBoring);

    const CPrmSoil& surveyed = m_pInspet->soil();
    CPrmSoil& planned = m_pPlan->soil();
    switch (m_nModel) {
    case 0:
        surveyed.MakeNumSoil(planned);
        break;
    case 1:
        surveyed.MakeAddSoil(planned, m_plusSoil, m_pPlan->baseGroundID());
        break;
    case 2:
        surveyed.MakeSubSoil(planned, m_dDelH, m_pPlan->baseGroundID());
        break;
    default:
        break;
    }
    // Values entered on the planned layers survive the rebuild.
    planned.CopyInpV(savedSoil, m_pPlan->bInpN(), m_pPlan->bInpVsi(), m_bInpFl);
    // Cleared only now, since CopyInpV above still reads m_bInpFl.
    if (reset)
        m_bInpDoJudge = m_bInpFl = m_bInpGmcy = 0;
}

// Both grounds must change to the same type before the plan is rebuilt. The reset drops the input
// flags set under the previous standard.
void CPrmAnapack::ChangeReference(int type)
{
    m_pInspet->ChangeReference(type);
    m_pPlan->ChangeReference(type);
    if (type == 8 || type == 6)
        m_bDiluvial = 0;
    UpdatePlan(true);
}

void CPrmAnapack::ResetDefaultExam()
{
    m_pInspet->ResetDefaultExam();
    m_pPlan->ResetDefaultExam();
}

// Carries over the Gmcy values alone, row by row by index. Rows beyond the shorter list and rows
// of another result type stay as they are, and m_bInpGmcy is not changed.
void CPrmAnapack::CopyInp(const CPrmAnapack& source)
{
    for (int k = 0; k < QUAKE_SLOT_COUNT; ++k) {
        CPrmLiquid* to = pLiquid(k);
        const CPrmLiquid* from = source.pLiquid(k);
        if (to == nullptr || from == nullptr)
            continue;
        const int n = std::min(to->GetSize(), from->GetSize());
        for (int i = 0; i < n; ++i) {
            auto* t = dynamic_cast<CPrmLiqResArch*>(to->GetAt(i));
            const auto* f = dynamic_cast<const CPrmLiqResArch*>(from->GetAt(i));
            if (t != nullptr && f != nullptr)
                t->Gmcy = f->Gmcy;
        }
    }
}

bool CPrmAnapack::IsInput() const
{
    return m_bInpFl || std::as_const(*m_pPlan).bInpN() || std::as_const(*m_pPlan).bInpVsi() || m_bInpDoJudge
        || m_bInpGmcy;
}

// Tests exactly the flags that UpdatePlan(true) clears. IsInput also counts entered N and Vsi,
// which such a reset leaves entered.
bool CPrmAnapack::IsInputClear() const { return m_bInpFl || m_bInpDoJudge || m_bInpGmcy; }

// Names the flags tested by IsInputClear. Each part starts with a space, so the text does too; it
// is empty when none is set.
CString CPrmAnapack::GetInputName() const
{
    CString text;
    if (m_bInpFl)
        text += u" 平均FL値指定";
    if (m_bInpDoJudge)
        text += u" 判定指定";
    if (m_bInpGmcy)
        text += u" せん断ひずみ指定";
    return text;
}

double CPrmAnapack::Offset() const { return m_nModel == 0 ? 0.0 : std::as_const(*m_pPlan).soil().Offset(); }

// Shifts the surveyed water depth to the planned surface: hw 1.5 with an offset of 2.0 gives 3.5.
// A blank must stay blank and not be shifted.
double CPrmAnapack::DepthWaterPlan() const
{
    const double hw = m_pInspet->hw();
    return IsValidValue(hw) ? hw + Offset() : BLANK_DOUBLE;
}

double CPrmAnapack::DepthSoftPlan() const
{
    const double d = m_pPlan->depthSoft();
    return IsValidValue(d) ? d + Offset() : BLANK_DOUBLE;
}

// These setters write both grounds because UpdatePlan copies the surveyed one over the plan: a
// value set on the plan alone would be lost at the next rebuild.
void CPrmAnapack::SetbInpVsi(int v) { m_pInspet->bInpVsi() = m_pPlan->bInpVsi() = v; }
void CPrmAnapack::SetbInpGround(int v) { m_pInspet->bInpGround() = m_pPlan->bInpGround() = v; }
void CPrmAnapack::SetGround(int v)
{
    m_pInspet->SetGround(v);
    m_pPlan->SetGround(v);
}
void CPrmAnapack::SetbInpKhg0(int v) { m_pInspet->bInpKhg0() = m_pPlan->bInpKhg0() = v; }
void CPrmAnapack::SetbInpKhg(int v) { m_pInspet->bInpKhg() = m_pPlan->bInpKhg() = v; }
void CPrmAnapack::SetbInpAmax(int v) { m_pInspet->bInpAmax() = m_pPlan->bInpAmax() = v; }
void CPrmAnapack::SetbInpN(int v) { m_pInspet->bInpN() = m_pPlan->bInpN() = v; }
void CPrmAnapack::SetbSoft(int v) { m_pInspet->bSoft() = m_pPlan->bSoft() = v; }
void CPrmAnapack::SetKhg0(int slot, double v) { m_pInspet->Khg0(slot) = m_pPlan->Khg0(slot) = v; }
void CPrmAnapack::SetKhg(int slot, double v) { m_pInspet->Khg(slot) = m_pPlan->Khg(slot) = v; }
void CPrmAnapack::SetAmax(int slot, double v) { m_pInspet->Amax(slot) = m_pPlan->Amax(slot) = v; }
void CPrmAnapack::SetDepthSoft(double v) { m_pInspet->depthSoft() = m_pPlan->depthSoft() = v; }

// --- stresses of the planned ground ---

double CPrmAnapack::ctxtOffset() const
{
    // Unlike Offset(), this also gives 0 when depths count from the surveyed surface
    // (m_bInspectSurface). With hw 1.5 and an offset of 2.0, ctxtDepthWater returns 1.5 with that
    // flag and 3.5 without it.
    if (m_nModel == 0 || m_bInspectSurface)
        return 0.0;
    return std::as_const(*m_pPlan).soil().Offset();
}

double CPrmAnapack::ctxtDepthWater() const
{
    const double hw = m_pPlan->hw();
    return IsValidValue(hw) ? hw + ctxtOffset() : BLANK_DOUBLE;
}

// Shifts the opposite way to ctxtDepthWater: without m_bInspectSurface, a depth of 20.0 and an
// offset of 2.0 give 18.0.
double CPrmAnapack::GetMaxDepthAnalyzeContext(const CDataRef* ref)
{
    const double d = m_pPlan->GetMaxDepthAnalyze(ref);
    if (m_bInspectSurface || !IsValidValue(d))
        return d;
    return d - Offset();
}

// Returns how many entries are filled. With two slots slotList[2] is left unset, so callers must
// loop to the returned count. The order matters as well, because CalcKhgOld pairs position k with
// the k-th ground value.
int CPrmAnapack::GetSlots(int type, int slotList[3])
{
    if (type == 0) {
        slotList[0] = 2;
        slotList[1] = 3;
        return 2;
    }
    if (type >= 5 && type <= 8) {
        slotList[0] = 0;
        slotList[1] = 2;
        slotList[2] = 3;
        return 3;
    }
    slotList[0] = 0;
    slotList[1] = 1;
    return 2;
}

// Runs the stress walk down to depth x on the planned boring and layers, handing it the planned
// slot's CPrmLiquid. A slot the type does not have is skipped.
void CPrmAnapack::calcSgmv(double x, int slot, bool building)
{
    CPrmLiquid* liquid = m_pPlan->pLiquid(slot);
    if (liquid == nullptr)
        return;
    stresswalk::Options opt;
    opt.maxDepth = x;
    opt.water = m_pPlan->hw();
    opt.planned = true;
    // A top load that is switched on but left blank counts as 0, so the blank marker never enters
    // the stresses as a load.
    opt.surcharge = m_bTopLoad && IsValidValue(m_dTopLoad) ? m_dTopLoad : 0.0;
    opt.cut = m_nModel == 2;
    opt.building = building;
    stresswalk::Walk(*liquid, m_pPlan->boring(), m_pPlan->soil(), opt);
}
