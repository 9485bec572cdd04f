// The order in which stratum lines bound the layers under the terrain, from
// the top down, whatever order they are given in.
#include "outside/slicekernel/Profile.h"

#include <gtest/gtest.h>

using slicekernel::MakeProfile;
using slicekernel::Profile;

TEST(StrataBoundaries, LinesFollowHowTheyLieOverEachOther)
{
    const Profile terrain = MakeProfile({0, 100}, {20, 20});
    // Low under most of the section, rising at its right end.
    const Profile wide = MakeProfile({0, 80, 90, 100}, {2, 2, 15, 15});
    // Short and under the wide line where they overlap, though higher on
    // average than the wide one (12 against 3.95).
    const Profile shortUnder = MakeProfile({90, 100}, {12, 12});
    // Apart from the wide line's range: the mean height decides.
    const Profile leftLow = MakeProfile({-40, -10}, {1, 1});
    struct Case
    {
        const char* what;
        std::vector<Profile> lines;
        std::vector<std::vector<std::pair<double, double>>> want; // per boundary below the terrain, (x, y)
    } const cases[] = {
        {"short line given first", {shortUnder, wide}, {{{50, 2}, {95, 15}}, {{50, 2}, {95, 12}}}},
        {"wide line given first", {wide, shortUnder}, {{{50, 2}, {95, 15}}, {{50, 2}, {95, 12}}}},
        // The wide line is higher on average than a line it does not meet.
        {"lines apart", {leftLow, wide}, {{{50, 2}, {95, 15}}, {{50, 2}, {95, 15}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Profile> b = slicekernel::StrataBoundaries(terrain, c.lines);
        ASSERT_EQ(b.size(), c.want.size() + 1);
        for (size_t k = 0; k < c.want.size(); ++k)
            for (auto [x, y] : c.want[k])
                EXPECT_DOUBLE_EQ(b[k + 1].At(x), y) << "boundary " << k + 1 << " at " << x;
    }
}
