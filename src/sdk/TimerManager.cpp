/*
 * Keeps the callbacks that AddDelegate appends and, once a frame, has Update hand each of them the
 * same frame time.
 */
#include "sdk/TimerManager.h"
#include "engine/Time.h"

namespace CorvaneKit {

TimerManager::TimerManager(const TimerManager& other) : Manager<TimerManager>(other) {
  timerDelegates.reserve(other.timerDelegates.size());
  // A unique_ptr cannot be copied, so each function is cloned into a new block and the two lists
  // share none.
  for (const auto& callback : other.timerDelegates) timerDelegates.push_back(std::make_unique<TimerDelegate>(*callback));
}

void TimerManager::AddDelegate(TimerDelegate callback) {
  if (callback) timerDelegates.push_back(std::make_unique<TimerDelegate>(std::move(callback)));
}

void TimerManager::Update() {
  if (timerDelegates.empty()) return;
  const float frameTime = engine::Time::DeltaTime();
  // Callbacks added during the step sit past `count` and start next frame.
  const std::size_t count = timerDelegates.size();
  for (std::size_t i = 0; i < count; ++i) (*timerDelegates[i])(frameTime);
}

}  // namespace CorvaneKit
