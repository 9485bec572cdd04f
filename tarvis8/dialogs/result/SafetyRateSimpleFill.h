#pragma once
// What the safety-factor summary shows of a case: each of its six fields
// either a number or the text it stands in for, the seismic rows' labels,
// and the units of Pr; plus the calculation of one case and the planned
// safety factor the user types. No window is needed.
#include "framework/String.h"

namespace arn {
class CCase;
class CConditionList;
class CSliceList;
} // namespace arn

class CSafetyRateSimpleFill
{
public:
    struct Field
    {
        bool number = false; // false: the field shows text
        double value = -9e32;
        CString text;
        bool shown = true;
    };
    enum { kFs, kPFs, kPr, kFsQ, kPFsQ, kPrQ, kFieldCount };

    Field fields[kFieldCount];
    CString unitPr, unitPrQ;
    // The labels of the seismic Fs, p.Fs and Pr rows.
    CString labelFsQ, labelPFsQ, labelPrQ;

    // The fields of the active case (null: all shown as not computed).
    static CSafetyRateSimpleFill Make(const arn::CCase* active, bool si);

    // Computes the case's Fs and Pr on the list and adds it to the pending
    // results; false (and every result blank, nothing added) for a case that
    // includes a back-calculation but has no C-φ set.
    static bool Calculate(arn::CCase& c, const arn::CConditionList& cl, arn::CSliceList& list);
    // A typed planned safety factor of the state (0 normal, 1 seismic): not
    // above 0, or with no Fs of that state, it is blank.
    static void TypePFs(arn::CCase& c, int seismic, double value);
};
