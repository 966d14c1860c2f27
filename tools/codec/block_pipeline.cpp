#include "codec/block_pipeline.h"

#include <sched.h>

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "codec/codec_error.h"

namespace ostrel::codec {

unsigned ResolveThreadCount(unsigned threads) {
    if (threads > 0) {
        return threads;
    }
    // The cores this process may run on (taskset, containers), not all of them.
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 0) {
        return static_cast<unsigned>(CPU_COUNT(&allowed));
    }
    return std::max(1u, std::thread::hardware_concurrency());
}

unsigned ChunksWithin(std::uint64_t budget_bytes, std::uint64_t bytes_per_chunk) {
    const std::uint64_t fit = bytes_per_chunk == 0 ? 1 : budget_bytes / bytes_per_chunk;
    return static_cast<unsigned>(std::clamp<std::uint64_t>(fit, 2, 1u << 16));
}

unsigned ChunksInFlight(unsigned threads, std::uint64_t bytes_per_chunk) {
    return std::min(ResolveThreadCount(threads) * 2, ChunksWithin(kMemoryBudget, bytes_per_chunk));
}

namespace {

void CheckCancel(const std::atomic<bool>* cancel) {
    if (cancel != nullptr && cancel->load(std::memory_order_relaxed)) {
        throw CodecError("interrupted");
    }
}

void RunInline(std::uint64_t chunk_count, const PipelineOptions& options, const ChunkStage& prepare,
               const ChunkStage& consume) {
    Chunk chunk;
    for (std::uint64_t i = 0; i < chunk_count; ++i) {
        CheckCancel(options.cancel);
        chunk.index = i;
        prepare(chunk);
        consume(chunk);
    }
}

class Pipeline {
  public:
    Pipeline(std::uint64_t chunk_count, unsigned window, const PipelineOptions& options,
             const ChunkStage& prepare)
        : chunk_count_(chunk_count), options_(options), prepare_(prepare) {
        for (unsigned i = 0; i < window; ++i) {
            free_.push_back(std::make_unique<Chunk>());
        }
    }

    void Worker() {
        for (;;) {
            std::unique_ptr<Chunk> chunk;
            {
                std::unique_lock lock(mutex_);
                workers_wake_.wait(
                    lock, [&] { return stop_ || next_claim_ >= chunk_count_ || !free_.empty(); });
                if (stop_ || next_claim_ >= chunk_count_) {
                    return;
                }
                chunk = std::move(free_.back());
                free_.pop_back();
                chunk->index = next_claim_++;
            }
            try {
                CheckCancel(options_.cancel);
                prepare_(*chunk);
            } catch (...) {
                Fail(std::current_exception());
                return;
            }
            {
                std::lock_guard lock(mutex_);
                const std::uint64_t index = chunk->index;
                ready_.emplace(index, std::move(chunk));
            }
            consumer_wake_.notify_one();
        }
    }

    void Consume(const ChunkStage& consume) {
        for (std::uint64_t i = 0; i < chunk_count_; ++i) {
            std::unique_ptr<Chunk> chunk;
            {
                std::unique_lock lock(mutex_);
                consumer_wake_.wait(lock, [&] { return failure_ || ready_.contains(i); });
                if (failure_) {
                    return;
                }
                auto found = ready_.find(i);
                chunk = std::move(found->second);
                ready_.erase(found);
            }
            try {
                CheckCancel(options_.cancel);
                consume(*chunk);
            } catch (...) {
                Fail(std::current_exception());
                return;
            }
            {
                std::lock_guard lock(mutex_);
                free_.push_back(std::move(chunk));
            }
            workers_wake_.notify_one();
        }
    }

    void Stop() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        workers_wake_.notify_all();
    }

    std::exception_ptr failure() {
        std::lock_guard lock(mutex_);
        return failure_;
    }

  private:
    void Fail(std::exception_ptr error) {
        {
            std::lock_guard lock(mutex_);
            if (!failure_) {
                failure_ = error;
            }
            stop_ = true;
        }
        workers_wake_.notify_all();
        consumer_wake_.notify_all();
    }

    const std::uint64_t chunk_count_;
    const PipelineOptions& options_;
    const ChunkStage& prepare_;

    std::mutex mutex_;
    std::condition_variable workers_wake_;
    std::condition_variable consumer_wake_;
    std::vector<std::unique_ptr<Chunk>> free_;
    std::map<std::uint64_t, std::unique_ptr<Chunk>> ready_;
    std::uint64_t next_claim_ = 0;
    bool stop_ = false;
    std::exception_ptr failure_;
};

}  // namespace

void RunChunkPipeline(std::uint64_t chunk_count, const PipelineOptions& options,
                      const ChunkStage& prepare, const ChunkStage& consume) {
    const unsigned threads = ResolveThreadCount(options.threads);
    if (threads == 1 || chunk_count <= 1) {
        RunInline(chunk_count, options, prepare, consume);
        return;
    }
    const unsigned window =
        std::max(2u, options.max_chunks_in_flight > 0 ? options.max_chunks_in_flight : threads * 2);
    const unsigned workers = std::min<std::uint64_t>(threads, chunk_count);
    Pipeline pipeline(chunk_count, window, options, prepare);
    std::vector<std::jthread> pool;
    pool.reserve(workers);
    for (unsigned i = 0; i < workers; ++i) {
        pool.emplace_back([&pipeline] { pipeline.Worker(); });
    }
    pipeline.Consume(consume);
    pipeline.Stop();
    pool.clear();  // joins
    if (auto failure = pipeline.failure()) {
        std::rethrow_exception(failure);
    }
}

}  // namespace ostrel::codec
