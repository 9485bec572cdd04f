/*
 * Keeps the boring log's rows, checks and stores them, and reads N values at any depth from them.
 * GetBetweenBoringID finds the rows around a depth, GetPosN interpolates between those, and
 * GetAveN integrates the resulting profile over a section. These three expect rows in order of
 * rising depth and pass over rows that Counts rejects. The Offset variants shift the depth and
 * then call the plain ones.
 */
#include "model/PrmBoring.h"

#include "geometry/Tolerance.h"
#include "framework/Archive.h"
#include "framework/String.h"

#include <iterator>

namespace {

constexpr int kVerPL = 41;
constexpr int kVerDoubleN = 52; // N as doubles, judged flag, necessity and Wi

// Older records hold N as an integer with INT_MIN for a blank, which must not turn into a large
// negative N.
double ReadIntN(CArchive& ar)
{
    int32_t n = 0;
    ar >> n;
    return n == INT_MIN ? BLANK_DOUBLE : double(n);
}

} // namespace

bool CPrmBoring::IsSame(const CPrmBoring& other) const
{
    if (GetSize() != other.GetSize())
        return false;
    for (int i = 0; i < GetSize(); ++i) {
        const tagBORING& a = *GetAt(i);
        const tagBORING& b = *other.GetAt(i);
        // Values are compared exactly. The layer index and the PLi and PLinc values are left out,
        // so logs that differ only there count as the same.
        if (a.depth != b.depth || a.NInspect != b.NInspect || a.N != b.N || a.bJudge != b.bJudge || a.ness != b.ness
            || a.thickness != b.thickness)
            return false;
    }
    return true;
}

bool CPrmBoring::IsValid(CString* message) const
{
    for (int i = 0; i < GetSize(); ++i) {
        const tagBORING& row = *GetAt(i);
        // Blanks are tested before the sign, so the negative test sees entered values only. The
        // check stops at the first bad row, and message may be null.
        if (!IsValidValue(row.depth) || !IsValidValue(row.NInspect) || !IsValidValue(row.N)) {
            if (message != nullptr)
                message->Format(u"ボーリングデータ %d行目: 深度とN値を入力してください。", i + 1);
            return false;
        }
        if (row.NInspect < 0 || row.N < 0) {
            if (message != nullptr)
                message->Format(u"ボーリングデータ %d行目(深度 %.2fm): N値が負の値です。", i + 1, row.depth);
            return false;
        }
    }
    return true;
}

void CPrmBoring::Store(CArchive& ar, int /*version*/) const
{
    ar << int32_t(GetSize());
    for (const auto& row : m_rows) {
        ar << row->depth << row->NInspect << row->N << row->bJudge << int32_t(row->soilIndex) << int32_t(row->ness)
           << row->thickness;
        for (int k = 0; k < 4; ++k)
            ar << row->PLi[k] << row->PLinc[k];
    }
}

void CPrmBoring::Load(CArchive& ar, int version)
{
    // Rows go into a local log and are taken over only once all are read, so a failed read leaves
    // the present rows alone.
    CPrmBoring loaded;
    int32_t count = 0;
    ar >> count;
    if (count < 0)
        throw CArchiveException(CArchiveException::badIndex);
    for (int32_t i = 0; i < count; ++i) {
        tagBORING row;
        ar >> row.depth;
        if (version >= kVerDoubleN) {
            ar >> row.NInspect >> row.N >> row.bJudge;
        } else {
            row.NInspect = ReadIntN(ar);
            row.N = ReadIntN(ar);
            row.bJudge = 0;
        }
        ar >> row.soilIndex;
        if (version >= kVerDoubleN)
            ar >> row.ness >> row.thickness;
        // Tested apart from the N format: versions 41 to 51 have these values but still integer N.
        if (version >= kVerPL)
            for (int k = 0; k < 4; ++k)
                ar >> row.PLi[k] >> row.PLinc[k];
        loaded.AddRow(row);
    }
    TakeRows(loaded);
}

int CPrmBoring::IndexFromDepth(double x) const { return IndexReaching(x); }

double CPrmBoring::NextDepth(int& index, double x) const { return NextRowDepth(index, x); }

// Finds the first row at or below x, or the last row with a depth when x is deeper than all. With
// depths 1, 2 and 3, 1.5 gives index 1 and 5 gives index 2.
int CPrmBoring::IndexFromDepthUpper(double x) const
{
    if (x < 0)
        return -1;
    int last = -1;
    for (int i = 0; i < GetSize(); ++i) {
        const double d = GetAt(i)->depth;
        if (!IsValidValue(d))
            continue;
        if (d >= x)
            return i;
        last = i;
    }
    return last;
}

// Unlike IndexFromDepthUpper, a row exactly at x is passed over, and -1 is returned when nothing
// is deeper: with depths 1, 2 and 3, 2 gives index 2.
int CPrmBoring::IndexFromTopDepth(double x) const
{
    if (x < 0)
        return -1;
    for (int i = 0; i < GetSize(); ++i) {
        const double d = GetAt(i)->depth;
        if (IsValidValue(d) && d > x)
            return i;
    }
    return -1;
}

double CPrmBoring::UpperHeight(double x) const
{
    const int i = IndexFromDepth(x);
    if (i < 0)
        return BLANK_DOUBLE;
    // Nothing lies above the first row, so the height is measured from depth 0. Further down it is
    // measured from the nearest row above that has a depth.
    if (i == 0)
        return x;
    if (!IsValidValue(Height(i)))
        return BLANK_DOUBLE;
    for (int k = i - 1; k >= 0; --k)
        if (IsValidValue(GetAt(k)->depth))
            return x - GetAt(k)->depth;
    return BLANK_DOUBLE;
}

void CPrmBoring::GetBetweenBoringID(double x, int& upper, int& lower) const
{
    upper = lower = -1;
    int first = -1;
    int last = -1;
    for (int i = 0; i < GetSize(); ++i)
        if (Counts(i)) {
            if (first < 0)
                first = i;
            last = i;
        }
    if (first < 0)
        return;
    if (x < GetAt(first)->depth - kEps) {
        lower = first;
        return;
    }
    if (x > GetAt(last)->depth + kEps) {
        upper = last;
        return;
    }
    // Upper moves down with each row at or above x until lower is found. With depths 1, 2 and 3,
    // 2.4 gives indices 1 and 2, while 2.0 gives 1 for both. Above the first row only lower is
    // set, below the last only upper.
    for (int i = first; i <= last; ++i) {
        if (!Counts(i))
            continue;
        const double d = GetAt(i)->depth;
        if (x >= d - kEps)
            upper = i;
        if (x <= d + kEps)
            lower = i;
        if (upper >= 0 && lower >= 0)
            return;
    }
}

double CPrmBoring::GetPosN(double x, int& upper, int& lower) const
{
    GetBetweenBoringID(x, upper, lower);
    if (upper < 0 && lower < 0)
        return BLANK_DOUBLE;
    if (upper >= 0 && lower >= 0 && upper != lower) {
        const tagBORING& u = *GetAt(upper);
        const tagBORING& l = *GetAt(lower);
        const double span = l.depth - u.depth;
        if (span == 0.0)
            return u.N;
        return u.N + (l.N - u.N) * (x - u.depth) / span;
    }
    // On a row, or outside the log, the one row found supplies N unchanged, so the profile runs on
    // level beyond both ends.
    return GetAt(upper >= 0 ? upper : lower)->N;
}

double CPrmBoring::GetPosN(double x) const
{
    int upper = -1;
    int lower = -1;
    return GetPosN(x, upper, lower);
}

double CPrmBoring::GetAveN(double top, double bottom) const
{
    int upperTop = -1, lowerTop = -1, upperBottom = -1, lowerBottom = -1;
    const double nTop = GetPosN(top, upperTop, lowerTop);
    const double nBottom = GetPosN(bottom, upperBottom, lowerBottom);
    if (upperTop < 0 && lowerTop < 0)
        return BLANK_DOUBLE;
    // A section wholly below the log, or wholly above it in the next test, has one constant N.
    // Past both tests lowerTop and upperBottom are valid indices, which the area steps rely on.
    if (lowerTop < 0)
        return nTop;
    if (upperBottom < 0)
        return nBottom;
    // Keeps the division by the section length at the end from being by zero.
    if (top == bottom)
        return nTop;
    // Between the same two rows N is linear, so the mean of the end values is exact: 12 and 16
    // give 14.0.
    if (upperTop == upperBottom && lowerTop == lowerBottom)
        return RoundToPitch((nTop + nBottom) / 2.0, 0.1);

    // Sums the area under the profile as top piece, bottom piece and the full intervals between.
    // With N 10, 20 and 40 at depths 1, 2 and 3, the section 1 to 3 gives 15 + 30 = 45, and 45 / 2
    // = 22.5.
    double area = 0.0;
    const tagBORING& lt = *GetAt(lowerTop);
    // Above the first row N is constant, so this piece is a rectangle instead of a trapezoid; the
    // same holds below the last row.
    if (upperTop < 0)
        area += nTop * (lt.depth - top);
    else
        area += (nTop + lt.N) * (lt.depth - top) / 2.0;
    const tagBORING& ub = *GetAt(upperBottom);
    if (lowerBottom < 0)
        area += nBottom * (bottom - ub.depth);
    else
        area += (ub.N + nBottom) * (bottom - ub.depth) / 2.0;
    int prev = lowerTop;
    for (int i = lowerTop + 1; i <= upperBottom; ++i) {
        if (!Counts(i))
            continue;
        const tagBORING& a = *GetAt(prev);
        const tagBORING& b = *GetAt(i);
        area += (a.N + b.N) * (b.depth - a.depth) / 2.0;
        prev = i;
    }
    return RoundToPitch(area / (bottom - top), 0.1);
}

void CPrmBoring::GetBetweenBoringIDOffset(double offset, double x, int& upper, int& lower) const
{
    GetBetweenBoringID(x - offset, upper, lower);
}

double CPrmBoring::GetPosNOffset(double offset, double x, int& upper, int& lower) const
{
    return GetPosN(x - offset, upper, lower);
}

double CPrmBoring::GetPosNOffset(double offset, double x) const { return GetPosN(x - offset); }

double CPrmBoring::GetAveNOffset(double offset, double top, double bottom) const
{
    return GetAveN(top - offset, bottom - offset);
}

void CPrmBoring::CopyFrag(const CPrmBoring& other)
{
    for (const auto& row : other.m_rows) {
        // Rows are matched by depth, not by position. If several source rows reach the same row,
        // the last one wins; rows that none reaches keep their flag.
        const int i = IndexFromDepth(row->depth);
        if (i >= 0)
            GetAt(i)->bJudge = row->bJudge;
    }
}

void CPrmBoring::FillNecessity(int reason, bool keepJudged, bool judged)
{
    for (const auto& row : m_rows) {
        row->ness = reason;
        // With keepJudged set, the judged argument has no effect.
        if (!keepJudged)
            row->bJudge = judged ? 1 : 0;
    }
}

CString CPrmBoring::MakeNessString(int ness)
{
    // The position is the necessity code, and that code is stored with the rows, so the order must
    // stay: 2 gives the blank water level text, 13 the last one.
    static const char16_t* const texts[] = {
        u"条件不足",
        u"地盤高未設定",
        u"水位空欄",
        u"水位>10m",
        u"水位より上",
        u"地表より上",
        u"判定深度より下",
        u"基盤面より下",
        u"非液状化層",
        u"なし(FC>35, Ip>15)",
        u"なし(FC>35, Ip>15, Co>10)",
        u"なし(D50>10mm)",
        u"なし(D10>1mm)",
        u"判定が必要",
    };
    if (ness < 0 || ness >= int(std::size(texts)))
        return CString(u"未対応の必要性");
    return CString(texts[ness]);
}
