// The block pipeline: worker threads prepare chunks (runs of consecutive
// blocks) in any order, and the calling thread consumes them strictly in
// order, so the output never depends on the thread count. At most
// `max_chunks_in_flight` chunks exist at once, which bounds the memory.
//
//   RunChunkPipeline(count, options,
//       [&](Chunk& c) { /* worker: read chunk c.index, fill c.output */ },
//       [&](Chunk& c) { /* caller's thread, in order: write c.output */ });
//
// A decoder knows where each chunk goes, so its workers write their output
// themselves (OutputFile::WriteWithin) and the ordered stage only does what
// must see the image in order (a checksum, progress). With one thread both
// stages run on the caller's thread, one chunk after the other.
//
// A stage reports failure by throwing; the first exception stops the other
// threads and is rethrown to the caller. Chunk buffers are reused, so a stage
// must resize them, never assume they are empty.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

namespace ostrel::codec {

struct Chunk {
    std::uint64_t index = 0;
    std::vector<std::uint8_t> input;
    std::vector<std::uint8_t> output;
    std::vector<std::uint32_t> sizes;  // per block of the chunk, as a stage likes
    std::vector<std::uint8_t> flags;   // per block of the chunk, as a stage likes
};

struct PipelineOptions {
    unsigned threads = 0;                       // 0: every core
    unsigned max_chunks_in_flight = 0;          // 0: two per thread
    const std::atomic<bool>* cancel = nullptr;  // set: stop with CodecError "interrupted"
};

// The thread count `threads` stands for (0 means every core).
unsigned ResolveThreadCount(unsigned threads);

// Chunks that fit in `budget_bytes` when each needs `bytes_per_chunk`.
unsigned ChunksWithin(std::uint64_t budget_bytes, std::uint64_t bytes_per_chunk);

// What the whole of one tool may hold in chunk buffers.
inline constexpr std::uint64_t kMemoryBudget = 48ull << 20;

// Chunks in flight for `threads` (0: every core) when each chunk may take
// `bytes_per_chunk`: two per thread (one being worked on, one done and
// waiting for its turn), fewer when they would not fit in kMemoryBudget.
unsigned ChunksInFlight(unsigned threads, std::uint64_t bytes_per_chunk);

using ChunkStage = std::function<void(Chunk&)>;

void RunChunkPipeline(std::uint64_t chunk_count, const PipelineOptions& options,
                      const ChunkStage& prepare, const ChunkStage& consume);

}  // namespace ostrel::codec
