/*
 * Works out a slice's liquefaction values, recycles the storage of part lists within a thread, and
 * resets, copies and totals slices. CalcLiquid leads from rd through L and R to FL, then picks one
 * of two rules for ru. A destroyed part list leaves its emptied vector with the thread, where
 * MakeRoom of a later list takes it up.
 */
#include "stability/Slice.h"

#include "geometry/DLine.h"
#include "model/Rounding.h"
#include "stability/Rounding.h"
#include "stability/SpBlock.h"

#include <memory>
#include <vector>

void CSliceLiquid::CalcLiquid(const CRounding* r, double kh, double flLimit)
{
    // Method 2 derives FL here, method 0 keeps the FL already set, and method 1 blanks FL so that
    // the return below leaves the ru already set untouched.
    if (nFLMethod == 2) {
        rd = r->Round(ClampToRange(0, 1, 1 - 0.015 * z), 993);
        if (sigmaVe != 0 && IsValidValue(sigmaVe))
            L = r->Round(rd * kh * sigmaV / sigmaVe, 993);
        if (IsValidValue(RL))
            R = r->Round(cw * RL, 993);
        if (L != 0 && IsValidValue(L) && IsValidValue(R))
            FL = r->Round(R / L, 993);
    } else if (nFLMethod == 0) {
        cw = BLANK_DOUBLE;
    } else if (nFLMethod == 1) {
        cw = BLANK_DOUBLE;
        FL = BLANK_DOUBLE;
    }
    if (!IsValidValue(FL))
        return;
    if (IsValidValue(flLimit) && FL > flLimit - 1e-13) {
        ru = 0;
        return;
    }
    if (nRuMethod == 1)
        CalcRu(r);
    else
        CalcRuDouro24(r);
}

void CSliceLiquid::CalcRu(const CRounding* r)
{
    // FL = 1.1 gives about 0.51 before rounding. Below 1 the power would exceed 1, so ru is held
    // at 1.
    if (FL >= 1)
        ru = r->Round(std::pow(FL, -7.0), 993);
    else
        ru = 1;
}

void CSliceLiquid::CalcRuDouro24(const CRounding* /*r*/)
{
    // A bound belongs to the step it closes, so 0.89 gives 0.9 and 0.9 gives 0.7, except the last:
    // 2.2 itself gives 0.
    if (FL <= 0.6)
        ru = 1.0;
    else if (FL <= 0.89)
        ru = 0.9;
    else if (FL <= 0.96)
        ru = 0.7;
    else if (FL <= 1.1)
        ru = 0.5;
    else if (FL <= 1.45)
        ru = 0.3;
    else if (FL < 2.2)
        ru = 0.1;
    else
        ru = 0;
}

double CSliceDetail::AltitudeOnLine(double x1, double y1, double x2, double y2, double x)
{
    const CDLineM line(CDPointM(x1, y1), CDPointM(x2, y2));
    return line.GetY(x);
}

namespace {

using SliceDetailRoom = std::vector<std::unique_ptr<CSliceDetail>>;
// Rooms kept by a thread; more are given back to the heap.
constexpr size_t kSliceDetailRooms = 512;
// A thread's rooms are reached through a plain pointer of the thread, which
// costs no test of a first use, and belong to an object of the thread that
// is met only when they are made and that ends them with the thread.
struct SliceDetailRoomsOwner
{
    std::unique_ptr<std::vector<SliceDetailRoom>> rooms;
    ~SliceDetailRoomsOwner();
};
[[gnu::tls_model("initial-exec")]] thread_local std::vector<SliceDetailRoom>* t_sliceDetailRooms = nullptr;
// Set once the thread's rooms are gone: a list freed after that frees its room.
[[gnu::tls_model("initial-exec")]] thread_local bool t_sliceDetailRoomsGone = false;
thread_local SliceDetailRoomsOwner t_sliceDetailRoomsOwner;

SliceDetailRoomsOwner::~SliceDetailRoomsOwner()
{
    // Runs before the member rooms is freed: a list destroyed later in the thread's end then finds
    // no pool and makes no new one.
    t_sliceDetailRooms = nullptr;
    t_sliceDetailRoomsGone = true;
}

std::vector<SliceDetailRoom>* SliceDetailRoomsOfThread()
{
    if (!t_sliceDetailRooms && !t_sliceDetailRoomsGone) {
        t_sliceDetailRoomsOwner.rooms = std::make_unique<std::vector<SliceDetailRoom>>();
        t_sliceDetailRooms = t_sliceDetailRoomsOwner.rooms.get();
    }
    return t_sliceDetailRooms;
}

} // namespace

CSliceDetailArray::~CSliceDetailArray()
{
    // The parts go first, so a room in the pool has capacity but no elements.
    m_v.clear();
    if (m_v.capacity() == 0)
        return;
    std::vector<SliceDetailRoom>* rooms = SliceDetailRoomsOfThread();
    if (rooms && rooms->size() < kSliceDetailRooms)
        rooms->push_back(std::move(m_v));
}

void CSliceDetailArray::MakeRoom(int n)
{
    // Only an empty list may swap, as pop_back frees whatever the swap put in the pool. A recycled
    // room can still be smaller than n, hence the reserve after it.
    if (std::vector<SliceDetailRoom>* rooms = t_sliceDetailRooms; m_v.empty() && rooms && !rooms->empty()) {
        m_v.swap(rooms->back());
        rooms->pop_back();
    }
    m_v.reserve(size_t(n));
}

CSliceDetail* CSliceDetailArray::RenewAnew(size_t i)
{
    if (i < m_v.size())
        return (m_v[i] = std::make_unique<CSliceDetail>()).get();
    return AddNew();
}

CString CSliceDetail::GetUniqueId() const { return block ? block->stratumProp.uniqueId : CString(); }

CString CSliceDetail::GetStratumName() const
{
    if (bArc)
        return CString(u"(円弧)");
    return block ? block->stratumProp.GetUniqueStratumName(2) : CString();
}

CString CSliceDetail::GetSoilName() const { return block ? block->stratumProp.soilName : CString(); }

void CLoadDetail::AddData(const CLoadDetail* o)
{
    // v[0] takes no part, as in IsZero. The target is not tested for blank, so it needs Set0 or
    // real values first.
    for (int i = 1; i < 5; ++i)
        if (IsValidValue(o->v[i]))
            v[i] += o->v[i];
}

void CSlice::Init()
{
    InitKeepingParts();
    details.RemoveAll(true);
}

void CSlice::Set0()
{
    Init();
    // AddData and AddForces add onto these, so a sum must start from 0. c, phi, alpha, qv and pos
    // stay blank.
    W = We = U = N = N2 = S = T = Te = l = b = A = deltaU = 0;
    loadTotal.Q = loadTotal.qLeft = loadTotal.qRight = 0;
    loadTotal.Qh = loadTotal.QvN = loadTotal.QvT = loadTotal.QN = loadTotal.QT = 0;
}

void CSlice::Copy(const CSlice* o)
{
    // Init would wipe the source before it was read.
    if (o == this)
        return;
    Init();
    tag = o->tag;
    W = o->W;
    We = o->We;
    U = o->U;
    N = o->N;
    N2 = o->N2;
    S = o->S;
    T = o->T;
    Te = o->Te;
    c = o->c;
    phi = o->phi;
    l = o->l;
    b = o->b;
    A = o->A;
    G = o->G;
    pos = o->pos;
    deltaU = o->deltaU;
    alpha = o->alpha;
    for (const auto& d : o->details)
        details.AddNew(*d);
    total = o->total;
    for (const auto& rec : o->loads)
        loads.AddNew(*rec);
    loadTotal = o->loadTotal;
    qv = o->qv;
}

void CSlice::AddLoadDetail(
    int kind, double Q, double qLeft, double qRight, double Qh, double QvT, double QvN, double QN, double QT)
{
    tagLOADM rec;
    rec.nKind = kind;
    rec.Q = Q;
    rec.qLeft = qLeft;
    rec.qRight = qRight;
    rec.Qh = Qh;
    rec.QvT = QvT;
    rec.QvN = QvN;
    rec.QN = QN;
    rec.QT = QT;
    loads.AddNew(rec);
}

double CSlice::GetHw() const
{
    if (!IsValidValue(pos.hwL) || !IsValidValue(pos.hwR))
        return BLANK_DOUBLE;
    double h = (pos.hwL + pos.hwR) / 2;
    // Spreads the arc parts' area over the width: sides of 2 and 4, b = 2 and an arc area of 1
    // give (3 * 2 + 1) / 2 = 3.5.
    if (b != 0) {
        double arcs = 0;
        for (const auto& d : details)
            if (d->bArc)
                arcs += d->A;
        h = (h * b + arcs) / b;
    }
    return RoundOff(h, 0.001);
}
