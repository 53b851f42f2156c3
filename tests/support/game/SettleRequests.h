#pragma once
// Frames that do not race the API manager's worker. A test that steps game
// time while a request is on the wire lets the machine's speed decide in
// which frame the result lands; these helpers wait for the transfers first
// (real time, with a generous limit) and then deliver the results in frames
// without game time, so game time moves only between settled frames.
#include <chrono>
#include <functional>
#include <thread>

#include "engine/Time.h"
#include "engine/World.h"
#include "net/APIManager.h"

namespace testsupport {

// Waits until no HTTP transfer of the API manager runs and every result has
// reached its callback (results that start new requests are followed too).
// Frames are stepped, with zero game time, only while nothing is on the wire.
// False when the limit passed first.
inline bool SettleRequests(std::chrono::milliseconds limit = std::chrono::seconds(30)) {
  using CorvaneKit::Network::API::APIManager;
  const auto end = std::chrono::steady_clock::now() + limit;
  while (APIManager::HasInstance()) {
    APIManager* api = APIManager::Instance();
    if (api->TransfersRunning() == 0) {
      if (api->ResultsUndelivered() == 0) return true;
      engine::World::Step(0);
      continue;
    }
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// `frames` frames of `seconds` each, every one followed by SettleRequests.
inline bool StepSettled(int frames, double seconds) {
  for (int i = 0; i < frames; ++i) {
    engine::World::Step(seconds);
    if (!SettleRequests()) return false;
  }
  return true;
}

// Steps frames of `seconds` until `done`. While an HTTP transfer is on the
// wire it waits without stepping, so a slow machine adds no frames and no
// game time. False when `limit` (real time) passed first.
inline bool StepUntilDone(const std::function<bool()>& done, double seconds = 1.0 / 60,
                          std::chrono::milliseconds limit = std::chrono::seconds(30)) {
  using CorvaneKit::Network::API::APIManager;
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    if (APIManager::HasInstance() && APIManager::Instance()->TransfersRunning() > 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      continue;
    }
    engine::World::Step(seconds);
  }
  return true;
}

// StepUntilDone that also gives up once `gameSeconds` of game time passed;
// true only when `done` holds at the end.
inline bool StepUntilWithin(const std::function<bool()>& done, double frame = 1.0 / 60, double gameSeconds = 1e9) {
  const double start = engine::Time::GameTime();
  return StepUntilDone([&] { return done() || engine::Time::GameTime() - start > gameSeconds; }, frame) && done();
}

// Steps `seconds` of game time in frames of `frame` seconds.
inline bool StepGameSeconds(double seconds, double frame = 0.5) {
  const double end = engine::Time::GameTime() + seconds;
  return StepUntilDone([end] { return engine::Time::GameTime() >= end; }, frame);
}

}  // namespace testsupport
