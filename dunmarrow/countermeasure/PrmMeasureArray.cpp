/*
 * Keeps the list of countermeasures with its selection and runs whole-list work over it: storing,
 * comparing, designing and checking the placement. GetMeasureSpBlock rebuilds the two lists of
 * rectangles along with the soil blocks, and CheckMeasureRects reads those lists later, so it
 * judges the placement as it was at that last build. Analysis points are looked up by ID at each
 * use and are not kept, so a point that has gone shows up as null.
 */
#include "countermeasure/PrmMeasureArray.h"

#include "geometry/Tolerance.h"
#include "framework/Archive.h"
#include "framework/Array.h"
#include "framework/Exception.h"
#include "geometry/CommonFunc.h"
#include "geometry/PolyFunc.h"
#include "liquefaction/PrmAnalyzeArray.h"
#include "stability/SpBlock.h"

#include <cstdint>
#include <vector>

namespace {

CPrmAnapack* PointOf(CPrmAnalyzeArray* points, const CPrmMes* mes)
{
    // Null for a missing point list or an unknown method type too, so callers need just the one
    // test.
    return points && mes ? points->GetAtAnaID(mes->anaID) : nullptr;
}

} // namespace

void CPrmMeasureArray::init()
{
    sel = -1;
    RemoveAll(true);
}

void CPrmMeasureArray::Store(CArchive& ar, int version) const
{
    ar << int32_t(sel) << int32_t(GetSize());
    for (const auto& m : *this)
        m->Store(ar, version);
}

void CPrmMeasureArray::Load(CArchive& ar, int version)
{
    // An older record has no such list; nothing is consumed from the archive and the present list
    // stays.
    if (version < 52)
        return;
    int32_t s = 0, n = 0;
    ar >> s >> n;
    if (n < 0)
        throw CArchiveException(CArchiveException::badIndex);
    // Filled apart from the list itself, which is replaced only once every record has been read.
    COwnArray<CPrmMeasure> read;
    for (int32_t i = 0; i < n; ++i)
        read.AddNew()->Load(ar, version);
    RemoveAll(true);
    static_cast<COwnArray<CPrmMeasure>&>(*this) = std::move(read);
    // Checked after the move, when GetSize counts the new list: with 3 read, a stored 2 is kept
    // and a stored 3 becomes -1.
    sel = s >= -1 && s < GetSize() ? s : -1;
}

void CPrmMeasureArray::StoreMixing(CArchive& ar, int version) const
{
    ar << int32_t(GetSize());
    for (const auto& m : *this)
        m->mix.Store(ar, version);
}

void CPrmMeasureArray::LoadMixing(CArchive& ar, int version)
{
    int32_t n = 0;
    ar >> n;
    // The records are matched to the countermeasures by position, so the list must already be
    // loaded. The test also rules out a negative n before it sizes the vector.
    if (n != GetSize())
        throw CArchiveException(CArchiveException::badIndex);
    std::vector<CPrmMesMix> read(static_cast<size_t>(n));
    for (CPrmMesMix& mix : read)
        mix.Load(ar, version);
    for (int i = 0; i < n; ++i)
        GetAt(i)->mix = read[size_t(i)];
}

void CPrmMeasureArray::Copy(const CPrmMeasureArray* other)
{
    // Without this, copying a list to itself would empty the source before it is read.
    if (other == this)
        return;
    sel = other->sel;
    RemoveAll(true);
    for (const auto& m : *other)
        *AddNew() = *m;
}

bool CPrmMeasureArray::IsSame(const CPrmMeasureArray* other) const
{
    // The selection counts as content: equal lists with different selections are not the same.
    if (sel != other->sel || GetSize() != other->GetSize())
        return false;
    for (int i = 0; i < GetSize(); ++i)
        if (*GetAt(i) != *other->GetAt(i))
            return false;
    return true;
}

bool CPrmMeasureArray::IsSameCalcParam(const CPrmMeasureArray* other) const
{
    if (sel != other->sel || GetSize() != other->GetSize())
        return false;
    for (int i = 0; i < GetSize(); ++i)
        if (!GetAt(i)->IsSameCalcParam(*other->GetAt(i)))
            return false;
    return true;
}

bool CPrmMeasureArray::IsNameDuplication(const CString& name) const
{
    for (const auto& m : *this)
        if (m->name == name)
            return true;
    return false;
}

CPrmMeasure* CPrmMeasureArray::GetSelMeasure() const { return sel >= 0 && sel < GetSize() ? GetAt(sel) : nullptr; }

CPrmMeasure* CPrmMeasureArray::GetSelMeasure(int type)
{
    // With nothing selected the list is not searched, even if it holds one of the type.
    if (sel == -1)
        return nullptr;
    if (CPrmMeasure* m = GetSelMeasure(); m && m->type == type)
        return m;
    for (int i = 0; i < GetSize(); ++i)
        if (GetAt(i)->type == type) {
            // A lookup that falls back to another countermeasure changes the selection as a side
            // effect.
            sel = i;
            return GetAt(i);
        }
    return nullptr;
}

bool CPrmMeasureArray::CalcMeasure(
    int kind, CPrmAnalyzeArray* points, CCoreCommon* common, CData* data, CEstyManager* esty)
{
    // One design that fails does not stop the others, and its failure is not reported to the
    // caller.
    for (const auto& m : *this)
        m->CalcMeasure(kind, points, common, data, esty);
    return true;
}

bool CPrmMeasureArray::CalcMeasureAnaID(
    int id, int kind, CPrmAnalyzeArray* points, CCoreCommon* common, CData* data, CEstyManager* esty)
{
    for (const auto& m : *this)
        if (const CPrmMes* mes = m->GetMes(); mes && mes->anaID == id)
            return m->CalcMeasure(kind, points, common, data, esty);
    return false;
}

bool CPrmMeasureArray::RecalcMeasureAnaCheck(CPrmAnalyzeArray* points, CCoreCommon*, CData*)
{
    for (const auto& m : *this) {
        // Methods without a point (a wall's design stands whatever the
        // points) and results cleared before have nothing to clear, so that
        // a caller repeating until false ends.
        if (!m->IsAtPoint() || m->IsCalcClear())
            continue;
        // Without a point list every point counts as gone, so repeated calls clear all point-based
        // results, one at a time.
        if (!PointOf(points, m->GetMes())) {
            m->CalcClear();
            return true;
        }
    }
    return false;
}

bool CPrmMeasureArray::ResetMeasureArwSelect()
{
    for (const auto& m : *this)
        m->arw.steelID = BLANK_INT;
    return false;
}

void CPrmMeasureArray::ChangeMeasureType(int kind)
{
    for (const auto& m : *this)
        m->ChangeMeasureType(kind);
}

// Takes both x values first and then both y values, unlike the x1, y1, x2, y2 order of the
// rectangle getters. The first corner is repeated to close the outline, so a rectangle has five
// points.
void CPrmMeasureArray::addMeasureRect(double x1, double x2, double y1, double y2, CDPolyMArray& rects)
{
    CDPolyM* p = rects.AddNew();
    p->AddNew(x1, y1);
    p->AddNew(x2, y1);
    p->AddNew(x2, y2);
    p->AddNew(x1, y2);
    p->AddNew(x1, y1);
}

bool CPrmMeasureArray::GetMeasureSpBlock(
    CSpBlockArray& blocks, const CSpBlockArray& sectionBlocks, CPrmAnalyzeArray* points, CCoreCommon*, CData*)
{
    blocks.Init();
    // Both lists start afresh, otherwise rectangles of an earlier placement would still be
    // checked.
    measureRects.RemoveAll(true);
    checkRects.RemoveAll(true);
    for (const auto& m : *this) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (m->type == 1 || m->type == 2) {
            CPrmAnapack* point = PointOf(points, m->GetMes());
            if (!point)
                continue;
            if (m->GetMeasureRect(point, x1, y1, x2, y2))
                addMeasureRect(x1, x2, y1, y2, measureRects);
            if (m->GetMeasureCheckRect(point, x1, y1, x2, y2))
                addMeasureRect(x1, x2, y1, y2, checkRects);
        } else if (m->type == 4 && m->GetMeasureCheckRect(nullptr, x1, y1, x2, y2)) {
            // Walls enter only checkRects: they can overlap other countermeasures but take no part
            // in the ground and section checks, which read measureRects.
            addMeasureRect(x1, x2, y1, y2, checkRects);
        }
    }
    // Improved soil goes in ahead of the section's own blocks. A countermeasure whose point is not
    // found adds none.
    for (const auto& m : *this)
        if (CPrmAnapack* point = PointOf(points, m->GetMes()))
            m->GetMeasureSpBlock(point, blocks, sectionBlocks);
    for (const auto& b : sectionBlocks)
        blocks.AddBlock(b.get());
    return true;
}

void CPrmMeasureArray::SetAnteiCalc()
{
    for (const auto& m : *this) {
        const CPrmMes* mes = m->GetMes();
        // A wall counts as placed once its driveX is valid, the others by their haichiEnabled
        // flag. Marks are only set here; ClearAnteiCalc takes them away.
        if (m->type == 4 ? IsValidValue(m->arw.driveX) : mes && mes->haichiEnabled != 0)
            m->anteiCalc = true;
    }
}

void CPrmMeasureArray::ClearAnteiCalc()
{
    for (const auto& m : *this)
        m->anteiCalc = false;
}

bool CPrmMeasureArray::CheckMeasureRects(
    const CDPolyM& ground, const CSpBlockArray& sectionBlocks, CStringArray* messages) const
{
    CString message;
    // The checks run in this order and the first that fails gives the only message, so a later
    // problem shows once the earlier one is solved.
    if (IsOverlapMeasure())
        message = u"対策工が重なっています。対策工の配置を見直してください。";
    else if (IsGroundUpperMeasure(ground))
        message = u"対策工が地表面より上にあります。対策工の配置を見直してください。";
    else if (IsDanmenOuterMeasure(sectionBlocks))
        message = u"対策工が断面図より外にあります。対策工の配置を見直してください。";
    if (message.IsEmpty())
        return true;
    if (messages)
        messages->Add(message);
    return false;
}

bool CPrmMeasureArray::IsOverlapMeasure() const
{
    const int n = checkRects.GetSize();
    for (int i = 0; i < n; ++i) {
        // Each pair is tried both ways round, so containment is found whichever of the two
        // rectangles is the outer one.
        for (int j = 0; j < n; ++j) {
            if (i == j)
                continue;
            CDPolyM crossings;
            CrossPointAry(checkRects.GetAt(i), checkRects.GetAt(j), crossings, 0.0);
            if (crossings.GetSize() > 0)
                return true;
            // A rectangle lying wholly inside another crosses none of its edges, so containment
            // needs a test of its own.
            CSpBlock a, b;
            a.CDPolyM::Copy(checkRects.GetAt(i), true);
            b.CDPolyM::Copy(checkRects.GetAt(j), true);
            a.CalcInnerPoint();
            b.CalcInnerPoint();
            if (a.IsIncludePoly(&b))
                return true;
        }
    }
    return false;
}

bool CPrmMeasureArray::IsGroundUpperMeasure(const CDPolyM& ground) const
{
    double gx1 = 0, gx2 = 0;
    ground.GetRangeX(gx1, gx2);
    for (int i = 0; i < measureRects.GetSize(); ++i) {
        double rx1 = 0, rx2 = 0, ry1 = 0, ry2 = 0;
        measureRects.GetAt(i)->GetRangeX(rx1, rx2);
        measureRects.GetAt(i)->GetRangeY(ry1, ry2);
        // Only the two side edges are tested, and an edge beyond the ground line's range is passed
        // over. The rectangle's bottom must reach the ground there: with ground at 4.0, a bottom
        // at 5.0 fails, but one from 3.0 to 6.0 passes.
        for (const double x : {rx1, rx2})
            if (IsInRange(gx1, gx2, x) && IsGreaterEqual(ry1, ground.GetYmax(x), kEps))
                return true;
    }
    return false;
}

bool CPrmMeasureArray::IsDanmenOuterMeasure(const CSpBlockArray& sectionBlocks) const
{
    // Without blocks there is no section to lie outside of.
    if (sectionBlocks.GetSize() == 0)
        return false;
    CDPointM left, right, top, bottom;
    sectionBlocks.GetRangePoint(left, right, top, bottom);
    for (int i = 0; i < measureRects.GetSize(); ++i) {
        double rx1 = 0, rx2 = 0, ry1 = 0, ry2 = 0;
        measureRects.GetAt(i)->GetRangeX(rx1, rx2);
        measureRects.GetAt(i)->GetRangeY(ry1, ry2);
        // Only a rectangle entirely below, left or right of the section counts. For a section from
        // x = 0 to 50, one from 48 to 55 passes and one from 51 to 55 does not. Lying above is
        // left to the ground check.
        if (IsLess(ry2, bottom.y, kEps) || IsLess(rx2, left.x, kEps) || IsGreater(rx1, right.x, kEps))
            return true;
    }
    return false;
}
