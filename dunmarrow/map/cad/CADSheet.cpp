#include "map/cad/CADSheet.h"

namespace {

struct Paper
{
    double shortSide;
    double longSide;
};

// A0 to A4 and the second B series of ISO 216; the first B series of JIS.
constexpr Paper kPapers[CCADSheet::SIZE_COUNT] = {
    {841, 1189},
    {594, 841},
    {420, 594},
    {297, 420},
    {210, 297},
    {728, 1030},
    {515, 728},
    {364, 515},
    {257, 364},
    {707, 1000},
    {500, 707},
    {353, 500},
    {250, 353},
};

} // namespace

void CCADSheet::Init()
{
    m_nSizeIndex = 2;
    m_nLandscape = 1;
    m_Origin = CDPoint(0, 0);
    m_LayerNames.RemoveAll();
}

CDPoint CCADSheet::GetSheetSize() const
{
    const Paper& p = kPapers[Index()];
    return m_nLandscape ? CDPoint(p.longSide, p.shortSide) : CDPoint(p.shortSide, p.longSide);
}

int CCADSheet::GetSXFSheetType() const { return Index() <= 4 ? Index() : 9; }

CDPoint CCADSheet::GetFreeSize() const { return Index() > 4 ? GetSheetSize() : CDPoint(0, 0); }
