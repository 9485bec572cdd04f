#pragma once
// CRefArwPitch: the calculation pitch that the sheet-pile result lists let
// the user fix on the live countermeasure, the beam pitch of the stress
// analysis or the pitch of the soil springs. The check box "指定" is the
// countermeasure's flag; the edit shows the specified pitch while the flag
// is on and the pitch in use otherwise, and only a shown specified pitch is
// ever written back, so the automatic pitch never becomes a specified one.
class CManageCore;
class CPrmMeasure;

class CRefArwPitch
{
public:
    enum Kind { Beam, Soil };

    explicit CRefArwPitch(Kind kind)
        : m_kind(kind)
    {
    }

    void Bind(CManageCore* core, CPrmMeasure* measure)
    {
        m_core = core;
        m_measure = measure;
    }
    CPrmMeasure* Measure() const { return m_measure; }

    // The countermeasure's flag, which becomes the shown state.
    int Load();
    // What the edit shows: the specified pitch while the flag is on (blank
    // when none was given), else the pitch in use.
    double ShownPitch() const;
    // The check box into the flag; the edit (blank when empty) into the
    // specified pitch while the shown state is on.
    void Apply(int checked, double edited);
    void SetShown(int checked) { m_shown = checked; }
    int Shown() const { return m_shown; }
    // The countermeasure recalculated with the project's data.
    void Recalculate();

private:
    int* flag() const;
    double* pitch() const;

    Kind m_kind;
    CManageCore* m_core = nullptr;
    CPrmMeasure* m_measure = nullptr;
    int m_shown = 0;
};
