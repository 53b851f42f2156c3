/*
 * Runs posted work in order on one worker thread that starts with the first Post. The queue, busy_
 * and stopping_ share mutex_; wake_ tells Run of new work or a stop, and idle_ tells WaitIdle that
 * the queue has drained.
 */
#include "platform/ServiceThread.h"

#include <exception>
#include <utility>

#include "engine/Log.h"

namespace CorvaneKit::Platform {

// Work already queued still runs before the join returns, since Run leaves only on an empty queue.
ServiceThread::~ServiceThread() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void ServiceThread::Post(std::function<void()> work) {
  if (!work) return;
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
    if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
  }
  wake_.notify_one();
}

bool ServiceThread::WaitIdle(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  // busy_ covers the last item, which has left the queue but is still running.
  return idle_.wait_for(lock, limit, [this] { return queue_.empty() && !busy_; });
}

bool ServiceThread::OnThisThread() const {
  std::lock_guard lock(mutex_);
  return worker_.joinable() && worker_.get_id() == std::this_thread::get_id();
}

void ServiceThread::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, nothing left
    auto work = std::move(queue_.front());
    queue_.pop_front();
    busy_ = true;
    lock.unlock();
    try {
      work();
    } catch (const std::exception& e) {
      engine::Debug::LogError(std::string("[service] a callback threw: ") + e.what());
    } catch (...) {
      engine::Debug::LogError("[service] a callback threw");
    }
    lock.lock();
    busy_ = false;
    if (queue_.empty()) idle_.notify_all();
  }
}

}  // namespace CorvaneKit::Platform
