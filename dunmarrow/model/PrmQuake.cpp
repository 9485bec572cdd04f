/*
 * Holds the earthquake conditions and keeps them in line with the design standard: the type number
 * decides which slots the validity test, the id list and the names look at. Init sets all values
 * and then lets ChangedDefault choose the slots; Load does so only for a record with all four
 * slots set. For types 5 to 8 the index and name queries work on slots 0, 2 and 3 in that order,
 * so an index there is a position in that series and not a slot number.
 */
#include "model/PrmQuake.h"

#include "framework/Archive.h"

#include <initializer_list>

namespace {

// First file versions that hold the newer-standard zone with the DE switch, the Dcy switches, and
// the FL limit of Dcy. Load gives fixed defaults to what an older file lacks.
constexpr int kVerH24 = 48;
constexpr int kVerDcy = 69;
constexpr int kVerDcyLimit = 70;

// The three slots of the newer standards, in the order of their coefficients.
constexpr int kLevelSlots[3] = {0, 2, 3};

void SetSlots(int* choice, int s0, int s1, int s2, int s3)
{
    choice[0] = s0;
    choice[1] = s1;
    choice[2] = s2;
    choice[3] = s3;
}

} // namespace

CPrmQuake::CPrmQuake() { Init(); }

void CPrmQuake::Init()
{
    type = 8;
    gmw = 10.0;
    SetSlots(bQuake, 0, 0, 0, 0);
    epoch = 0;
    bClay = 0;
    area = 0;
    bInpArea = 0;
    areaValue = BLANK_DOUBLE;
    areaH24 = 0;
    bInpAreaH24 = 0;
    typeAreaH24.Init();
    PLmethod = 0;
    bDECalc = 1;
    const char16_t* groundNames[3] = {u"Ⅰ種", u"Ⅱ種", u"Ⅲ種"};
    const double groundValues[3][2] = {{0.16, 0.6}, {0.2, 0.7}, {0.24, 0.4}};
    for (int i = 0; i < 3; ++i) {
        typeGround[i] = tagTYPEGROUND();
        typeGround[i].strName = groundNames[i];
        typeGround[i].dValue[0] = groundValues[i][0];
        typeGround[i].dValue[1] = groundValues[i][1];
    }
    M = BLANK_DOUBLE;
    Amax[0] = 200.0;
    Amax[1] = 350.0;
    Amax[2] = Amax[3] = 0.0;
    gravity = 980.0;
    tauLCoefA = 0.45;
    tauLCoefB = 0.57;
    tauLExponent = 14.0;
    tauLStrain = 5.0;
    bDcyCalc = 0;
    DcyHokan = 0;
    DcyFLLimit = 1.0;
    // Must follow the settings of type, area and epoch, which it reads. With type 8 it turns the
    // cleared slots into 1, 0, 1, 1.
    ChangedDefault();
}

// The modified flag is not taken over either, so a caller that needs it set must do so itself.
void CPrmQuake::Copy(const CPrmQuake& other)
{
    if (&other == this)
        return;
    type = other.type;
    gmw = other.gmw;
    for (int i = 0; i < 4; ++i)
        bQuake[i] = other.bQuake[i];
    epoch = other.epoch;
    bClay = other.bClay;
    for (int i = 0; i < 3; ++i)
        typeGround[i] = other.typeGround[i];
    area = other.area;
    bInpArea = other.bInpArea;
    areaValue = other.areaValue;
    areaH24 = other.areaH24;
    bInpAreaH24 = other.bInpAreaH24;
    typeAreaH24 = other.typeAreaH24;
    bDECalc = other.bDECalc;
    PLmethod = other.PLmethod;
    M = other.M;
    bDcyCalc = other.bDcyCalc;
    DcyHokan = other.DcyHokan;
    DcyFLLimit = other.DcyFLLimit;
}

bool CPrmQuake::IsSame(const CPrmQuake& other) const
{
    if (type != other.type || gmw != other.gmw || !IsSameQuake(other) || epoch != other.epoch || bClay != other.bClay)
        return false;
    for (int i = 0; i < 3; ++i)
        if (!typeGround[i].IsSame(&other.typeGround[i]))
            return false;
    if (area != other.area || bInpArea != other.bInpArea || areaValue != other.areaValue || areaH24 != other.areaH24
        || bInpAreaH24 != other.bInpAreaH24)
        return false;
    // Only the three coefficients are compared; they count even while bInpAreaH24 is off, so a
    // changed but unused coefficient makes the records differ.
    for (int i = 0; i < 3; ++i)
        if (typeAreaH24.dValue[i] != other.typeAreaH24.dValue[i])
            return false;
    return PLmethod == other.PLmethod && bDECalc == other.bDECalc && M == other.M && bDcyCalc == other.bDcyCalc
        && DcyHokan == other.DcyHokan && DcyFLLimit == other.DcyFLLimit;
}

bool CPrmQuake::IsSameQuake(const CPrmQuake& other) const
{
    for (int i = 0; i < 4; ++i)
        if (bQuake[i] != other.bQuake[i])
            return false;
    return true;
}

// What must be given depends on the standard: types 0 to 2 need the regional coefficient only when
// the user enters it, types 3 and 9 need the magnitude, and types 5 to 8 need the slot
// coefficients only when entered. Other types need just the unit weight of water.
bool CPrmQuake::IsValid() const
{
    if (!IsValidValue(gmw))
        return false;
    switch (type) {
    case 0:
    case 1:
    case 2:
        return !bInpArea || IsValidValue(areaValue);
    case 3:
    case 9:
        return IsValidValue(M);
    case 5:
    case 6:
    case 7:
    case 8:
        return !bInpAreaH24 || typeAreaH24.IsValid();
    default:
        return true;
    }
}

// Only slots that belong to the standard count: type 0 with just slot 0 chosen is refused, as is
// type 4 with any choice.
bool CPrmQuake::IsValidQuake() const
{
    switch (type) {
    case 0:
        return bQuake[2] || bQuake[3];
    case 1:
    case 2:
    case 3:
    case 9:
        return bQuake[0] || bQuake[1];
    case 4:
        return false;
    case 5:
    case 6:
    case 7:
    case 8:
        return bQuake[0] || bQuake[2] || bQuake[3];
    default:
        return true;
    }
}

// Writes the full, newest layout whatever the version, so its output reads back only with version
// 70 or later. The casts fix each integer at 32 bits in the stream.
void CPrmQuake::Store(CArchive& ar, int /*version*/) const
{
    ar << int32_t(type) << gmw;
    for (int slot : bQuake)
        ar << int32_t(slot);
    ar << int32_t(epoch) << int32_t(bClay);
    for (const tagTYPEGROUND& ground : typeGround)
        ar << ground.dValue[0] << ground.dValue[1];
    ar << int32_t(area) << int32_t(bInpArea) << areaValue;
    ar << int32_t(areaH24) << int32_t(bInpAreaH24);
    for (double v : typeAreaH24.dValue)
        ar << v;
    ar << int32_t(bDECalc);
    ar << int32_t(PLmethod) << M;
    ar << int32_t(bDcyCalc) << int32_t(DcyHokan);
    ar << DcyFLLimit;
}

void CPrmQuake::Load(CArchive& ar, int version)
{
    // Read into a copy: a failed read leaves this record untouched, and what
    // the file does not hold (names, the building standards' constants) stays.
    CPrmQuake q(*this);
    ar >> q.type >> q.gmw;
    for (int& slot : q.bQuake)
        ar >> slot;
    ar >> q.epoch >> q.bClay;
    for (tagTYPEGROUND& ground : q.typeGround)
        ar >> ground.dValue[0] >> ground.dValue[1];
    ar >> q.area >> q.bInpArea >> q.areaValue;
    if (version >= kVerH24) {
        ar >> q.areaH24 >> q.bInpAreaH24;
        for (double& v : q.typeAreaH24.dValue)
            ar >> v;
        ar >> q.bDECalc;
    } else {
        // The working copy still holds this record's present values, so the fields an older file
        // lacks are set explicitly and do not leak in from the record held before.
        q.areaH24 = 0;
        q.bInpAreaH24 = 0;
        q.typeAreaH24.Init();
        q.bDECalc = 1;
    }
    ar >> q.PLmethod >> q.M;
    q.bDcyCalc = 0;
    q.DcyHokan = 0;
    if (version >= kVerDcy)
        ar >> q.bDcyCalc >> q.DcyHokan;
    q.DcyFLLimit = 1.0;
    if (version >= kVerDcyLimit)
        ar >> q.DcyFLLimit;
    // All four slots set fits no standard, so the defaults of the loaded type replace them; type
    // 7, for example, ends with 1, 0, 0, 1. The zone or age correction may change too. Any other
    // choice is kept as read.
    if (q.bQuake[0] && q.bQuake[1] && q.bQuake[2] && q.bQuake[3])
        q.ChangedDefault();
    *this = q;
}

// Besides the slots, this pulls back values the new standard does not take: zone 3 becomes 2 for
// types 0 and 1, and age correction 2 becomes 1 for types 3 and 9. Type 4 and unknown types keep
// everything. Earlier slot choices are lost, so call it when the type changes and not merely to
// check a record.
void CPrmQuake::ChangedDefault()
{
    switch (type) {
    case 0:
        SetSlots(bQuake, 0, 0, 1, 1);
        if (area == 3)
            area = 2;
        break;
    case 1:
        SetSlots(bQuake, 1, 1, 0, 0);
        if (area == 3)
            area = 2;
        break;
    case 2:
        SetSlots(bQuake, 1, 1, 0, 0);
        break;
    case 3:
    case 9:
        SetSlots(bQuake, 1, 1, 0, 0);
        if (epoch == 2)
            epoch = 1;
        break;
    case 5:
    case 6:
    case 8:
        SetSlots(bQuake, 1, 0, 1, 1);
        break;
    case 7:
        SetSlots(bQuake, 1, 0, 0, 1);
        break;
    default:
        break;
    }
}

// Counts all four slots whatever the type, including one the standard does not use.
int CPrmQuake::GetChoiceQuakeCount() const
{
    int n = 0;
    for (int slot : bQuake)
        if (slot)
            ++n;
    return n;
}

// Gives 0, 1 or 2 for a single chosen slot and 3 when none or several are chosen. With types 5 to
// 8, slots 0, 0, 0, 1 give 2, and slots 1, 0, 1, 1 give 3.
int CPrmQuake::GetQuakeRd() const
{
    if (!IsLevelType())
        return 0;
    return GetChoiceQuakeCount() != 1 ? 3 : GetQuakeFirstIdx();
}

// The result is a position among slots 0, 2 and 3, so slot 2 gives 1 and slot 3 gives 2. A result
// of 0 can also mean that nothing is chosen or that the type is outside 5 to 8.
int CPrmQuake::GetQuakeFirstIdx() const
{
    if (!IsLevelType())
        return 0;
    if (bQuake[0])
        return 0;
    if (bQuake[2])
        return 1;
    if (bQuake[3])
        return 2;
    return 0;
}

// Slots foreign to the standard are left out even when set: type 1 with slots 0 and 3 gives only
// 0. The list is in ascending order, and empty for type 4.
void CPrmQuake::GetQuakeIDs(CArray<int>& ids) const
{
    ids.RemoveAll();
    auto take = [&](std::initializer_list<int> chosen) {
        for (int slot : chosen)
            if (bQuake[slot])
                ids.Add(slot);
    };
    switch (type) {
    case 0:
        take({2, 3});
        break;
    case 1:
    case 2:
    case 3:
    case 9:
        take({0, 1});
        break;
    case 5:
    case 6:
    case 7:
    case 8:
        take({0, 2, 3});
        break;
    default:
        break;
    }
}

void CPrmQuake::GetQuakeNames(CStringArray& names, bool bracketed) const
{
    static const char16_t* const plain[3] = {u"レベル1", u"レベル2(タイプⅠ)", u"レベル2(タイプⅡ)"};
    static const char16_t* const inBrackets[3] = {u"(レベル1)", u"(レベル2 タイプⅠ)", u"(レベル2 タイプⅡ)"};
    names.RemoveAll();
    if (!IsLevelType())
        return;
    // Same order as GetQuakeIDs for types 5 to 8, so an index into the names also fits the ids.
    for (int k = 0; k < 3; ++k)
        if (bQuake[kLevelSlots[k]])
            names.Add(CString(bracketed ? inBrackets[k] : plain[k]));
}

void CPrmQuake::GetQuakeNamesEx(CStringArray& names, CStringArray& subnames) const
{
    static const char16_t* const main[3] = {u"レベル1", u"レベル2", u"レベル2"};
    static const char16_t* const sub[3] = {u"", u"(タイプⅠ)", u"(タイプⅡ)"};
    names.RemoveAll();
    subnames.RemoveAll();
    if (!IsLevelType())
        return;
    // Each chosen slot adds one entry to both lists, which keeps their indexes in step.
    for (int k = 0; k < 3; ++k)
        if (bQuake[kLevelSlots[k]]) {
            names.Add(CString(main[k]));
            subnames.Add(CString(sub[k]));
        }
}

CString CPrmQuake::GetQuakeName() const
{
    CStringArray names;
    GetQuakeNames(names, false);
    switch (names.GetSize()) {
    case 1:
        return names[0];
    case 2:
        // Two level 2 types are merged into one phrase. Any other pair holds level 1, and the two
        // names are joined: slots 0 and 3 give "レベル1およびレベル2(タイプⅡ)".
        if (bQuake[2] && bQuake[3])
            return CString(u"レベル2(タイプⅠおよびタイプⅡ)");
        return names[0] + u"および" + names[1];
    case 3:
        return CString(u"レベル1およびレベル2(タイプⅠ,Ⅱ)");
    default:
        return CString();
    }
}
