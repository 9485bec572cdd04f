#pragma once
// CCaseCalcKeep: what a calculation start of one stability set of a case
// replaces, held while the calculation runs so that a cancelled one puts it
// all back and the case is as it was: the set's result (its circles traded
// for the new ones, not copied, so that the old and the new never stand
// twice in memory) with its inputs, and the case's calculation blocks and
// required safety factors of the set.
#include <memory>

class CCase;
class CPrmResult;
class CSpBlockArray;

class CCaseCalcKeep
{
public:
    // Takes the set's result out of the case: the case is left as a
    // calculation start finds it after InitBeforeCalc.
    CCaseCalcKeep(CCase& c, int set);
    ~CCaseCalcKeep();
    CCaseCalcKeep(const CCaseCalcKeep&) = delete;
    CCaseCalcKeep& operator=(const CCaseCalcKeep&) = delete;

    // Puts back what was taken, dropping what the calculation made; once.
    void Restore();

private:
    CCase& m_case;
    int m_set;
    std::unique_ptr<CPrmResult> m_result;
    std::unique_ptr<CSpBlockArray> m_blocks;
    double m_required[2] = {};
    bool m_restored = false;
};
