#include "countermeasure/PrmMesMix.h"

#include "framework/Archive.h"
#include "geometry/CommonFunc.h"

#include <string_view>

namespace {

// Defaults of the ints in record order; the doubles all start blank.
constexpr int kIntDefaults[CPrmMesMix::kIntCount]
    = {0, 0, 0, 0, BLANK_INT, 0, 0, 0, 0, 0, BLANK_INT, BLANK_INT, 0, 0, 0, 0, 0, 0, 0, BLANK_INT, 0, 0};

static_assert(sizeof(CPrmMesMix::kOrder) == CPrmMesMix::kDoubleCount + CPrmMesMix::kIntCount + 1);

} // namespace

CPrmMesMix::CPrmMesMix() { initExtend(); }

CPrmMesMix::CPrmMesMix(const CPrmMesMix& other)
    : CPrmMes(other)
    , doubles(other.doubles)
    , ints(other.ints)
{
}

void CPrmMesMix::initExtend()
{
    doubles.fill(BLANK_DOUBLE);
    for (int i = 0; i < kIntCount; ++i)
        ints[size_t(i)] = kIntDefaults[i];
}

CPrmMesMix& CPrmMesMix::operator=(const CPrmMesMix& other)
{
    if (this != &other) {
        CPrmMes::operator=(other);
        doubles = other.doubles;
        ints = other.ints;
    }
    return *this;
}

bool CPrmMesMix::operator==(const CPrmMesMix& other) const
{
    return CPrmMes::operator==(other) && doubles == other.doubles && ints == other.ints;
}

void CPrmMesMix::Store(CArchive& ar, int version) const
{
    CPrmMes::Store(ar, version);
    size_t d = 0, n = 0;
    for (const char kind : std::string_view(kOrder)) {
        if (kind == 'd')
            ar << doubles[d++];
        else
            ar << ints[n++];
    }
}

void CPrmMesMix::Load(CArchive& ar, int version)
{
    CPrmMesMix r;
    r.CPrmMes::Load(ar, version);
    size_t d = 0, n = 0;
    for (const char kind : std::string_view(kOrder)) {
        if (kind == 'd')
            ar >> r.doubles[d++];
        else
            ar >> r.ints[n++];
    }
    *this = r;
}
