#pragma once
// CSlice: one vertical slice of a slip mass with its geometry
// (CSlicePosition), its parts inside the soil blocks (CSliceDetail), its
// liquefaction values (CSliceLiquid) and the load records acting on it.
#include "framework/OwnArray.h"
#include "framework/String.h"
#include "geometry/CommonFunc.h"
#include "geometry/DPoint.h"
#include "geometry/Recycled.h"
#include "stability/SpLoad.h"

#include <algorithm>
#include <cmath>
#include <memory>

class CRounding;
class CSpBlock;

class CSlicePosition
{
public:
    double xL = BLANK_DOUBLE;
    double xR = BLANK_DOUBLE;
    double groundL = BLANK_DOUBLE;
    double groundR = BLANK_DOUBLE;
    double groundM = BLANK_DOUBLE;
    double slipL = BLANK_DOUBLE;
    double slipR = BLANK_DOUBLE;
    double soakL = BLANK_DOUBLE;
    double soakR = BLANK_DOUBLE;
    double baseLevel = BLANK_DOUBLE;
    double HL = BLANK_DOUBLE;
    double HR = BLANK_DOUBLE;
    double hwL = BLANK_DOUBLE;
    double hwR = BLANK_DOUBLE;

    void Init() { *this = CSlicePosition(); }
    double GetMiddleX() const { return (xL + xR) / 2; }
    double GetWidth() const { return xR - xL; }
};

class CSliceLiquid
{
public:
    int nFLMethod = 2; // 0 FL by block, 1 ru by block, 2 FL computed
    int nRuMethod = 1; // 1 ru = FL^-7, otherwise the step table
    double sigmaV = BLANK_DOUBLE;
    double sigmaVe = BLANK_DOUBLE;
    double RL = BLANK_DOUBLE;
    double z = BLANK_DOUBLE;
    double rd = BLANK_DOUBLE;
    double L = BLANK_DOUBLE;
    double cw = 1.0;
    double R = BLANK_DOUBLE;
    double FL = BLANK_DOUBLE;
    double ru = BLANK_DOUBLE;

    void Init() { *this = CSliceLiquid(); }
    void BasicParamReset() { cw = RL = FL = ru = BLANK_DOUBLE; }
    void CalcLiquid(const CRounding* rounding, double kh, double flLimit);
    void CalcRu(const CRounding* rounding);
    void CalcRuDouro24(const CRounding* rounding);
};

class CSliceDetail : public CRecycled<CSliceDetail>
{
public:
    // The block the part lies in (the first with its ID); its ID and names
    // are the part's. Not owned: a slice lives no longer than its terrain.
    const CSpBlock* block = nullptr;
    CDPointM center;
    double topL = 0;
    double topR = 0;
    double bottomL = 0;
    double bottomR = 0;
    double hL = 0;
    double hR = 0;
    double gammaW = 0; // unit weight used for W
    double gammaWe = 0; // unit weight used for We
    double gammaEff = 0;
    double A = 0;
    double W = 0;
    double We = 0;
    double weightAbove = 0;
    double weightBelow = 0;
    double Weff = 0;
    double U = 0;
    int bWater = 0;
    int bDive = 0;
    int bArc = 0;
    double load1 = 0;
    double load2 = 0;
    double thickness = 0;
    CSliceLiquid liquid;

    // Provided, so that a part made by value (as an owning array makes it)
    // takes only its members' own first values instead of a zero-fill of
    // the whole object before them.
    CSliceDetail() { }
    void Init() { *this = CSliceDetail(); }
    // Init but for the block, the water and both sides' tops, bottoms and
    // heights, which the caller sets before anything reads the part.
    void InitButSides()
    {
        center = CDPointM();
        gammaW = gammaWe = gammaEff = A = W = We = weightAbove = weightBelow = Weff = U = 0;
        bDive = bArc = 0;
        load1 = load2 = thickness = 0;
        liquid = CSliceLiquid();
    }
    void Copy(const CSliceDetail* other) { *this = *other; }
    CString GetUniqueId() const;
    // The block's stratum name, "(円弧)" for the arc's part.
    CString GetStratumName() const;
    CString GetSoilName() const;
    double GetMiddleY() const { return (topL + topR + bottomL + bottomR) / 4; }
    // The top or bottom of the part at x, between its ends at x1 and x2.
    double GetAltitude(double x1, double x2, double x, bool top) const
    {
        const double y1 = top ? topL : bottomL;
        const double y2 = top ? topR : bottomR;
        // With both ends set, CDLineM::GetY's own steps on the same numbers;
        // the line itself is made only for an end that is unset.
        if (!(IsValidValue(x1) && IsValidValue(y1) && IsValidValue(x2) && IsValidValue(y2)))
            return AltitudeOnLine(x1, y1, x2, y2, x);
        const double vx = x2 - x1;
        if (IsZero(vx, 1e-13) || !IsValidValue(x))
            return BLANK_DOUBLE;
        return (y2 - y1) * ((x - x1) / vx) + y1;
    }

private:
    static double AltitudeOnLine(double x1, double y1, double x2, double y2, double x);
};

// The parts of a slice. A slice knows how many parts its middle profile can
// give before it makes them, so it makes room for them at once (Reserve).
// A search makes and frees thousands of slices: the room of a freed list
// goes back to its thread for the next list that makes room.
class CSliceDetailArray : public COwnArray<CSliceDetail>
{
public:
    CSliceDetailArray() = default;
    CSliceDetailArray(CSliceDetailArray&&) noexcept = default;
    CSliceDetailArray& operator=(CSliceDetailArray&&) noexcept = default;
    ~CSliceDetailArray() override;
    // Inline: a slice kept from the circle before mostly has the room already.
    void Reserve(int n)
    {
        if (n > 0 && m_v.capacity() < size_t(n))
            MakeRoom(n);
    }
    // The parts of a slice made again over those it had, in order from the
    // first: each part the array holds is set back to its first state in its
    // place instead of being freed and made anew, past them new ones are
    // added, and Finish frees those not renewed. Nothing else may change the
    // array meanwhile.
    class Renewal
    {
    public:
        explicit Renewal(CSliceDetailArray& array)
            : m_array(array)
            , m_held(array.m_v.data())
            , m_count(array.m_v.size())
        {
        }
        [[gnu::always_inline]] CSliceDetail* Next()
        {
            if (m_next < m_count) [[likely]] {
                if (CSliceDetail* d = m_held[m_next].get()) [[likely]] {
                    ++m_next;
                    std::destroy_at(d);
                    return std::construct_at(d);
                }
            }
            return m_array.RenewAnew(m_next++);
        }
        // Next for a caller that sets the part's block, water, tops,
        // bottoms and heights at once: a part held is set back but for them.
        [[gnu::always_inline]] CSliceDetail* NextSided()
        {
            if (m_next < m_count) [[likely]] {
                if (CSliceDetail* d = m_held[m_next].get()) [[likely]] {
                    ++m_next;
                    d->InitButSides();
                    return d;
                }
            }
            return m_array.RenewAnew(m_next++);
        }
        void Finish()
        {
            if (m_next < m_count)
                m_array.SetSize(int(m_next));
        }

    private:
        CSliceDetailArray& m_array;
        const Owned* m_held;
        size_t m_count;
        size_t m_next = 0;
    };

private:
    void MakeRoom(int n);
    // A new part i for Renewal, in an empty slot or past the end.
    CSliceDetail* RenewAnew(size_t i);
};

// Five load values; kept for the reports' interface, not used by the calculation.
class CLoadDetail
{
public:
    double v[5] = {BLANK_DOUBLE, BLANK_DOUBLE, BLANK_DOUBLE, BLANK_DOUBLE, BLANK_DOUBLE};

    void Init() { *this = CLoadDetail(); }
    void Set0()
    {
        for (double& x : v)
            x = 0;
    }
    void AddData(const CLoadDetail* other);
    bool IsZero() const { return v[1] == 0 && v[2] == 0 && v[3] == 0 && v[4] == 0; }
    void Copy(const CLoadDetail* other) { *this = *other; }
};

class CSlice : public CRecycled<CSlice>
{
public:
    int tag = 0;
    double W = BLANK_DOUBLE;
    double We = BLANK_DOUBLE;
    double U = BLANK_DOUBLE;
    double N = BLANK_DOUBLE;
    double N2 = BLANK_DOUBLE;
    double S = BLANK_DOUBLE;
    double T = BLANK_DOUBLE;
    double Te = BLANK_DOUBLE;
    double c = BLANK_DOUBLE;
    double phi = BLANK_DOUBLE;
    double l = BLANK_DOUBLE;
    double b = BLANK_DOUBLE;
    double A = BLANK_DOUBLE;
    CDPointM G;
    CSlicePosition pos;
    double deltaU = BLANK_DOUBLE;
    double alpha = BLANK_DOUBLE; // degrees
    CSliceDetailArray details;
    CSliceDetail total;
    COwnArray<tagLOADM> loads;
    tagLOADM loadTotal;
    double qv = BLANK_DOUBLE;

    // Provided for the reason CSliceDetail's is.
    CSlice() { }
    explicit CSlice(const CSlice* other) { Copy(other); }

    void Init();
    // Init but for the parts, which stay for the caller to renew
    // (CSliceDetailArray::Renewal) before anything reads them. Inline: a
    // search sets every slice it makes back with it.
    void InitKeepingParts()
    {
        tag = 0;
        W = We = U = N = N2 = S = T = Te = c = phi = l = b = A = BLANK_DOUBLE;
        // In place: a call for the point would cost as much as its three stores.
        G.x = G.y = BLANK_DOUBLE;
        G.flag = 0;
        pos.Init();
        deltaU = alpha = BLANK_DOUBLE;
        // Made again in place: Init's assignment of a first-state part,
        // without the call and the copy.
        std::destroy_at(&total);
        std::construct_at(&total);
        if (!loads.IsEmpty())
            loads.RemoveAll(true);
        loadTotal.Init();
        qv = BLANK_DOUBLE;
    }
    void Set0();
    // Inline: the totals of a list and of its ranges add every slice.
    void AddData(const CSlice* o)
    {
        l += o->l;
        b += o->b;
        A += o->A;
        // A blank (a seismic list's W, U and N) is no value to add.
        AddValid(W, o->W);
        AddValid(U, o->U);
        AddValid(N, o->N);
        AddValid(We, o->We);
        AddValid(N2, o->N2);
        AddValid(S, o->S);
        AddValid(T, o->T);
        AddValid(Te, o->Te);
        AddValid(deltaU, o->deltaU);
    }
    // AddData's sums of the forces alone (W, N, S, T and Te), for a list
    // whose other totals nothing reads.
    void AddForces(const CSlice* o)
    {
        AddValid(W, o->W);
        AddValid(N, o->N);
        AddValid(S, o->S);
        AddValid(T, o->T);
        AddValid(Te, o->Te);
    }
    void Copy(const CSlice* other);
    void AddDetail(const CSliceDetail* detail) { details.AddNew(*detail); }
    void AddLoadDetail(const tagLOADM* rec) { loads.AddNew(*rec); }
    void AddLoadDetail(
        int kind, double Q, double qLeft, double qRight, double Qh, double QvT, double QvN, double QN, double QT);
    // Inline, as the totals below: a calculation sets them for every slice.
    void CalcLoadTotal()
    {
        tagLOADM& t = loadTotal;
        t.Q = t.qLeft = t.qRight = 0;
        t.Qh = t.QvN = t.QvT = t.QN = t.QT = 0;
        for (const auto& rec : loads) {
            AddValid(t.Qh, rec->Qh);
            AddValid(t.QvN, rec->QvN);
            AddValid(t.QvT, rec->QvT);
            AddValid(t.QN, rec->QN);
            AddValid(t.QT, rec->QT);
        }
    }
    double GetTotalLoadQvn() const { return loadTotal.QvN; }
    void CalcDetailTotal()
    {
        double sumA = 0, sumW = 0, sumWe = 0, sumU = 0, sum1 = 0, sum2 = 0;
        for (const auto& d : details) {
            sumA += d->A;
            sumW += d->W;
            sumWe += d->We;
            sumU += d->U;
            sum1 += d->load1;
            sum2 += d->load2;
        }
        if (IsValidValue(qv)) {
            sum1 += qv;
            sum2 += qv;
        }
        total.A = sumA;
        total.W = sumW;
        total.We = sumWe;
        total.U = sumU;
        total.load1 = sum1;
        total.load2 = sum2;
        A = sumA;
        We = sumWe;
    }
    void CalcDetailLiqTotal()
    {
        double above = 0, below = 0, eff = 0;
        for (const auto& d : details) {
            above += d->weightAbove;
            below += d->weightBelow;
            eff += d->Weff;
        }
        total.weightAbove = above;
        total.weightBelow = below;
        total.Weff = eff;
    }
    void CalcCenterBalance()
    {
        double sumW = 0, sx = 0, sy = 0;
        for (const auto& d : details) {
            if (d->W == 0)
                continue;
            sumW += d->W;
            sx += d->W * d->center.x;
            sy += d->W * d->center.y;
        }
        if (std::fabs(sumW) < 1e-9)
            G = CDPointM((pos.xL + pos.xR) / 2, (pos.groundL + pos.groundR) / 4 + (pos.slipL + pos.slipR) / 4);
        else
            G = CDPointM(sx / sumW, sy / sumW);
    }
    double GetHw() const;
    CSliceLiquid* GetSliceLiquidInfo() { return details.GetSize() > 0 ? &total.liquid : nullptr; }
    double GetNU() const { return Small(N - U); }
    double GetNUdeltaU() const { return Small(N - U - deltaU); }

private:
    static double Small(double v) { return std::fabs(v) < 1e-6 ? 0.0 : v; }
    static void AddValid(double& sum, double v)
    {
        if (IsValidValue(v))
            sum += v;
    }
};
