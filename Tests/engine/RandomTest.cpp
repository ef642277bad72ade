#include "engine/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

namespace {

using engine::Random;

std::vector<int> draw(Random& random, int count, int min, int max) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(random.nextInt(min, max));
    }
    return values;
}

// The numbers themselves are pinned: a change of library or platform that changed
// them would change replays and battles. (The generator's first outputs for seed
// 5489 are 3499211612, 581869302, ... as the C++ standard fixes them; modulo 100
// they give the row below.)
TEST(RandomTest, StreamsArePinnedToTheirSeed) {
    Random random(5489u);
    EXPECT_EQ(draw(random, 8, 0, 99), (std::vector<int>{12, 2, 34, 85, 4, 91, 29, 85}));
    Random floats(12345u);
    EXPECT_FLOAT_EQ(floats.nextFloat01(), 0.929616034f);

    Random again(5489u);
    Random other(5490u);
    EXPECT_EQ(draw(again, 8, 0, 99), (std::vector<int>{12, 2, 34, 85, 4, 91, 29, 85}));
    EXPECT_NE(draw(other, 8, 0, 99), (std::vector<int>{12, 2, 34, 85, 4, 91, 29, 85}));

    random.seed(5489u);
    EXPECT_EQ(draw(random, 8, 0, 99), (std::vector<int>{12, 2, 34, 85, 4, 91, 29, 85}));
}

TEST(RandomTest, IntegersCoverTheWholeInclusiveRange) {
    Random random(7u);
    std::set<int> seen;
    for (int value : draw(random, 1000, -2, 2)) {
        ASSERT_GE(value, -2);
        ASSERT_LE(value, 2);
        seen.insert(value);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));

    for (int value : draw(random, 100, INT_MIN, INT_MAX)) {
        (void)value; // the full range must not overflow (UBSan)
    }
    EXPECT_EQ(random.nextInt(5, 5), 5);
    EXPECT_EQ(random.nextInt(5, 1), 5);
}

TEST(RandomTest, FloatsStayBelowOne) {
    Random random(11u);
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 10000; ++i) {
        const float value = random.nextFloat01();
        ASSERT_GE(value, 0.0f);
        ASSERT_LT(value, 1.0f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_LT(lowest, 0.01f);
    EXPECT_GT(highest, 0.99f);
}

TEST(RandomTest, SharedStreamsAreIndependent) {
    Random::simulation().seed(99u);
    Random::presentation().seed(99u);
    const int first = Random::simulation().nextInt(0, 1000000);
    Random::simulation().seed(99u);
    for (int i = 0; i < 10; ++i) {
        Random::presentation().nextInt(0, 10); // sounds and idle animations drawing meanwhile
    }
    EXPECT_EQ(Random::simulation().nextInt(0, 1000000), first);
    EXPECT_NE(&Random::simulation(), &Random::presentation());
}

} // namespace
