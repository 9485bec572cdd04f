// CConstructionHeight record, inside the anchor data's record. Layout 3:
// int32 dig step, height, cut depth, int32 first anchor index, int32 last
// anchor number; then for the ground, the slip surface and the water level a
// byte (1: the CShape record of its kind follows). Layouts 1 and 2: int32
// step index (from 0), height, cut depth, int32 last anchor index (-1 none).
#include "outside/arncalc/anchor/ConstructionHeight.h"

#include "framework/Archive.h"
#include "outside/arninput/Shape.h"

#include <QBuffer>
#include <QByteArray>

#include <algorithm>
#include <array>

namespace arn {

namespace {

std::unique_ptr<CShape> ConstructionHeightClone(const CShape* s) { return s ? s->Clone() : nullptr; }

QByteArray ConstructionHeightBytes(const CShape* s)
{
    QByteArray bytes;
    if (!s)
        return bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::store);
    // Storing reads the shape only.
    const_cast<CShape*>(s)->Serialize(ar);
    return bytes;
}

} // namespace

CConstructionHeight::CConstructionHeight() = default;

CConstructionHeight::CConstructionHeight(int stage, double height, double cutDepth, int firstAnchor, int lastAnchor)
    : m_nStage(stage)
    , m_height(height)
    , m_cutDepth(cutDepth)
    , m_nFirstAnchor(firstAnchor)
    , m_nLastAnchor(lastAnchor)
{
}

CConstructionHeight::~CConstructionHeight() = default;

CConstructionHeight::CConstructionHeight(const CConstructionHeight& o) { *this = o; }

CConstructionHeight& CConstructionHeight::operator=(const CConstructionHeight& o)
{
    if (this == &o)
        return *this;
    m_nStage = o.m_nStage;
    m_height = o.m_height;
    m_cutDepth = o.m_cutDepth;
    m_nFirstAnchor = o.m_nFirstAnchor;
    m_nLastAnchor = o.m_nLastAnchor;
    SetShapes(o.m_terrain.get(), o.m_slide.get(), o.m_water.get());
    return *this;
}

int CConstructionHeight::GetAnchorRangeID(int& first, int& last) const
{
    first = last = -1;
    const int from = std::max(m_nFirstAnchor, 0);
    if (m_nLastAnchor < 1 || from >= m_nLastAnchor)
        return 0;
    first = from;
    last = m_nLastAnchor - 1;
    return last - first + 1;
}

void CConstructionHeight::SetShapes(const CShape* terrain, const CShape* slide, const CShape* water)
{
    m_terrain = ConstructionHeightClone(terrain);
    m_slide = ConstructionHeightClone(slide);
    m_water = ConstructionHeightClone(water);
}

bool CConstructionHeight::operator==(const CConstructionHeight& o) const
{
    return m_nStage == o.m_nStage && m_height == o.m_height && m_cutDepth == o.m_cutDepth
        && m_nFirstAnchor == o.m_nFirstAnchor && m_nLastAnchor == o.m_nLastAnchor
        && ConstructionHeightBytes(m_terrain.get()) == ConstructionHeightBytes(o.m_terrain.get())
        && ConstructionHeightBytes(m_slide.get()) == ConstructionHeightBytes(o.m_slide.get())
        && ConstructionHeightBytes(m_water.get()) == ConstructionHeightBytes(o.m_water.get());
}

void CConstructionHeight::Serialize(CArchive& ar, int layout, int previousLast)
{
    const std::array<std::unique_ptr<CShape>*, 3> shapes {&m_terrain, &m_slide, &m_water};
    constexpr std::array<int, 3> kinds {kTerrain, kSlideFace, kWaterLevel};
    if (ar.IsStoring() && layout < 3) {
        // The older form numbers the step and the last anchor from 0 and
        // holds neither the first anchor nor the shapes.
        ar << int32_t(m_nStage - 1) << m_height << m_cutDepth << int32_t(m_nLastAnchor - 1);
        return;
    }
    if (ar.IsStoring()) {
        ar << int32_t(m_nStage) << m_height << m_cutDepth << int32_t(m_nFirstAnchor) << int32_t(m_nLastAnchor);
        for (std::unique_ptr<CShape>* s : shapes) {
            ar << uint8_t(*s ? 1 : 0);
            if (*s)
                (*s)->Serialize(ar);
        }
        return;
    }
    int32_t stage = 0, first = previousLast, last = 0;
    ar >> stage >> m_height >> m_cutDepth;
    if (layout >= 3)
        ar >> first;
    ar >> last;
    if (layout < 3) {
        // The step index and the last anchor's index become the dig step
        // and the anchor's number.
        ++stage;
        ++last;
    }
    m_nStage = stage;
    m_nFirstAnchor = first;
    m_nLastAnchor = last;
    for (size_t i = 0; i < shapes.size(); ++i) {
        shapes[i]->reset();
        if (layout < 3)
            continue;
        uint8_t present = 0;
        ar >> present;
        if (present > 1)
            throw CArchiveException(CArchiveException::badSchema);
        if (!present)
            continue;
        std::unique_ptr<CShape> s = CShape::Create(kinds[i]);
        s->Serialize(ar);
        *shapes[i] = std::move(s);
    }
}

} // namespace arn
