#pragma once
// The arbitrary deterrent forces of a slip as a slice list places them: each
// force with the slice it acts on (or out of range), and the sums of the
// forces that act on the slip.
#include "framework/String.h"
#include "outside/arninput/DPoint.h"

#include <vector>

namespace arn {

struct CArbitST
{
    // The range status of a force that lies outside the slip.
    static constexpr int kOutOfRange = 990;

    CString m_name;
    double m_x = kBlank; // position, when not on the head slice
    int m_bHead = 0; // acts on the head slice of the slip
    int m_bNormal = 0; // applies in the normal state
    int m_bSeismic = 0; // applies in the seismic state
    int m_bResist = 0; // adds to the resisting force
    int m_bSlide = 0; // takes from the driving force
    // What it adds to ΣS and takes from ΣT in the normal [0] and the seismic
    // [1] state; 0 where the force does not act.
    double m_addS[2] = {0, 0};
    double m_decT[2] = {0, 0};
    int m_nSlice = -1; // index of the slice it acts on
    int m_nKukan = -1; // section of the slip line of that slice
    int m_nStatus = 0; // kOutOfRange when the force lies outside the slip

    bool IsOutOfRange() const { return m_nStatus == kOutOfRange; }
    // The force acts on the slip in the state (0 normal, otherwise seismic).
    bool ActsIn(int state) const { return !IsOutOfRange() && (state == 0 ? m_bNormal : m_bSeismic) != 0; }
};

class CArbitSTArray
{
public:
    // Sums of the forces in range: resisting increments rN (normal) and rQ
    // (seismic), driving decrements tN and tQ.
    double rN = 0, rQ = 0, tN = 0, tQ = 0;

    void Init() { *this = CArbitSTArray(); }
    void Copy(const CArbitSTArray& other) { *this = other; }
    int GetSize() const { return int(m_forces.size()); }
    const CArbitST& GetAt(int i) const { return m_forces.at(size_t(i)); }
    void Add(const CArbitST& force);

    // Fills `out` with the forces on the slice of that index (emptied first
    // when `init` is set, else added to) and returns how many there are.
    int GetArbitSliceCount(int slice, CArbitSTArray& out, bool init) const;
    // The forces on one slice / on the slices first to last summed into one
    // record: what they add to the resisting and take from the driving force
    // in each state (forces beyond the slip left out).
    CArbitST CalcSumPerSlice(int slice) const { return CalcSum(slice, slice); }
    CArbitST CalcSum(int first, int last) const;

    // Any force at all; any that acts in the normal / the seismic state;
    // any outside the slip.
    bool IsExist() const { return !m_forces.empty(); }
    bool IsExistN() const;
    bool IsExistQ() const;
    bool IsExistOB() const;

private:
    std::vector<CArbitST> m_forces;
};

} // namespace arn
