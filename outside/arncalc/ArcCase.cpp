// CArcCase record (layout 5; a site of an older document version holds
// layout 2):
//   int32 layout, CRepeateKey record, int32 n + n CRepeateKey records (child
//   lists), int32 has mesh, then the CRepMesh record; from layout 2 the
//   crack: int32 type, double depth, int32 n + n x (double x, double y);
//   from layout 3 int32 strength type and the CRepStrengthKey record; from
//   layout 4 int32 back-calculation, int32 current arc set, 4 x (int32 n +
//   n x int32) the active settings by list kind, int32 n + n x int32 the
//   back-calculation marks of the strata, int32 solved for C, double given
//   value, doubles adopted C, φ, tanφ, C, φ and Fs of the critical circle;
//   from layout 5 int32 n + n bytes, the digest of the input the results
//   rest on.
// CRepStrengthKey record (layout 1):
//   int32 layout, int32 crack, int32 crack mode, double crack depth,
//   int32 n + n x (double x, double y) crack-depth line.
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/anchor/AnchorDriver.h"

#include "outside/arninput/ConditionList.h"
#include "outside/arninput/DocVer.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Record.h"
#include "outside/arninput/Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace arn {

namespace {

// Writes the count, then x and y of each point; a point's flag is not part of the record.
void StorePoints(CArchive& ar, const std::vector<CDPoint>& points)
{
    ar << int32_t(points.size());
    for (const CDPoint& p : points)
        ar << p.x << p.y;
}

std::vector<CDPoint> LoadPoints(CArchive& ar)
{
    std::vector<CDPoint> points(size_t(LoadCount(ar, 16)));
    for (CDPoint& p : points)
        ar >> p.x >> p.y;
    return points;
}

} // namespace

// In depth mode the ground plays no part, and a blank or non-positive depth counts as no crack. In
// line mode the line's elevation is interpolated at x and taken from the ground: with points (0,
// 10) and (10, 8), x = 5 and ground 12, the line lies at 9 and the depth is 3.
double CRepStrengthKey::DepthAt(double x, double ground) const
{
    if (m_nCrackMode == kCrackDepth)
        return isvalids(m_crackDepth) && m_crackDepth > 0 ? m_crackDepth : 0.0;
    const std::vector<CDPoint>& l = m_crackLine;
    if (l.size() < 2 || x < l.front().x || x > l.back().x)
        return 0.0;
    for (size_t i = 1; i < l.size(); ++i)
        if (x <= l[i].x) {
            // Two points at the same x have no width to divide by; the later point's elevation is
            // used then.
            const double w = l[i].x - l[i - 1].x;
            const double y = w > 0 ? l[i - 1].y + (l[i].y - l[i - 1].y) * (x - l[i - 1].x) / w : l[i].y;
            return std::max(0.0, ground - y);
        }
    return 0.0;
}

// Two blank depths count as equal whatever values stand for them. The depth and the line are both
// compared in either mode, so keys that differ only in the part their mode does not use are
// unequal.
bool CRepStrengthKey::operator==(const CRepStrengthKey& o) const
{
    return m_nCrack == o.m_nCrack && m_nCrackMode == o.m_nCrackMode
        && (m_crackDepth == o.m_crackDepth || (!isvalids(m_crackDepth) && !isvalids(o.m_crackDepth)))
        && m_crackLine == o.m_crackLine;
}

void CRepStrengthKey::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 1);
        ar << int32_t(m_nCrack) << int32_t(m_nCrackMode) << m_crackDepth;
        StorePoints(ar, m_crackLine);
        return;
    }
    LoadLayout(ar, 1);
    int32_t crack = 0, mode = kCrackDepth;
    double depth = -9e32;
    ar >> crack >> mode >> depth;
    // The record is read into locals before any member is set. A crack value other than 0 becomes
    // 1, and a mode other than the line becomes the depth mode.
    std::vector<CDPoint> line = LoadPoints(ar);
    m_nCrack = crack ? 1 : 0;
    m_nCrackMode = mode == kCrackLine ? kCrackLine : kCrackDepth;
    m_crackDepth = depth;
    m_crackLine = std::move(line);
}

// Types 4 and 5 less 3 give the numbers 1 and 2 of the designated pairs. Other types are left as
// they are.
bool CArcCase::FixStrengthType(const CConditionList& cl)
{
    if ((m_nStrengthType == 4 || m_nStrengthType == 5) && !cl.IsDesignatedGiven(m_nStrengthType - 3)) {
        m_nStrengthType = 2;
        return true;
    }
    return false;
}

CArcCase::CArcCase() = default;
// The driver is cleared only if it points at this case, so destroying one case does not unhook
// another.
CArcCase::~CArcCase()
{
    // The anchor driver must not keep pointing at a gone arc case.
    CAnchorDriver& driver = CAnchorDriver::Get();
    if (driver.GetArcCase() == this)
        driver.SetArcCase(nullptr);
}

// The list is emptied first, so a case without a mesh gives an empty list and 0, not the caller's
// old content.
int CArcCase::SerialResult(std::vector<int>& list) const
{
    list.clear();
    if (m_mesh)
        list = m_mesh->Filter(m_key);
    return int(list.size());
}

// Hands the mesh the key's state alone, where GetMinFs and GetMaxPr go through Filter with the
// whole key.
int CArcCase::GetMinFsMeshPoint() const { return m_mesh ? m_mesh->GetMinIndex(m_key.State()) : -1; }

namespace {

// An index outside the vector reads as 0, so the flag vectors need not be as long as the lists
// they describe.
int Flag(const std::vector<int>& v, int i) { return i >= 0 && i < int(v.size()) ? v[size_t(i)] : 0; }

// Grows the vector with zeros up to the index, also when the flag is put to 0. The upper bound
// keeps a wild index from allocating a huge vector.
void PutFlag(std::vector<int>& v, int i, int on)
{
    if (i < 0 || i > 100000)
        return;
    if (int(v.size()) <= i)
        v.resize(size_t(i) + 1, 0);
    v[size_t(i)] = on ? 1 : 0;
}

} // namespace

bool CArcCase::IsActive(int kind, int index) const
{
    return kind >= 0 && kind < 4 && Flag(m_activeFlags[size_t(kind)], index) != 0;
}

// This is the length of the flag vector, not the number of flags that are on: after SetActive(1,
// 3, true) on an empty kind it is 4 with one flag set.
int CArcCase::GetActiveCount(int kind) const
{
    return kind >= 0 && kind < 4 ? int(m_activeFlags[size_t(kind)].size()) : 0;
}

void CArcCase::SetActive(int kind, int index, bool on)
{
    if (kind < 0 || kind >= 4)
        return;
    // A case searches one centre range at a time.
    if (kind == 0 && on)
        m_activeFlags[0].clear();
    PutFlag(m_activeFlags[size_t(kind)], index, on);
}

void CArcCase::ResetStatusFlags()
{
    for (auto& flags : m_activeFlags)
        flags.clear();
}

int CArcCase::GetGyaku(int index) const { return Flag(m_gyaku, index); }
void CArcCase::SetGyaku(int index, int on) { PutFlag(m_gyaku, index, on); }

// Another mesh is still filtered by this case's own key. Blank values are passed over, and the
// result stays blank until the first valid Fs, so it is blank when no circle has one. Index 0 of
// fs is the ordinary state, 1 the seismic one.
double CArcCase::GetMinFs(bool seismic, const CRepMesh* mesh) const
{
    const CRepMesh* m = mesh ? mesh : m_mesh.get();
    double best = kBlank;
    if (m)
        for (int i : m->Filter(m_key)) {
            const double f = m->GetAt(i)->fs[seismic ? 1 : 0];
            if (isvalids(f) && (!isvalids(best) || f < best))
                best = f;
        }
    return best;
}

// The two minima are sought apart and may come from different circles, so they must not be read as
// the before and after of one circle.
void CArcCase::GetMinFs2(double& minFs, double& minAncFs, bool seismic, const CRepMesh* mesh) const
{
    const CRepMesh* m = mesh ? mesh : m_mesh.get();
    minFs = GetMinFs(seismic, mesh);
    minAncFs = kBlank;
    if (m)
        for (int i : m->Filter(m_key)) {
            const double f = m->GetAt(i)->ancFs[seismic ? 1 : 0];
            if (isvalids(f) && (!isvalids(minAncFs) || f < minAncFs))
                minAncFs = f;
        }
}

// Gives the crack's ends and, as a side effect on the mutable members, its length and angle. All
// are blanked first, so each early return also wipes what an earlier call found.
void CArcCase::CrackOf(const CShape* terrain, int rightUpper, CDPoint& top, CDPoint& bottom) const
{
    top = bottom = CDPoint();
    m_crackLength = m_crackAngle = kBlank;
    const CRepMeshPoint* p = m_mesh ? m_mesh->GetAt(GetMinFsMeshPoint()) : nullptr;
    if (!m_strength.GetCrack() || !terrain || !p || !isvalids(p->xEntry) || !isvalids(p->xExit))
        return;
    auto ground = [terrain](double x) { return terrain->GetMaxY(x); };
    // Entry and exit may come in either order, so they are sorted by x before the head is chosen.
    const double left = std::min(p->xEntry, p->xExit), right = std::max(p->xEntry, p->xExit);
    // -1: the head is the end of the higher ground.
    const bool headRight = rightUpper < 0 ? ground(right) >= ground(left) : rightUpper != 0;
    // HeadCrackX walks from the head to the toe, so swapping the two ends would find the crack at
    // the wrong end of the circle.
    const double x
        = m_strength.HeadCrackX(ground, p->xc, p->yc, p->r, headRight ? right : left, headRight ? left : right);
    if (!isvalids(x) || !isvalids(ground(x)))
        return;
    const double g = ground(x);
    top = CDPoint(x, g);
    // Top and bottom share one x, so the length is the crack depth and the angle 90: a depth of
    // 2.5 gives atan2(2.5, 0), 90 degrees.
    bottom = CDPoint(x, g - m_strength.DepthAt(x, g));
    m_crackLength = std::hypot(top.x - bottom.x, top.y - bottom.y);
    m_crackAngle = std::atan2(top.y - bottom.y, std::fabs(top.x - bottom.x)) * 180.0 / std::numbers::pi;
}

CDPoint CArcCase::GetCrackTop(const CShape* terrain) const
{
    CDPoint top, bottom;
    CrackOf(terrain, -1, top, bottom);
    return top;
}

CDPoint CArcCase::GetCrackBottom(const CShape* terrain, bool rightUpper) const
{
    CDPoint top, bottom;
    CrackOf(terrain, rightUpper ? 1 : 0, top, bottom);
    return bottom;
}

double CArcCase::GetMaxPr(bool seismic, const CRepMesh* mesh) const
{
    const CRepMesh* m = mesh ? mesh : m_mesh.get();
    double best = kBlank;
    if (m)
        for (int i : m->Filter(m_key)) {
            const double p = m->GetAt(i)->pr[seismic ? 1 : 0];
            if (isvalids(p) && (!isvalids(best) || p > best))
                best = p;
        }
    return best;
}

// Works in two passes over the listed circles, because the Fs of each circle under the adopted
// strength needs the largest need of them all. Without a mesh or a given value the adopted and
// critical values stay blank.
void CArcCase::CalcCFai()
{
    m_adoptC = m_adoptPhi = m_adoptTanPhi = kBlank;
    m_minC = m_minPhi = m_minRefFs = kBlank;
    std::vector<int> list;
    SerialResult(list);
    if (!m_mesh || !isvalids(m_cfaiGiven))
        return;
    // The angle is given in degrees and the forms use its tangent. With C given, no tangent is
    // needed here.
    const bool solveC = m_nCFaiSolve != 0;
    const double givenTan = solveC ? std::tan(m_cfaiGiven * M_PI / 180.0) : kBlank;
    // What every circle needs of the solved parameter, and the largest need.
    double adopt = kBlank;
    for (int i : list) {
        CRepMeshPoint& p = *m_mesh->GetAt(i);
        p.c = p.phi = p.refFs = kBlank;
        if (!isvalids(p.c0) || !isvalids(p.tanPhi0))
            continue;
        // Each circle trades C against tanφ along C / c0 + tanφ / tanφ0 = 1. With c0 = 20, tanφ0 =
        // 0.5 and a given tanφ of 0.25, C is 20 · (1 − 0.5) = 10. With c0 = 20, tanφ0 = 0.4 and a
        // given C of 5, tanφ is 0.3 and φ about 16.7 degrees. A zero c0 or tanφ0 would divide by
        // zero, so the other base value is taken unreduced.
        if (solveC) {
            p.c = p.tanPhi0 != 0 ? p.c0 * (1 - givenTan / p.tanPhi0) : p.c0;
            p.phi = m_cfaiGiven;
        } else {
            const double t = p.c0 != 0 ? p.tanPhi0 * (1 - m_cfaiGiven / p.c0) : p.tanPhi0;
            p.c = m_cfaiGiven;
            p.phi = std::atan(t) * 180.0 / M_PI;
        }
        // Needs of 8, 12 and 10 adopt 12.
        const double need = solveC ? p.c : p.phi;
        if (!isvalids(adopt) || need > adopt)
            adopt = need;
    }
    if (!isvalids(adopt))
        return;
    m_adoptC = solveC ? adopt : m_cfaiGiven;
    m_adoptPhi = solveC ? m_cfaiGiven : adopt;
    m_adoptTanPhi = std::tan(m_adoptPhi * M_PI / 180.0);
    // S = S0 + C·kc + tanφ·kp with kc = reqS / c0 and kp = reqS / tanφ0 at
    // the assumed Fs, where S0 = Fs0·T − reqS.
    const double fs0 = m_key.m_assumedFs;
    const int state = m_key.State();
    for (int i : list) {
        CRepMeshPoint& p = *m_mesh->GetAt(i);
        const double t = p.T[state];
        // A circle that lacks a value, or whose T, c0 or tanφ0 cannot be a divisor, keeps the
        // blank refFs set in the first pass and cannot become the critical one.
        if (!isvalids(p.c) || !isvalids(p.reqS) || !isvalids(t) || !(t > 0) || !isvalids(fs0) || p.c0 == 0
            || p.tanPhi0 == 0)
            continue;
        // With Fs0 = 1.2, reqS = 100, T = 200, C / c0 = 0.75 and tanφ / tanφ0 = 0.5 this gives 1.2
        // + 0.5 · 0.25 = 1.325. A circle whose own need was adopted has ratios that add up to 1
        // and gets Fs0 itself.
        p.refFs = fs0 + p.reqS / t * (m_adoptC / p.c0 + m_adoptTanPhi / p.tanPhi0 - 1);
        // The critical circle's own C and φ are kept with its Fs. On a tie the first circle in the
        // list stays.
        if (!isvalids(m_minRefFs) || p.refFs < m_minRefFs) {
            m_minRefFs = p.refFs;
            m_minC = p.c;
            m_minPhi = p.phi;
        }
    }
}

const CRepMeshPoint* CArcCase::GetSelMeshPoint() const { return m_mesh ? m_mesh->GetSelected() : nullptr; }

// The factor is the coefficient towards SI and its inverse back, so 10 multiplies by 10 one way
// and by 0.1 the other. A coefficient that is not positive changes nothing. Angles, tangents and
// Fs have no force in them and stay.
void CArcCase::ConvertSiUnit(bool toSI, double coef)
{
    if (!(coef > 0))
        return;
    const double f = toSI ? coef : 1.0 / coef;
    if (m_mesh)
        m_mesh->ConvertSiUnit(f);
    m_key.ConvertSiUnit(f);
    // Blank marks are skipped, since a scaled blank would no longer be the blank value.
    for (double* v : {&m_adoptC, &m_minC})
        if (isvalids(*v))
            *v *= f;
    // The given value is a cohesion only when φ is solved for; otherwise it is an angle and must
    // not be scaled.
    if (!m_nCFaiSolve && isvalids(m_cfaiGiven))
        m_cfaiGiven *= f;
    for (CRepeateKey& k : m_child)
        k.ConvertSiUnit(f);
    // A kind's kept result comes back as the current one later.
    for (CArcCalcResult& r : m_stores)
        r.ConvertSiUnit(f);
}

// Each depth is taken from the ground at its x: ground 12 and depth 2 give elevation 10. Run it
// once per line, as a second run would turn 10 back into 2. Without a terrain the line stays as it
// is.
void CArcCase::ConvertWeakEditLine(const CShape* terrain)
{
    if (!terrain)
        return;
    std::vector<CDPoint> line;
    for (const CDPoint& p : m_weakLine) {
        double ground;
        if (terrain->GetYAt(p.x, ground))
            line.emplace_back(p.x, ground - p.y, p.flag);
    }
    m_weakLine = std::move(line);
}

// Members are copied one by one, so a new member of the case must be added here too. The count of
// open holds is left alone: it belongs to the holders of this case, whose destructors lower it
// again.
void CArcCase::CopyAll(const CArcCase& source)
{
    if (this == &source)
        return;
    m_key = source.m_key;
    m_child = source.m_child;
    m_mesh = source.m_mesh ? std::make_unique<CRepMesh>(*source.m_mesh) : nullptr;
    // The mesh shown by a dialog belongs to someone else and may not live as long as the copy.
    m_pShownMesh = nullptr;
    m_nWeakType = source.m_nWeakType;
    m_weakDepth = source.m_weakDepth;
    m_weakLine = source.m_weakLine;
    m_resultInputs = source.m_resultInputs;
    m_nStrengthType = source.m_nStrengthType;
    m_strength = source.m_strength;
    m_bGyaku = source.m_bGyaku;
    m_nCurRepset = source.m_nCurRepset;
    m_activeFlags = source.m_activeFlags;
    m_gyaku = source.m_gyaku;
    m_nCFaiSolve = source.m_nCFaiSolve;
    m_cfaiGiven = source.m_cfaiGiven;
    m_adoptC = source.m_adoptC;
    m_adoptPhi = source.m_adoptPhi;
    m_adoptTanPhi = source.m_adoptTanPhi;
    m_minC = source.m_minC;
    m_minPhi = source.m_minPhi;
    m_minRefFs = source.m_minRefFs;
    m_stores = source.m_stores;
    m_bReverseCalc = source.m_bReverseCalc;
    m_bCrackCalc = source.m_bCrackCalc;
    m_bNewmarkCalc = source.m_bNewmarkCalc;
    m_bOtherCalc = source.m_bOtherCalc;
    m_bNewmarkRunning = 0;
    // The crack values are found again by the next GetCrackTop or GetCrackBottom.
    m_crackLength = kBlank;
    m_crackAngle = kBlank;
}

// Storing and loading must go through the same fields in the same order, and a new field goes at
// the end under a higher layout. The results kept by kind and the kind flags are not part of the
// record, so loading leaves them untouched.
void CArcCase::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The crack-depth line is in every version's record; the strength
        // keys, the back-calculation and the input digest are this
        // version's own.
        const int layout = StoreLayoutFor(ar, {1, 1, kCurrentDocVer, kCurrentDocVer, kCurrentDocVer});
        m_key.Serialize(ar);
        ar << int32_t(m_child.size());
        for (CRepeateKey& k : m_child)
            k.Serialize(ar);
        ar << int32_t(m_mesh ? 1 : 0);
        if (m_mesh)
            m_mesh->Serialize(ar);
        ar << int32_t(m_nWeakType) << m_weakDepth;
        StorePoints(ar, m_weakLine);
        // An older layout ends early, at the point where its reader stops.
        if (layout < 3)
            return;
        ar << int32_t(m_nStrengthType);
        m_strength.Serialize(ar);
        if (layout < 4)
            return;
        ar << int32_t(m_bGyaku) << int32_t(m_nCurRepset);
        for (std::vector<int>& v : m_activeFlags)
            SerializeInts(ar, v);
        SerializeInts(ar, m_gyaku);
        ar << int32_t(m_nCFaiSolve) << m_cfaiGiven << m_adoptC << m_adoptPhi << m_adoptTanPhi << m_minC << m_minPhi
           << m_minRefFs;
        if (layout < 5)
            return;
        ar << int32_t(m_resultInputs.size());
        for (const char b : m_resultInputs)
            ar << uint8_t(b);
        return;
    }
    const int layout = LoadLayout(ar, 5);
    // Everything is read into locals and moved into the members at the end, so a read that throws
    // part way leaves the case as it was.
    CRepeateKey key;
    key.Serialize(ar);
    const int n = LoadCount(ar, 8);
    std::vector<CRepeateKey> child(static_cast<size_t>(n));
    for (CRepeateKey& k : child)
        k.Serialize(ar);
    int32_t has = 0;
    ar >> has;
    std::unique_ptr<CRepMesh> mesh;
    if (has) {
        mesh = std::make_unique<CRepMesh>();
        mesh->Serialize(ar);
    }
    // The starting values from here on are what a record of an older layout ends up with, such as
    // no crack set and the strength of the strata.
    int32_t weakType = -1;
    double weakDepth = -9e32;
    std::vector<CDPoint> weakLine;
    if (layout >= 2) {
        ar >> weakType >> weakDepth;
        weakLine = LoadPoints(ar);
    }
    int32_t strengthType = 2;
    CRepStrengthKey strength;
    if (layout >= 3) {
        ar >> strengthType;
        strength.Serialize(ar);
    }
    int32_t gyaku = 0, cur = -1;
    std::array<std::vector<int>, 4> active;
    std::vector<int> marks;
    if (layout >= 4) {
        ar >> gyaku >> cur;
        for (std::vector<int>& v : active)
            SerializeInts(ar, v);
        SerializeInts(ar, marks);
    }
    int32_t solve = 1;
    // The order is that of the stored doubles: the given value, then adopted C, φ and tanφ, then
    // C, φ and Fs of the critical circle. The assignments below rely on it.
    double cf[7] = {0, kBlank, kBlank, kBlank, kBlank, kBlank, kBlank};
    if (layout >= 4) {
        ar >> solve;
        for (double& v : cf)
            ar >> v;
    }
    std::string inputs;
    if (layout >= 5) {
        inputs.resize(size_t(LoadCount(ar, 1)));
        for (char& b : inputs) {
            uint8_t v = 0;
            ar >> v;
            b = char(v);
        }
    }
    m_resultInputs = std::move(inputs);
    m_nCFaiSolve = solve ? 1 : 0;
    m_cfaiGiven = cf[0];
    m_adoptC = cf[1];
    m_adoptPhi = cf[2];
    m_adoptTanPhi = cf[3];
    m_minC = cf[4];
    m_minPhi = cf[5];
    m_minRefFs = cf[6];
    m_bGyaku = gyaku ? 1 : 0;
    m_nCurRepset = cur;
    m_activeFlags = std::move(active);
    m_gyaku = std::move(marks);
    m_nWeakType = weakType;
    m_weakDepth = weakDepth;
    m_weakLine = std::move(weakLine);
    // Goes through the setter, which turns a stored type outside 0 to 5 into 2.
    SetStrengthType(strengthType);
    m_strength = std::move(strength);
    m_key = key;
    m_child = std::move(child);
    m_mesh = std::move(mesh);
}

const CRepMeshPoint* CArcCase::GetCurrentSelectPoint() const
{
    if (m_pShownMesh)
        return m_pShownMesh->GetSelected();
    return m_mesh ? m_mesh->GetSelected() : nullptr;
}

// A place in the list and an index in the mesh are different numbers: with list {4, 7, 9} and
// index 1, place 1 and point 7 are selected. A null mesh only ends the showing and leaves the
// earlier mesh's selection.
void CArcCase::SelectResultMesh(CRepMesh* mesh, int index, const std::vector<int>& list)
{
    m_pShownMesh = mesh;
    if (!mesh)
        return;
    if (index >= 0 && index < int(list.size()) && mesh->GetAt(list[size_t(index)]))
        mesh->SetSelected(index, list[size_t(index)]);
    else
        mesh->SetSelected(-1, -1);
}

void CArcCase::SetCurrentSelectPoint(const CRepMeshPoint* point)
{
    // Taken before the shown mesh is forgotten, since its selection must be cleared through this
    // pointer. The shown mesh must therefore still be alive when null is passed.
    CRepMesh* mesh = m_pShownMesh ? m_pShownMesh : m_mesh.get();
    if (!point) {
        if (mesh)
            mesh->SetSelected(-1, -1);
        m_pShownMesh = nullptr;
        return;
    }
    // The circle is found by its address, so a copy of a point matches nothing and the selection
    // stays. The list place is unknown here, hence -1.
    for (int i = 0; mesh && i < mesh->GetSize(); ++i)
        if (mesh->GetAt(i) == point) {
            mesh->SetSelected(-1, i);
            return;
        }
}

int CArcCase::GetResultCount() const { return m_mesh ? m_mesh->GetSize() : 0; }

// The current result becomes a copy, so the store keeps its content until SaveResultStore
// overwrites it. The old mesh is freed here, and pointers to its circles die with it. An empty
// store leaves the case without a mesh or child keys.
void CArcCase::LoadResultStore(int store)
{
    if (store < 0 || store >= int(m_stores.size()))
        return;
    m_mesh = m_stores[size_t(store)].GetCopyMesh();
    m_child = m_stores[size_t(store)].GetCopyChildren();
}

void CArcCase::SaveResultStore(int store)
{
    if (store < 0 || store >= int(m_stores.size()))
        return;
    m_stores[size_t(store)].Copy(m_mesh.get(), m_child);
}

const CRepMesh* CArcCase::GetResultStore(int store) const
{
    return (store >= 0 && store < int(m_stores.size())) ? m_stores[size_t(store)].GetMesh() : nullptr;
}

CArcCalcResult* CArcCase::GetCalcResult(int store)
{
    return (store >= 0 && store < int(m_stores.size())) ? &m_stores[size_t(store)] : nullptr;
}

// Erasing the flag moves the later ones down with the list: {0, 1, 0, 1} without index 1 is {0, 0,
// 1}. An index past the end has no flag to erase, and those above it read as 0 anyway.
void CArcCase::Remove(int kind, int index)
{
    if (kind < 0 || kind >= 4 || index < 0)
        return;
    std::vector<int>& flags = m_activeFlags[size_t(kind)];
    if (index < int(flags.size()))
        flags.erase(flags.begin() + index);
}

} // namespace arn
