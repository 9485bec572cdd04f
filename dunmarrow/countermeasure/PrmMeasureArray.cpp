#include "countermeasure/PrmMeasureArray.h"

#include "framework/Archive.h"
#include "framework/Exception.h"
#include "stability/SpBlock.h"

#include <cstdint>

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
    if (version < 52)
        return;
    int32_t s = 0, n = 0;
    ar >> s >> n;
    // A negative count is a damaged record; countermeasure records cannot be
    // read until the methods exist.
    if (n < 0)
        throw CArchiveException(CArchiveException::badIndex);
    if (n > 0)
        throw CArchiveException(CArchiveException::badSchema);
    init();
    sel = s;
}

void CPrmMeasureArray::Copy(const CPrmMeasureArray* other)
{
    if (other == this)
        return;
    sel = other->sel;
    RemoveAll(true);
    for (const auto& m : *other)
        *AddNew() = *m;
}

bool CPrmMeasureArray::IsSame(const CPrmMeasureArray* other) const
{
    if (sel != other->sel || GetSize() != other->GetSize())
        return false;
    for (int i = 0; i < GetSize(); ++i) {
        const CPrmMeasure* a = GetAt(i);
        const CPrmMeasure* b = other->GetAt(i);
        if (a->name != b->name || a->type != b->type || a->remark != b->remark)
            return false;
    }
    return true;
}

CPrmMeasure* CPrmMeasureArray::GetSelMeasure() const { return sel >= 0 && sel < GetSize() ? GetAt(sel) : nullptr; }

bool CPrmMeasureArray::CalcMeasure(
    int kind, CPrmAnalyzeArray* points, CCoreCommon* common, CData* data, CEstyManager* esty)
{
    for (const auto& m : *this)
        m->CalcMeasure(kind, points, common, data, esty);
    return true;
}

bool CPrmMeasureArray::CalcMeasureAnaID(int, int, CPrmAnalyzeArray*, CCoreCommon*, CData*, CEstyManager*)
{
    // No countermeasure refers to an analysis point before the methods give
    // them parameters.
    return false;
}

bool CPrmMeasureArray::RecalcMeasureAnaCheck(CPrmAnalyzeArray*, CCoreCommon*, CData*) { return false; }

void CPrmMeasureArray::ChangeMeasureType(int) { }

bool CPrmMeasureArray::GetMeasureSpBlock(
    CSpBlockArray& blocks, const CSpBlockArray& sectionBlocks, CPrmAnalyzeArray*, CCoreCommon*, CData*)
{
    blocks.Init();
    measureRects.RemoveAll(true);
    checkRects.RemoveAll(true);
    for (const auto& b : sectionBlocks)
        blocks.AddBlock(b.get());
    return true;
}

void CPrmMeasureArray::SetAnteiCalc()
{
    // Only a placed countermeasure is marked, and none is placed without
    // method parameters.
    for (const auto& m : *this)
        if (const CPrmMes* mes = m->GetMes(); mes != nullptr)
            m->anteiCalc = true;
}

void CPrmMeasureArray::ClearAnteiCalc()
{
    for (const auto& m : *this)
        m->anteiCalc = false;
}

bool CPrmMeasureArray::CheckMeasureRects(const CDPolyM&, const CSpBlockArray&, CStringArray*) const
{
    // Rectangles come only from placed countermeasures.
    return true;
}
