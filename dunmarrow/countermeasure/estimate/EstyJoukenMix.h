#pragma once
// Estimate conditions of ground mixing: no data of its own.
class CArchive;

class CEstyJoukenMix
{
public:
    void Init() { }
    void Store(CArchive& /*ar*/, int /*version*/) const { }
    void Load(CArchive& /*ar*/, int /*version*/) { }
    void Copy(const CEstyJoukenMix* /*other*/) { }
    bool IsSame(const CEstyJoukenMix* /*other*/) const { return true; }
};
