/*
 * Cuts a vertical line at its crossings with block polygons into pieces that can be switched on
 * and off, and keeps a list of such lines. SetFlXPos collects the crossings, PolyToLine turns
 * neighbouring ones into pieces, and the markers are changed afterwards by DelLine, ResetLine or
 * SetFlagAryAll. The members crossPoints, pieces, pieceCount and line belong together, so a change
 * of the crossings needs PolyToLine again.
 */
#include "stability/PrmFlXPos.h"

#include "framework/Archive.h"
#include "stability/SectionList.h"

#include <algorithm>
#include <cmath>

void CPrmFlXPos::Init()
{
    x = BLANK_DOUBLE;
    line.Init();
    crossPoints.Init();
    pieceCount = -1;
    pieces.Init();
    handlePoint.Init();
    delPoints.Init();
}

void CPrmFlXPos::Store(CArchive& ar, long /*version*/) const
{
    ar << x;
    line.Store(ar);
    crossPoints.Store(ar);
    ar << int32_t(pieceCount);
    pieces.Store(ar);
}

void CPrmFlXPos::Load(CArchive& ar, long /*version*/)
{
    CPrmFlXPos read;
    ar >> read.x;
    read.line.Load(ar);
    read.crossPoints.Load(ar);
    int32_t count = 0;
    ar >> count;
    read.pieceCount = count;
    read.pieces.Load(ar);
    Copy(&read);
    SetDelPoint(delPoints);
}

void CPrmFlXPos::Copy(const CPrmFlXPos* other)
{
    // Init below would empty the source if a line were copied onto itself. handlePoint is not
    // carried over and stays as Init leaves it.
    if (other == this)
        return;
    Init();
    x = other->x;
    line = other->line;
    crossPoints.Copy(&other->crossPoints, true);
    pieceCount = other->pieceCount;
    pieces.Copy(&other->pieces);
    delPoints.Copy(&other->delPoints, true);
}

bool CPrmFlXPos::IsSame(const CPrmFlXPos* o) const
{
    if (x != o->x || !line.IsSame(&o->line) || !crossPoints.IsSame(&o->crossPoints, true) || pieceCount != o->pieceCount
        || !pieces.IsSame(&o->pieces))
        return false;
    // Markers are compared on their own so that lines of the same shape with different pieces
    // switched off count as different.
    for (int i = 0; i < pieces.GetSize(); ++i)
        if (pieces.GetAt(i)->m_nUse != o->pieces.GetAt(i)->m_nUse)
            return false;
    return true;
}

bool CPrmFlXPos::IsValid() const
{
    if (!IsValidValue(x) || !line.GetStartPoint().IsValid() || !line.GetEndPoint().IsValid() || pieceCount == -1)
        return false;
    if (!crossPoints.IsValid())
        return false;
    for (int i = 0; i < pieces.GetSize(); ++i)
        if (!pieces.GetAt(i)->IsValid())
            return false;
    return true;
}

bool CPrmFlXPos::GetCrossPoint(
    const CDPointM& a, const CDPointM& b, const CDPointM& c, const CDPointM& d, CDPointM& out)
{
    // The probe is vertical, so a.x stands for its whole length. An edge from x 0 to x 10 is
    // passed on to CrossLL for probes at 0 through 10, both ends included.
    if (a.x < std::min(c.x, d.x) || a.x > std::max(c.x, d.x))
        return false;
    return CrossLL(0.0, &a, &b, &c, &d, out) > 0;
}

bool CPrmFlXPos::SetFlXPos(double px, double top, double bottom, const CDPolyMArray& polygons)
{
    // The probe reaches 1 beyond both limits so that edges right at top or bottom are still
    // crossed: for top 20 and bottom 0 it runs from y 21 to y -1.
    const CDPointM a(px, top + 1.0), b(px, bottom - 1.0);
    crossPoints.RemoveAll(true);
    for (int p = 0; p < polygons.GetSize(); ++p) {
        const CDPolyM* poly = polygons.GetAt(p);
        const int n = poly->GetSize();
        for (int j = 0; j < n; ++j) {
            CDPointM out;
            // The remainder closes the polygon: with 4 points the last edge runs from point 3 back
            // to point 0.
            if (GetCrossPoint(a, b, poly->GetPoint(j), poly->GetPoint((j + 1) % n), out))
                crossPoints.AddNew(out.x, out.y, 0);
        }
    }
    // PolyToLine joins neighbours, so the crossings have to be in order of y. A corner, or an edge
    // shared by two blocks, yields the same point twice; left in, it would give a piece of no
    // length.
    crossPoints.SortArrayY(true);
    crossPoints.DeleteSamePoint(0.0);
    // On failure x is kept, but crossPoints and pieces have already been replaced, so the object
    // should be dropped, as AddFlXPos in CPrmFlArea does.
    if (!PolyToLine())
        return false;
    x = px;
    return true;
}

bool CPrmFlXPos::PolyToLine()
{
    pieces.Init();
    // Crossings at y 0, 4 and 9 give two pieces, 0 to 4 and 4 to 9, both dividing.
    for (int k = 0; k + 1 < crossPoints.GetSize(); ++k) {
        CDPolyM* piece = pieces.AddNew();
        piece->AddNew(crossPoints.GetPoint(k), 0);
        piece->AddNew(crossPoints.GetPoint(k + 1), 0);
        piece->m_nUse = 0;
    }
    if (pieces.GetSize() == 0)
        return false;
    line.SetLinePoint(crossPoints.GetStartPoint(), crossPoints.GetEndPoint());
    pieceCount = pieces.GetSize();
    SetDelPoint(delPoints);
    return true;
}

void CPrmFlXPos::SetHdlOfs(double offset) { handlePoint = CDPointM(x, line.GetEndPoint().y + offset); }

int CPrmFlXPos::IsDelLine(double px, double py, double tolerance) const
{
    for (int i = 0; i < delPoints.GetSize(); ++i)
        if (delPoints.GetPoint(i).Dist(CDPointM(px, py)) <= tolerance)
            return i;
    return -1;
}

bool CPrmFlXPos::DelLine(double px, double py, double tolerance)
{
    const int i = IsDelLine(px, py, tolerance);
    if (i < 0 || i >= pieces.GetSize())
        return false;
    CDPolyM* piece = pieces.GetAt(i);
    piece->m_nUse = piece->m_nUse == 0 ? 1 : 0;
    return true;
}

bool CPrmFlXPos::ResetLine()
{
    // A mixed line is switched off as a whole first: markers 0, 1, 0 become 1, 1, 1, and the next
    // call makes them 0, 0, 0.
    bool allDisabled = true;
    for (int i = 0; i < pieces.GetSize(); ++i)
        if (pieces.GetAt(i)->m_nUse == 0)
            allDisabled = false;
    SetFlagAryAll(allDisabled ? 0 : 1);
    return true;
}

bool CPrmFlXPos::IsEnabled() const
{
    for (int i = 0; i < pieces.GetSize(); ++i)
        if (pieces.GetAt(i)->m_nUse == 0)
            return true;
    return false;
}

void CPrmFlXPos::SetFlagAryAll(int marker)
{
    for (int i = 0; i < pieces.GetSize(); ++i)
        pieces.GetAt(i)->m_nUse = marker;
}

void CPrmFlXPosArray::Store(CArchive& ar, long version) const
{
    ar << int32_t(GetSize());
    for (const auto& line : *this)
        line->Store(ar, version);
}

void CPrmFlXPosArray::Load(CArchive& ar, long version)
{
    CPrmFlXPosArray read;
    int32_t count = 0;
    ar >> count;
    for (int32_t i = 0; i < count; ++i) {
        auto line = std::make_unique<CPrmFlXPos>();
        line->Load(ar, version);
        // AddFlX may drop a line, so the list can end up shorter than the stored count. The line
        // has been read in full all the same, which leaves the archive at the start of the next
        // one.
        read.AddFlX(std::move(line));
    }
    Init();
    for (auto& line : read.RemoveAll(false))
        Add(std::move(line));
}

void CPrmFlXPosArray::Copy(const CPrmFlXPosArray* other)
{
    if (other == this)
        return;
    Init();
    for (const auto& line : *other) {
        auto copy = std::make_unique<CPrmFlXPos>();
        copy->Copy(line.get());
        AddFlX(std::move(copy));
    }
}

bool CPrmFlXPosArray::IsNear(double x) const
{
    // With 10 in the list, 10.0005 is near and 10.002 is not.
    for (const auto& held : *this)
        if (std::fabs(held->x - x) < 0.001)
            return true;
    return false;
}

bool CPrmFlXPosArray::AddFlX(std::unique_ptr<CPrmFlXPos> line)
{
    if (IsNear(line->x))
        return false;
    Add(std::move(line));
    return true;
}

bool CPrmFlXPosArray::InsertAtFlX(int index, std::unique_ptr<CPrmFlXPos> line)
{
    if (IsNear(line->x) || index < 0 || index > GetSize())
        return false;
    InsertAt(index, std::move(line));
    return true;
}

bool CPrmFlXPosArray::IsSame(const CPrmFlXPosArray* other) const { return SameList(*this, *other); }

void CPrmFlXPosArray::SortArrayX(bool ascending)
{
    const int n = GetSize();
    // After pass i, place i holds the smallest x of the rest: 30, 10, 20 becomes 10, 30, 20 and
    // then 10, 20, 30.
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (GetAt(i)->x > GetAt(j)->x + 1e-13)
                Swap(i, j);
    if (!ascending)
        ReverseX();
}

void CPrmFlXPosArray::ReverseX() { std::reverse(m_v.begin(), m_v.end()); }
