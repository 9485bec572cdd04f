/*
 * Stores the levels met at one x, totals a list of slices into its safety ratio Fs, finds a stored
 * profile by its x, and draws the slices with their numbers. A profile keeps its levels in a small
 * inline array and moves them all to a vector when they outgrow it, with m_data pointing at
 * whichever is in use. The totals rest on the slices' own forces, which must be set before
 * CalcTotalSlice runs.
 */
#include "stability/SliceList.h"

#include "framework/DC.h"
#include "framework/Font.h"
#include "framework/GdiObject.h"
#include "geometry/DrawSetM.h"
#include "geometry/ViewInfo.h"
#include "stability/SpBlock.h"

void CSliceHeight::Copy(const CSliceHeight* o)
{
    if (o == this)
        return;
    // Back to the inline array before Reserve, which looks at m_data and m_size to decide what to
    // carry over.
    m_size = 0;
    m_more.clear();
    m_data = m_inline;
    Reserve(o->m_size);
    for (int i = 0; i < o->m_size; ++i)
        AddNew(o->Data()[i].value, o->Data()[i].key);
    x = o->x;
    top = o->top;
    ground = o->ground;
    bottom = o->bottom;
    soak = o->soak;
    baseLevel = o->baseLevel;
    bValid = o->bValid;
    // Only the pointer is copied, so both profiles look their keys up in the same block list,
    // which must outlive them.
    pBlocks = o->pBlocks;
}

void CSliceHeight::Reserve(int n)
{
    if (n <= kInline)
        return;
    if (m_data == m_inline) {
        m_more.reserve(size_t(n));
        m_more.assign(m_inline, m_inline + m_size);
        m_data = m_more.data();
    } else {
        // Reserving can move the vector's elements, so m_data has to be taken again afterwards.
        m_more.reserve(size_t(n));
        m_data = m_more.data();
    }
}

void CSliceHeight::AddBeyondInline(double value, int key)
{
    // The first level past the inline ones takes those along, so that the levels stay in one
    // contiguous run behind m_data.
    if (m_data == m_inline)
        m_more.assign(m_inline, m_inline + m_size);
    m_more.push_back(Level {value, key});
    m_data = m_more.data();
    ++m_size;
}

const CSpBlock* CSliceHeight::GetBlock(int i) const
{
    // The key doubles as an index into pBlocks; a negative or too large one means no block.
    const int key = GetKey(i);
    return key >= 0 && pBlocks && key < pBlocks->GetSize() ? pBlocks->GetAt(key) : nullptr;
}

CString CSliceHeight::GetText(int i) const
{
    const int key = GetKey(i);
    if (key == kSlip)
        return CString(u"[SUBERI]");
    const CSpBlock* block = GetBlock(i);
    return block ? block->stratumProp.uniqueId : CString(u"[EMPTY]");
}

void CSliceRange::Init()
{
    first = last = -1;
    center.Init();
    radius = BLANK_DOUBLE;
    start.Init();
    end.Init();
    c = phi = BLANK_DOUBLE;
    total.Init();
}

void CSliceList::Init()
{
    InitButProfiles();
    slices.RemoveAllKept();
    heights.RemoveAllKept();
    heightsMiddle.RemoveAllKept();
}

void CSliceList::InitButProfiles()
{
    bRightUpper = 1;
    nSide = nPattern = nCase = 0;
    soakLine = nullptr;
    baseLevel = BLANK_DOUBLE;
    total.Init();
    Fs = BLANK_DOUBLE;
    bFailed = false;
    ranges.RemoveAllKept();
}

void CSliceList::CalcTotalSlice(bool forcesOnly)
{
    total.Set0();
    bool anyW = false, anyU = false, anyN = false;
    for (const auto& s : slices) {
        if (forcesOnly)
            total.AddForces(s.get());
        else
            total.AddData(s.get());
        // After Set0 a sum of 0 could mean real zeros or nothing but blanks. These flags tell them
        // apart, so that the second case ends blank.
        anyW = anyW || IsValidValue(s->W);
        anyU = anyU || IsValidValue(s->U);
        anyN = anyN || IsValidValue(s->N);
    }
    if (!anyW)
        total.W = BLANK_DOUBLE;
    // AddForces does not sum U, so with forcesOnly it stays at 0 whatever the slices hold.
    if (!anyU && !forcesOnly)
        total.U = BLANK_DOUBLE;
    if (!anyN)
        total.N = BLANK_DOUBLE;
    if (bFailed) {
        total.S = total.T = total.Te = BLANK_DOUBLE;
        Fs = BLANK_DOUBLE;
        return;
    }
    const double sr = total.S;
    const double sd = total.T + total.Te;
    if (sr == 0 && sd == 0) {
        total.S = total.T = BLANK_DOUBLE;
        Fs = BLANK_DOUBLE;
        return;
    }
    // Too small a divisor leaves Fs blank but keeps the summed forces.
    if (std::fabs(sd) < 1e-5 || !IsValidValue(sd)) {
        Fs = BLANK_DOUBLE;
        return;
    }
    // S = 150, T = 90 and Te = 10 give 1.5; with T + Te = 0.001 the quotient 150000 is cut to
    // 9999.
    Fs = ClampToRange(-9999, 9999, sr / sd);
}

bool CSliceList::IsLoadExist() const
{
    // Reads the totals, not the records, so CalcLoadTotal must have run since the last record was
    // added.
    for (const auto& s : slices) {
        const tagLOADM& t = s->loadTotal;
        if (t.Qh != 0 || t.QvN != 0 || t.QvT != 0 || t.QN != 0 || t.QT != 0)
            return true;
    }
    return false;
}

void CSliceList::AddAltitude(const CSliceHeight* h) { heights.AddNew()->Copy(h); }

void CSliceList::AddAltitudeMiddle(const CSliceHeight* h) { heightsMiddle.AddNew()->Copy(h); }

CSliceHeight* CSliceList::GetAltitude(int i) const
{
    return (i >= 0 && i < heights.GetSize()) ? heights.GetAt(i) : nullptr;
}

CSliceHeight* CSliceList::GetAltitudeMiddle(int i) const
{
    return (i >= 0 && i < heightsMiddle.GetSize()) ? heightsMiddle.GetAt(i) : nullptr;
}

CSliceHeight* CSliceList::GetAltitudeFromPos(double x) const
{
    const int n = heights.GetSize();
    if (n <= 0)
        return nullptr;
    int lo = 0, hi = n - 1;
    // Needs the heights in ascending x. Both ends stay in the window, so a match is not lost at
    // its edge: of 20 heights, one at index 12 narrows 0..19 to 9..19, then 9..14, which is
    // scanned.
    while (hi - lo > 5) {
        const int mid = (lo + hi) / 2;
        if (x < heights.GetAt(mid)->x)
            hi = mid;
        else
            lo = mid;
    }
    CSliceHeight* found = nullptr;
    for (int i = lo; i <= hi; ++i)
        if (IsNearlyEqual(heights.GetAt(i)->x, x, 1e-13))
            found = heights.GetAt(i);
    return found;
}

void CSliceList::Draw(CViewInfo* view, const CDrawSetM* set) const
{
    CDC* dc = view->_dc;
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* oldPen = dc->SelectObject(&pen);
    auto edge = [&](double x, double ground, double slip) {
        const CDPointM a(x, ground), b(x, slip);
        if (a.IsValid() && b.IsValid() && a != b)
            view->Line(a, b);
    };
    // Neighbours share an edge, so only the first slice draws its left one.
    for (int i = 0; i < slices.GetSize(); ++i) {
        const CSlicePosition& p = slices.GetAt(i)->pos;
        if (i == 0)
            edge(p.xL, p.groundL, p.slipL);
        edge(p.xR, p.groundR, p.slipR);
    }
    if (set) {
        const double mm = view->PTtoMM(set->_fontSize);
        CFont font;
        view->StandardFont(font, mm, 0, true);
        CFont* oldFont = dc->SelectObject(&font);
        const COLORREF oldColour = dc->SetTextColor(RGB(0, 128, 192));
        const UINT oldAlign = dc->SetTextAlign(TA_CENTER);
        const double f = view->IsPrint() ? (view->IsPreview() ? 3.3 : 4.0) : (view->IsWord() ? 0.9 : 1.0);
        for (int i = 0; i < slices.GetSize(); ++i) {
            const CSlicePosition& p = slices.GetAt(i)->pos;
            const double ym = p.groundM;
            const double dL = std::fabs(p.groundL - ym), dR = std::fabs(p.groundR - ym);
            double y = ym;
            // Lifts the number by the smaller of the two differences when the ground bends: 10,
            // 10.2 and 10.8 at left, middle and right give 10.2 + 0.2 = 10.4.
            if (std::fabs(dL - dR) >= 1e-4)
                y = dR > dL ? ym + dL : ym + dR;
            y += view->Get1mmRP() * mm * 1.05 * f;
            CString number;
            number.Format(u"%d", i + 1);
            const CPoint q = view->RPtoLP((p.xL + p.xR) / 2, y);
            dc->TextOut(q.x, q.y, number);
        }
        dc->SetTextAlign(oldAlign);
        dc->SetTextColor(oldColour);
        // The font must be out of the device context before it is destroyed at the end of this
        // block; the same goes for the pen below.
        dc->SelectObject(oldFont);
    }
    dc->SelectObject(oldPen);
}
