/*
 * Keeps the judgement result of one row: it resets, saves, loads and copies the values and turns
 * them into the texts the user reads. Loading follows the field order of saving, skips or fills in
 * what older project versions stored differently, and finally translates old state codes. The text
 * methods depend on two fields: judge holds the verdict, and while it is 0 state supplies the
 * reason. Rows of the building standards handle the common part through the base class first and
 * then add their own values.
 */
#include "liquefaction/PrmLiqRes.h"

#include "framework/Archive.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

// Layout changes of the row record by project version.
constexpr int kVerJudge = 44; // separate judgement, new state codes
constexpr int kVerOldPair = 41; // two dropped doubles at the start before this
constexpr int kVerDE = 48; // spare value and DE
constexpr int kVerSgmvN = 52; // own stress for normalising N
// This limit and the next are exclusive, unlike those above: version 66 has no Csb yet, 67 has it,
// whereas version 52 already holds SgmvN.
constexpr int kVerCsb = 66; // Csb stored above this
constexpr int kVerDcy = 68; // strain and settlement stored above this

// State codes before the judgement had its own field: old code -> new code,
// judgement.
void ConvertOldState(int& state, int& judge)
{
    // Old codes 0 and 1 were verdicts: both become the computed state and the verdict moves to
    // judge. Old code 3, for example, becomes 9 with judge 0.
    switch (state) {
    case 0:
        state = LIQ_STATE_CALC;
        judge = 1;
        return;
    case 1:
        state = LIQ_STATE_CALC;
        judge = 2;
        return;
    case 2:
        state = 1;
        break;
    case 3:
        state = 9;
        break;
    case 4:
        state = 10;
        break;
    case 5:
        state = 11;
        break;
    case 6:
        state = 4;
        break;
    // Codes 7 and 8 keep their number and only have judge reset.
    case 7:
        break;
    case 8:
        break;
    case 9:
        state = 6;
        break;
    case 10:
        state = 3;
        break;
    default:
        // An unknown code is left as it is, and so is judge.
        return;
    }
    judge = 0;
}

} // namespace

// LIQ_STATE_NONE is the state from which checkForCalcFL can admit a row to the calculation.
void CPrmLiqRes::Init()
{
    FL = R = L = Cw = rd = BLANK_DOUBLE;
    Sgmv = SgmvE = SgmvN = BLANK_DOUBLE;
    RL = Na = N1 = c1 = c2 = BLANK_DOUBLE;
    state = LIQ_STATE_NONE;
    judge = 0;
    spare = BLANK_DOUBLE;
    DE = tagTYPEDE();
    lack = 0;
}

// The base fields are written in full whatever the version, so the order here must match the
// newest branch of Load. The casts fix the stored width of state and judge.
void CPrmLiqRes::Store(CArchive& ar, int) const
{
    ar << FL << R << L << Cw << rd << Sgmv << SgmvE << SgmvN << RL << Na << N1 << c1 << c2;
    ar << int32_t(state) << int32_t(judge) << spare << DE.strValue << DE.dValue;
}

void CPrmLiqRes::Load(CArchive& ar, int version)
{
    // The two old values must be read even though they are dropped, or the fields after them would
    // be read from the wrong place.
    if (version < kVerOldPair) {
        double dropped = 0;
        ar >> dropped >> dropped;
    }
    ar >> FL >> R >> L >> Cw >> rd >> Sgmv >> SgmvE;
    // Older records hold a single effective stress, which then serves both for L and for
    // normalising N.
    if (version < kVerSgmvN)
        SgmvN = SgmvE;
    else
        ar >> SgmvN;
    int32_t s = 0;
    ar >> RL >> Na >> N1 >> c1 >> c2 >> s;
    state = s;
    if (version >= kVerJudge) {
        int32_t j = 0;
        ar >> j;
        judge = j;
    }
    if (version >= kVerDE)
        ar >> spare >> DE.strValue >> DE.dValue;
    // Old records have no judge field; it is derived from the state code just read.
    if (version < kVerJudge)
        ConvertOldState(state, judge);
    if (version < kVerDE) {
        spare = BLANK_DOUBLE;
        DE = tagTYPEDE();
    }
}

void CPrmLiqRes::Copy(const CPrmLiqRes* source)
{
    if (source == nullptr || source == this)
        return;
    CPrmLiqRes::operator=(*source);
}

bool CPrmLiqRes::IsSame(const CPrmLiqRes*) const { return true; }

namespace {

// Each missing input with the screen the user types it in.
struct Lack
{
    int bit;
    const char16_t* name;
    const char16_t* screen;
};
const Lack kLacks[] = {
    {LIQ_LACK_COMMON, u"共通条件", u"[共通条件]"},
    {LIQ_LACK_QUAKE, u"設計水平震度・地表面加速度", u"[地盤種別]"},
    {LIQ_LACK_STRATUM, u"この深度の地層", u"[地層データ]"},
    {LIQ_LACK_AGE, u"地層の堆積年代・土質区分", u"[地層データ]"},
    {LIQ_LACK_WEIGHT, u"単位体積重量", u"[地層データ]"},
    {LIQ_LACK_FC, u"細粒分含有率 FC", u"[試験データ]"},
    {LIQ_LACK_D50, u"平均粒径 D50", u"[試験データ]"},
};

// The texts of the bits in lack, each once, joined with "、".
CString JoinLacks(int lack, const char16_t* Lack::*text)
{
    // Several lacks share a screen, hence the list of texts already used. For lack 12 (4 and 8)
    // the names are two, but the screen [地層データ] appears once. The views point at literals, which
    // live as long as the program.
    std::vector<std::u16string_view> seen;
    CString joined;
    for (const auto& l : kLacks) {
        if (!(lack & l.bit) || std::find(seen.begin(), seen.end(), l.*text) != seen.end())
            continue;
        seen.push_back(l.*text);
        if (!joined.IsEmpty())
            joined += CString(u"、");
        joined += CString(l.*text);
    }
    return joined;
}

} // namespace

CString CPrmLiqRes::LackText() const { return LackText(lack); }

CString CPrmLiqRes::LackText(int lack)
{
    const CString names = JoinLacks(lack, &Lack::name);
    // With no known lack the result stays empty instead of a heading with nothing after it.
    return names.IsEmpty() ? names : CString(u"不足している入力: ") + names;
}

CString CPrmLiqRes::LackScreens(int lack) { return JoinLacks(lack, &Lack::screen); }

// The computed states 20 and 21 have no text here, as their outcome is told by judge.
CString CPrmLiqRes::StateText(int state)
{
    switch (state) {
    case 0:
        return u"水位なし";
    case 1:
        return u"水位10m超";
    case 2:
        return u"判定深度より下";
    case 3:
        return u"基盤面より下";
    case 4:
        return u"水位より上";
    case 5:
        return u"N値なし";
    case 6:
        return u"検討除外";
    case 7:
        return u"粘性土";
    case 8:
        return u"洪積土層";
    case 9:
        return u"FC>35, Ip>15";
    case 10:
        return u"D50>10mm";
    case 11:
        return u"D10>1mm";
    case 13:
        return u"岩盤";
    case 14:
        return u"不明なエラー";
    case 15:
        return u"地盤高未設定";
    case 16:
        return u"地表より上";
    case 17:
        return u"非液状化層";
    case 19:
        return u"条件不足";
    default:
        return CString();
    }
}

CString CPrmLiqRes::GetJudgeStr(int mode) const
{
    switch (judge) {
    case 1:
        return u"液状化する";
    case 2:
        return u"しない";
    case 0:
        if (mode == 0)
            return StateText(state);
        if (mode == 1)
            return u"－";
        return CString();
    default:
        return CString();
    }
}

void CPrmLiqResArch::Init()
{
    CPrmLiqRes::Init();
    rn = tauD = Cn = Csb = Nf = tauL = Gmcy = Dcy = BLANK_DOUBLE;
}

void CPrmLiqResArch::Store(CArchive& ar, int version) const
{
    CPrmLiqRes::Store(ar, version);
    ar << rn << tauD << Cn;
    if (version > kVerCsb)
        ar << Csb;
    ar << Nf << tauL << Gmcy << Dcy;
}

// Values an older record does not hold are not touched, so they stay blank in a freshly
// initialised row.
void CPrmLiqResArch::Load(CArchive& ar, int version)
{
    CPrmLiqRes::Load(ar, version);
    ar >> rn >> tauD >> Cn;
    if (version > kVerCsb)
        ar >> Csb;
    ar >> Nf >> tauL;
    if (version > kVerDcy)
        ar >> Gmcy >> Dcy;
}

// From a row of another standard only the common fields are taken over; the building standards'
// own values remain.
void CPrmLiqResArch::Copy(const CPrmLiqRes* source)
{
    if (source == nullptr || source == this)
        return;
    if (const auto* arch = dynamic_cast<const CPrmLiqResArch*>(source))
        CPrmLiqResArch::operator=(*arch);
    else
        CPrmLiqRes::Copy(source);
}

// Compares only the values this class adds, not FL or the state, and a row of another kind is
// never the same.
bool CPrmLiqResArch::IsSame(const CPrmLiqRes* other) const
{
    const auto* o = dynamic_cast<const CPrmLiqResArch*>(other);
    if (o == nullptr)
        return false;
    return rn == o->rn && tauD == o->tauD && Cn == o->Cn && Csb == o->Csb && Nf == o->Nf && tauL == o->tauL
        && Gmcy == o->Gmcy && Dcy == o->Dcy;
}

CString CPrmLiqResArch::GetJudgeStr() const
{
    // State 9 gets its own text because under these standards the fines exclusion also involves
    // Cc.
    if (judge == 0 && state == 9)
        return u"Fc>35, Ip>15, Cc>10";
    return GetJudgeStr(0);
}

// Goes through the virtual GetDcy, so the number follows the unit of the row's standard.
CString CPrmLiqResArch::GetDcyStr() const { return FormatDouble(GetDcy(), 1); }

// Dcy is held in centimetres: 2.5 is returned as 0.025. A blank is passed on undivided so that it
// is still recognised as blank.
double CPrmLiqResArch2019::GetDcy() const { return IsValidValue(Dcy) ? Dcy / 100.0 : BLANK_DOUBLE; }

CString CPrmLiqResArch2019::GetDcyStr() const { return FormatDouble(GetDcy(), 3); }
