// CCase record (layout 6; layout 1 ends after the repeat slip face):
//   int32 layout, string name, int32 quake, int32 formula, int32 water
//   variant, int32 Janbu variant, int32 ponding method, int32 slip type,
//   double Kh, 2 x double planned Fs, 2 x double Fs, 2 x double Pr,
//   double rev C, double rev φ, double assumed Fs, 2 x double crack x,
//   2 x double crack depth, double xo, double yo, int32 repeat, int32 input
//   screen, int32 ponding mode, int32 n + n x double ponding levels,
//   int32 enable U, int32 C-φ id, 4 x int32 active, 6 x int32 visible,
//   int32 n + n x int32 active loads, int32 has repeat slip face and then its
//   CShape record; 2 x double SHIN-Janbu θ, 2 x double Zw, double γt,
//   double γsat, double φe; from layout 3 6 x (int32 n + n x int32 index of
//   a shape shown otherwise than its kind), from layout 4 int32 Pr formula
//   (GetIsBunbo), from layout 5 int32 side of the assumed Fs, from layout 6
//   double C at tanφ = 0 and double tanφ at C = 0 of the back-calculation.
//   A site of an older document version holds layout 1.
// Case statics record (layout 1): int32 layout, int32 print case name,
//   int32 print page number.
#include "outside/arninput/Case.h"

#include "outside/arninput/ConditionList.h"
#include "outside/arninput/DocVer.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Record.h"
#include "outside/arninput/SpOverLoad.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arninput/StratumProp.h"
#include "outside/arninput/UnitFilter.h"

#include <algorithm>
#include <cmath>

namespace arn {

namespace {
struct Statics
{
    double gammaW = 9.81;
    int nu0 = 1;
    int noUoverGeo = 0;
    std::array<double, 6> anchor {0, 0, 0, 0, 0, 0};
    double gal = 980.0;
    int kyMinusTo0 = 0;
    int printCaseName = 1;
    int printPageNum = 1;
    int bunkenFs = 0;
    int bunkenPFs = 0;
};
Statics& St()
{
    static Statics s;
    return s;
}
} // namespace

CCase::CCase() = default;
CCase::~CCase() = default;

CCase::CCase(const CCase& other) { *this = other; }

CCase& CCase::operator=(const CCase& o)
{
    if (this == &o)
        return *this;
    m_caseName = o.m_caseName;
    m_cadTitle = o.m_cadTitle;
    m_nQuake = o.m_nQuake;
    m_nCalcType = o.m_nCalcType;
    m_nWaterType = o.m_nWaterType;
    m_nJanbuType = o.m_nJanbuType;
    m_nTansuiMethod = o.m_nTansuiMethod;
    m_nSlipType = o.m_nSlipType;
    m_Kh = o.m_Kh;
    m_PFs = o.m_PFs;
    m_Fs = o.m_Fs;
    m_Pr = o.m_Pr;
    m_revC = o.m_revC;
    m_revPhi = o.m_revPhi;
    m_revC0 = o.m_revC0;
    m_revTanPhi0 = o.m_revTanPhi0;
    m_assumedFs = o.m_assumedFs;
    m_nRelation = o.m_nRelation;
    m_crackX = o.m_crackX;
    m_crackDepth = o.m_crackDepth;
    m_shinTheta = o.m_shinTheta;
    m_shinZw = o.m_shinZw;
    m_shinGammaT = o.m_shinGammaT;
    m_shinGammaSat = o.m_shinGammaSat;
    m_shinPhiE = o.m_shinPhiE;
    m_xo = o.m_xo;
    m_yo = o.m_yo;
    m_bRepeat = o.m_bRepeat;
    m_bInputScreen = o.m_bInputScreen;
    m_bTansuiMode = o.m_bTansuiMode;
    m_tansuiLevels = o.m_tansuiLevels;
    m_tansuiZanRate = o.m_tansuiZanRate;
    m_bTansuiZanByStratum = o.m_bTansuiZanByStratum;
    m_bEnableU = o.m_bEnableU;
    m_nCFID = o.m_nCFID;
    m_active = o.m_active;
    m_visible = o.m_visible;
    m_visibleExcept = o.m_visibleExcept;
    m_nIsBunbo = o.m_nIsBunbo;
    m_activeKaju = o.m_activeKaju;
    SetRepSlideFace(o.m_repSlide.get());
    return *this;
}

bool CCase::IsValidFsArea(double fs) const
{
    if (!isvalids(fs) || !isvalids(m_assumedFs))
        return false;
    constexpr double kRoundOff = 1e-9;
    if (m_nRelation == 0)
        return fs <= m_assumedFs + kRoundOff;
    if (m_nRelation == 1)
        return fs > m_assumedFs + kRoundOff;
    return false;
}

void CCase::CopyPartial(const CCase& o, int)
{
    if (this == &o)
        return;
    const CString name = m_caseName;
    const int repeat = m_bRepeat, inputScreen = m_bInputScreen;
    const auto active = m_active;
    const auto visible = m_visible;
    auto visibleExcept = std::move(m_visibleExcept);
    auto loads = std::move(m_activeKaju);
    auto slide = std::move(m_repSlide);
    *this = o;
    m_caseName = name;
    m_bRepeat = repeat;
    m_bInputScreen = inputScreen;
    m_active = active;
    m_visible = visible;
    m_visibleExcept = std::move(visibleExcept);
    m_activeKaju = std::move(loads);
    m_repSlide = std::move(slide);
}

CShape* CCase::GetActiveShape(int kind, const CConditionList& cl) const
{
    if (kind == kSlideFace && m_bRepeat && m_repSlide)
        return m_repSlide.get();
    if (kind < 0 || kind > 3)
        return nullptr;
    return cl.GetShape(kind, m_active[size_t(kind)]);
}

int CCase::GetShapeActiveList(int kind, const CConditionList& cl, std::vector<CShape*>& list) const
{
    list.clear();
    if (kind >= kTerrain && kind <= kSlideFace) {
        if (CShape* s = GetActiveShape(kind, cl))
            list.push_back(s);
    } else if (kind == kOverLoad) {
        for (const int i : m_activeKaju)
            if (CShape* s = cl.GetShape(kOverLoad, i))
                list.push_back(s);
    } else if (kind == kBoring) {
        for (int i = 0; i < cl.GetShapeSize(kBoring); ++i)
            list.push_back(cl.GetShape(kBoring, i));
    }
    return int(list.size());
}

int CCase::GetShapeList(int kind, const CConditionList& cl, std::vector<CShape*>& list) const
{
    if (!m_bInputScreen)
        return GetShapeActiveList(kind, cl, list);
    list.clear();
    for (int i = 0; i < cl.GetShapeSize(kind); ++i)
        list.push_back(cl.GetShape(kind, i));
    return int(list.size());
}

bool CCase::IsRightUpper(const CConditionList& cl) const
{
    const CShape* t = GetActiveShape(kTerrain, cl);
    if (!t || t->GetSize() < 2)
        return false;
    return t->GetAt(t->GetSize() - 1)->y > t->GetAt(0)->y;
}

bool CCase::GetCrackCoordinates(const CConditionList& cl, CDPoint& top, CDPoint& bottom, int i) const
{
    top = bottom = CDPoint();
    if (i < 0)
        i = isvalids(m_crackX[0]) ? 0 : 1;
    if (i > 1 || !isvalids(m_crackX[size_t(i)]) || !isvalids(m_crackDepth[size_t(i)]))
        return false;
    const CShape* t = GetActiveShape(kTerrain, cl);
    const double x = m_crackX[size_t(i)];
    double y = kBlank;
    if (!t || !t->GetYAt(x, y))
        return false;
    top = CDPoint(x, y);
    bottom = CDPoint(x, y - m_crackDepth[size_t(i)]);
    return true;
}

int CCase::GetActive(int kind) const
{
    if (kind == kOverLoad)
        return m_activeKaju.empty() ? -1 : m_activeKaju.front();
    return (kind >= 0 && kind < 4) ? m_active[size_t(kind)] : -1;
}

void CCase::SetActive(int kind, int index)
{
    if (kind == kOverLoad) {
        m_activeKaju.clear();
        if (index >= 0)
            m_activeKaju.push_back(index);
    } else if (kind >= 0 && kind < 4) {
        m_active[size_t(kind)] = index < 0 ? -1 : index;
    }
}

void CCase::SetActive(int kind, int index, bool exclusive)
{
    if (kind != kOverLoad) {
        SetActive(kind, index);
        return;
    }
    if (exclusive)
        m_activeKaju.clear();
    if (index >= 0 && std::find(m_activeKaju.begin(), m_activeKaju.end(), index) == m_activeKaju.end()) {
        m_activeKaju.push_back(index);
        std::sort(m_activeKaju.begin(), m_activeKaju.end());
    }
}

void CCase::SetInActive(int kind, int index)
{
    if (kind == kOverLoad)
        std::erase(m_activeKaju, index);
    else if (kind >= 0 && kind < 4 && m_active[size_t(kind)] == index)
        m_active[size_t(kind)] = -1;
}

bool CCase::IsActive(int kind, int index) const
{
    if (index < 0)
        return false;
    if (kind == kOverLoad)
        return std::find(m_activeKaju.begin(), m_activeKaju.end(), index) != m_activeKaju.end();
    return kind >= 0 && kind < 4 && m_active[size_t(kind)] == index;
}

void CCase::ResetStatusFlags()
{
    m_active.fill(-1);
    m_activeKaju.clear();
}

int CCase::GetActiveKajuCount(const CConditionList& cl) const
{
    std::vector<CShape*> loads;
    return GetShapeActiveList(kOverLoad, cl, loads);
}

void CCase::RemoveShapeIndex(int kind, int index)
{
    if (index < 0 || kind < 0 || kind >= kShapeKinds)
        return;
    RemoveVisibleIndex(kind, index);
    if (kind == kOverLoad) {
        std::vector<int> loads;
        for (int i : m_activeKaju)
            if (i != index)
                loads.push_back(i > index ? i - 1 : i);
        m_activeKaju = loads;
    } else if (kind < 4) {
        int& a = m_active[size_t(kind)];
        if (a == index)
            a = -1;
        else if (a > index)
            --a;
    }
}

std::vector<int> CCase::GetActiveKajuExclusionArbit(const CConditionList& cl) const
{
    std::vector<int> r;
    for (int i : m_activeKaju) {
        auto* s = static_cast<CSpOverLoad*>(cl.GetShape(kOverLoad, i));
        if (s && !s->IsArbit())
            r.push_back(i);
    }
    return r;
}

bool CCase::IsExistLoad(bool surcharge, int state, const CConditionList& cl) const
{
    for (int i : m_activeKaju) {
        const auto* s = static_cast<const CSpOverLoad*>(cl.GetShape(kOverLoad, i));
        if (s && s->IsArbit() != surcharge && s->IsValidSettings() && (state == 0 ? s->m_bNormal : s->m_bSeismic))
            return true;
    }
    return false;
}

int CCase::GetCustomActiveLoadList(
    const CConditionList& cl, std::vector<CShape*>& list, int withArbit, const std::vector<int>* selection) const
{
    list.clear();
    for (int i : m_activeKaju) {
        auto* s = static_cast<CSpOverLoad*>(cl.GetShape(kOverLoad, i));
        if (!s || (!withArbit && s->IsArbit()))
            continue;
        if (selection && std::find(selection->begin(), selection->end(), i) == selection->end())
            continue;
        list.push_back(s);
    }
    return int(list.size());
}

bool CCase::IsIncludeArbitLoad(const CConditionList& cl) const
{
    for (int i : m_activeKaju) {
        auto* s = static_cast<CSpOverLoad*>(cl.GetShape(kOverLoad, i));
        if (s && s->IsArbit())
            return true;
    }
    return false;
}

int CCase::CheckValidDataSetting2(const CConditionList& cl) const
{
    const auto* terrain = dynamic_cast<const CSpTopograph*>(GetActiveShape(kTerrain, cl));
    if (!terrain || terrain->GetSize() < 2)
        return 1;
    const auto* polys = terrain->GetPolyArray();
    if (!polys || polys->GetSize() == 0)
        return 3;
    int code = 0;
    for (int i = 0; i < polys->GetSize(); ++i) {
        const CStratumProp* p = cl.GetStratumProp(polys->GetAt(i)->GetPropIndex());
        const int c = !p                                         ? 4
            : !isvalids(p->m_gammaT) || !isvalids(p->m_gammaSat) ? 5
            : !isvalids(p->m_c) || !isvalids(p->m_phi)           ? 6
                                                                 : 0;
        if (c && (!code || c < code))
            code = c;
    }
    if (code)
        return code;
    for (int i : m_activeKaju) {
        const auto* s = dynamic_cast<const CSpOverLoad*>(cl.GetShape(kOverLoad, i));
        if (!s)
            continue;
        if (!s->IsValidSettings())
            return 9;
    }
    return 0;
}

bool CCase::IsVisible(int kind) const { return kind >= 0 && kind < 6 && m_visible[size_t(kind)] != 0; }

bool CCase::IsVisible(int kind, int index) const
{
    if (kind < 0 || kind >= 6)
        return false;
    const std::vector<int>& except = m_visibleExcept[size_t(kind)];
    const bool differs = std::binary_search(except.begin(), except.end(), index);
    return (m_visible[size_t(kind)] != 0) != differs;
}

void CCase::SetVisible(int kind, bool on)
{
    if (kind < 0 || kind >= 6)
        return;
    m_visible[size_t(kind)] = on ? 1 : 0;
    m_visibleExcept[size_t(kind)].clear();
}

void CCase::SetVisible(int kind, int index, bool on)
{
    if (kind < 0 || kind >= 6 || index < 0)
        return;
    std::vector<int>& except = m_visibleExcept[size_t(kind)];
    const auto at = std::lower_bound(except.begin(), except.end(), index);
    const bool listed = at != except.end() && *at == index;
    const bool differs = (m_visible[size_t(kind)] != 0) != on;
    if (differs && !listed)
        except.insert(at, index);
    else if (!differs && listed)
        except.erase(at);
}

void CCase::SetBoringStatus(const CCase& other) { CopyVisible(kBoring, other); }

void CCase::CopyVisible(int kind, const CCase& other)
{
    if (kind < 0 || kind >= 6)
        return;
    m_visible[size_t(kind)] = other.m_visible[size_t(kind)];
    m_visibleExcept[size_t(kind)] = other.m_visibleExcept[size_t(kind)];
}

void CCase::RemoveVisibleIndex(int kind, int index)
{
    if (kind < 0 || kind >= 6 || index < 0)
        return;
    std::vector<int> kept;
    for (int i : m_visibleExcept[size_t(kind)])
        if (i != index)
            kept.push_back(i > index ? i - 1 : i);
    m_visibleExcept[size_t(kind)] = std::move(kept);
}

void CCase::SetInActiveAll()
{
    m_active.fill(-1);
    m_activeKaju.clear();
    m_bInputScreen = 1;
}

bool CCase::IsIncludeRev() const { return isvalids(m_revC) || isvalids(m_revPhi); }

bool CCase::IsIncludeRev(const CConditionList& cl) const
{
    if (IsIncludeRev())
        return true;
    const CSpSlideFace* face
        = m_repSlide ? m_repSlide.get() : static_cast<const CSpSlideFace*>(GetActiveShape(kSlideFace, cl));
    for (int i = 0; face && i < face->GetSize(); ++i)
        if (face->GetStrengthType(i) == 0 || face->GetStrengthType(i) == 1)
            return true;
    return false;
}

void CCase::SetRepSlideFace(const CSpSlideFace* face)
{
    if (!face) {
        m_repSlide.reset();
        return;
    }
    auto c = std::make_unique<CSpSlideFace>();
    c->Copy(*face);
    m_repSlide = std::move(c);
}

void CCase::AdjustDatasize(const CConditionList& cl)
{
    for (int k = 0; k < 4; ++k)
        if (m_active[size_t(k)] >= cl.GetShapeSize(k))
            m_active[size_t(k)] = -1;
    std::erase_if(m_activeKaju, [&](int i) { return i < 0 || i >= cl.GetShapeSize(kOverLoad); });
}

void CCase::ClearResult()
{
    m_Fs = {kBlank, kBlank};
    m_Pr = {kBlank, kBlank};
}

double CCase::GetCrackZw() const
{
    return (m_nCalcType == kShinJanbu && (m_nSlipType == 2 || m_nSlipType == 3)) ? m_shinZw[1] : m_shinZw[0];
}

void CCase::ConvertSiUnit(bool toSI, double coef)
{
    if (!(coef > 0))
        return;
    const double f = toSI ? coef : 1.0 / coef;
    for (double* v : {&m_Pr[0], &m_Pr[1], &m_revC, &m_revC0, &m_shinGammaT, &m_shinGammaSat})
        if (isvalids(*v))
            *v *= f;
    if (m_repSlide)
        m_repSlide->ConvertSiUnit(f);
}

void CCase::Serialize(CArchive& ar)
{
    // A title longer than this is damage, not a title.
    constexpr int kCaseTextLimit = 4096;
    if (ar.IsStoring()) {
        // Every version's record ends after the repeat slip face; what the
        // later layouts added is this version's own.
        int layout = LayoutForDocVer(
            {1, kCurrentDocVer, kCurrentDocVer, kCurrentDocVer, kCurrentDocVer, kCurrentDocVer, kCurrentDocVer});
        // A case without a CAD title of its own is written as before it
        // could have one: a site opened and saved unchanged stays the same.
        if (layout == 7 && m_cadTitle.IsEmpty())
            layout = 6;
        StoreLayout(ar, layout);
        ar << m_caseName << int32_t(m_nQuake) << int32_t(m_nCalcType) << int32_t(m_nWaterType) << int32_t(m_nJanbuType)
           << int32_t(m_nTansuiMethod) << int32_t(m_nSlipType);
        ar << m_Kh << m_PFs[0] << m_PFs[1] << m_Fs[0] << m_Fs[1] << m_Pr[0] << m_Pr[1];
        ar << m_revC << m_revPhi << m_assumedFs << m_crackX[0] << m_crackX[1] << m_crackDepth[0] << m_crackDepth[1]
           << m_xo << m_yo;
        ar << int32_t(m_bRepeat) << int32_t(m_bInputScreen) << int32_t(m_bTansuiMode);
        SerializeDoubles(ar, m_tansuiLevels);
        ar << int32_t(m_bEnableU) << int32_t(m_nCFID);
        for (int a : m_active)
            ar << int32_t(a);
        for (int v : m_visible)
            ar << int32_t(v);
        SerializeInts(ar, m_activeKaju);
        ar << int32_t(m_repSlide ? 1 : 0);
        if (m_repSlide)
            m_repSlide->Serialize(ar);
        if (layout < 2)
            return;
        ar << m_shinTheta[0] << m_shinTheta[1] << m_shinZw[0] << m_shinZw[1] << m_shinGammaT << m_shinGammaSat
           << m_shinPhiE;
        if (layout >= 3)
            for (std::vector<int>& except : m_visibleExcept)
                SerializeInts(ar, except);
        if (layout >= 4)
            ar << int32_t(m_nIsBunbo);
        if (layout >= 5)
            ar << int32_t(m_nRelation);
        if (layout >= 6)
            ar << m_revC0 << m_revTanPhi0;
        if (layout >= 7)
            ar << m_cadTitle;
        return;
    }
    CCase t;
    const int layout = LoadLayout(ar, 7);
    int32_t i[6];
    ar >> t.m_caseName;
    for (int32_t& v : i)
        ar >> v;
    t.m_nQuake = (i[0] >= 0 && i[0] <= 2) ? i[0] : 0;
    t.m_nCalcType = (i[1] >= 0 && i[1] < kFormulas) ? i[1] : 0;
    t.m_nWaterType = i[2];
    t.m_nJanbuType = i[3];
    t.m_nTansuiMethod = i[4];
    t.m_nSlipType = i[5];
    ar >> t.m_Kh >> t.m_PFs[0] >> t.m_PFs[1] >> t.m_Fs[0] >> t.m_Fs[1] >> t.m_Pr[0] >> t.m_Pr[1];
    ar >> t.m_revC >> t.m_revPhi >> t.m_assumedFs >> t.m_crackX[0] >> t.m_crackX[1] >> t.m_crackDepth[0]
        >> t.m_crackDepth[1] >> t.m_xo >> t.m_yo;
    int32_t rep = 0, input = 0, tansui = 0, enableU = 1, cfid = -1;
    ar >> rep >> input >> tansui;
    SerializeDoubles(ar, t.m_tansuiLevels);
    ar >> enableU >> cfid;
    t.m_bRepeat = rep;
    t.m_bInputScreen = input;
    t.m_bTansuiMode = tansui;
    t.m_bEnableU = enableU;
    t.m_nCFID = cfid;
    for (int& a : t.m_active) {
        int32_t v = -1;
        ar >> v;
        a = v < 0 ? -1 : v;
    }
    for (int& a : t.m_visible) {
        int32_t v = 1;
        ar >> v;
        a = v;
    }
    SerializeInts(ar, t.m_activeKaju);
    int32_t hasRep = 0;
    ar >> hasRep;
    if (hasRep) {
        t.m_repSlide = std::make_unique<CSpSlideFace>();
        t.m_repSlide->Serialize(ar);
    }
    if (layout >= 2)
        ar >> t.m_shinTheta[0] >> t.m_shinTheta[1] >> t.m_shinZw[0] >> t.m_shinZw[1] >> t.m_shinGammaT
            >> t.m_shinGammaSat >> t.m_shinPhiE;
    // Cases before the third layout show whole kinds only.
    if (layout >= 3)
        for (std::vector<int>& except : t.m_visibleExcept) {
            SerializeInts(ar, except);
            // Kept ascending and without repeats or negative indexes, as
            // the case itself makes them.
            std::sort(except.begin(), except.end());
            except.erase(std::unique(except.begin(), except.end()), except.end());
            std::erase_if(except, [](int i) { return i < 0; });
        }
    if (layout >= 4) {
        int32_t bunbo = 0;
        ar >> bunbo;
        t.m_nIsBunbo = bunbo ? 1 : 0;
    }
    // Cases before the fifth layout lie at or below their assumed Fs.
    if (layout >= 5) {
        int32_t relation = 0;
        ar >> relation;
        t.m_nRelation = relation;
    }
    if (layout >= 6)
        ar >> t.m_revC0 >> t.m_revTanPhi0;
    if (layout >= 7)
        LoadBoundedString(ar, t.m_cadTitle, kCaseTextLimit);
    *this = t;
}

double CCase::GetGanmaW() { return St().gammaW; }
void CCase::SetGanmaW(double g) { St().gammaW = g; }
bool CCase::IsAbnormalGammaW()
{
    const double standard = CUnitFilter::IsEnableSIUnit() ? 9.81 : 1.0;
    return !isvalids(St().gammaW) || std::fabs(St().gammaW - standard) > standard * 0.05;
}
int CCase::GetNU0() { return St().nu0; }
void CCase::SetNU0(int on) { St().nu0 = on ? 1 : 0; }
int CCase::GetNoCalcUoverGeo() { return St().noUoverGeo; }
void CCase::SetNoCalcUoverGeo(int on) { St().noUoverGeo = on ? 1 : 0; }
double CCase::GetAnchorCondition(int i) { return (i >= 0 && i < 6) ? St().anchor[size_t(i)] : 0.0; }
void CCase::SetAnchorCondition(int i, double v)
{
    if (i >= 0 && i < 6)
        St().anchor[size_t(i)] = v;
}
double CCase::GetGalUnit() { return St().gal; }
void CCase::SetGalUnit(double g) { St().gal = g; }
int CCase::GetKyMinusTo0() { return St().kyMinusTo0; }
void CCase::SetKyMinusTo0(int on) { St().kyMinusTo0 = on ? 1 : 0; }
int CCase::GetPrintCaseName() { return St().printCaseName; }
void CCase::SetPrintCaseName(int on) { St().printCaseName = on ? 1 : 0; }
int CCase::GetPrintPageNum() { return St().printPageNum; }
void CCase::SetPrintPageNum(int on) { St().printPageNum = on ? 1 : 0; }
int CCase::GetBunkenFs() { return St().bunkenFs; }
void CCase::SetBunkenFs(int index) { St().bunkenFs = index; }
int CCase::GetBunkenPFs() { return St().bunkenPFs; }
void CCase::SetBunkenPFs(int index) { St().bunkenPFs = index; }

void CCase::ConvertSiUnitStatic(bool toSI, double coef)
{
    if (coef > 0 && isvalids(St().gammaW))
        St().gammaW *= toSI ? coef : 1.0 / coef;
}

void CCase::SerializeStatic(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 1);
        ar << int32_t(St().printCaseName) << int32_t(St().printPageNum);
        return;
    }
    LoadLayout(ar, 1);
    int32_t a = 1, b = 1;
    ar >> a >> b;
    St().printCaseName = a ? 1 : 0;
    St().printPageNum = b ? 1 : 0;
}

void CCase::ResetStatics() { St() = Statics(); }

} // namespace arn
