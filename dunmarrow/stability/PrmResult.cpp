#include "stability/PrmResult.h"

#include "framework/Archive.h"
#include "geometry/CompoundLine.h"
#include "geometry/FlatLine.h"
#include "stability/BlockIndex.h"
#include "stability/SliceList.h"
#include "stability/VerticalKeep.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

CPrmResult::CPrmResult() { Init(); }

CPrmResult::~CPrmResult() = default;

void CPrmResult::Init()
{
    keyShow.Init();
    nListPattern = 0;
    pairSort.Init();
    SetPointSlide(nullptr, nullptr);
    rounding.Init();
    InitBeforeCalc();
    bUseTmpKey = 0;
    keyTmp.Init();
}

void CPrmResult::InitBeforeCalc()
{
    prmGrid.Init();
    prmLoad.Init();
    prmCalc.Init();
    prmArc.Init();
    prmSection.Init();
    tikei.Init();
    meshResult[0].Init();
    meshResult[1].Init();
}

void CPrmResult::Store(CArchive& ar, int version) const
{
    keyShow.Store(ar, version);
    meshResult[0].Store(ar, version);
    meshResult[1].Store(ar, version);
    ar << int32_t(nListPattern);
    pairSort.Store(ar, version);
    prmGrid.Store(ar, version);
    prmLoad.Store(ar, version);
    prmCalc.Store(ar, version);
    prmArc.Store(ar, version);
    prmSection.Store(ar, version);
    tikei.Store(ar, version);
    rounding.Store(ar, version);
}

void CPrmResult::Load(CArchive& ar, int version)
{
    CPrmResult r;
    r.Copy(this);
    r.keyShow.Load(ar, version);
    r.meshResult[0].Load(ar, version);
    r.meshResult[1].Load(ar, version);
    int32_t pattern = 0;
    ar >> pattern;
    r.nListPattern = pattern;
    r.pairSort.Load(ar, version);
    r.prmGrid.Load(ar, version);
    r.prmLoad.Load(ar, version);
    r.prmCalc.Load(ar, version);
    r.prmArc.Load(ar, version);
    r.prmSection.Load(ar, version);
    r.tikei.Load(ar, version);
    r.rounding.Load(ar, version);
    Copy(&r);
}

void CPrmResult::Copy(const CPrmResult* o)
{
    if (o == this)
        return;
    keyShow.Copy(&o->keyShow);
    meshResult[0].Copy(&o->meshResult[0]);
    meshResult[1].Copy(&o->meshResult[1]);
    nListPattern = o->nListPattern;
    pairSort = o->pairSort;
    prmGrid.Copy(&o->prmGrid);
    prmLoad.Copy(&o->prmLoad);
    prmCalc.Copy(&o->prmCalc);
    prmArc.Copy(&o->prmArc);
    prmSection.Copy(&o->prmSection);
    tikei.Copy(&o->tikei);
    rounding.Copy(&o->rounding);
    RestoreSelections();
}

void CPrmResult::RestoreSelections()
{
    SelectResultPoint(0, meshResult[0].selectResult);
    SelectResultPoint(1, meshResult[1].selectResult);
}

void CPrmResult::SetCopyARNTmpCrack()
{
    if (bUseTmpKey)
        keyShow.Copy(&keyTmp);
}

namespace {

// Descending as CDStringArray::Sort (false) orders values: ascending by
// pairwise swaps beyond 1e-13, then reversed.
void SortDescending(std::vector<double>& v)
{
    const size_t n = v.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            if (v[i] > v[j] + 1e-13)
                std::swap(v[i], v[j]);
    std::reverse(v.begin(), v.end());
}

// The levels of the profile h from the crossings taken: with the seepage
// line's and the base level where they lie within it, in order, and then its
// slip line.
void PrmResultOrderLevels(const CSliceHeight& h, std::vector<double>& levels)
{
    if (IsValidValue(h.soak) && h.soak >= h.bottom - 1e-13 && h.soak < h.top - 1e-13)
        levels.push_back(h.soak);
    if (IsValidValue(h.baseLevel) && h.baseLevel >= h.bottom - 1e-13 && h.baseLevel < h.top - 1e-13
        && h.baseLevel < h.soak - 1e-13)
        levels.push_back(h.baseLevel);
    SortDescending(levels);
    levels.push_back(h.bottom);
}

void AddLevels(const CSpBlockArray& blocks, double x, std::vector<double>& ys)
{
    CDPointM l, r, t, b;
    blocks.GetRangePoint(l, r, t, b);
    if (!t.IsValid())
        return;
    const CDPointM a(x, t.y + 1), e(x, b.y - 1);
    CDPolyM cross;
    for (const auto& block : blocks) {
        block->GetCrossPointPolygon(a, e, cross, 0);
        for (int i = 0; i < cross.GetSize(); ++i)
            ys.push_back(cross.GetPoint(i).y);
    }
}

// The block this thread found last for the layer i of a profile (from the
// top) in a slab of the block index, a hint for the next profile's there:
// the profiles of a slab cross the same edges in the same order.
constexpr int kPrmResultHints = 16;
constexpr int kPrmResultSlabBits = 6;
[[gnu::tls_model("initial-exec")]] thread_local int t_prmResultLastBlock[1 << kPrmResultSlabBits][kPrmResultHints];

// Inline, as the profile below: each is met some 200,000 times a search,
// and a call costs them about as much as their own common way. slab is the
// index's number of the profile's slab, or 0: neighbouring slabs keep apart.
[[gnu::always_inline]] inline int PrmResultHintedBlock(
    const CBlockIndex& index, CDPointM p, size_t layer, int hint, uint32_t slab)
{
    if (layer >= size_t(kPrmResultHints))
        return index.IsInslide(p);
    int& last = t_prmResultLastBlock[slab & ((1u << kPrmResultSlabBits) - 1)][layer];
    const int b = index.IsInslide(p, hint >= 0 ? hint : last - 1);
    last = b + 1;
    return b;
}

// The levels of the profile at x from the kept levels of its vertical,
// sorted, down to its slip line at bottom, each handed to add with its key:
// no more than one more than the kept levels.
template <class Add>
[[gnu::always_inline]] inline void PrmResultSortedLevels(
    const CBlockIndex& index, CVerticalKeep::Vertical& kept, double x, double bottom, Add add)
{
    // The kept levels down to the slip line, then the slip line: the layer
    // below each level is kept for the vertical, but the one on the slip
    // line is the circle's own.
    const double below = bottom - 1e-13;
    const int count = kept.count;
    if (count > 0 && kept.crossings[0] >= below) {
        // The layers between kept levels: what each takes is kept once found.
        int i = 0;
        for (; i + 1 < count && kept.crossings[i + 1] >= below; ++i) {
            int& key = kept.levelKey[i];
            if (key == CVerticalKeep::kUnknownBlock) {
                const double u = kept.crossings[i], w = kept.crossings[i + 1];
                if (std::fabs(u - w) < 1e-13) {
                    key = CVerticalKeep::kNoLayer;
                } else {
                    const int b = PrmResultHintedBlock(index, CDPointM(x, (u + w) / 2), size_t(i), -1, kept.slab);
                    kept.levelBlock[i] = b;
                    key = b < 0 ? CSliceHeight::kEmpty : index.FirstWithSameId(b);
                }
            }
            if (key != CVerticalKeep::kNoLayer)
                add(kept.crossings[i], key);
        }
        // The lowest level taken.
        const double u = kept.crossings[i];
        if (!(std::fabs(u - bottom) < 1e-13)) {
            // The layer's own block is a good guess where it is kept (a
            // layer on no slip line yet has none).
            const int keptBlock = kept.levelBlock[i];
            const int b = PrmResultHintedBlock(
                index, CDPointM(x, (u + bottom) / 2), size_t(i), keptBlock >= 0 ? keptBlock : -1, kept.slab);
            add(u, b < 0 ? CSliceHeight::kEmpty : index.FirstWithSameId(b));
        }
    }
    add(bottom, CSliceHeight::kSlip);
}

// The profile at x from the kept levels of its vertical, sorted, down to its
// slip line at h->bottom, for a profile without levels yet: written in
// place where they fit there.
[[gnu::always_inline]] inline void PrmResultSortedProfile(
    const CBlockIndex& index, const CSpBlockArray& blocks, CVerticalKeep::Vertical& kept, double x, CSliceHeight* h)
{
    const double bottom = h->bottom;
    h->pBlocks = &blocks;
    if (CSliceHeight::Level* out = h->FirstLevels(kept.count + 1)) {
        int n = 0;
        PrmResultSortedLevels(index, kept, x, bottom, [&](double value, int key) { out[n++] = {value, key}; });
        h->TakeFirstLevels(n);
    } else {
        PrmResultSortedLevels(index, kept, x, bottom, [&](double value, int key) { h->AddNew(value, key); });
    }
}

// The ground's elevations at the vertical, as the ground's own GetYmax and
// GetY give them, kept for it.
[[gnu::noinline]] void PrmResultKeepGround(const CFlatLine& ground, CVerticalKeep::Vertical& kept, double x)
{
    if (!kept.hasTop && !kept.hasGround) {
        ground.GetYAndYmax(x, kept.ground, kept.top);
    } else {
        if (!kept.hasTop)
            kept.top = ground.GetYmax(x);
        if (!kept.hasGround)
            kept.ground = ground.GetY(x);
    }
    kept.hasTop = kept.hasGround = true;
}

// The seepage line's elevation at the vertical, kept for it.
[[gnu::noinline]] void PrmResultKeepSoak(
    const CFlatLine* flat, const CDPolyString* soakLine, CVerticalKeep::Vertical& kept, double x)
{
    kept.soak = flat && flat->Source() == soakLine ? flat->GetY(x) : soakLine->GetY(x);
    kept.soakLine = soakLine;
}

// What a profile of a search is made from beside its vertical's keep.
struct PrmResultTerrain
{
    const CSpBlockArray& blocks;
    const CBlockIndex& index;
    const CSpBlockArray* baseBlocks; // the reference section's, or null
    const CBlockIndex* baseIndex;
};

// The profile at x of a search from the levels of its vertical, where they
// are not kept sorted down to its slip line: found and kept as they may be.
// The profile has its values but no levels yet.
[[gnu::noinline]] void PrmResultKeptProfile(
    const PrmResultTerrain& t, CVerticalKeep::Vertical& kept, double x, const CDPolyString* soakLine, CSliceHeight* h)
{
    const bool withBaseLevel = IsValidValue(h->baseLevel);
    // The lowest level a profile takes.
    const double below = h->bottom - 1e-13;
    auto sortedServe
        = [&] { return kept.hasCrossings && kept.sorted && kept.levelsSoakLine == soakLine && !withBaseLevel; };
    [[gnu::tls_model("initial-exec")]] thread_local std::vector<double> crossings;
    // The crossings of both terrains one after the other, as they are taken.
    auto crossBoth = [&] {
        crossings.clear();
        t.index.CrossVertical(x, crossings);
        if (t.baseBlocks) {
            if (t.baseIndex)
                t.baseIndex->CrossVertical(x, crossings);
            else
                AddLevels(*t.baseBlocks, x, crossings);
        }
    };
    // Sorted levels without those below the first slip line met here
    // serve no lower one: they are found again, all of them.
    const bool partial = sortedServe();
    const bool fresh = !kept.hasCrossings || partial;
    if (fresh) {
        // The sorted levels take the crossings in any order: in the order of
        // their heights they are sorted at once. Levels not kept sorted keep
        // the crossings in the order they come. Most verticals are met by
        // one slip line only: the first leaves out the edges whose crossings
        // all lie below it. A level that repeats the one before it bit for
        // bit the sorted levels take once: the index leaves out those it
        // knows of.
        constexpr int kRoom = 64;
        double ys[kRoom];
        double floor = 0;
        const double leaveBelow = partial ? -std::numeric_limits<double>::infinity() : below;
        const int count = !t.baseBlocks && !withBaseLevel
            ? t.index.CrossVerticalLevels(x, ys, kRoom, leaveBelow, floor, kept.slab)
            : -1;
        const bool byHeight
            = count >= 0 && CVerticalKeep::KeepSortedLevels(kept, ys, size_t(count), h->top, h->soak, soakLine, floor);
        if (!byHeight) {
            crossBoth();
            CVerticalKeep::KeepCrossings(kept, crossings, h->top, h->soak, soakLine, withBaseLevel);
        }
    }
    if (sortedServe() && kept.levelsFloor < below) {
        PrmResultSortedProfile(t.index, t.blocks, kept, x, h);
        return;
    }
    [[gnu::tls_model("initial-exec")]] thread_local std::vector<double> levels;
    levels.clear();
    auto take = [&](const double* ys, size_t n) {
        for (size_t i = 0; i < n; ++i)
            if (ys[i] >= h->bottom - 1e-13 && ys[i] <= h->top + 1e-13)
                levels.push_back(ys[i]);
    };
    if (kept.hasCrossings && !kept.sorted) {
        take(kept.crossings, kept.count);
    } else {
        // Too many to keep, or sorted levels of another seepage line or with
        // a base level.
        if (!fresh)
            crossBoth();
        take(crossings.data(), crossings.size());
    }
    PrmResultOrderLevels(*h, levels);
    h->pBlocks = &t.blocks;
    for (size_t i = 0; i + 1 < levels.size(); ++i) {
        const double u = levels[i], w = levels[i + 1];
        if (std::fabs(u - w) < 1e-13)
            continue;
        const CDPointM mid(x, (u + w) / 2);
        // The interval on the slip line is the circle's own.
        const bool own = i + 2 >= levels.size();
        int b = -1;
        if (!CVerticalKeep::FindBlock(kept, mid.y, b)) {
            b = PrmResultHintedBlock(t.index, mid, i, -1, kept.slab);
            if (!own)
                CVerticalKeep::KeepBlock(kept, mid.y, b);
        }
        h->AddNew(u, b < 0 ? CSliceHeight::kEmpty : t.index.FirstWithSameId(b));
    }
    h->AddNew(h->bottom, CSliceHeight::kSlip);
}

// The profile at x without the index: every answer is sought afresh.
void PrmResultProfileAfresh(const CPrmResult& r, const CFlatLine* flatGround, double x, const CSliceList* list,
    const CCompoundLine* line, CSliceHeight* h)
{
    const CDanmenTikei& tikei = r.tikei;
    h->Init();
    h->x = x;
    h->bValid = 0;
    if (!line)
        return;
    h->top = flatGround ? flatGround->GetYmax(x) : tikei.ground.GetYmax(x);
    h->ground = flatGround ? flatGround->GetY(x) : tikei.ground.GetY(x);
    h->bottom = line->GetY(x, false);
    if (list && list->soakLine)
        h->soak = list->soakLine->GetY(x);
    if (list)
        h->baseLevel = list->baseLevel;
    if (!IsValidValue(h->bottom))
        return;
    h->bValid = 1;
    [[gnu::tls_model("initial-exec")]] thread_local std::vector<double> crossings;
    [[gnu::tls_model("initial-exec")]] thread_local std::vector<double> levels;
    levels.clear();
    auto take = [&](const CSpBlockArray& blocks) {
        crossings.clear();
        AddLevels(blocks, x, crossings);
        for (const double y : crossings)
            if (y >= h->bottom - 1e-13 && y <= h->top + 1e-13)
                levels.push_back(y);
    };
    take(tikei.blocks);
    if (r.pBaseTikei)
        take(r.pBaseTikei->blocks);
    PrmResultOrderLevels(*h, levels);
    h->pBlocks = &tikei.blocks;
    for (size_t i = 0; i + 1 < levels.size(); ++i) {
        const double u = levels[i], w = levels[i + 1];
        if (std::fabs(u - w) < 1e-13)
            continue;
        const int b = tikei.blocks.IsInslide(CDPointM(x, (u + w) / 2));
        h->AddNew(u, b < 0 ? CSliceHeight::kEmpty : r.BlockKey(b));
    }
    h->AddNew(h->bottom, CSliceHeight::kSlip);
}

} // namespace

CSpBlock* CPrmResult::FindBlock(CDPointM p) const { return m_index ? m_index->GetBlock(p) : tikei.blocks.GetBlock(p); }

CSpBlock* CPrmResult::FindBlock(CDPointM p, int& hint) const
{
    if (!m_index)
        return tikei.blocks.GetBlock(p);
    if (!p.IsValid())
        return nullptr;
    // The index's boxes are the blocks in their order.
    const int i = m_index->IsInslide(p, hint);
    hint = i;
    return i < 0 ? nullptr : m_index->BlockAt(i);
}

int CPrmResult::BlockKey(int i) const
{
    if (m_index)
        return m_index->FirstWithSameId(i);
    const CString& id = tikei.blocks.GetAt(i)->stratumProp.uniqueId;
    for (int k = 0; k < i; ++k)
        if (tikei.blocks.GetAt(k)->stratumProp.uniqueId == id)
            return k;
    return i;
}

void CPrmResult::CreateAltitude(double x, const CSliceList* list, const CCompoundLine* line, CSliceHeight* h) const
{
    CreateAltitude(x, line ? line->GetY(x, false) : BLANK_DOUBLE, list, line, h);
}

void CPrmResult::PrefetchAltitude(double x) const
{
    if (m_index && m_flatGround)
        CVerticalKeep::ForThread(m_index->Serial()).Prefetch(x);
}

void CPrmResult::CreateAltitude(
    double x, double bottom, const CSliceList* list, const CCompoundLine* line, CSliceHeight* h) const
{
    if (!m_index || !m_flatGround || !line) {
        PrmResultProfileAfresh(*this, m_flatGround.get(), x, list, line, h);
        return;
    }
    // During a search what the vertical holds apart from the slip line is
    // kept by x.
    CVerticalKeep::Vertical& kept = CVerticalKeep::ForThread(m_index->Serial()).At(x);
    if (!kept.hasTop || !kept.hasGround) [[unlikely]]
        PrmResultKeepGround(*m_flatGround, kept, x);
    const CDPolyString* soakLine = list ? list->soakLine : nullptr;
    if (soakLine && kept.soakLine != soakLine) [[unlikely]]
        PrmResultKeepSoak(m_flatSoak.get(), soakLine, kept, x);
    const double baseLevel = list ? list->baseLevel : BLANK_DOUBLE;
    // The values first, each stored once.
    h->Start(x, kept.top, kept.ground, bottom, soakLine ? kept.soak : BLANK_DOUBLE, baseLevel);
    if (!IsValidValue(bottom)) {
        h->bValid = 0;
        return;
    }
    // Most verticals of a search are met again with their levels kept sorted
    // down to the slip line.
    if (kept.hasCrossings && kept.sorted && kept.levelsSoakLine == soakLine && !IsValidValue(baseLevel)
        && kept.levelsFloor < bottom - 1e-13) {
        PrmResultSortedProfile(*m_index, tikei.blocks, kept, x, h);
        return;
    }
    const PrmResultTerrain terrain {
        tikei.blocks, *m_index, pBaseTikei ? &pBaseTikei->blocks : nullptr, m_baseIndex.get()};
    PrmResultKeptProfile(terrain, kept, x, soakLine, h);
}
