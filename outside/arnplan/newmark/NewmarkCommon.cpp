// PrintNewmarkSet record: int32 layout 1, twelve int32 switches.
// CNewmarkWave record: int32 layout 1, name, dt, int32 count, the values.
// CNewmarkCommon record (layout 1): int32 layout; int32 residual, re-cut,
// uplift removal, current motion; the print set; int32 motion count and
// the motions; the case; Ky; the three rigid-body forms; the history;
// int32 episode count, each start, end, movement, greatest velocity.
// Layout 2 adds an int32 count of residual strengths, each c and φ.
// CNewmark record (layout 1): int32 layout, the common record, x0, x1,
// y0, y1, r0, r1, int32 nx, ny, nr, int32 circle count, each xc, yc, r,
// Fs, depth, KhRev, KhRevRes, int32 status; int32 the chosen circle.
#include "outside/arnplan/newmark/NewmarkCommon.h"

#include "outside/arncalc/ArcSetRadius.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Record.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arnplan/PlanRecord.h"
#include "outside/arnplan/PlanWork.h"

#include "framework/Archive.h"

#include <QBuffer>
#include <QByteArray>
#include <QList>
#include <algorithm>
#include <cmath>

namespace arn {

// The first ten switches each choose a section, so a set with only the last two on prints nothing.
bool PrintNewmarkSet::IsPrint() const
{
    // The print-case name and the moved-arc switch choose no section.
    return std::any_of(m_item.begin(), m_item.begin() + 10, [](int v) { return v != 0; });
}

// The switches are written in array order, so their positions are part of the record and must not
// be rearranged. Loading replaces the set only once all twelve are read.
void PrintNewmarkSet::Serialize(CArchive& ar)
{
    PrintNewmarkSet t;
    PrintNewmarkSet& d = ar.IsStoring() ? *this : t;
    if (ar.IsStoring())
        StoreLayout(ar, 1);
    else
        LoadLayout(ar, 1);
    for (int& v : d.m_item)
        SerialInts(ar, {&v});
    if (!ar.IsStoring())
        *this = t;
}

// The values are replaced in one move at the end of loading, so the old motion stays until the new
// one is complete. The 8 given to LoadCount is the size of one stored acceleration.
void CNewmarkWave::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 1);
        ar << m_name << m_dt << int32_t(m_acc.size());
        for (double v : m_acc)
            ar << v;
        return;
    }
    LoadLayout(ar, 1);
    CNewmarkWave t;
    SerialText(ar, t.m_name);
    ar >> t.m_dt;
    const int n = LoadCount(ar, 8);
    t.m_acc.resize(size_t(n));
    for (double& v : t.m_acc)
        ar >> v;
    *this = std::move(t);
}

// Rows are gathered in local vectors and the members are set only after every check has passed, so
// a rejected text leaves the motion as it was. m_name is not touched here; the caller has to set
// it.
bool CNewmarkWave::ReadText(const QByteArray& text, CString& message)
{
    std::vector<double> times, acc;
    int line = 0;
    for (const QByteArray& raw : text.split('\n')) {
        // Skipped lines are counted too, so the number in a message matches the line in the text.
        ++line;
        const QByteArray l = raw.trimmed();
        if (l.isEmpty() || l.startsWith('#') || l.startsWith('\''))
            continue;
        // Commas become blanks, so "0.01,12.5" and "0.01 12.5" read alike. Columns after the
        // second are ignored.
        QList<QByteArray> cols = l.simplified().replace(',', ' ').simplified().split(' ');
        bool okT = false, okA = false;
        const double t = cols.size() >= 2 ? cols[0].toDouble(&okT) : 0;
        const double a = cols.size() >= 2 ? cols[1].toDouble(&okA) : 0;
        if (!okT || !okA || !std::isfinite(t) || !std::isfinite(a)) {
            message.Format(CString(u"%d行目の時刻と加速度が読めません。"), line);
            return false;
        }
        if (t < 0) {
            message.Format(CString(u"%d行目の時刻が負です。"), line);
            return false;
        }
        times.push_back(t);
        acc.push_back(a);
    }
    if (times.size() < 2) {
        message = CString(u"加速度の記録が2行以上ありません。");
        return false;
    }
    // The first interval sets the step for the whole record. Only this difference is kept, so a
    // record that begins at 5 s is later replayed from 0.
    const double dt = times[1] - times[0];
    for (size_t i = 1; i < times.size(); ++i)
        if (!(dt > 0) || std::abs(times[i] - times[i - 1] - dt) > 1e-6 * dt + 1e-9) {
            message = CString(u"時刻の間隔が一定ではありません。");
            return false;
        }
    m_dt = dt;
    m_acc = std::move(acc);
    return true;
}

// The forms are numbered from 1 but stored from 0, so form 1 sits at index 0; GetRABase and
// ClearResult keep the same offset.
CNewmarkCommon::CNewmarkCommon()
{
    for (int i = 0; i < 3; ++i)
        m_ra[size_t(i)].m_nMethod = i + 1;
}

CNewmarkCommon::~CNewmarkCommon() = default;

CString CNewmarkCommon::GetCurrentDataName() const
{
    const CNewmarkWave* w = GetCurrentWave();
    return w ? w->m_name : CString();
}

// An index outside the list, as with an empty list or a stale stored index, gives null, and
// MotionCoefficients turns that into a message. The pointer goes into m_waves and is lost when
// that vector changes.
const CNewmarkWave* CNewmarkCommon::GetCurrentWave() const
{
    return m_nCurrentWave >= 0 && m_nCurrentWave < int(m_waves.size()) ? &m_waves[size_t(m_nCurrentWave)] : nullptr;
}

const CNewmarkRA_CalcBase* CNewmarkCommon::GetRABase(int method) const
{
    return method >= 1 && method <= 3 ? &m_ra[size_t(method - 1)] : nullptr;
}

// Only computed values go; the settings, the motions and m_case stay. Each form gets its number
// back because assigning a fresh object wipes it.
void CNewmarkCommon::ClearResult()
{
    m_ky = -9e32;
    for (int i = 0; i < 3; ++i) {
        m_ra[size_t(i)] = CNewmarkRA_CalcBase();
        m_ra[size_t(i)].m_nMethod = i + 1;
    }
    m_result.RemoveAll();
    m_episodes.clear();
}

// Dividing by the gal unit turns accelerations into coefficients in g: 196 gal at a unit of 980
// gives 0.2. Both outputs are written only after all checks, and a true result also assures the
// callers that gravity is positive before they divide by it.
bool CNewmarkCommon::MotionCoefficients(std::vector<double>& k, double& dt, CString& message) const
{
    const CNewmarkWave* w = GetCurrentWave();
    const double gal = CCase::GetGalUnit();
    if (!w || w->m_acc.size() < 2 || !(w->m_dt > 0)) {
        message = CString(u"入力地震波がありません。");
        return false;
    }
    if (!(gal > 0)) {
        message = CString(u"重力加速度が正しくありません。");
        return false;
    }
    dt = w->m_dt;
    k.clear();
    for (double a : w->m_acc)
        k.push_back(a / gal);
    return true;
}

// Removing uplifted slices takes effect only together with the re-cut, so a leftover switch does
// nothing while the re-cut is off.
CNewmarkMove::Options CNewmarkCommon::MoveOptions(bool rotational) const
{
    CNewmarkMove::Options o;
    o.residual = m_bResidual != 0;
    o.resStrength = m_resStrength;
    o.reCut = m_bReCut != 0;
    o.removeUplift = m_bReCut != 0 && m_bRemoveUplift != 0;
    o.rotational = rotational;
    return o;
}

// Both failing returns come before ClearResult, so a failed run leaves the previous results in
// place. The yield for the history is asked from the prepared move at every step, so it can change
// with the movement d.
bool CNewmarkCommon::Keisan(const CConditionList& cl, const CCase& c, CString& message)
{
    std::vector<double> k;
    double dt = 0;
    if (!MotionCoefficients(k, dt, message))
        return false;
    CNewmarkMove move;
    if (!move.Prepare(cl, c, MoveOptions(false), message))
        return false;
    const CNewmarkTempData& mass = move.GetMass();
    const double ky = move.GetKy();
    ClearResult();
    m_case = c;
    m_ky = ky;
    const double g = CCase::GetGalUnit() / 100.0;
    // Weight over g gives the mass; form 2, the sliding block, uses it in place of a moment of
    // inertia.
    const double m = mass.m_W / g;
    const double e = mass.m_MDK / mass.m_W; // the mean lever of the seismic forces
    // Fills one rigid-body form from the mass at rest. MRK is ky·MDK, the moment at which the
    // seismic driving just reaches the yield.
    auto form = [&](int method, double r, double j) {
        CNewmarkRA_CalcBase& b = m_ra[size_t(method - 1)];
        b.m_nMethod = method;
        b.m_r = r;
        b.m_J = j;
        b.m_MDK = mass.m_MDK;
        b.m_MRK = ky * mass.m_MDK;
        // A turning form moves its radius by δ·r/a when the block moves δ.
        b.m_a = method == 2 || e <= 0 ? -9e32 : j / (m * e);
        b.m_bParam = method == 2 || e > 0 ? 1 : 0;
    };
    form(1, mass.m_R, mass.m_I1);
    form(2, -9e32, m);
    form(3, mass.m_rg, mass.m_I3);
    // The lambda holds move by reference, which is enough because NewmarkSlide finishes before
    // move goes out of scope.
    NewmarkSlide(
        k, dt, [&](double d, bool moved) { return move.Yield(d, moved); }, m_result, &m_episodes);
    return true;
}

// The inner call is virtual, so on a CNewmark this runs the search over the circles. The pointers
// from SetData must still be alive.
bool CNewmarkCommon::Keisan(CString& message)
{
    if (!m_pCl || !m_pCase) {
        message = CString(u"計算するケースがありません。");
        return false;
    }
    return Keisan(*m_pCl, *m_pCase, message);
}

// Searches backwards, so a history that ends at rest gives its final rotation. If the mass is
// still moving at the end, the result is the rotation at the last step with no velocity, before
// that last slide built up.
double CNewmarkCommon::GetStillRotation() const
{
    for (int i = m_result.GetSize() - 1; i >= 0; --i)
        if (m_result.GetAt(i)->GetVel() <= 0)
            return m_result.GetAt(i)->GetRot();
    return 0;
}

// The value 15 alone decides the cast to CNewmark, so no other derived class may return it from
// WhatNM.
bool CNewmarkCommon::MakeSliceDriver(CCalcDriver& driver, CNewmarkTempData& tempData)
{
    if (WhatNM() == 15)
        return static_cast<const CNewmark&>(*this).MakeCalcDriverAfterMoveEnko(driver, GetStillRotation(), tempData);
    if (!m_pCl || !driver.CreateCalc(m_case))
        return false;
    driver.SetDataPtr(&m_case, m_pCl);
    // The slices must exist before the forces are computed on them. The four results are dropped;
    // the call is made for what it leaves in the driver.
    driver.CreateSliceList();
    double fs, fsq, pr, prq;
    driver.KeisanFsPr(fs, fsq, pr, prq, m_case.m_PFs[0], m_case.m_PFs[1]);
    return driver.GetSliceList().GetSize() > 0;
}

// The objects stay the caller's and must outlive every use made of them here. Copy and Serialize
// leave these pointers alone.
void CNewmarkCommon::SetData(CWnd* view, CConditionList* cl, CCase* c, CRepeatList* repeat, CArcCase* arc)
{
    m_pView = view;
    m_pCl = cl;
    m_pCase = c;
    m_pRepeat = repeat;
    m_pArcCase = arc;
}

namespace {

// A case's record without its results, to tell whether its input changed.
QByteArray NewmarkCaseBytes(const CCase& c)
{
    // Results are cleared on a copy so that neither the live case nor the stored one is altered,
    // and so that a case which was merely recalculated does not count as changed.
    CCase copy = c;
    copy.ClearResult();
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    CArchive ar(&out, CArchive::store);
    copy.Serialize(ar);
    // Pushes what the archive still buffers into bytes before they are returned; otherwise the
    // comparison could run on a cut-off record.
    ar.Flush();
    return bytes;
}

} // namespace

// A different name settles it without the costlier comparison of records. With the same name and
// no case from SetData there is nothing to compare, and the answer is false.
bool CNewmarkCommon::IsNewmarkCaseChange(const CString& name) const
{
    if (!IsResult())
        return false;
    if (name != m_case.GetCaseName())
        return true;
    return m_pCase && NewmarkCaseBytes(*m_pCase) != NewmarkCaseBytes(m_case);
}

// The call is virtual, so on a CNewmark the circles and the selection go too. Naming a motion
// other than the current one does nothing.
void CNewmarkCommon::ClearCurrentResult(int wave)
{
    // One history is kept: that of the current motion.
    if (wave < 0 || wave == m_nCurrentWave)
        ClearResult();
}

// The SetData pointers are left out on purpose of ownership: each object keeps the view and case
// it was given, which also lets the loaders copy a temporary over a live object.
void CNewmarkCommon::Copy(const CNewmarkCommon& o)
{
    if (this == &o)
        return;
    m_bResidual = o.m_bResidual;
    m_bReCut = o.m_bReCut;
    m_bRemoveUplift = o.m_bRemoveUplift;
    m_resStrength = o.m_resStrength;
    m_print = o.m_print;
    m_waves = o.m_waves;
    m_nCurrentWave = o.m_nCurrentWave;
    m_case = o.m_case;
    m_ky = o.m_ky;
    m_ra = o.m_ra;
    m_result.Copy(o.m_result);
    m_episodes = o.m_episodes;
}

bool CNewmarkCommon::operator==(const CNewmarkCommon& o) const
{
    return m_bResidual == o.m_bResidual && m_bReCut == o.m_bReCut && m_bRemoveUplift == o.m_bRemoveUplift
        && m_resStrength == o.m_resStrength && m_print == o.m_print && m_waves == o.m_waves
        && m_nCurrentWave == o.m_nCurrentWave && m_ky == o.m_ky && m_ra == o.m_ra && m_result == o.m_result
        && m_episodes == o.m_episodes;
}

// Loading writes straight into the members, so both Serialize methods call it on a temporary. The
// store and load branches must name the same fields in the same order; a new field goes at the end
// under a higher layout number, as the residual strengths did.
void CNewmarkCommon::SerializeCommon(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 2);
        SerialInts(ar, {&m_bResidual, &m_bReCut, &m_bRemoveUplift, &m_nCurrentWave});
        m_print.Serialize(ar);
        ar << int32_t(m_waves.size());
        for (CNewmarkWave& w : m_waves)
            w.Serialize(ar);
        m_case.Serialize(ar);
        ar << m_ky;
        for (CNewmarkRA_CalcBase& b : m_ra)
            b.Serialize(ar);
        m_result.Serialize(ar);
        ar << int32_t(m_episodes.size());
        for (NewmarkEpisode& e : m_episodes)
            ar << e.start << e.end << e.movement << e.maxVel;
        ar << int32_t(m_resStrength.size());
        for (const auto& r : m_resStrength)
            ar << r[0] << r[1];
        return;
    }
    const int layout = LoadLayout(ar, 2);
    SerialInts(ar, {&m_bResidual, &m_bReCut, &m_bRemoveUplift, &m_nCurrentWave});
    m_print.Serialize(ar);
    m_waves.resize(size_t(LoadCount(ar, 8)));
    for (CNewmarkWave& w : m_waves)
        w.Serialize(ar);
    m_case.Serialize(ar);
    ar >> m_ky;
    for (CNewmarkRA_CalcBase& b : m_ra)
        b.Serialize(ar);
    m_result.Serialize(ar);
    // The 32 is the size of one episode, four doubles; the 16 further down is one pair of c and φ.
    m_episodes.resize(size_t(LoadCount(ar, 32)));
    for (NewmarkEpisode& e : m_episodes)
        ar >> e.start >> e.end >> e.movement >> e.maxVel;
    // A layout 1 record holds no strengths and ends up with an empty list.
    m_resStrength.clear();
    if (layout >= 2) {
        m_resStrength.resize(size_t(LoadCount(ar, 16)));
        for (auto& r : m_resStrength)
            ar >> r[0] >> r[1];
    }
    // Stored switches are brought back to 0 or 1, so a stored 5 equals a 1 when operator==
    // compares the integers.
    m_bResidual = m_bResidual ? 1 : 0;
    m_bReCut = m_bReCut ? 1 : 0;
    m_bRemoveUplift = m_bRemoveUplift ? 1 : 0;
}

// Going through a temporary keeps the current data until the whole record is read, and Copy
// preserves the SetData pointers.
void CNewmarkCommon::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        SerializeCommon(ar);
        return;
    }
    CNewmarkCommon t;
    t.SerializeCommon(ar);
    Copy(t);
}

// index receives m_nSelect even when the result is null, so callers must test the pointer and not
// the index.
const NewmarkArcPoint* CNewmark::GetCurrentSelectRes(int& index) const
{
    index = m_nSelect;
    return m_nSelect >= 0 && m_nSelect < int(m_points.size()) ? &m_points[size_t(m_nSelect)] : nullptr;
}

// Without a chosen circle the centre stays at -9e32, while the radius is still usable as 1.
DatNewmarkCont CNewmark::GetCurrentCont() const
{
    DatNewmarkCont cont;
    int index = -1;
    if (const NewmarkArcPoint* p = GetCurrentSelectRes(index)) {
        cont.m_xc = p->xc;
        cont.m_yc = p->yc;
    }
    cont.m_r = GetRadius();
    return cont;
}

// The fallback of 1 makes a displacement equal the stored movement.
double CNewmark::GetRadius() const
{
    int i = -1;
    const NewmarkArcPoint* p = GetCurrentSelectRes(i);
    return p ? p->r : 1.0;
}

// The selection is an index into m_points, so the two are always cleared together.
void CNewmark::ClearResult()
{
    CNewmarkCommon::ClearResult();
    m_points.clear();
    m_nSelect = -1;
}

// Keisan reads only the members, so this has to run first if the list's range is wanted. Without
// an active set, or with one of another kind, the range already held stays.
void CNewmark::TakeArcRange()
{
    const CArcSetRadius* set = m_pRepeat ? m_pRepeat->GetActiveArcset() : nullptr;
    if (!set || set->m_nKind != CArcSetRadius::kRadius)
        return;
    m_x0 = set->m_x0;
    m_x1 = set->m_x1;
    m_y0 = set->m_y0;
    m_y1 = set->m_y1;
    m_r0 = set->m_r0;
    m_r1 = set->m_r1;
    m_nx = set->m_nx;
    m_ny = set->m_ny;
    m_nr = set->m_nr;
}

// Each circle is tried at rest on working copies, the one with the least peak yield is chosen, and
// only that one gets a history. Every failing return comes before ClearResult, so the previous
// results survive a failed run.
bool CNewmark::Keisan(const CConditionList& cl, const CCase& c, CString& message)
{
    std::vector<double> k;
    double dt = 0;
    if (!MotionCoefficients(k, dt, message))
        return false;
    // Only the lower bounds must be valid; an invalid upper bound makes its axis stay at the lower
    // one.
    if (!isvalids(m_x0) || !isvalids(m_y0) || !isvalids(m_r0) || m_nx < 1 || m_ny < 1 || m_nr < 1
        || m_nx * m_ny * m_nr > 100000) {
        message = CString(u"円弧の中心と半径の範囲が正しくありません。");
        return false;
    }
    const CNewmarkMove::Options options = MoveOptions(true);
    CPlanWork work(cl, c);
    // The residual yield of every circle is found on a copy with those strengths.
    std::unique_ptr<CPlanWork> residual;
    if (options.residual) {
        if (!CNewmarkMove::CheckResidual(cl, options, message))
            return false;
        residual = std::make_unique<CPlanWork>(cl, c);
        // resStrength is indexed by stratum, so it needs an entry for each one; CheckResidual has
        // to run before this loop.
        for (int i = 0; i < residual->List().GetStratumPropSize(); ++i) {
            residual->List().GetStratumProp(i)->m_c = options.resStrength[size_t(i)][0];
            residual->List().GetStratumProp(i)->m_phi = options.resStrength[size_t(i)][1];
        }
    }
    std::vector<CSpSlideFace*> faces;
    // Each copy gets one slide face of its own, appended last and made active; the search then
    // moves that face instead of creating one for every circle. faces[0] belongs to work, which
    // matters after the search.
    for (CPlanWork* w : {&work, residual.get()})
        if (w) {
            faces.push_back(
                static_cast<CSpSlideFace*>(w->List().CreateShape(kSlideFace, CString(u"ニューマーク円弧"))));
            w->Case().SetActive(kSlideFace, w->List().GetShapeSize(kSlideFace) - 1);
        }
    // Both ends are included: 0 to 10 with 5 points has a spacing of 2.5, and i = 3 gives 7.5. One
    // point returns the lower bound and avoids dividing by 0.
    auto at = [](double a, double b, int n, int i) { return n > 1 && isvalids(b) ? a + (b - a) * i / (n - 1) : a; };
    std::vector<NewmarkArcPoint> points;
    int best = -1;
    for (int ix = 0; ix < m_nx; ++ix)
        for (int iy = 0; iy < m_ny; ++iy)
            for (int ir = 0; ir < m_nr; ++ir) {
                NewmarkArcPoint p;
                p.xc = at(m_x0, m_x1, m_nx, ix);
                p.yc = at(m_y0, m_y1, m_ny, iy);
                p.r = at(m_r0, m_r1, m_nr, ir);
                // Both faces are set to the same circle, so the peak and residual yields describe
                // the same cut.
                for (CSpSlideFace* f : faces)
                    f->SetOR(p.xc, p.yc, p.r);
                CNewmarkTempData mass;
                CSliceList list;
                CString why;
                double ky = 0, fs = 0, depth = 0;
                // A circle that cannot be computed, or whose moment of inertia is not positive,
                // keeps status -1 and the -9e32 values and cannot be chosen.
                if (CNewmarkMove::AtRest(work, list, ky, fs, depth, mass, why) && mass.m_I1 > 0) {
                    p.status = 0;
                    p.fs = fs;
                    p.depth = depth;
                    p.KhRev = ky;
                    if (residual) {
                        double kyRes = 0, fsRes = 0, depthRes = 0;
                        // This overwrites mass and list, so anything needed from the peak run must
                        // be read before it. A residual run that fails stores kNoYield and does
                        // not disqualify the circle.
                        p.KhRevRes = CNewmarkMove::AtRest(*residual, list, kyRes, fsRes, depthRes, mass, why)
                            ? kyRes
                            : CNewmarkMove::kNoYield;
                    }
                    // The strict comparison keeps the first of equal circles. The index is taken
                    // before push_back, so it is the place this circle is about to get.
                    if (best < 0 || ky < points[size_t(best)].KhRev)
                        best = int(points.size());
                }
                // Failed circles are stored too, so the list follows the grid: circle (ix, iy, ir)
                // is at (ix·ny + iy)·nr + ir.
                points.push_back(p);
            }
    if (best < 0) {
        message = CString(u"計算できる円弧がありません。");
        return false;
    }
    // A copy is needed because points is moved away before chosen is last used.
    const NewmarkArcPoint chosen = points[size_t(best)];
    // The loop left the face on the last circle of the grid; it must go back to the chosen one
    // before Prepare cuts the mass.
    faces[0]->SetOR(chosen.xc, chosen.yc, chosen.r);
    CNewmarkMove move;
    if (!move.Prepare(work.List(), work.Case(), options, message))
        return false;
    ClearResult();
    // This is the case as passed in, without the slide face added to the working copy.
    // MakeCalcDriverAfterMoveEnko therefore adds the circle again.
    m_case = c;
    m_points = std::move(points);
    m_nSelect = best;
    m_ky = chosen.KhRev;
    // The mass turns about the centre: I·θ'' = (k − ky)·ΣW·y.
    NewmarkSlide(
        k, dt, [&](double d, bool moved) { return move.Yield(d, moved); }, m_result, &m_episodes);
    return true;
}

// Rebuilds the chosen circle on a fresh copy of the result's case, prepares the move, cuts the
// mass at rot and computes the forces on those slices. Any move held by tempData is dropped first,
// so a driver built on it earlier must no longer be used.
bool CNewmark::MakeCalcDriverAfterMoveEnko(CCalcDriver& driver, double rot, CNewmarkTempData& tempData) const
{
    tempData.m_move.reset();
    int index = -1;
    const NewmarkArcPoint* p = GetCurrentSelectRes(index);
    if (!p || !m_pCl)
        return false;
    CPlanWork work(*m_pCl, m_case);
    auto* face = static_cast<CSpSlideFace*>(work.List().CreateShape(kSlideFace, CString(u"ニューマーク円弧")));
    face->SetOR(p->xc, p->yc, p->r);
    work.Case().SetActive(kSlideFace, work.List().GetShapeSize(kSlideFace) - 1);
    // A mass that has not slid keeps its peak strength.
    CNewmarkMove::Options o = MoveOptions(true);
    o.residual = o.residual && rot > 0;
    auto move = std::make_unique<CNewmarkMove>();
    CString why;
    if (!move->Prepare(work.List(), work.Case(), o, why))
        return false;
    // The reference stays valid when the unique_ptr is handed to tempData, since only ownership
    // moves. The driver is pointed at this work and not at the local one, which ends with the
    // function.
    CPlanWork& moved = *move->GetWork();
    tempData.m_move = std::move(move);
    if (!driver.CreateCalc(moved.Case()))
        return false;
    driver.SetDataPtr(&moved.Case(), &moved.List());
    CSliceList& list = driver.GetSliceList();
    if (!tempData.m_move->MovedSlices(rot, list))
        return false;
    tempData.Make(list, p->xc, p->yc, p->r, CCase::GetGalUnit() / 100.0);
    double fs, fsq, pr, prq;
    // The forces are computed on the list as already cut; a new cut by CreateSliceList would not
    // carry the rotation.
    driver.KeisanFsPrOnList(fs, fsq, pr, prq, moved.Case().m_PFs[0], moved.Case().m_PFs[1], list);
    return list.GetSize() > 0;
}

// The base copy returns early only for the same object, which is already excluded here. Points and
// selection are copied together so that the index keeps fitting the list.
void CNewmark::Copy(const CNewmark& o)
{
    if (this == &o)
        return;
    CNewmarkCommon::Copy(o);
    m_x0 = o.m_x0;
    m_x1 = o.m_x1;
    m_y0 = o.m_y0;
    m_y1 = o.m_y1;
    m_r0 = o.m_r0;
    m_r1 = o.m_r1;
    m_nx = o.m_nx;
    m_ny = o.m_ny;
    m_nr = o.m_nr;
    m_points = o.m_points;
    m_nSelect = o.m_nSelect;
}

// Doubles are compared exactly; unset values match because -9e32 equals itself.
bool CNewmark::operator==(const CNewmark& o) const
{
    return CNewmarkCommon::operator==(o) && m_x0 == o.m_x0 && m_x1 == o.m_x1 && m_y0 == o.m_y0 && m_y1 == o.m_y1
        && m_r0 == o.m_r0 && m_r1 == o.m_r1 && m_nx == o.m_nx && m_ny == o.m_ny && m_nr == o.m_nr
        && m_points == o.m_points && m_nSelect == o.m_nSelect;
}

// Loading builds a complete temporary and copies it over at the end, so the SetData pointers of
// this object survive. The common part has its own layout number, separate from the one written
// here.
void CNewmark::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 1);
        SerializeCommon(ar);
        SerialDoubles(ar, {&m_x0, &m_x1, &m_y0, &m_y1, &m_r0, &m_r1});
        SerialInts(ar, {&m_nx, &m_ny, &m_nr});
        ar << int32_t(m_points.size());
        for (NewmarkArcPoint& p : m_points) {
            SerialDoubles(ar, {&p.xc, &p.yc, &p.r, &p.fs, &p.depth, &p.KhRev, &p.KhRevRes});
            SerialInts(ar, {&p.status});
        }
        SerialInts(ar, {&m_nSelect});
        return;
    }
    LoadLayout(ar, 1);
    CNewmark t;
    t.SerializeCommon(ar);
    SerialDoubles(ar, {&t.m_x0, &t.m_x1, &t.m_y0, &t.m_y1, &t.m_r0, &t.m_r1});
    SerialInts(ar, {&t.m_nx, &t.m_ny, &t.m_nr});
    // One circle takes 60 bytes: seven doubles and an int32.
    t.m_points.resize(size_t(LoadCount(ar, 60)));
    for (NewmarkArcPoint& p : t.m_points) {
        SerialDoubles(ar, {&p.xc, &p.yc, &p.r, &p.fs, &p.depth, &p.KhRev, &p.KhRevRes});
        SerialInts(ar, {&p.status});
    }
    SerialInts(ar, {&t.m_nSelect});
    // An index past the loaded circles is dropped to -1, no selection; a negative one is already
    // treated so by GetCurrentSelectRes.
    if (t.m_nSelect >= int(t.m_points.size()))
        t.m_nSelect = -1;
    Copy(t);
}

} // namespace arn
