#include "sdk/TimerManager.h"
#include "engine/Time.h"

namespace CorvaneKit {

void TimerManager::AddDelegate(TimerDelegate callback) {
  if (callback) timerDelegates.push_back(std::move(callback));
}

void TimerManager::Update() {
  if (timerDelegates.empty()) return;
  const float frameTime = engine::Time::DeltaTime();
  updateList.assign(timerDelegates.begin(), timerDelegates.end());
  for (const TimerDelegate& callback : updateList)
    if (callback) callback(frameTime);
}

}  // namespace CorvaneKit
