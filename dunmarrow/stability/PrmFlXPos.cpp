#include "stability/PrmFlXPos.h"

#include "framework/Archive.h"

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
    Init();
    ar >> x;
    line.Load(ar);
    crossPoints.Load(ar);
    int32_t count = 0;
    ar >> count;
    pieceCount = count;
    pieces.Load(ar);
}

void CPrmFlXPos::Copy(const CPrmFlXPos* other)
{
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
    Init();
    int32_t count = 0;
    ar >> count;
    for (int32_t i = 0; i < count; ++i) {
        auto line = std::make_unique<CPrmFlXPos>();
        line->Load(ar, version);
        AddFlX(std::move(line));
    }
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

bool CPrmFlXPosArray::AddFlX(std::unique_ptr<CPrmFlXPos> line)
{
    for (const auto& held : *this)
        if (std::fabs(held->x - line->x) < 0.001)
            return false;
    Add(std::move(line));
    return true;
}
