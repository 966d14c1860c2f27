// The block pipeline: strict order whatever the timing of the workers, the
// bound on chunks in flight, and the first failure stopping everything.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "codec/block_pipeline.h"
#include "codec/codec_error.h"

namespace ostrel::codec {
namespace {

TEST(BlockPipeline, ConsumesInOrderWithinTheWindow) {
    for (const unsigned threads : {1u, 2u, 8u}) {
        SCOPED_TRACE(threads);
        std::atomic<int> in_flight{0};
        std::atomic<int> most_in_flight{0};
        std::vector<std::uint64_t> seen;
        PipelineOptions options{threads, 5, nullptr};
        RunChunkPipeline(
            300, options,
            [&](Chunk& chunk) {
                const int now = ++in_flight;
                int most = most_in_flight.load();
                while (now > most && !most_in_flight.compare_exchange_weak(most, now)) {
                }
                // Uneven work, so chunks finish out of order.
                std::this_thread::sleep_for(std::chrono::microseconds((chunk.index * 7919) % 300));
                chunk.output.assign(1, static_cast<std::uint8_t>(chunk.index));
            },
            [&](Chunk& chunk) {
                EXPECT_EQ(chunk.output.at(0), static_cast<std::uint8_t>(chunk.index));
                seen.push_back(chunk.index);
                --in_flight;
            });
        ASSERT_EQ(seen.size(), 300u);
        for (std::uint64_t i = 0; i < seen.size(); ++i) {
            EXPECT_EQ(seen[i], i);
        }
        EXPECT_LE(most_in_flight.load(), 5);
    }
}

// What bounds a codec's memory: two chunks per worker unless told otherwise,
// and fewer when large chunks would pass the budget.
TEST(BlockPipeline, HoldsTwoChunksPerThreadByDefault) {
    std::atomic<int> in_flight{0};
    std::atomic<int> most_in_flight{0};
    PipelineOptions options{3, 0, nullptr};
    RunChunkPipeline(
        200, options,
        [&](Chunk& chunk) {
            const int now = ++in_flight;
            int most = most_in_flight.load();
            while (now > most && !most_in_flight.compare_exchange_weak(most, now)) {
            }
            std::this_thread::sleep_for(std::chrono::microseconds((chunk.index * 7919) % 200));
        },
        [&](Chunk& chunk) {
            // A slow consumer lets the workers run as far ahead as they may.
            std::this_thread::sleep_for(std::chrono::microseconds(chunk.index % 3 * 100));
            --in_flight;
        });
    EXPECT_LE(most_in_flight.load(), 6);
    EXPECT_EQ(ChunksInFlight(3, 1024), 6u);
    EXPECT_EQ(ChunksInFlight(3, kMemoryBudget / 4), 4u);
    EXPECT_EQ(ChunksInFlight(3, kMemoryBudget * 2), 2u);
}

TEST(BlockPipeline, FirstFailureStopsAndReachesTheCaller) {
    for (const bool in_consume : {false, true}) {
        SCOPED_TRACE(in_consume);
        std::atomic<int> prepared{0};
        PipelineOptions options{8, 0, nullptr};
        const auto run = [&] {
            RunChunkPipeline(
                100000, options,
                [&](Chunk& chunk) {
                    ++prepared;
                    if (!in_consume && chunk.index == 40) {
                        throw CodecError("bad chunk");
                    }
                },
                [&](Chunk& chunk) {
                    if (in_consume && chunk.index == 40) {
                        throw std::runtime_error("disk full");
                    }
                });
        };
        EXPECT_THROW(run(), std::runtime_error);
        EXPECT_LT(prepared.load(), 1000) << "the others stop soon";
    }
}

TEST(BlockPipeline, CancelFlagStopsWithInterrupted) {
    std::atomic<bool> cancel{false};
    PipelineOptions options{4, 0, &cancel};
    try {
        RunChunkPipeline(
            100000, options, [](Chunk&) {},
            [&](Chunk& chunk) {
                if (chunk.index == 10) {
                    cancel = true;
                }
            });
        FAIL() << "no exception";
    } catch (const CodecError& error) {
        EXPECT_STREQ(error.what(), "interrupted");
    }
}

}  // namespace
}  // namespace ostrel::codec
