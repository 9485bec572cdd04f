#pragma once
// Estimate conditions of sand compaction piles: the fill material, the
// labour price by pile length and the loss rate K.
#include "countermeasure/estimate/EstyTanka.h"

class CEstyJoukenSCP
{
public:
    CEstyTanka m_material;
    CEstyTankaArray m_labour; // ascending lengths price by length classes
    double m_dK; // loss rate

    CEstyJoukenSCP();

    // The factory values.
    void Init();
    // The price of the first labour row whose length exceeds the pile length;
    // unset when none does or the length is unset.
    double GetSCPtanka(double length) const;
    // Area x length x (1 + K), half up to thousandths; unset for unset inputs.
    double GetVolume(double area, double length) const;
    void Store(CArchive& ar, int version) const;
    void Load(CArchive& ar, int version);
    void Copy(const CEstyJoukenSCP* other);
    bool IsSame(const CEstyJoukenSCP* other) const;
};
