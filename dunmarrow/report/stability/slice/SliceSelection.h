#pragma once
// CSliceSelection: the circle a case keeps for its slice tables (the row of
// the side's display list chosen in the slice dialog) with its slices built
// anew for the normal case of the shown pattern. The slices live as long as
// the selection; every slice table makes one and drops it on return.
#include "framework/String.h"

#include <memory>

class CCalcDriver;
class CCase;
class CPrmResult;
class CRepPoint;
class CSliceList;

class CSliceSelection
{
public:
    CSliceSelection(const CCase& active, int result);
    ~CSliceSelection();
    CSliceSelection(const CSliceSelection&) = delete;
    CSliceSelection& operator=(const CSliceSelection&) = delete;

    // Null when the side's display list holds no circle at the kept row.
    const CRepPoint* Circle() const { return m_circle; }
    // Null without a circle or when the pattern gives the normal case no
    // slices.
    const CSliceList* Slices() const;
    const CPrmResult& Result() const { return m_result; }
    int Side() const { return m_side; }
    int Pattern() const { return m_pattern; }
    CString SideName() const;

private:
    const CPrmResult& m_result;
    int m_side = 0;
    int m_pattern = 0;
    const CRepPoint* m_circle = nullptr;
    std::unique_ptr<CCalcDriver> m_driver;
};
