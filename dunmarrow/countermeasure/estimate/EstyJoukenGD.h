#pragma once
// Estimate conditions of gravel drains: the method prices from nothing of
// its own, so the set holds no data.
class CArchive;

class CEstyJoukenGD
{
public:
    void Init() { }
    void Store(CArchive& /*ar*/, int /*version*/) const { }
    void Load(CArchive& /*ar*/, int /*version*/) { }
    void Copy(const CEstyJoukenGD* /*other*/) { }
    bool IsSame(const CEstyJoukenGD* /*other*/) const { return true; }
};
