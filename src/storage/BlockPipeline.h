#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace tav {

// Two-stage work on two cores: a second thread makes blocks of items while the caller's
// thread uses the blocks made before. At most Depth blocks wait, so memory stays bounded
// however long the source is. An error the maker throws reaches the caller at the block
// where it happened; leaving the pipeline early stops the maker at its next block.
template <typename Item> class BlockPipeline
{
public:
    using Block = std::vector<Item>;
    // Fills block (handed over empty); returns false when nothing follows it.
    using Maker = std::function<bool(Block &block)>;

    static constexpr size_t Depth = 3;

    explicit BlockPipeline(Maker maker)
        : m_maker(std::move(maker))
        , m_thread([this] { Run(); })
    {
    }
    ~BlockPipeline()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stopped = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }
    BlockPipeline(const BlockPipeline &) = delete;
    BlockPipeline &operator=(const BlockPipeline &) = delete;

    // The next block in order; false when the maker has finished and every block was taken.
    // Rethrows what the maker threw, once the blocks before it were taken.
    bool Next(Block &block)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return !m_ready.empty() || m_finished; });
        if (m_ready.empty()) {
            if (m_error)
                std::rethrow_exception(std::exchange(m_error, nullptr));
            return false;
        }
        block = std::move(m_ready.front());
        m_ready.pop_front();
        lock.unlock();
        m_changed.notify_all();
        return true;
    }

private:
    void Run()
    {
        bool more = true;
        while (more) {
            Block block;
            try {
                more = m_maker(block);
            } catch (...) {
                const std::lock_guard lock(m_mutex);
                m_error = std::current_exception();
                more = false;
            }
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this] { return m_ready.size() < Depth || m_stopped; });
            if (m_stopped)
                break;
            if (!block.empty())
                m_ready.push_back(std::move(block));
            lock.unlock();
            m_changed.notify_all();
        }
        {
            const std::lock_guard lock(m_mutex);
            m_finished = true;
        }
        m_changed.notify_all();
    }

    Maker m_maker;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Block> m_ready;
    std::exception_ptr m_error;
    bool m_stopped = false;
    bool m_finished = false;
    // Last: the thread starts once everything it uses is made.
    std::thread m_thread;
};

} // namespace tav
