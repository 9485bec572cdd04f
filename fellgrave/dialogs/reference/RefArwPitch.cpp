/*
 * Reads and writes one of two flag-and-pitch pairs in the bound countermeasure, chosen by m_kind;
 * with none bound, no flag or pitch is touched.
 */
#include "dialogs/reference/RefArwPitch.h"

#include "countermeasure/PrmMeasure.h"
#include "dialogs/reference/RefMeasure.h"

int* CRefArwPitch::flag() const
{
    if (!m_measure)
        return nullptr;
    return m_kind == Beam ? &m_measure->arw.pitchArwFlag : &m_measure->arw.pitchSoilFlag;
}

double* CRefArwPitch::pitch() const
{
    if (!m_measure)
        return nullptr;
    return m_kind == Beam ? &m_measure->arw.pitchArw : &m_measure->arw.pitchSoil;
}

int CRefArwPitch::Load()
{
    if (int* f = flag())
        m_shown = *f;
    return m_shown;
}

double CRefArwPitch::ShownPitch() const
{
    if (!m_measure)
        return BLANK_DOUBLE;
    if (*flag())
        return *pitch();
    return m_kind == Beam ? m_measure->arw.GetPitchArw() : m_measure->arw.GetPitchSoil();
}

void CRefArwPitch::Apply(int checked, double edited)
{
    if (!m_measure)
        return;
    *flag() = checked;
    // m_shown still tells how the edit was filled: with m_shown 0 and checked 1, the flag turns on
    // but the automatic pitch in the edit is not stored.
    if (m_shown)
        *pitch() = edited;
}

void CRefArwPitch::Recalculate() { RefRecalcMeasure(m_core, m_measure); }
