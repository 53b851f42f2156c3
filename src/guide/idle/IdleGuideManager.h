#pragma once
// The common part of the idle hints: the player group, the hint window and
// the idle time. A subclass starts it (Init), ticks it with the frame time and
// evaluates about once a second (TickFunction); Exit closes the window.
// Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/Object.h"
#include "engine/Singleton.h"
#include "guide/idle/IdleGuideConfig.h"

namespace Corvane {

class IdleGuideController;

template <class T>
class IdleGuideManager : public Manager<T> {
 public:
  // Picks the player group and opens the hint window hidden.
  void Init();
  virtual void Exit();
  virtual void Tick(float delta);
  virtual void TickFunction() {}
  virtual void ResetTime();
  void ShowUI(float worldX, float worldY);
  void HideUI();
  // Whole days since the last login; -1 when unknown.
  static int GetOfflineDays();

  bool Inited = false;
  bool UIShowing = false;
  Config::IdleGuide::UserGroup UserGroupConfig;
  // Null when no window is open.
  IdleGuideController* Controller() const;

  float IdleSeconds() const { return _tick; }

 protected:
  engine::Ref<IdleGuideController> IdleGuideController_;
  float _tick = 0;
  float _tickProtect = 1;
};

// The player's last-login time (server ms) from the player properties;
// nothing while they are not loaded. Tests replace the source (reset with the
// world).
using IdleGuideLastLoginSource = std::function<std::optional<uint64_t>()>;
void SetIdleGuideLastLoginSource(IdleGuideLastLoginSource source);
std::optional<uint64_t> IdleGuideLastLogin();

// The first group whose level range holds `currentLevelId`; the first group
// (logged) when none does; an empty group when the list is empty.
Config::IdleGuide::UserGroup PickIdleGuideUserGroup(int currentLevelId);

}  // namespace Corvane
