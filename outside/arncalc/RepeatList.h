#pragma once
// The site's repeated-arc settings, one list per site, with the arc case and
// case the program has active.
#include "framework/OwnArray.h"
#include "outside/arncalc/ArcSetRadius.h"

class CArchive;

namespace arn {

class CArcCase;
class CCase;

class CRepeatList
{
public:
    COwnArray<CArcSetRadius>& Sets() { return m_sets; }
    int GetActiveIndex() const { return m_active; }
    void SetActiveIndex(int i) { m_active = (i >= 0 && i < m_sets.GetSize()) ? i : -1; }
    // The active setting; null when none.
    CArcSetRadius* GetActiveArcset() const;
    void SetActiveArcCase(CArcCase* a) { m_arcCase = a; }
    void SetActiveCase(CCase* c) { m_case = c; }
    CArcCase* GetActiveArcCase() const { return m_arcCase; }
    CCase* GetActiveCase() const { return m_case; }
    // The active arc case's repeated-arc result is on screen.
    bool IsShowResult() const;

    void Serialize(CArchive& ar);

private:
    COwnArray<CArcSetRadius> m_sets;
    int m_active = -1;
    CArcCase* m_arcCase = nullptr;
    CCase* m_case = nullptr;
};

} // namespace arn
