/*
 * Checks BlockPipeline, which calls a maker function to fill blocks and hands them out through
 * Next until the maker returns false. The tests expect blocks in the order they were made, and a
 * maker's exception rethrown by Next only after the blocks made before it. A maker that never
 * stops must be held back once the queue is full.
 */
#include "storage/BlockPipeline.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

using namespace tav;

namespace {

TEST(BlockPipeline, HandsOverEveryBlockInOrderAndStopsWhenLeftEarly)
{
    int made = 0;
    {
        BlockPipeline<int> numbers([&made](std::vector<int> &block) {
            for (int i = 0; i < 10; ++i)
                block.push_back(made++);
            // One hundred calls of ten numbers each reach 1000; the block from the last call,
            // which returns false, must still be handed over.
            return made < 1000;
        });
        std::vector<int> block;
        std::vector<int> taken;
        while (numbers.Next(block))
            taken.insert(taken.end(), block.begin(), block.end());
        ASSERT_EQ(taken.size(), 1000u);
        for (int i = 0; i < 1000; ++i)
            ASSERT_EQ(taken[size_t(i)], i);
    }
    std::atomic<int> blocks = 0;
    {
        BlockPipeline<int> endless([&blocks](std::vector<int> &block) {
            block.push_back(++blocks);
            return true;
        });
        std::vector<int> block;
        ASSERT_TRUE(endless.Next(block));
        EXPECT_EQ(block, std::vector<int> { 1 });
    }
    // The maker stopped once the queue was full: it never ran ahead without bound.
    EXPECT_LE(blocks, int(BlockPipeline<int>::Depth) + 2);
}

TEST(BlockPipeline, AnErrorOfTheMakerArrivesAfterTheBlocksBeforeIt)
{
    int made = 0;
    BlockPipeline<int> failing([&made](std::vector<int> &block) {
        if (made == 2)
            throw std::runtime_error("unreadable");
        block.push_back(made++);
        return true;
    });
    std::vector<int> block;
    ASSERT_TRUE(failing.Next(block));
    ASSERT_TRUE(failing.Next(block));
    EXPECT_EQ(block, std::vector<int> { 1 });
    // Blocks 0 and 1 came out first; the third call throws, Next rethrows that error, and the Next
    // after it reports the end.
    EXPECT_THROW(failing.Next(block), std::runtime_error);
    EXPECT_FALSE(failing.Next(block));
}

} // namespace
