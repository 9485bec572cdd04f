// CAnchorHaitiArea record (layout 1): int32 layout; x1, y1, x2, y2; int32
// line type, reference end, count; hanare, tate, θ, Td, pitch, Lf, La, L,
// TA normal, TA seismic. Layout 2 adds the string name, hanryoku and the
// tendon (Anchor.cpp).
// CAnchorData record (layout 2): int32 layout; pFs normal, seismic; int32
// effect, force kind, order, current step, design sheet, stage tables; a,
// La, distance beyond the slip, distance into the cut; α1, α2; int32 n and n
// construction heights (int32 stage, height, cut depth, int32 last anchor);
// int32 n and n areas; the calculation anchors; the current result; int32 n
// and n steps (int32 exclude, string remark, int32 installed, result).
// Layout 2 adds after the current result and after each step's result a
// byte (1: the circles of a repeated-arc search follow) and the CRepMesh.
// Layout 3 adds after α2 the int32 follow-the-cut switch and writes the
// construction heights in their own layout 3 (ConstructionHeight.cpp).
// Layout 4 adds after the switch: int32 φ source, block variant, installed,
// angle setting, anchor type, sign, design layout; strings tendon name,
// type, standard; the design tendon; Td; HFs normal, seismic; (layout 5)
// int32 surcharge counted; kTus, kTys,
// Hiki; resTd1, resTd2, Td1, Td2sa, Td2a, tanφ and φ at the anchor. After
// each step's mesh: int32 step, byte computed, head x, y, Lf, θ, β, Po, dS,
// dT, cut height, Fs before, cut volume.
#include "outside/arncalc/anchor/AnchorData.h"

#include "outside/arncalc/RepMesh.h"
#include "outside/arninput/DocVer.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Record.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace arn {

namespace {
// Limit handed to LoadBoundedString for each text read here: area names, tendon texts and step
// remarks.
constexpr int kTextLimit = 1024;
// More anchors than this on one line is a damaged or mistyped area.
constexpr int kMaxAnchorsPerArea = 1000;
// What the lines naming the anchors over their allowable force start with.
constexpr const char16_t* kOverAllowableHead = u"設計アンカー力 Td が許容アンカー力 Ta を超えるアンカー: ";

// Compares contents, so two separate copies of one mesh count as equal. With a null on either side
// the pointers themselves are compared, which is true only when both are null. A match needs the
// same three grid counts and the same points.
bool AnchorSameMesh(const std::shared_ptr<CRepMesh>& a, const std::shared_ptr<CRepMesh>& b)
{
    if (!a || !b)
        return a == b;
    return a->m_nx == b->m_nx && a->m_ny == b->m_ny && a->m_nr == b->m_nr && a->m_points == b->m_points;
}

// Makes a new mesh, so the copy and its source can change independently; a null stays null.
std::shared_ptr<CRepMesh> AnchorCopyMesh(const std::shared_ptr<CRepMesh>& m)
{
    return m ? std::make_shared<CRepMesh>(*m) : nullptr;
}

// A presence byte goes ahead of the mesh, because a null pointer has nothing to write. Loading
// drops the mesh held in m first, so a record stored without one ends up null and does not keep
// the old one.
void AnchorSerialMesh(CArchive& ar, std::shared_ptr<CRepMesh>& m)
{
    uint8_t present = m ? 1 : 0;
    if (ar.IsStoring()) {
        ar << present;
        if (m)
            m->Serialize(ar);
        return;
    }
    ar >> present;
    m.reset();
    if (present) {
        m = std::make_shared<CRepMesh>();
        m->Serialize(ar);
    }
}
// The write and read lists must keep the same order, as nothing in the stream names the values.
// m_bCalc is streamed without a cast, so its declared type sets its width in the file. On loading,
// a negative step becomes 0 and the flag becomes 0 or 1.
void AnchorSerialStepValues(CArchive& ar, CAnchorStep& s)
{
    if (ar.IsStoring()) {
        ar << int32_t(s.m_nStep) << s.m_bCalc << s.m_head.x << s.m_head.y << s.m_Lf << s.m_theta << s.m_beta << s.m_Po
           << s.m_dS << s.m_dT << s.m_cutHeight << s.m_fsBefore << s.m_cutVolume;
        return;
    }
    int32_t step = 0;
    ar >> step >> s.m_bCalc >> s.m_head.x >> s.m_head.y >> s.m_Lf >> s.m_theta >> s.m_beta >> s.m_Po >> s.m_dS >> s.m_dT
        >> s.m_cutHeight >> s.m_fsBefore >> s.m_cutVolume;
    s.m_nStep = std::max<int>(step, 0);
    s.m_bCalc = s.m_bCalc ? 1 : 0;
}
} // namespace

// Besides the four coordinates it asks for a length above zero, since GetAnchors divides by the
// length. Two ends at the same point therefore place nothing.
bool CAnchorHaitiArea::IsValid() const
{
    return isvalids(m_x1) && isvalids(m_y1) && isvalids(m_x2) && isvalids(m_y2) && GetTotalLength() > 0;
}

double CAnchorHaitiArea::GetTotalLength() const { return std::hypot(m_x2 - m_x1, m_y2 - m_y1); }

// Appends to out and leaves what is already there, so several areas can fill one array. The
// anchors come in order from the reference end, which GetValidAnchorRange relies on for its start
// and end. The allowable forces are not computed here; GetFullAreaAnchor does that.
void CAnchorHaitiArea::GetAnchors(int area, CAnchorArray& out, bool layers) const
{
    if (!IsValid())
        return;
    const double len = GetTotalLength();
    // The reference end is the upper end unless the lower one is asked for.
    const bool firstIsLower = m_y1 < m_y2 || (m_y1 == m_y2 && m_x1 < m_x2);
    // True when counting starts at point 1. For ends (0,0) and (10,5) with m_nRefEnd 0, point 1 is
    // the lower one, so this is false and the count starts at (10,5), the upper end. On a level
    // line the end with the smaller x is taken as the lower.
    const bool fromFirst = (m_nRefEnd == 1) == firstIsLower;
    const double sx = fromFirst ? m_x1 : m_x2, sy = fromFirst ? m_y1 : m_y2;
    const double ex = fromFirst ? m_x2 : m_x1, ey = fromFirst ? m_y2 : m_y1;
    // A blank or negative distance counts as 0, which puts the first anchor on the reference end
    // itself.
    const double hanare = isvalids(m_hanare) ? std::max(m_hanare, 0.0) : 0.0;
    const bool spaced = isvalids(m_tate) && m_tate > 0;
    // Anchors step along the line. Layers step in elevation from the first
    // one: up the line's height toward its other end, or straight up from
    // a level line.
    const double height = std::fabs(ey - sy);
    const double first = layers ? hanare * height / len : hanare;
    const double reach = layers ? height : len;
    const bool stacked = layers && height <= 0;
    int n = m_nCount;
    // A negative count means as many as fit. With length 10, hanare 1 and spacing 3 that is
    // floor(9 / 3) + 1 = 4, at 1, 4, 7 and 10. The 1e-9 keeps the last one when rounding leaves
    // the quotient just under a whole number. Without a spacing, or for layers on a level line
    // that has no height to fill, it is one.
    if (n < 0)
        n = spaced && !stacked ? int(std::floor((reach - first) / m_tate + 1e-9)) + 1 : 1;
    // The lower bound also catches a computed count below zero, which arises when the first place
    // lies well beyond the reach.
    n = std::clamp(n, 0, kMaxAnchorsPerArea);
    // A start beyond the far end places nothing. Layers stacked over a level line need this test,
    // because the reach test in the loop does not apply to them.
    if (hanare > len + 1e-9)
        n = 0;
    for (int k = 0; k < n; ++k) {
        const double d = first + (spaced ? k * m_tate : 0.0);
        // Cuts a given count down to what the line holds: ten anchors at spacing 3 from 1 on a
        // line of 10 still stop after the fourth. The tolerance keeps one that lands on the end
        // itself.
        if (!stacked && d > reach + 1e-9)
            break;
        // Where the anchor sits as a share of the line, from the reference end.
        const double t = stacked ? hanare / len : d / reach;
        CAnchor* a = out.AddNew();
        a->m_nArea = area;
        a->m_x = sx + (ex - sx) * t;
        // Over a level line the first step is 0, so the layers rise from the line at one x: with
        // sy 2 and spacing 0.5 they lie at 2, 2.5 and 3.
        a->m_y = stacked ? sy + d : sy + (ey - sy) * t;
        a->m_theta = m_theta;
        a->m_Td = m_Td;
        a->m_pitch = m_pitch;
        a->m_Lf = m_Lf;
        a->m_La = m_La;
        a->m_L = m_L;
        a->m_TA = m_TA;
        a->m_name = m_name;
        a->m_nRefEnd = m_nRefEnd == 1 ? 1 : 0;
        a->m_hanare = stacked ? hanare : t * len;
        a->m_tate = spaced ? m_tate : -9e32;
        a->m_hanryoku = m_hanryoku;
        a->m_tendon = m_tendon;
    }
}

bool CAnchorHaitiArea::operator==(const CAnchorHaitiArea& o) const
{
    return m_x1 == o.m_x1 && m_y1 == o.m_y1 && m_x2 == o.m_x2 && m_y2 == o.m_y2 && m_nLineType == o.m_nLineType
        && m_nRefEnd == o.m_nRefEnd && m_nCount == o.m_nCount && m_hanare == o.m_hanare && m_tate == o.m_tate
        && m_theta == o.m_theta && m_Td == o.m_Td && m_pitch == o.m_pitch && m_Lf == o.m_Lf && m_La == o.m_La
        && m_L == o.m_L && m_TA == o.m_TA && m_name == o.m_name && m_hanryoku == o.m_hanryoku && m_tendon == o.m_tendon;
}

// Loading fills a fresh record and assigns it only at the end, so a read that throws leaves this
// area as it was. A layout 1 record stops before the name, and the name, hanryoku and tendon then
// keep the defaults of the fresh record.
void CAnchorHaitiArea::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The name, hanryoku and the tendon came with this version.
        const int layout = StoreLayoutFor(ar, {1, kCurrentDocVer});
        ar << m_x1 << m_y1 << m_x2 << m_y2 << int32_t(m_nLineType) << int32_t(m_nRefEnd) << int32_t(m_nCount);
        ar << m_hanare << m_tate << m_theta << m_Td << m_pitch << m_Lf << m_La << m_L << m_TA[0] << m_TA[1];
        if (layout < 2)
            return;
        ar << m_name << m_hanryoku;
        SerializeAnchorTendon(ar, m_tendon);
        return;
    }
    const int layout = LoadLayout(ar, 2);
    CAnchorHaitiArea t;
    int32_t type = 0, ref = 0, count = 0;
    ar >> t.m_x1 >> t.m_y1 >> t.m_x2 >> t.m_y2 >> type >> ref >> count;
    ar >> t.m_hanare >> t.m_tate >> t.m_theta >> t.m_Td >> t.m_pitch >> t.m_Lf >> t.m_La >> t.m_L >> t.m_TA[0]
        >> t.m_TA[1];
    t.m_nLineType = type;
    t.m_nRefEnd = ref;
    // Only the upper side is limited: a negative count must survive, since GetAnchors takes it as
    // a request to fill the line.
    t.m_nCount = std::min<int>(count, kMaxAnchorsPerArea);
    if (layout >= 2) {
        LoadBoundedString(ar, t.m_name, kTextLimit);
        ar >> t.m_hanryoku;
        SerializeAnchorTendon(ar, t.m_tendon);
    }
    *this = t;
}

// The position of an area in this array becomes m_nArea of its anchors, and SearchAnchorIndexID
// later matches on that number, so reordering the areas breaks the link to calculation anchors
// made before. Only the anchors appended here get their allowable forces; those already in out are
// left alone.
void CAnchorHaitiAreaArray::GetFullAreaAnchor(CAnchorArray& out) const
{
    const int first = out.GetSize();
    for (int i = 0; i < GetSize(); ++i)
        GetAt(i)->GetAnchors(i, out, m_bLayers);
    for (int i = first; i < out.GetSize(); ++i)
        out.GetAt(i)->CalcAllowable(m_rates);
}

// Expects placed to have been through CalcAllowable, as a blank Ta is not judged. td, when given,
// receives the force even if the answer is kNotJudged. Without a calculation anchor at the same
// place the force of placed itself is used.
CAnchorData::AllowableVerdict CAnchorData::GetAllowableVerdict(const CAnchor& placed, double* td) const
{
    // The calculation anchor at the same place holds the force it counted.
    const int i = m_anchors.SearchAnchorIndexID(placed.m_nArea, placed.m_x, placed.m_y);
    const CAnchor* counted = i >= 0 ? m_anchors.GetAt(i) : nullptr;
    const double force = counted ? counted->GetTd() : placed.GetTd();
    if (td)
        *td = force;
    if (!placed.m_tendon.m_bTdCalc || !isvalids(placed.GetTa()) || !isvalids(force))
        return kNotJudged;
    // An anchor left out of the calculation carries no load there, so its force is not held
    // against Ta.
    if (counted && !counted->IsCalc())
        return kNotJudged;
    const double ta = placed.GetTa();
    // The margin keeps a force equal to Ta but for rounding from being reported. It grows with Ta,
    // 5e-7 for a Ta of 500, and does not fall below 1e-9.
    return force > ta + 1e-9 * std::max(1.0, std::fabs(ta)) ? kOver : kWithin;
}

// Two orders meet here. The printed number is k + 1 in the order of the areas, while installed
// counts along m_anchors, the order of driving. With installed 2 only the anchors at places 0 and
// 1 of m_anchors are looked at, whatever their printed numbers. A negative value takes them all,
// also those without a calculation anchor.
CString CAnchorData::GetOverAllowableNumbers(int installed) const
{
    CAnchorArray placed;
    m_areas.GetFullAreaAnchor(placed);
    CString numbers;
    for (int k = 0; k < placed.GetSize(); ++k) {
        const CAnchor& a = *placed.GetAt(k);
        if (installed >= 0) {
            const int i = m_anchors.SearchAnchorIndexID(a.m_nArea, a.m_x, a.m_y);
            if (i < 0 || i >= installed)
                continue;
        }
        if (GetAllowableVerdict(a) != kOver)
            continue;
        if (!numbers.IsEmpty())
            numbers += CString(u", ");
        numbers += GetIntStr(k + 1);
    }
    return numbers;
}

CString CAnchorData::GetOverAllowableText(int installed) const
{
    const CString numbers = GetOverAllowableNumbers(installed);
    if (numbers.IsEmpty())
        return numbers;
    return CString(kOverAllowableHead) + CString(u"No. ") + numbers;
}

// A step index out of range gives 0, not a negative number, which GetOverAllowableNumbers would
// read as all anchors. The text for a step that does not exist is therefore empty.
int CAnchorData::StepInstalled(int i) const
{
    return i >= 0 && i < int(m_steps.size()) ? std::max(m_steps[size_t(i)].m_nInstalled, 0) : 0;
}

CString CAnchorData::GetStepOverAllowableText(int i) const { return GetOverAllowableText(StepInstalled(i)); }

// Only an entered force is judged. With the other force kind Get_Td derives the force from the
// allowable ones.
CAnchorData::AllowableVerdict CAnchorData::GetDesignVerdict() const
{
    if (m_nForceKind != 0)
        return kNotJudged;
    return GetAllowableVerdict(SheetAnchor());
}

// Joins the sheet's own anchor and the anchors installed at the current step under one heading.
// With both over and numbers 2 and 3, the sheet's words are followed by ", No. 2, 3"; with nothing
// over, the text is empty.
CString CAnchorData::GetDesignOverAllowableText() const
{
    CString names(GetDesignVerdict() == kOver ? u"設計計算書のアンカー" : u"");
    const CString numbers = GetOverAllowableNumbers(StepInstalled(m_nCurrentStep));
    if (!numbers.IsEmpty())
        names += CString(names.IsEmpty() ? u"No. " : u", No. ") + numbers;
    return names.IsEmpty() ? names : CString(kOverAllowableHead) + names;
}

CString CAnchorData::OverAllowableVerdict() { return CString(u"Td ＞ Ta … NG　") + CString(kOverAllowableWords); }

// The state is chosen first, then the value: index 0 wins if either of its values is given. With
// m_AFs[0] blank, m_Fs[0] 1.1 and m_AFs[1] 1.3 the answer is 1.1. With nothing given the result is
// blank.
double CAnchorStep::GetFs() const
{
    const size_t q = isvalids(m_result.m_AFs[0]) || isvalids(m_result.m_Fs[0]) ? 0 : 1;
    return isvalids(m_result.m_AFs[q]) ? m_result.m_AFs[q] : m_result.m_Fs[q];
}

// Takes a snapshot, so it has to run while the anchor still holds its results; later changes to
// the anchor do not reach the step. Note the pairing: m_dS is the tightening part m_Ps and m_dT
// the pulling part m_Ph. A null anchor blanks all seven values.
void CAnchorStep::SetAnchor(const CAnchor* a)
{
    m_head = a ? CDPoint(a->m_x, a->m_y) : CDPoint(-9e32, -9e32);
    m_Lf = a ? a->m_Lf : -9e32;
    m_theta = a ? a->m_theta : -9e32;
    m_beta = a ? a->m_beta : -9e32;
    m_Po = a ? a->m_Po : -9e32;
    m_dS = a ? a->m_Ps : -9e32;
    m_dT = a ? a->m_Ph : -9e32;
}

// Two NaN count as equal here, since otherwise a step holding one would differ even from its own
// copy. The two arrays are compared by position, so a new value must go to the same place in both.
bool CAnchorStep::operator==(const CAnchorStep& o) const
{
    const auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    const double mine[]
        = {m_head.x, m_head.y, m_Lf, m_theta, m_beta, m_Po, m_dS, m_dT, m_cutHeight, m_fsBefore, m_cutVolume};
    const double theirs[] = {o.m_head.x, o.m_head.y, o.m_Lf, o.m_theta, o.m_beta, o.m_Po, o.m_dS, o.m_dT, o.m_cutHeight,
        o.m_fsBefore, o.m_cutVolume};
    for (size_t i = 0; i < std::size(mine); ++i)
        if (!same(mine[i], theirs[i]))
            return false;
    return m_bExclude == o.m_bExclude && m_remark == o.m_remark && m_nInstalled == o.m_nInstalled
        && m_result == o.m_result && AnchorSameMesh(m_mesh, o.m_mesh) && m_nStep == o.m_nStep && m_bCalc == o.m_bCalc;
}

CAnchorData::CAnchorData() = default;
CAnchorData::~CAnchorData() = default;

// Rebuilds m_anchors from the areas in driving order. The steps refer to anchors by count, the
// first n of this list, so a new order makes them meaningless and the results are cleared with it.
// The pointers being sorted lead into all, which must stay unchanged until the copies are made.
void CAnchorData::MakeCalcAnchors()
{
    CAnchorArray all;
    m_areas.GetFullAreaAnchor(all);
    std::vector<CAnchor*> order;
    for (int i = 0; i < all.GetSize(); ++i)
        order.push_back(all.GetAt(i));
    // Rows are driven by elevation; anchors of one row keep their area order.
    std::stable_sort(order.begin(), order.end(), [upperFirst = m_nOrder == 0](const CAnchor* a, const CAnchor* b) {
        // Elevations within 1e-9 count as one row, so rounding between two areas cannot decide the
        // order; the stable sort then keeps the order of the areas.
        return upperFirst ? a->m_y > b->m_y + 1e-9 : a->m_y < b->m_y - 1e-9;
    });
    m_anchors.RemoveAll();
    for (const CAnchor* a : order)
        m_anchors.AddNew()->Copy(*a);
    ClearResult();
}

// Drops the result, the circles and the steps, but keeps the anchors and clears only their
// results. The values written by CalcDesign stay until it runs again.
void CAnchorData::ClearResult()
{
    m_result = CArcAnchorResult();
    m_mesh.reset();
    m_steps.clear();
    for (int i = 0; i < m_anchors.GetSize(); ++i)
        m_anchors.GetAt(i)->ClearResult();
}

CString CAnchorData::GetTextYokusi() const
{
    switch (m_nEffect) {
    case 0:
        return CString(u"引き止め");
    case 1:
        return CString(u"締め付け");
    default:
        return CString(u"引き止め＋締め付け");
    }
}

CString CAnchorData::GetTextYokusiGeotext() const { return CString(u"引張り補強"); }

CAnchor CAnchorData::SheetAnchor() const
{
    // The sheet's anchor is checked as any anchor of the areas is; it is no
    // placed one (no area), so its own force is judged.
    CAnchor design;
    design.m_nArea = -1;
    design.m_tendon = m_design;
    // CalcAllowable leaves everything blank for an anchor whose check is off, so it is switched on
    // whatever m_design holds.
    design.m_tendon.m_bTdCalc = 1;
    design.m_La = m_La;
    design.m_Td = m_Td;
    design.CalcAllowable(m_areas.m_rates);
    return design;
}

// Stores what Get_MinTendon, Get_MinTdForLa and Get_Td read later, so it must run again after a
// change to the tendon, the anchorage length or the rates. The friction angle also needs the steps
// and anchor results of a calculation: a tanφ of 0.577 gives about 30 degrees, and without a
// design anchor both stay blank.
void CAnchorData::CalcDesign()
{
    const CAnchor design = SheetAnchor();
    m_resTd1 = design.GetkTus();
    m_resTd2 = design.GetkTys();
    m_Td1 = design.GetTa1();
    m_Td2sa = design.GetTab();
    m_Td2a = design.GetTag();
    const CAnchor* a = GetDesignAnchor();
    m_tanPhiAnchor = a ? a->m_tanPhi : -9e32;
    m_phiAnchor = isvalids(m_tanPhiAnchor) ? std::atan(m_tanPhiAnchor) * 180.0 / std::numbers::pi : -9e32;
}

double CAnchorData::Get_MinTendon() const { return AnchorLesser(m_resTd1, m_resTd2); }

double CAnchorData::Get_MinTdForLa() const { return AnchorLesser(m_Td2sa, m_Td2a); }

// An entered force is returned as it is. Otherwise the weakest part governs: with m_Td1 300,
// m_Td2sa 280 and m_Td2a 250 the result is 250. If the tendon side or the bond side is blank, so
// is the force, as a minimum with -9e32 would pass for a value.
double CAnchorData::Get_Td() const
{
    if (m_nForceKind == 0)
        return m_Td;
    const double la = Get_MinTdForLa();
    if (!isvalids(m_Td1) || !isvalids(la))
        return -9e32;
    return std::min(m_Td1, la);
}

namespace {

// The value all the lines give, blank when they differ or there is none.
double SharedAreaValue(const CAnchorHaitiAreaArray& areas, double CAnchorHaitiArea::*value)
{
    double shared = -9e32;
    for (int i = 0; i < areas.GetSize(); ++i) {
        const double v = areas.GetAt(i)->*value;
        // One line without a value is enough to blank the whole answer, even if the others agree.
        if (!isvalids(v) || (isvalids(shared) && std::fabs(v - shared) > 1e-9))
            return -9e32;
        shared = v;
    }
    return shared;
}

} // namespace

double CAnchorData::GetConditionLa() const
{
    return isvalids(m_La) ? m_La : SharedAreaValue(m_areas, &CAnchorHaitiArea::m_La);
}

// The areas stand in only for a missing entered force. A derived force that came out blank stays
// blank, so that it is not mistaken for a derived one.
double CAnchorData::GetConditionTd() const
{
    const double td = Get_Td();
    return isvalids(td) || m_nForceKind != 0 ? td : SharedAreaValue(m_areas, &CAnchorHaitiArea::m_Td);
}

// The anchor that step i added, or null if it added none. For installed counts 0, 1, 1, 2 the
// steps give null, anchor 0, null and anchor 1. The test for i == 0 must come first, as it keeps
// the look at the step before from running off the front.
const CAnchor* CAnchorData::GetStepAnchor(int i) const
{
    if (i < 0 || i >= int(m_steps.size()))
        return nullptr;
    const int n = m_steps[size_t(i)].m_nInstalled;
    return n > 0 && n <= m_anchors.GetSize() && (i == 0 || n > m_steps[size_t(i - 1)].m_nInstalled)
        ? m_anchors.GetAt(n - 1)
        : nullptr;
}

double CAnchorData::Get_ThetaAngle(int i) const
{
    const CAnchor* a = GetStepAnchor(i);
    return a ? a->m_theta : -9e32;
}

double CAnchorData::Get_BetaAngle(int i) const
{
    const CAnchor* a = GetStepAnchor(i);
    return a ? a->m_beta : -9e32;
}

// Averages over the anchors installed so far, leaving out those not in the calculation or without
// an angle: 20 and 25 with an excluded 30 give 22.5. With none left it returns blank and avoids
// dividing by zero.
double CAnchorData::Get_AveTheta(int i) const
{
    if (i < 0 || i >= int(m_steps.size()))
        return -9e32;
    const int n = std::min(m_steps[size_t(i)].m_nInstalled, m_anchors.GetSize());
    double sum = 0;
    int count = 0;
    for (int k = 0; k < n; ++k)
        if (const CAnchor* a = m_anchors.GetAt(k); a->IsCalc() && isvalids(a->m_theta)) {
            sum += a->m_theta;
            ++count;
        }
    return count ? sum / count : -9e32;
}

// Compares each installed anchor with the first, so no anchor, a single one or a step out of range
// counts as equal spacing.
bool CAnchorData::IsSameHorizonSpace(int i) const
{
    if (i < 0 || i >= int(m_steps.size()))
        return true;
    const int n = std::min(m_steps[size_t(i)].m_nInstalled, m_anchors.GetSize());
    for (int k = 1; k < n; ++k)
        if (std::abs(m_anchors.GetAt(k)->m_pitch - m_anchors.GetAt(0)->m_pitch) > 1e-9)
            return false;
    return true;
}

// The last anchor installed at the current step, even if that step added none, which is where it
// differs from GetStepAnchor: for counts 0, 1, 1, 2 the third step still gives anchor 0. A count
// above the number of anchors is cut to the last one.
const CAnchor* CAnchorData::GetDesignAnchor() const
{
    if (m_nCurrentStep < 0 || m_nCurrentStep >= int(m_steps.size()))
        return nullptr;
    const int n = std::min(m_steps[size_t(m_nCurrentStep)].m_nInstalled, m_anchors.GetSize());
    return n > 0 ? m_anchors.GetAt(n - 1) : nullptr;
}

double CAnchorData::GetAlphaAngle() const
{
    const CAnchor* a = GetDesignAnchor();
    return a ? a->m_alpha : -9e32;
}

CString CAnchorData::GetTextKakudo() const
{
    return m_nAngleSetting == 1 ? CString(u"すべり面法線からの角度") : CString(u"水平からの俯角");
}

CString CAnchorData::GetTextAncType() const
{
    return m_nAncType == 1 ? CString(u"仮設アンカー") : CString(u"永久アンカー");
}

// Both outputs are blanked before any test, so a false return leaves no old values behind. True
// vouches only for phi; c is passed on as stored and is not checked.
bool CAnchorData::GetGeotextCFai(int i, double& c, double& phi) const
{
    c = phi = -9e32;
    if (i < 0 || i >= m_anchors.GetSize())
        return false;
    const CAnchor& g = *m_anchors.GetAt(i);
    if (!isvalids(g.m_tanPhi))
        return false;
    c = g.m_c;
    phi = std::atan(g.m_tanPhi) * 180.0 / std::numbers::pi;
    return true;
}

// k is the index of an area, not of a construction step. The anchors are placed afresh to see
// whether the area yields any, and an index out of range returns the default record.
CAnchorStepInfo CAnchorData::GetAtStep(int k) const
{
    CAnchorStepInfo info;
    if (k < 0 || k >= m_areas.GetSize())
        return info;
    CAnchorArray placed;
    m_areas.GetAt(k)->GetAnchors(k, placed, m_areas.m_bLayers);
    info.m_bEmpty = placed.GetSize() == 0;
    info.m_tate = m_areas.GetAt(k)->m_tate;
    return info;
}

// Start is the anchor nearest the reference end. A single anchor still returns true, with equal
// ends and length 0; only an area that places nothing, or a bad index, returns false with blank
// points.
bool CAnchorData::GetValidAnchorRange(int k, CDPoint& start, CDPoint& end, double& length, int& count) const
{
    start = end = CDPoint(-9e32, -9e32);
    length = -9e32;
    count = 0;
    if (k < 0 || k >= m_areas.GetSize())
        return false;
    CAnchorArray placed;
    m_areas.GetAt(k)->GetAnchors(k, placed, m_areas.m_bLayers);
    count = placed.GetSize();
    if (!count)
        return false;
    const CAnchor &first = *placed.GetAt(0), &last = *placed.GetAt(count - 1);
    start = CDPoint(first.m_x, first.m_y);
    end = CDPoint(last.m_x, last.m_y);
    length = std::hypot(end.x - start.x, end.y - start.y);
    return true;
}

void CAnchorData::CopyMesh(const std::shared_ptr<CRepMesh>& mesh) { m_mesh = AnchorCopyMesh(mesh); }

// Fields are copied by hand, so a new one must be added here as well as to operator== and both
// halves of Serialize. Loading ends in this method too, so a field missing here would be read and
// then lost.
void CAnchorData::Copy(const CAnchorData& o)
{
    // Without this, copying onto itself would empty the areas with RemoveAll before reading them.
    if (this == &o)
        return;
    m_pFs = o.m_pFs;
    m_nEffect = o.m_nEffect;
    m_nForceKind = o.m_nForceKind;
    m_nOrder = o.m_nOrder;
    m_nCurrentStep = o.m_nCurrentStep;
    m_a = o.m_a;
    m_La = o.m_La;
    m_distSlide = o.m_distSlide;
    m_distCut = o.m_distCut;
    m_bDesignSheet = o.m_bDesignSheet;
    m_bStageTables = o.m_bStageTables;
    m_alpha1 = o.m_alpha1;
    m_alpha2 = o.m_alpha2;
    m_heights = o.m_heights;
    m_nFollowCut = o.m_nFollowCut;
    m_nPhiSource = o.m_nPhiSource;
    m_nBlockVariant = o.m_nBlockVariant;
    m_nInstalled = o.m_nInstalled;
    m_nAngleSetting = o.m_nAngleSetting;
    m_nAncType = o.m_nAncType;
    m_nSign = o.m_nSign;
    m_nLayout = o.m_nLayout;
    m_tendonName = o.m_tendonName;
    m_tendonType = o.m_tendonType;
    m_tendonStandard = o.m_tendonStandard;
    m_design = o.m_design;
    m_Td = o.m_Td;
    m_HFs = o.m_HFs;
    m_bSurcharge = o.m_bSurcharge;
    m_resTd1 = o.m_resTd1;
    m_resTd2 = o.m_resTd2;
    m_Td1 = o.m_Td1;
    m_Td2sa = o.m_Td2sa;
    m_Td2a = o.m_Td2a;
    m_tanPhiAnchor = o.m_tanPhiAnchor;
    m_phiAnchor = o.m_phiAnchor;
    m_areas.m_rates = o.m_areas.m_rates;
    m_areas.m_bLayers = o.m_areas.m_bLayers;
    m_areas.RemoveAll();
    for (int i = 0; i < o.m_areas.GetSize(); ++i)
        *m_areas.AddNew() = *o.m_areas.GetAt(i);
    m_anchors.Copy(o.m_anchors);
    m_result = o.m_result;
    // Each record owns its circles: a dialog's selection in one must not
    // move the other's.
    m_mesh = AnchorCopyMesh(o.m_mesh);
    // Copying the vector shares the mesh pointers of the steps, so the loop after it replaces each
    // with a copy of its own.
    m_steps = o.m_steps;
    for (CAnchorStep& s : m_steps)
        s.m_mesh = AnchorCopyMesh(s.m_mesh);
}

// The pointer leads into m_heights and is void once that vector changes. The result is null when
// there is no height for the current step.
const CConstructionHeight* CAnchorData::GetCurrentHeight() const
{
    return m_nCurrentStep >= 0 && m_nCurrentStep < int(m_heights.size()) ? &m_heights[size_t(m_nCurrentStep)] : nullptr;
}

// Results count as well as input, so a record compares unequal to itself before a calculation. The
// layer switch m_bLayers is not compared, just as it is not stored.
bool CAnchorData::operator==(const CAnchorData& o) const
{
    // Must come first, as the loop indexes both arrays with the size of this one.
    if (m_areas.GetSize() != o.m_areas.GetSize())
        return false;
    for (int i = 0; i < m_areas.GetSize(); ++i)
        if (!(*m_areas.GetAt(i) == *o.m_areas.GetAt(i)))
            return false;
    return m_pFs == o.m_pFs && m_nEffect == o.m_nEffect && m_nForceKind == o.m_nForceKind && m_nOrder == o.m_nOrder
        && m_nCurrentStep == o.m_nCurrentStep && m_a == o.m_a && m_La == o.m_La && m_distSlide == o.m_distSlide
        && m_distCut == o.m_distCut && m_bDesignSheet == o.m_bDesignSheet && m_bStageTables == o.m_bStageTables
        && m_alpha1 == o.m_alpha1 && m_alpha2 == o.m_alpha2 && m_heights == o.m_heights
        && m_nFollowCut == o.m_nFollowCut && m_anchors == o.m_anchors && m_result == o.m_result
        && AnchorSameMesh(m_mesh, o.m_mesh) && m_steps == o.m_steps && m_nPhiSource == o.m_nPhiSource
        && m_nBlockVariant == o.m_nBlockVariant && m_nInstalled == o.m_nInstalled
        && m_nAngleSetting == o.m_nAngleSetting && m_nAncType == o.m_nAncType && m_nSign == o.m_nSign
        && m_nLayout == o.m_nLayout && m_tendonName == o.m_tendonName && m_tendonType == o.m_tendonType
        && m_tendonStandard == o.m_tendonStandard && m_design == o.m_design && m_Td == o.m_Td && m_HFs == o.m_HFs
        && m_bSurcharge == o.m_bSurcharge && m_areas.m_rates == o.m_areas.m_rates && m_resTd1 == o.m_resTd1
        && m_resTd2 == o.m_resTd2 && m_Td1 == o.m_Td1 && m_Td2sa == o.m_Td2sa && m_Td2a == o.m_Td2a
        && m_tanPhiAnchor == o.m_tanPhiAnchor && m_phiAnchor == o.m_phiAnchor;
}

// The two halves mirror each other value by value. Each block guarded by a layout number needs the
// same guard on both sides, or everything after it is read from the wrong place.
void CAnchorData::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // Every layout after the first came with this version.
        const int layout = StoreLayoutFor(ar, {1, kCurrentDocVer, kCurrentDocVer, kCurrentDocVer, kCurrentDocVer});
        ar << m_pFs[0] << m_pFs[1] << int32_t(m_nEffect) << int32_t(m_nForceKind) << int32_t(m_nOrder)
           << int32_t(m_nCurrentStep) << int32_t(m_bDesignSheet) << int32_t(m_bStageTables);
        ar << m_a << m_La << m_distSlide << m_distCut << m_alpha1 << m_alpha2;
        if (layout >= 3)
            ar << int32_t(m_nFollowCut);
        if (layout >= 4) {
            ar << int32_t(m_nPhiSource) << int32_t(m_nBlockVariant) << int32_t(m_nInstalled) << int32_t(m_nAngleSetting)
               << int32_t(m_nAncType) << int32_t(m_nSign) << int32_t(m_nLayout);
            ar << m_tendonName << m_tendonType << m_tendonStandard;
            SerializeAnchorTendon(ar, m_design);
            ar << m_Td << m_HFs[0] << m_HFs[1];
            if (layout >= 5)
                ar << int32_t(m_bSurcharge);
            ar << m_areas.m_rates.kTus << m_areas.m_rates.kTys << m_areas.m_rates.hiki;
            ar << m_resTd1 << m_resTd2 << m_Td1 << m_Td2sa << m_Td2a << m_tanPhiAnchor << m_phiAnchor;
        }
        ar << int32_t(m_heights.size());
        for (CConstructionHeight& h : m_heights)
            h.Serialize(ar, layout);
        ar << int32_t(m_areas.GetSize());
        for (int i = 0; i < m_areas.GetSize(); ++i)
            m_areas.GetAt(i)->Serialize(ar);
        m_anchors.Serialize(ar);
        m_result.Serialize(ar);
        if (layout >= 2)
            AnchorSerialMesh(ar, m_mesh);
        ar << int32_t(m_steps.size());
        for (CAnchorStep& s : m_steps) {
            ar << int32_t(s.m_bExclude) << s.m_remark << int32_t(s.m_nInstalled);
            s.m_result.Serialize(ar);
            if (layout >= 2)
                AnchorSerialMesh(ar, s.m_mesh);
            if (layout >= 4)
                AnchorSerialStepValues(ar, s);
        }
        return;
    }
    const int layout = LoadLayout(ar, 5);
    // Everything is read into a fresh record, so a read that throws leaves this one as it was, and
    // values an older layout lacks keep their defaults.
    CAnchorData t;
    int32_t effect = 0, force = 0, order = 0, step = 0, sheet = 0, tables = 0;
    ar >> t.m_pFs[0] >> t.m_pFs[1] >> effect >> force >> order >> step >> sheet >> tables;
    t.m_nEffect = std::clamp<int>(effect, 0, 2);
    t.m_nForceKind = force ? 1 : 0;
    t.m_nOrder = order ? 1 : 0;
    // Kept as read, without a range check; GetDesignAnchor and GetCurrentHeight test it against
    // the number of steps or heights on each use.
    t.m_nCurrentStep = step;
    t.m_bDesignSheet = sheet ? 1 : 0;
    t.m_bStageTables = tables ? 1 : 0;
    ar >> t.m_a >> t.m_La >> t.m_distSlide >> t.m_distCut >> t.m_alpha1 >> t.m_alpha2;
    if (layout >= 3) {
        int32_t follow = 0;
        ar >> follow;
        t.m_nFollowCut = follow ? 1 : 0;
    }
    if (layout >= 4) {
        // Same seven numbers in the same order as on storing. The installed count is raised to at
        // least 0, the layout number is kept as read, and the others become 0 or 1.
        int32_t v[7] = {};
        for (int32_t& x : v)
            ar >> x;
        t.m_nPhiSource = v[0] ? 1 : 0;
        t.m_nBlockVariant = v[1] ? 1 : 0;
        t.m_nInstalled = std::max<int>(v[2], 0);
        t.m_nAngleSetting = v[3] ? 1 : 0;
        t.m_nAncType = v[4] ? 1 : 0;
        t.m_nSign = v[5] ? 1 : 0;
        t.m_nLayout = v[6];
        LoadBoundedString(ar, t.m_tendonName, kTextLimit);
        LoadBoundedString(ar, t.m_tendonType, kTextLimit);
        LoadBoundedString(ar, t.m_tendonStandard, kTextLimit);
        SerializeAnchorTendon(ar, t.m_design);
        ar >> t.m_Td >> t.m_HFs[0] >> t.m_HFs[1];
        // Layout 4 has no such number. Reading it there would swallow the first bytes of kTus and
        // shift all that follows.
        if (layout >= 5) {
            int32_t surcharge = 0;
            ar >> surcharge;
            t.m_bSurcharge = surcharge ? 1 : 0;
        }
        ar >> t.m_areas.m_rates.kTus >> t.m_areas.m_rates.kTys >> t.m_areas.m_rates.hiki;
        ar >> t.m_resTd1 >> t.m_resTd2 >> t.m_Td1 >> t.m_Td2sa >> t.m_Td2a >> t.m_tanPhiAnchor >> t.m_phiAnchor;
    }
    int n = LoadCount(ar, layout >= 3 ? 31 : 24);
    for (int i = 0; i < n; ++i) {
        CConstructionHeight h;
        // Passes on the last anchor number of the height before, or 0 for the first height and for
        // a negative number, so the heights have to be read in order and stored in the list one by
        // one.
        h.Serialize(ar, layout, t.m_heights.empty() ? 0 : std::max(t.m_heights.back().m_nLastAnchor, 0));
        t.m_heights.push_back(std::move(h));
    }
    n = LoadCount(ar, 64);
    for (int i = 0; i < n; ++i)
        t.m_areas.AddNew()->Serialize(ar);
    t.m_anchors.Serialize(ar);
    t.m_result.Serialize(ar);
    if (layout >= 2)
        AnchorSerialMesh(ar, t.m_mesh);
    n = LoadCount(ar, 16);
    for (int i = 0; i < n; ++i) {
        CAnchorStep s;
        int32_t exclude = 0, installed = 0;
        ar >> exclude;
        LoadBoundedString(ar, s.m_remark, kTextLimit);
        ar >> installed;
        s.m_bExclude = exclude ? 1 : 0;
        s.m_nInstalled = installed;
        s.m_result.Serialize(ar);
        if (layout >= 2)
            AnchorSerialMesh(ar, s.m_mesh);
        // Before layout 4 the step number was not stored, and the position in the list takes its
        // place.
        if (layout >= 4)
            AnchorSerialStepValues(ar, s);
        else
            s.m_nStep = i;
        t.m_steps.push_back(std::move(s));
    }
    // Whether the areas place layers belongs to whoever owns these data and
    // is not in the file: the copy must not take it from the fresh record.
    t.m_areas.m_bLayers = m_areas.m_bLayers;
    // Goes through Copy, so the areas, anchors and meshes are copied into this record and t is
    // discarded with its own.
    Copy(t);
}

} // namespace arn
