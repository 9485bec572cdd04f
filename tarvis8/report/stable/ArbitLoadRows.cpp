/*
 * Fills the table slots for one deterrent force or for the total of a force list; placing the
 * block is left to the caller. Both functions first reset slots 1 to 5 to a dash, so a cell they
 * leave alone shows no value from the previous row.
 */
#include "report/stable/ArbitLoadRows.h"

#include "outside/arncalc/SliceList.h"
#include "outside/arninput/ArbitST.h"
#include "report/PrnARN.h"
#include "report/stable/InputTables.h"

namespace slicetables {

namespace {

const CString kArbitNone(u"-   ");

void ClearArbitSlots(CPrnARN& r)
{
    for (int slot = 1; slot <= 5; ++slot)
        r.SetValue(slot, kArbitNone);
}

} // namespace

void SetArbitRow(CPrnARN& r, const arn::CArbitST& f, int state, const arn::CSliceList& list, const CString& outOfRange)
{
    const size_t s = state ? 1 : 0;
    ClearArbitSlots(r);
    r.SetValue(0, f.m_name);
    r.SetValue(1, f.m_bHead ? CString(u" 頭部 ") : inputtables::FormatRB(f.m_x, 8, 33));
    if (f.m_bResist)
        r.SetValue(2, inputtables::FormatRB(f.m_addS[s], 8, 39));
    if (f.m_bSlide)
        r.SetValue(3, inputtables::FormatRB(f.m_decT[s], 8, 39));
    // A force outside the slip has no slice or section, so its indices are not read.
    if (f.IsOutOfRange()) {
        r.SetValue(4, outOfRange);
        r.SetValue(5, outOfRange);
        return;
    }
    // Indices count from 0 and print from 1: slice 0 shows as 1, and an index equal to GetSize()
    // gives an empty cell.
    const bool slice = f.m_nSlice >= 0 && f.m_nSlice < list.GetSize();
    const bool section = f.m_nKukan >= 0 && f.m_nKukan < list.GetKukanSize();
    r.SetValue(4, slice ? inputtables::FormatRB(f.m_nSlice + 1, 4, 42) : CString());
    r.SetValue(5, section ? inputtables::FormatRB(f.m_nKukan + 1, 4, 42) : CString());
}

void SetArbitTotal(CPrnARN& r, const arn::CArbitSTArray& forces, int state, const CString& label)
{
    ClearArbitSlots(r);
    r.SetValue(0, label);
    r.SetValue(2, inputtables::FormatRB(state ? forces.rQ : forces.rN, 8, 39));
    r.SetValue(3, inputtables::FormatRB(state ? forces.tQ : forces.tN, 8, 39));
}

} // namespace slicetables
