#pragma once
// CRounding: the rounding rules of a stability calculation. Every rounded
// value carries an item code that selects its decimals; the mode says whether
// it is rounded up, down or half up (any other mode leaves it as it is).
class CArchive;

class CRounding
{
public:
    int enabled = 1;
    int mode = 2; // every item code but the safety factors
    int modeFs = 2; // item codes 163 and 164
    int digitFs = 3;
    int digitC = 2; // item code 131
    int digitPhi = 1; // item code 161
    int digit231 = 0;
    int digitForce = 2; // item codes 241, 291, 301, 311, 331

    CRounding() = default;

    void Init() { *this = CRounding(); }
    // Field 8 is in the record only above version 100; an older record keeps
    // the value it had.
    void Store(CArchive& ar, int version) const;
    void Load(CArchive& ar, int version);
    void Copy(const CRounding* other) { *this = *other; }
    bool IsSame(const CRounding* other) const;
    bool IsValid() const { return true; }
    bool IsModify() const { return false; }

    int EnableRoundValue(int enable);
    int IsEnableRoundValue() const { return enabled; }
    int Digit(int item) const;
    // Inline: a calculation rounds every value it keeps.
    double Round(double x, int item) const { return enabled == 0 ? x : Round2(x, item); }
    double Round2(double x, int item) const;
};
