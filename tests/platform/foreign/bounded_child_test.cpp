// Work run in a child process with bounds: its answer when it ends in them, Stopped when not.
#include "platform/foreign/bounded_child.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace zv::foreign
{
namespace
{

struct ChildCase {
    const char* label;
    std::function<bool()> work;
    ChildOutcome outcome;
};

class BoundedChild : public ::testing::TestWithParam<ChildCase>
{
};

TEST_P(BoundedChild, GivesTheAnswerOfWorkThatEndsInBoundsAndStopsTheRest)
{
    const ChildBounds bounds{.cpuSeconds = 1, .wallSeconds = 2, .memoryMegabytes = 256};
    EXPECT_EQ(runInBoundedChild(GetParam().work, bounds), GetParam().outcome);
}

volatile unsigned long long spins = 0;

INSTANTIATE_TEST_SUITE_P(
    Cases, BoundedChild,
    ::testing::Values(ChildCase{"true", [] { return true; }, ChildOutcome::Succeeded},
                      ChildCase{"false", [] { return false; }, ChildOutcome::Failed},
                      ChildCase{"throws", []() -> bool { throw std::runtime_error("kaputt"); },
                                ChildOutcome::Failed},
                      ChildCase{"loops_without_end",
                                [] {
                                    for (;;)
                                        spins = spins + 1;
                                    return true;
                                },
                                ChildOutcome::Stopped},
                      ChildCase{"waits_beyond_its_time",
                                [] {
                                    std::this_thread::sleep_for(std::chrono::seconds(20));
                                    return true;
                                },
                                ChildOutcome::Stopped},
                      ChildCase{"crashes", []() -> bool { std::abort(); }, ChildOutcome::Stopped}),
    [](const ::testing::TestParamInfo<ChildCase>& info) { return std::string(info.param.label); });

#ifndef __SANITIZE_ADDRESS__
// The memory bound does not hold under the address sanitizer, which reserves address space beyond it.
TEST(BoundedChildMemory, WorkTakingMemoryWithoutEndIsStopped)
{
    // 1 GB at most, should the bound not hold: the test fails then, the machine keeps its memory.
    const auto work = [] {
        std::vector<char*> blocks;
        for (int i = 0; i < 64; ++i) {
            char* block = static_cast<char*>(std::malloc(16 << 20));
            if (!block)
                std::abort(); // as a library does that takes no answer for no memory
            std::memset(block, 1, 16 << 20);
            blocks.push_back(block);
        }
        return true;
    };
    EXPECT_EQ(runInBoundedChild(work, {.cpuSeconds = 5, .wallSeconds = 20, .memoryMegabytes = 128}),
              ChildOutcome::Stopped);
}
#endif

} // namespace
} // namespace zv::foreign
