#pragma once
// The entry object's component: sets the engine up, starts the central
// services in a fixed order when it wakes, enters the first scene state when
// the scene starts, sends the start-up analytics at the end of that frame, and
// from then on drives the scene state machine once a frame. It holds no game
// state of its own. The first scene's object "GameMain" carries it beside
// SceneFsm.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "sdk/IPrivacyResponsor.h"

namespace Adaptra {
struct MobileNotification;
}

class GameMain : public engine::Behaviour, public CorvaneKit::IPrivacyResponsor {
 public:
  // Orientation last seen by the orientation watch; 0 is unknown.
  int DeviceOrientation = 0;

  // The privacy-consent side of the SDK: raises PrivacyAcceptedEvent (the
  // message is not used).
  void OnPrivacyAccepted(const std::string& message) override;

  // The setting that keeps the engine's logger on at start, the environment
  // variable GAME_ENGINE_LOG: "on" keeps it on, writing to the game's log
  // file; unset, empty or "off" switches it off (any other value warns and
  // switches it off too).
  static constexpr const char* kEngineLogSetting = "GAME_ENGINE_LOG";
  static bool EngineLoggerWanted();

  // The start-up steps by name, in the order they ran (for the status line
  // and for tests of the order).
  static const std::vector<std::string>& StartupSteps();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  static void OnLowMemory();
  static void NotificationReceivedCallback(const Adaptra::MobileNotification& notification);
  static void NotificationRespondedCallback(int id, const std::string& userData);
  engine::Routine SendLaunchAnalytics();
  engine::Routine WatchOrientation();

  int lowMemoryHandler_ = -1;
  int receivedToken_ = 0;
  int respondedToken_ = 0;
};

// A component that lets a hot patch put a new component class on a scene
// object: when its object wakes in a running game, each bridge adds its target
// component (none without a patch) and removes itself.
class PlaceholderBridge : public engine::Behaviour {
 public:
  // Adds the real component to the bridge's object; the base adds none.
  virtual engine::Behaviour* AddTargetComponent() { return nullptr; }

 protected:
  void Awake() override;

 private:
  bool inited = false;
};
