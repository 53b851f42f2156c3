#pragma once
// Opens the installed events' pendants as the level-completed or retry
// window does, on a host object of its own under `group`; the caller steps
// frames to let the run go on.
#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "level/ui/LevelWindowPendants.h"

namespace testsupport {

class PendantRunHost final : public engine::Behaviour {};

inline void RunLevelWindowPendants(engine::GameObject* group, int levelId, bool onCompletedWindow, int sortingOrder,
                                   std::function<void()> done = {}, Corvane::LevelCollection* level = nullptr,
                                   engine::GameObject* pointsCell = nullptr) {
  Corvane::LevelWindowPendantCall call;
  call.activityGroup = group;
  call.levelId = levelId;
  call.onCompletedWindow = onCompletedWindow;
  call.levelCollection = level;
  call.pointsCell = pointsCell;
  auto* host = engine::GameObject::Create("PendantRunHost")->AddComponent<PendantRunHost>();
  host->StartRoutine(Corvane::OpenLevelWindowPendants(
      call, onCompletedWindow ? Corvane::CompletedWindowPendants() : Corvane::RetryWindowPendants(), sortingOrder,
      std::move(done)));
}

}  // namespace testsupport
