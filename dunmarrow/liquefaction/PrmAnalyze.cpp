/*
 * Holds the state of one ground and carries it through reset, archive, copy, comparison,
 * validation and the stress calculation of a slot. The design-standard type picks, through one
 * table, which of the four quake slots own a judgement object and a DE result; an unused slot is
 * null, so the loops test the pointer first. Load fills a temporary ground of the same type
 * through loadFields and takes it over with Copy, so a new stored field has to be added to
 * clearFields, Store, loadFields and Copy alike.
 */
#include "liquefaction/PrmAnalyze.h"

#include "framework/Archive.h"
#include "framework/Wnd.h"
#include "liquefaction/StressWalk.h"
#include "model/PrmTest.h"
#include "model/reference/DataRef.h"

namespace {

// Layout changes of the ground record by project version.
constexpr int kVerBaseGround = 35;
constexpr int kVerConfirm = 38; // confirmation, entered analysis depth
constexpr int kVerDE = 48; // DE flag and results, soft layer
constexpr int kVerCalcNa = 50;
constexpr int kVerAnaID = 52;
constexpr int kVerInvalid = 64;
constexpr int kVerKeepResults = 101; // results of older files count as not computed

// Judgement slotList and DE slotList of each design-standard type.
struct SlotSet
{
    bool liquid[QUAKE_SLOT_COUNT];
    bool de[QUAKE_SLOT_COUNT];
};

// The row index is the type passed to CreateLiquid, so the rows must keep their order. Type 5 gets
// judgement objects and DE results in slots 0, 2 and 3 and leaves slot 1 null; type 1 judges slots
// 0 and 1 and has no DE results.
constexpr SlotSet kSlots[10] = {
    {{false, false, true, true}, {false, false, true, true}}, // road
    {{true, true, false, false}, {false, false, false, false}}, // sewer
    {{true, true, false, false}, {true, true, false, false}}, // water
    {{true, true, false, false}, {false, false, false, false}}, // building
    {{true, true, false, false}, {false, false, false, false}}, // harbour
    {{true, false, true, true}, {true, false, true, true}}, // road 2012
    {{true, false, true, true}, {true, false, true, true}}, // river
    {{true, false, true, true}, {true, false, true, true}}, // sewer 2014
    {{true, false, true, true}, {true, false, true, true}}, // road 2017
    {{true, true, false, false}, {false, false, false, false}}, // building 2019
};

void StoreTime(CArchive& ar, const CTime& t) { ar << static_cast<long long>(t.GetTime()); }

CTime LoadTime(CArchive& ar)
{
    long long t = 0;
    ar >> t;
    return CTime(t);
}

} // namespace

CPrmAnalyze::CPrmAnalyze(int type)
{
    // The slots are still null here, so this only sets the plain fields. A type outside 0..9 then
    // leaves the ground without slot objects and with type -1.
    Init();
    CreateLiquid(type);
}

CPrmAnalyze::~CPrmAnalyze() { DeleteLiquid(); }

void CPrmAnalyze::clearFields()
{
    m_bCalcSoil = m_bCalcLiquid = m_bCalcDE = 0;
    m_bConfirm = m_bInvalid = 0;
    m_nAnaID = m_nID = m_nBoringID = -1;
    m_strName.Empty();
    m_BL.Init();
    m_timeStart = CTime();
    m_timeEnd = CTime();
    m_dH = m_dDigL = BLANK_DOUBLE;
    m_strRemark.Empty();
    m_dHwReal = m_dHw = BLANK_DOUBLE;
    m_boring.Init();
    m_soil.Init();
    m_pTest = nullptr;
    m_nBaseGroundID = -1;
    m_bInpDepth = 0;
    m_dCalcDepth = BLANK_DOUBLE;
    m_nCalcNa = 0;
    m_nReserved[0] = 1;
    m_nReserved[1] = 0;
    m_nReserved[2] = 1;
    m_bInpN = m_bInpVsi = m_bInpGround = m_bInpKhg0 = m_bInpKhg = 0;
    m_bInpAmax = 1;
    m_dTG = BLANK_DOUBLE;
    m_nGround = BLANK_INT;
    m_bSoft = 0;
    m_dDepthSoft = BLANK_DOUBLE;
    for (int k = 0; k < QUAKE_SLOT_COUNT; ++k)
        m_dKhg0[k] = m_dKhg[k] = m_dAmax[k] = BLANK_DOUBLE;
}

// Slot objects are reset in place, not deleted, so the ground keeps its type and pointers obtained
// from pLiquid stay usable. The result window is destroyed.
void CPrmAnalyze::Init()
{
    clearFields();
    for (int k = 0; k < QUAKE_SLOT_COUNT; ++k) {
        if (m_pLiquid[k])
            m_pLiquid[k]->Init();
        if (m_pResDE[k])
            m_pResDE[k]->Init();
    }
    CloseFLresDlg();
}

void CPrmAnalyze::SetFLresDlg(std::unique_ptr<CWnd> window) { m_pFLresDlg = std::move(window); }

// Null stands both for a slot number outside 0..3 and for a slot the type does not use, so callers
// need one test only.
CPrmLiquid* CPrmAnalyze::pLiquid(int slot) const
{
    return slot >= 0 && slot < QUAKE_SLOT_COUNT ? m_pLiquid[slot].get() : nullptr;
}

CPrmResultDE* CPrmAnalyze::pResDE(int slot) const
{
    return slot >= 0 && slot < QUAKE_SLOT_COUNT ? m_pResDE[slot].get() : nullptr;
}

void CPrmAnalyze::DeleteLiquid()
{
    for (int k = 0; k < QUAKE_SLOT_COUNT; ++k) {
        m_pLiquid[k].reset();
        m_pResDE[k].reset();
    }
    m_nType = -1;
}

void CPrmAnalyze::CreateLiquid(int type)
{
    // An unknown type changes nothing here; after ChangeReference, which has already deleted the
    // slots, it leaves the ground empty with type -1.
    if (type < 0 || type > 9)
        return;
    for (int k = 0; k < QUAKE_SLOT_COUNT; ++k) {
        m_pLiquid[k] = kSlots[type].liquid[k] ? CreatePrmLiquid(type) : nullptr;
        m_pResDE[k] = kSlots[type].de[k] ? std::make_unique<CPrmResultDE>() : nullptr;
    }
    m_nType = type;
}

void CPrmAnalyze::ChangeReference(int type)
{
    DeleteLiquid();
    CreateLiquid(type);
}

// The field order and the 32-bit integers are the record format and have to match loadFields step
// by step. The test pointer, the modify flag, the window and the type are not written.
void CPrmAnalyze::Store(CArchive& ar, int version) const
{
    ar << int32_t(m_bCalcSoil) << int32_t(m_bCalcLiquid) << int32_t(m_bCalcDE) << int32_t(m_bConfirm)
       << int32_t(m_bInvalid) << int32_t(m_nAnaID) << int32_t(m_nID) << int32_t(m_nBoringID);
    ar << m_strName;
    m_BL.Store(ar);
    StoreTime(ar, m_timeStart);
    StoreTime(ar, m_timeEnd);
    ar << m_dH << m_dDigL << m_strRemark << m_dHwReal << m_dHw;
    m_boring.Store(ar, version);
    m_soil.Store(ar, version);
    ar << int32_t(m_nBaseGroundID) << int32_t(m_bInpDepth) << m_dCalcDepth;
    ar << int32_t(m_nCalcNa) << int32_t(m_nReserved[0]) << int32_t(m_nReserved[1]) << int32_t(m_nReserved[2])
       << int32_t(m_bInpN) << int32_t(m_bInpVsi) << int32_t(m_bInpGround) << int32_t(m_bInpKhg0) << int32_t(m_bInpKhg)
       << int32_t(m_bInpAmax);
    ar << m_dTG << int32_t(m_nGround) << int32_t(m_bSoft) << m_dDepthSoft;
    for (int k = 0; k < QUAKE_SLOT_COUNT; ++k)
        ar << m_dKhg0[k] << m_dKhg[k] << m_dAmax[k];
    // No marker says which slots follow, so the reader must have the same type as the writer or
    // the stream goes out of step.
    for (int k = 0; k < QUAKE_SLOT_COUNT; ++k) {
        if (m_pLiquid[k])
            m_pLiquid[k]->Store(ar, version);
        if (m_pResDE[k])
            m_pResDE[k]->Store(ar, version);
    }
}

void CPrmAnalyze::Load(CArchive& ar, int version)
{
    // Read into a ground of the same slot set, so that a damaged record
    // leaves this one as it was.
    CPrmAnalyze loaded(m_nType);
    loaded.loadFields(ar, version);
    Copy(loaded);
    // The record holds no tests, so the pointer ends null, and IsValid and IsSame answer false
    // until SetTest is called again.
    m_pTest = nullptr;
}

// Runs on a freshly built ground, so a field the version lacks keeps its cleared value. A version
// 60 record, for example, supplies the DE flag, the confirmation and the analysis ID but no
// invalid flag, and its calculation flags are then zeroed.
void CPrmAnalyze::loadFields(CArchive& ar, int version)
{
    auto readInt = [&ar](int& v) {
        int32_t x = 0;
        ar >> x;
        v = x;
    };
    m_bConfirm = m_bInvalid = m_bInpDepth = 0;
    m_dCalcDepth = BLANK_DOUBLE;
    m_nBaseGroundID = -1;
    m_bCalcDE = 0;
    m_bSoft = 0;
    m_dDepthSoft = BLANK_DOUBLE;
    m_nCalcNa = 0;

    readInt(m_bCalcSoil);
    readInt(m_bCalcLiquid);
    if (version >= kVerDE)
        readInt(m_bCalcDE);
    // The flags are read first and dropped afterwards, because their bytes must be consumed for
    // the next fields to line up.
    if (version < kVerKeepResults)
        m_bCalcSoil = m_bCalcLiquid = m_bCalcDE = 0;
    if (version >= kVerConfirm)
        readInt(m_bConfirm);
    if (version >= kVerInvalid)
        readInt(m_bInvalid);
    if (version >= kVerAnaID)
        readInt(m_nAnaID);
    readInt(m_nID);
    readInt(m_nBoringID);
    ar >> m_strName;
    m_BL.Load(ar);
    m_timeStart = LoadTime(ar);
    m_timeEnd = LoadTime(ar);
    ar >> m_dH >> m_dDigL >> m_strRemark >> m_dHwReal >> m_dHw;
    m_boring.Load(ar, version);
    m_soil.Load(ar, version);
    m_pTest = nullptr;
    if (version >= kVerBaseGround)
        readInt(m_nBaseGroundID);
    if (version >= kVerConfirm) {
        readInt(m_bInpDepth);
        ar >> m_dCalcDepth;
    }
    if (version >= kVerCalcNa)
        readInt(m_nCalcNa);
    readInt(m_nReserved[0]);
    readInt(m_nReserved[1]);
    readInt(m_nReserved[2]);
    readInt(m_bInpN);
    readInt(m_bInpVsi);
    readInt(m_bInpGround);
    readInt(m_bInpKhg0);
    readInt(m_bInpKhg);
    readInt(m_bInpAmax);
    // Amax is always taken as entered.
    m_bInpAmax = 1;
    ar >> m_dTG;
    readInt(m_nGround);
    if (version >= kVerDE) {
        readInt(m_bSoft);
        ar >> m_dDepthSoft;
    }
    for (int k = 0; k < QUAKE_SLOT_COUNT; ++k)
        ar >> m_dKhg0[k] >> m_dKhg[k] >> m_dAmax[k];
    for (int k = 0; k < QUAKE_SLOT_COUNT; ++k) {
        if (m_pLiquid[k])
            m_pLiquid[k]->Load(ar, version);
        // The DE object exists by type even when the record predates DE results; it then keeps its
        // newly built state.
        if (m_pResDE[k] && version >= kVerDE)
            m_pResDE[k]->Load(ar, version);
    }
}

// The type, the modify flag and the result window are not taken over. The test pointer is shared,
// not cloned.
void CPrmAnalyze::Copy(const CPrmAnalyze& s)
{
    if (&s == this)
        return;
    m_bCalcSoil = s.m_bCalcSoil;
    m_bCalcLiquid = s.m_bCalcLiquid;
    m_bCalcDE = s.m_bCalcDE;
    m_bConfirm = s.m_bConfirm;
    m_bInvalid = s.m_bInvalid;
    m_nAnaID = s.m_nAnaID;
    m_nID = s.m_nID;
    m_nBoringID = s.m_nBoringID;
    m_strName = s.m_strName;
    m_BL.Copy(&s.m_BL);
    m_timeStart = s.m_timeStart;
    m_timeEnd = s.m_timeEnd;
    m_dH = s.m_dH;
    m_dDigL = s.m_dDigL;
    m_strRemark = s.m_strRemark;
    m_dHwReal = s.m_dHwReal;
    m_dHw = s.m_dHw;
    m_boring.Copy(s.m_boring);
    m_soil.Copy(s.m_soil);
    m_pTest = s.m_pTest;
    m_nBaseGroundID = s.m_nBaseGroundID;
    m_bInpDepth = s.m_bInpDepth;
    m_dCalcDepth = s.m_dCalcDepth;
    m_nCalcNa = s.m_nCalcNa;
    for (int i = 0; i < 3; ++i)
        m_nReserved[i] = s.m_nReserved[i];
    m_bInpN = s.m_bInpN;
    m_bInpVsi = s.m_bInpVsi;
    m_bInpGround = s.m_bInpGround;
    m_bInpKhg0 = s.m_bInpKhg0;
    m_bInpKhg = s.m_bInpKhg;
    m_bInpAmax = s.m_bInpAmax;
    m_dTG = s.m_dTG;
    m_nGround = s.m_nGround;
    m_bSoft = s.m_bSoft;
    m_dDepthSoft = s.m_dDepthSoft;
    for (int k = 0; k < QUAKE_SLOT_COUNT; ++k) {
        // Slot objects are copied only where both grounds have one. From type 0 (slots 2 and 3)
        // into type 1 (slots 0 and 1) no judgement object changes, yet the seismic values of the
        // four slots are still copied.
        if (m_pLiquid[k] && s.m_pLiquid[k])
            m_pLiquid[k]->Copy(s.m_pLiquid[k].get());
        if (m_pResDE[k] && s.m_pResDE[k])
            m_pResDE[k]->Copy(s.m_pResDE[k].get());
        m_dKhg0[k] = s.m_dKhg0[k];
        m_dKhg[k] = s.m_dKhg[k];
        m_dAmax[k] = s.m_dAmax[k];
    }
}

// The calculation flags, the modify flag and the type take no part, and slot objects are compared
// only where both grounds have one.
bool CPrmAnalyze::IsSame(const CPrmAnalyze& o) const
{
    if (m_bConfirm != o.m_bConfirm || m_bInvalid != o.m_bInvalid || m_nAnaID != o.m_nAnaID || m_nID != o.m_nID
        || m_nBoringID != o.m_nBoringID || m_strName != o.m_strName || !m_BL.IsSame(&o.m_BL)
        || m_timeStart != o.m_timeStart || m_timeEnd != o.m_timeEnd || m_dH != o.m_dH || m_dDigL != o.m_dDigL
        || m_strRemark != o.m_strRemark || m_dHwReal != o.m_dHwReal || m_dHw != o.m_dHw || !m_boring.IsSame(o.m_boring)
        || !m_soil.IsSame(o.m_soil))
        return false;
    // A missing test on either side counts as a difference, so a ground that was just loaded
    // equals nothing, itself included.
    if (m_pTest == nullptr || o.m_pTest == nullptr || !m_pTest->IsSame(*o.m_pTest))
        return false;
    if (m_nBaseGroundID != o.m_nBaseGroundID || m_bInpDepth != o.m_bInpDepth || m_dCalcDepth != o.m_dCalcDepth
        || m_nCalcNa != o.m_nCalcNa || m_nReserved[0] != o.m_nReserved[0] || m_nReserved[1] != o.m_nReserved[1]
        || m_nReserved[2] != o.m_nReserved[2] || m_bInpN != o.m_bInpN || m_bInpVsi != o.m_bInpVsi
        || m_bInpGround != o.m_bInpGround || m_bInpKhg0 != o.m_bInpKhg0 || m_bInpKhg != o.m_bInpKhg
        || m_bInpAmax != o.m_bInpAmax || m_dTG != o.m_dTG || m_nGround != o.m_nGround || m_bSoft != o.m_bSoft
        || m_dDepthSoft != o.m_dDepthSoft)
        return false;
    for (int k = 0; k < QUAKE_SLOT_COUNT; ++k) {
        if (m_pLiquid[k] && o.m_pLiquid[k] && !m_pLiquid[k]->IsSame(o.m_pLiquid[k].get()))
            return false;
        if (m_pResDE[k] && o.m_pResDE[k] && !m_pResDE[k]->IsSame(o.m_pResDE[k].get()))
            return false;
        if (m_dKhg0[k] != o.m_dKhg0[k] || m_dKhg[k] != o.m_dKhg[k] || m_dAmax[k] != o.m_dAmax[k])
            return false;
    }
    return true;
}

// Only the boring, soil and test checks can fill the message; a failure of an ID, a depth or a
// judgement object leaves it untouched.
bool CPrmAnalyze::IsValid(CString* message) const
{
    if (m_nAnaID == -1 || m_nID == -1 || !IsValidValue(m_dHwReal) || !IsValidValue(m_dHw))
        return false;
    if (!m_boring.IsValid(message) || !m_soil.IsValid(message) || m_pTest == nullptr || !m_pTest->IsValid(message))
        return false;
    if (m_bInpDepth && !IsValidValue(m_dCalcDepth))
        return false;
    if (m_bSoft && !IsValidValue(m_dDepthSoft))
        return false;
    for (const auto& liquid : m_pLiquid)
        if (liquid && !liquid->IsValid())
            return false;
    return true;
}

// SetModify(false) resets only the ground's own flag; the boring, soil, tests and slot objects
// keep theirs and are asked here one by one.
bool CPrmAnalyze::IsModify() const
{
    if (m_bModify || m_boring.IsModify() || m_soil.IsModify() || (m_pTest != nullptr && m_pTest->IsModify()))
        return true;
    for (int k = 0; k < QUAKE_SLOT_COUNT; ++k) {
        if (m_pLiquid[k] && m_pLiquid[k]->IsModify())
            return true;
        if (m_pResDE[k] && m_pResDE[k]->IsModify())
            return true;
    }
    return false;
}

bool CPrmAnalyze::IsWaterExistBoringDepth() const { return IsValidValue(m_dHw) && IsExistBoringDepth(m_dHw); }

bool CPrmAnalyze::IsExistBoringDepth(double depth) const
{
    if (!IsValidValue(depth))
        return false;
    // The tolerance lets depths that differ only by rounding match, such as 0.1 + 0.2 and 0.3.
    for (int i = 0; i < m_boring.GetSize(); ++i)
        if (IsNearlyEqual(m_boring.GetAt(i)->depth, depth, 1e-13))
            return true;
    return false;
}

bool CPrmAnalyze::IsExistSoilDepth(double depth) const
{
    if (!IsValidValue(depth))
        return false;
    for (int i = 0; i < m_soil.GetSize(); ++i)
        if (IsNearlyEqual(m_soil.GetAt(i)->depth, depth, 1e-13))
            return true;
    return false;
}

// With a standard depth of 20 and a stored depth of 15, the result is 15 when the depth is flagged
// as entered and 20 otherwise, and the stored 15 stays. A blank stored depth becomes 20 in both
// cases. Without a reference and without an entered depth the result is blank.
double CPrmAnalyze::GetMaxDepthAnalyze(const CDataRef* ref)
{
    const double standard = ref != nullptr ? ref->GetDepthLiquid() : BLANK_DOUBLE;
    const double d = m_bInpDepth ? m_dCalcDepth : standard;
    if (!IsValidValue(m_dCalcDepth))
        m_dCalcDepth = IsValidValue(d) ? d : standard;
    // Returns the member rather than d, because d is still blank when the depth is flagged as
    // entered but was only just filled from the standard.
    return m_bInpDepth ? m_dCalcDepth : d;
}

void CPrmAnalyze::CalcSgmv(const CDataRef* ref, int slot)
{
    CPrmLiquid* liquid = pLiquid(slot);
    if (liquid == nullptr)
        return;
    stresswalk::Options opt;
    // This can fill a blank m_dCalcDepth, so calculating stresses may change an input field.
    opt.maxDepth = GetMaxDepthAnalyze(ref);
    opt.water = m_dHw;
    stresswalk::Walk(*liquid, m_boring, m_soil, opt);
}
