#include "engine/Input.h"

#include <map>

#include "engine/Time.h"
#include "engine/World.h"

namespace engine {
namespace {

// The frame in which each key last went down.
std::map<KeyCode, std::int64_t>& DownFrames() {
  static std::map<KeyCode, std::int64_t> frames;
  return frames;
}

}  // namespace

bool Input::GetKeyDown(KeyCode key) {
  auto it = DownFrames().find(key);
  return it != DownFrames().end() && it->second == Time::FrameCount();
}

void Input::PressKey(KeyCode key) {
  if (DownFrames().empty()) World::AddResetHook([] { DownFrames().clear(); });
  DownFrames()[key] = Time::FrameCount() + 1;
}

}  // namespace engine
