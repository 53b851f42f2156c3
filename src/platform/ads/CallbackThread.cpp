/*
 * Delivers queued callbacks one at a time on a worker that starts in the constructor. Post,
 * WaitIdle and Run share the queue and flags under mutex_; destruction discards items that have
 * not started.
 */
#include "platform/ads/CallbackThread.h"

#include <exception>
#include <utility>

#include "engine/Log.h"

namespace CorvaneKit::Ads {

CallbackThread::CallbackThread(std::string name) : name_(std::move(name)) {
  // Started in the body, once the members that Run uses have been built.
  worker_ = std::thread([this] { Run(); });
}

CallbackThread::~CallbackThread() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  if (worker_.joinable()) {
    if (IsWorkerThread()) worker_.detach();
    else worker_.join();
  }
}

void CallbackThread::Post(std::function<void()> work) {
  if (!work) return;
  {
    std::lock_guard lock(mutex_);
    // Discards work that a running item posts after the destructor has begun.
    if (stopping_) return;
    queue_.push_back(std::move(work));
  }
  wake_.notify_one();
}

bool CallbackThread::WaitIdle(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  return idle_.wait_for(lock, timeout, [this] { return queue_.empty() && !busy_; });
}

bool CallbackThread::IsWorkerThread() const { return std::this_thread::get_id() == worker_.get_id(); }

void CallbackThread::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    // Tested before the queue is read, because a stop wakes the worker with the queue empty and
    // front() needs an element.
    if (stopping_) break;
    auto work = std::move(queue_.front());
    queue_.pop_front();
    busy_ = true;
    lock.unlock();
    try {
      work();
    } catch (const std::exception& e) {
      // A listener that throws stops only its own callback, as in the real SDKs.
      engine::Debug::LogWarning("[" + name_ + "] listener threw: " + e.what());
    }
    lock.lock();
    busy_ = false;
    if (queue_.empty()) idle_.notify_all();
  }
  busy_ = false;
  idle_.notify_all();
}

}  // namespace CorvaneKit::Ads
