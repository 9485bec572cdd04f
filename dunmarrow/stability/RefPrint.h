#pragma once
// CRefPrint: a print-selection record of 58 ints, kept for the library's
// interface; nothing reads what they select.
class CRefPrint
{
public:
    static constexpr int kCount = 58;
    int values[kCount] = {};

    void Default();
    // Only the first int is compared.
    bool IsSame(const CRefPrint* other) const { return values[0] == other->values[0]; }
    bool IsPrintCalcCase(int a, int b) const;
};
