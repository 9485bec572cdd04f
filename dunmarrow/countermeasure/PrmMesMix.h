#pragma once
// CPrmMesMix: the parameters of a ground-mixing countermeasure. Beyond the
// depth range and placement of the base it keeps 52 values (30 doubles and
// 22 ints in a fixed record order) that no calculation reads: they are held,
// copied, compared and stored as they are.
#include "countermeasure/PrmMes.h"

#include <array>

class CPrmMesMix : public CPrmMes
{
public:
    static constexpr int kDoubleCount = 30;
    static constexpr int kIntCount = 22;
    // Record order of the values: 'd' the next double, 'i' the next int.
    static constexpr char kOrder[] = "ddididididiiddidididiiiiiddiidiidididdddddddddidddid";

    CPrmMesMix();
    CPrmMesMix(const CPrmMesMix& other);
    ~CPrmMesMix() override = default;

    using CPrmMes::operator=;
    using CPrmMes::operator==;
    using CPrmMes::operator!=;
    void Store(CArchive& ar, int version) const override;
    // Reads the whole record before any field changes.
    void Load(CArchive& ar, int version) override;
    bool IsValid(CStringArray& messages) const override { return CPrmMes::IsValid(messages); }
    virtual CPrmMesMix& operator=(const CPrmMesMix& other);
    virtual bool operator==(const CPrmMesMix& other) const;
    virtual bool operator!=(const CPrmMesMix& other) const { return !(*this == other); }

    std::array<double, kDoubleCount> doubles; // the doubles in record order
    std::array<int, kIntCount> ints; // the ints in record order

protected:
    void initExtend();
};
