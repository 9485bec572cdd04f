#pragma once
// CSliceList: the slices of one slip line for one calculation case, with the
// vertical profiles at the slice boundaries and middles, the strength ranges,
// the totals and the safety factor. CSliceHeight: a vertical profile of the
// section at one x, the layer tops from the ground down with the IDs of the
// blocks filling them, ending at the slip line. CSliceRange: consecutive
// slices with the same base strength.
#include "framework/OwnArray.h"
#include "geometry/CommonFunc.h"
#include "stability/DString.h"
#include "stability/Slice.h"

#include <vector>

class CDPolyString;
class CDrawSetM;
class CSpBlock;
class CSpBlockArray;
class CViewInfo;

class CSliceHeight : public CRecycled<CSliceHeight>
{
public:
    // What fills the layer below a level: a block, named by its key (the
    // index in pBlocks of the first block with the block's ID, so that equal
    // IDs give equal keys), no block, or the slip line that ends the profile.
    static constexpr int kEmpty = -1;
    static constexpr int kSlip = -2;
    struct Level
    {
        double value;
        int key;
    };

    double x = BLANK_DOUBLE;
    double top = BLANK_DOUBLE; // the highest ground (CDPolyM::GetYmax)
    double ground = BLANK_DOUBLE; // the ground as a line (CDPolyM::GetY)
    double bottom = BLANK_DOUBLE;
    double soak = BLANK_DOUBLE;
    double baseLevel = BLANK_DOUBLE;
    int bValid = 1;
    const CSpBlockArray* pBlocks = nullptr; // the blocks the keys name; not owned

    CSliceHeight() = default;
    CSliceHeight(const CSliceHeight&) = delete;
    CSliceHeight& operator=(const CSliceHeight&) = delete;

    // Inline: a profile is set back for every one made.
    void Init() { Start(BLANK_DOUBLE, BLANK_DOUBLE, BLANK_DOUBLE, BLANK_DOUBLE, BLANK_DOUBLE, BLANK_DOUBLE); }
    // Sets the profile back to its first state with these values, each
    // stored once: a search sets them all for every profile it makes.
    void Start(double px, double pTop, double pGround, double pBottom, double pSoak, double pBaseLevel)
    {
        m_size = 0;
        m_more.clear();
        m_data = m_inline;
        x = px;
        top = pTop;
        ground = pGround;
        bottom = pBottom;
        soak = pSoak;
        baseLevel = pBaseLevel;
        bValid = 1;
        pBlocks = nullptr;
    }
    void Copy(const CSliceHeight* other);
    // The same keys level by level. Inline: each slice compares its ends
    // with its middle.
    bool IsSameStructure(const CSliceHeight* other) const
    {
        if (m_size != other->m_size)
            return false;
        for (int i = 0; i < m_size; ++i)
            if (m_data[i].key != other->m_data[i].key)
                return false;
        return true;
    }
    bool IsWater(double y) const { return IsValidValue(soak) && y < soak + 1e-13; }
    bool IsDive(double y) const { return IsValidValue(baseLevel) && y < baseLevel + 1e-13; }
    bool IsHeightZero() const { return std::fabs(top - bottom) < 1e-13; }

    int GetSize() const { return m_size; }
    // Room for n levels.
    void Reserve(int n);
    void AddNew(double value, int key)
    {
        if (m_data == m_inline && m_size < kInline)
            m_inline[m_size++] = Level {value, key};
        else
            AddBeyondInline(value, key);
    }
    // Room in place for n levels of a profile without levels yet, or null
    // where they do not fit there: the first m written through it become
    // the profile's levels by TakeFirstLevels(m), m no more than n.
    Level* FirstLevels(int n) { return m_size == 0 && m_data == m_inline && n <= kInline ? m_inline : nullptr; }
    void TakeFirstLevels(int m) { m_size = m; }
    // The levels, GetSize() of them, for a walk through them all.
    const Level* GetLevels() const { return m_data; }
    // Blank, kEmpty and null past the last level.
    double GetValue(int i) const { return IsIn(i) ? Data()[i].value : BLANK_DOUBLE; }
    int GetKey(int i) const { return IsIn(i) ? Data()[i].key : kEmpty; }
    const CSpBlock* GetBlock(int i) const;
    // The level's text: the block's ID, "[EMPTY]" or "[SUBERI]".
    CString GetText(int i) const;

private:
    // Profiles are made by the hundred for every circle and hardly ever have
    // more levels than these; they then allocate nothing.
    static constexpr int kInline = 8;
    bool IsIn(int i) const { return unsigned(i) < unsigned(m_size); }
    void AddBeyondInline(double value, int key);
    const Level* Data() const { return m_data; }
    int m_size = 0;
    Level m_inline[kInline] = {};
    std::vector<Level> m_more; // all levels once there are more than kInline
    Level* m_data = m_inline; // m_inline, or m_more's once it holds them
};

class CSliceHeightInfo : public CKeptArray<CSliceHeight>
{
public:
    void Init() { RemoveAll(true); }
};

class CSliceRange
{
public:
    int first = -1;
    int last = -1;
    CDPointM center;
    double radius = BLANK_DOUBLE;
    CDPointM start;
    CDPointM end;
    double c = BLANK_DOUBLE;
    double phi = BLANK_DOUBLE;
    CSlice total;

    // Provided for the reason CSlice's is.
    CSliceRange() { }
    void Init();
};

class CSliceRangeInfo : public CKeptArray<CSliceRange>
{
public:
    void Init() { RemoveAll(true); }
};

class CSliceList
{
public:
    int bRightUpper = 1;
    int nSide = 0;
    int nPattern = 0;
    int nCase = 0;
    const CDPolyString* soakLine = nullptr; // the pattern's seepage line; not owned
    double baseLevel = BLANK_DOUBLE;
    // Emptied by Init with their elements kept, so that a list made again
    // in place takes its slices and profiles from the previous line's.
    CKeptArray<CSlice> slices;
    CSlice total;
    double Fs = BLANK_DOUBLE;
    bool bFailed = false;
    CSliceHeightInfo heights;
    CSliceHeightInfo heightsMiddle;
    CSliceRangeInfo ranges;

    CSliceList() { Init(); }
    CSliceList(const CSliceList&) = delete;
    CSliceList& operator=(const CSliceList&) = delete;

    void Init();
    // Init but for the profiles and the slices, which stay in their lists
    // for the next line's to be made in their places (CKeptArray::Renew).
    void InitButProfiles();
    int GetSliceSize() const { return slices.GetSize(); }
    void AddSlice(const CSlice* slice) { slices.AddNew(slice); }
    // A new slice in its first state, at the end of the list.
    CSlice* AddNewSlice()
    {
        return slices.AddKept([](CSlice& s) { s.Init(); });
    }
    CSlice* GetSlice(int i) const { return (i >= 0 && i < slices.GetSize()) ? slices.GetAt(i) : nullptr; }
    // The totals and Fs; W, U and N of the total are blank when no slice has them.
    // With forcesOnly, of the totals only W, N, S, T and Te are added up
    // (the others stay zero), for a caller that reads no more than they and Fs.
    void CalcTotalSlice(bool forcesOnly = false);
    bool IsLoadExist() const;
    void AddAltitude(const CSliceHeight* h);
    void AddAltitudeMiddle(const CSliceHeight* h);
    CSliceHeight* GetAltitude(int i) const;
    CSliceHeight* GetAltitudeMiddle(int i) const;
    CSliceHeight* GetAltitudeFromPos(double x) const;
    void Draw(CViewInfo* view, const CDrawSetM* set) const;
};
