/*
 * Keeps running sums as forces are added, and answers slice and state queries by walking the
 * stored list again.
 */
#include "outside/arninput/ArbitST.h"

#include <algorithm>

namespace arn {

void CArbitSTArray::Add(const CArbitST& force)
{
    m_forces.push_back(force);
    // A force beyond the slip stays in the list, where IsExist and IsExistOB still find it, but
    // never enters the sums.
    if (force.IsOutOfRange())
        return;
    rN += force.m_addS[0];
    rQ += force.m_addS[1];
    tN += force.m_decT[0];
    tQ += force.m_decT[1];
}

int CArbitSTArray::GetArbitSliceCount(int slice, CArbitSTArray& out, bool init) const
{
    if (init)
        out.Init();
    int count = 0;
    for (const CArbitST& f : m_forces) {
        if (f.IsOutOfRange() || f.m_nSlice != slice)
            continue;
        // Add also updates the sums of `out`, which must be another array, since growing the one
        // being walked would invalidate the loop.
        out.Add(f);
        ++count;
    }
    return count;
}

CArbitST CArbitSTArray::CalcSum(int first, int last) const
{
    CArbitST sum;
    for (const CArbitST& f : m_forces) {
        // Both ends count: 2 to 4 takes slices 2, 3 and 4.
        if (f.IsOutOfRange() || f.m_nSlice < first || f.m_nSlice > last)
            continue;
        for (size_t state = 0; state < 2; ++state) {
            sum.m_addS[state] += f.m_addS[state];
            sum.m_decT[state] += f.m_decT[state];
        }
    }
    return sum;
}

bool CArbitSTArray::IsExistN() const
{
    return std::any_of(m_forces.begin(), m_forces.end(), [](const CArbitST& f) { return f.ActsIn(0); });
}

bool CArbitSTArray::IsExistQ() const
{
    return std::any_of(m_forces.begin(), m_forces.end(), [](const CArbitST& f) { return f.ActsIn(1); });
}

bool CArbitSTArray::IsExistOB() const
{
    return std::any_of(m_forces.begin(), m_forces.end(), [](const CArbitST& f) { return f.IsOutOfRange(); });
}

} // namespace arn
