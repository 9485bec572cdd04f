/*
 * Reads and writes the property record of a soil, compares two soils at several degrees of
 * strictness, checks that the needed values are given, and turns a kind ID into a display name.
 * Store and Load go through the fields in one fixed order with nothing in the stream to mark them,
 * so a change to one must be matched in the other. Blank values are stored and compared like any
 * others; only IsValid rejects them.
 */
#include "stability/StratumProp.h"

#include "framework/Archive.h"
#include "geometry/CommonFunc.h"

void CStratumProp::Store(CArchive& ar, long /*version*/) const
{
    ar << name << soilName << uint32_t(color) << uniqueId;
    ar << gammaT1 << gammaT2 << phi << c << phiEff << cEff;
    ar << int32_t(nonLiquid) << kh << extraValue1 << int32_t(liquefiable) << rl << extraValue2;
    ar << fl << ru << extraValue3 << extraText;
}

void CStratumProp::Load(CArchive& ar, long version)
{
    // These locals have the 32-bit widths that Store casts to; the members are set from them at
    // the end.
    uint32_t col = 0;
    int32_t nonLiq = 0;
    int32_t liq = 0;
    ar >> name >> soilName >> col >> uniqueId;
    ar >> gammaT1 >> gammaT2 >> phi >> c >> phiEff >> cEff;
    ar >> nonLiq >> kh >> extraValue1 >> liq >> rl >> extraValue2;
    // A version 9 record, for example, holds fl but neither ru nor extraValue3, so extraText
    // follows fl directly. Reading an absent field would consume the bytes of the text.
    if (version >= 8)
        ar >> fl;
    if (version >= 11)
        ar >> ru >> extraValue3;
    ar >> extraText;
    color = col;
    nonLiquid = nonLiq;
    liquefiable = liq;
}

bool CStratumProp::IsSame(const CStratumProp* o, bool loose) const
{
    if (name != o->name || soilName != o->soilName || color != o->color)
        return false;
    if (!loose && uniqueId != o->uniqueId)
        return false;
    // Doubles are compared exactly, without a tolerance.
    if (gammaT1 != o->gammaT1 || gammaT2 != o->gammaT2 || phi != o->phi || c != o->c || phiEff != o->phiEff
        || cEff != o->cEff || nonLiquid != o->nonLiquid || kh != o->kh || extraValue1 != o->extraValue1)
        return false;
    if (!loose && liquefiable != o->liquefiable)
        return false;
    if (rl != o->rl || extraValue2 != o->extraValue2 || fl != o->fl || ru != o->ru || extraValue3 != o->extraValue3)
        return false;
    return loose || extraText == o->extraText;
}

bool CStratumProp::IsSameTikei(const CStratumProp* o) const
{
    // Differences in the unique ID, kh, the flags or the liquefaction values do not count here.
    return name == o->name && soilName == o->soilName && color == o->color && IsSameCFaiGma(o) && phi == o->phi
        && c == o->c;
}

bool CStratumProp::IsSameCFaiGma(const CStratumProp* o) const
{
    return gammaT1 == o->gammaT1 && gammaT2 == o->gammaT2 && phiEff == o->phiEff && cEff == o->cEff;
}

bool CStratumProp::IsValid(int needFirstPair, int /*unused*/, int checkLiquefaction, int inputKind) const
{
    if (uniqueId.IsEmpty())
        return false;
    if (!IsValidValue(gammaT1) || !IsValidValue(gammaT2))
        return false;
    if (needFirstPair && (!IsValidValue(phi) || !IsValidValue(c)))
        return false;
    if (!IsValidValue(phiEff) || !IsValidValue(cEff))
        return false;
    // Liquefaction values are demanded only when the check is asked for, an input kind is set and
    // the soil is flagged liquefiable.
    if (!checkLiquefaction || inputKind == -1 || !liquefiable)
        return true;
    // With fl blank and rl given, a flagged soil fails for kind 0 but passes for kind 2.
    switch (inputKind) {
    case 0:
        return IsValidValue(extraValue2) && IsValidValue(fl);
    case 1:
        return IsValidValue(ru);
    case 2:
        return IsValidValue(rl);
    default:
        return true;
    }
}

CString CStratumProp::GetUniqueStratumName(int mode) const
{
    if (mode == 2)
        return name;
    struct Kind
    {
        const char16_t* id;
        const char16_t* upstream;
        const char16_t* other;
    };
    // The two name columns differ only in the rows whose ID ends in R: TEITAI_MAINR gives ランダム in
    // mode 0 and ランダム下流 in mode 1.
    static const Kind kinds[] = {
        {u"TEITAI_MAIN", u"ランダム", u"ランダム"},
        {u"TEITAI_MAINR", u"ランダム", u"ランダム下流"},
        {u"TEITAI_LEFT", u"表層(上流側)", u"表層(上流側)"},
        {u"TEITAI_RIGHT", u"表層(下流側)", u"表層(下流側)"},
        {u"BLOCK0", u"積ブロック", u"積ブロック"},
        {u"BLOCK1", u"裏込め材", u"裏込め材"},
        {u"CUTWATER", u"遮水性ゾーン", u"遮水性ゾーン"},
        {u"DODAI1", u"基礎地盤1", u"基礎地盤1"},
        {u"DODAI1R", u"基礎地盤1", u"基礎地盤1下流"},
        {u"DODAI2", u"基礎地盤2", u"基礎地盤2"},
        {u"DODAI2R", u"基礎地盤2", u"基礎地盤2下流"},
        {u"DODAI3", u"基礎地盤3", u"基礎地盤3"},
    };
    for (const Kind& k : kinds)
        if (uniqueId == CString(k.id))
            return CString(mode == 0 ? k.upstream : k.other);
    return CString();
}
