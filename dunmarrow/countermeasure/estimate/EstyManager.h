#pragma once
// The project's estimate conditions: the default set (index 0), the tool's
// default unit-price data kept in memory only, and the current set (index
// 1), the project's own data that the project file stores and the
// countermeasure calculation prices from.
#include "countermeasure/estimate/EstyJouken.h"

class CEstyManager
{
public:
    CEstyManager();

    void Init();
    // 0 the default set, any other value the current set.
    CEstyJouken* GetEstyJouken(int which);
    // The current set's record; the default set is not stored.
    void Store(CArchive& ar, int version) const;
    void Load(CArchive& ar, int version);
    // The other's current set into this current set; the default set stays.
    void Copy(const CEstyManager* other);
    bool IsSame(const CEstyManager* other) const;
    // The default set gets the factory comment, catalogue and no wage sets;
    // its SCP conditions stay.
    void SetDefaultEsty();
    // The default set copied into the current set.
    void ResetActiveData();

private:
    CEstyJouken m_default;
    CEstyJouken m_active;
};
