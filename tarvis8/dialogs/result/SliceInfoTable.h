#pragma once
// CSliceInfoTable: the slice tables the detail dialogs put on the
// clipboard: one tab-separated line per slice of the result with its
// geometry, strength, weight, loads, forces and effective resistance, for
// the normal and the seismic state. Each table computes the case (a copy
// the caller owns) again; the caller's dialog builds the slices its own way.
#include "dialogs/result/ResultCalc.h"
#include "framework/String.h"

namespace arn {
class CCase;
class CConditionList;
class CSliceList;
} // namespace arn

class CSliceInfoTable
{
public:
    using ListMaker = CResultCalc::ListMaker;

    // The standard table; empty when the slices cannot be made.
    static CString Standard(arn::CCase& work, const arn::CConditionList& cl, const ListMaker& make);
    // The residential-land table: `work` carries the result's Kh, formula
    // and moment centre.
    static CString Takuchi(arn::CCase& work, const arn::CConditionList& cl, const ListMaker& make);
    // The simplified Janbu formula with free groundwater: a summary of the
    // case's totals, two empty lines, then four header lines and a row of
    // fixed-width cells per slice, with its seepage pressure.
    static CString JanbuFreeWater(arn::CCase& work, const arn::CConditionList& cl, const ListMaker& make);
    // The anchor detail dialog's table; empty for the simplified Janbu
    // formula with free groundwater.
    static CString Anchor(arn::CCase& work, const arn::CConditionList& cl);

    // Whether the seismic effective resistance is written: the case
    // computes the seismic state, and neither by Bishop or Janbu nor in a
    // ponding calculation.
    static bool WantsSeismicRu(const arn::CCase& c);
};
