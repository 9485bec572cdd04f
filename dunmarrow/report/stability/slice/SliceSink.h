#pragma once
// CSliceSink: a slice table's writer: either sink and the kept circle with
// its slices, which live as long as the writer.
#include "model/Case.h"
#include "report/stability/AnteiSink.h"
#include "report/stability/slice/SliceSelection.h"

class CSliceSink : public CAnteiSink
{
public:
    CSliceSink(CCore& core, bool word, const CCase& active, int result)
        : CAnteiSink(core, word)
        , m_sel(active, result)
    {
    }

protected:
    // The slices of the kept circle; null without a circle or slices.
    const CSliceList* KeptSlices() const { return m_sel.Circle() != nullptr ? m_sel.Slices() : nullptr; }
    // "( pattern - side )", the heading of the summary, coordinates and
    // details.
    CString SideHeading() const
    {
        return CString(u"( ") + GetPatternName(m_sel.Pattern()) + CString(u" - ") + m_sel.SideName() + CString(u" )");
    }

    CSliceSelection m_sel;
};

// Runs a slice table's writer on the active case when the sink is there.
template <class Writer> void RunSliceTable(CCore& core, bool word, int result)
{
    const CCase* active = core.m_CoreMeasure.m_CaseArray.GetActiveCase();
    const bool sink = word ? bool(core.m_pWord) : core.m_pInsAll != nullptr;
    if (sink && active != nullptr)
        Writer(core, word, *active, result).Run();
}
