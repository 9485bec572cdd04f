/*
 * Picks one circle by result, side, pattern and row, then runs a calculation driver of its own on
 * it so that its slices can be read. A pattern or row out of range ends construction early, with
 * circle and driver null, and Slices() then returns null.
 */
#include "report/stability/slice/SliceSelection.h"

#include "model/Case.h"
#include "stability/CalcDriver.h"
#include "stability/SliceList.h"

// Any result or side other than 1 counts as 0. The pattern is read through m_result, which must
// stay declared before it.
CSliceSelection::CSliceSelection(const CCase& active, int result)
    : m_result(active.m_prmResult[result == 1 ? 1 : 0])
    , m_side(active.m_printSide == 1 ? 1 : 0)
    , m_pattern(m_result.keyShow.nShowPattern)
{
    if (m_pattern < 0 || m_pattern >= CRepMesh::kPatterns)
        return;
    const CRepPointSerial& list = m_result.meshResult[m_side].serialShow[m_pattern];
    const int row = active.m_printIndex;
    if (row < 0 || row >= list.GetSize() || list.GetAt(row) == nullptr)
        return;
    m_circle = list.GetAt(row);
    m_driver = std::make_unique<CCalcDriver>();
    // Must come first: the two calls below name only the pattern and work on the slip line set
    // here.
    m_driver->SetData(&m_result, &m_circle->lineSlide[m_pattern], m_side, m_circle->ptCenter, 0);
    m_driver->CreateSliceList(m_pattern, 0);
    m_driver->KeisanFs(m_pattern, 0);
}

CSliceSelection::~CSliceSelection() = default;

const CSliceList* CSliceSelection::Slices() const
{
    return m_driver ? m_driver->pSliceList[m_pattern][0].get() : nullptr;
}

CString CSliceSelection::SideName() const { return CString(m_side == 0 ? u"左側" : u"右側"); }
