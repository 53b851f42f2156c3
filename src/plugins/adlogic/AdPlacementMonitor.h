#pragma once
// Placement monitors: a component a feature attaches to the button with which
// it offers an ad. The ad rules evaluate every registered monitor ten times a
// second; a monitor reports one exposure (a should-display analytics event)
// each time its button becomes visible and usable while the ad may be shown,
// and re-arms quietly when the button goes away. It never changes the button.
// Main thread only.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Button;
class Camera;
class GameObject;
}  // namespace engine

namespace Corvane {

// What the ad rules' loop calls on each registered monitor.
class AdPlacementMonitor {
 public:
  virtual ~AdPlacementMonitor() = default;
  virtual void Check() = 0;
};

// What both kinds share: binding, the gate, the button tests and the
// exposure state. Registers with the ad rules when added to its object and
// unregisters when destroyed.
class AdPlacementMonitorBase : public engine::Behaviour, public AdPlacementMonitor {
 public:
  using CustomCheck = std::function<bool()>;

  ~AdPlacementMonitorBase() override;

  // Stores the id and the check and clears the exposure; logs an error for an
  // empty id and another when the object has no button (both still stored).
  void Bind(const std::string& placementId, CustomCheck customCheck);
  void Check() override;

  // The object's button is active, enabled and interactable.
  bool Interactable() const;
  // The object and every ancestor are active in themselves.
  static bool IsActiveWithParents(const engine::GameObject* object);
  // The feature's own condition; true without one.
  bool Custom() const;

  const std::string& PlacementId() const { return placementId; }
  bool ValidShould() const { return validShould; }

 protected:
  void OnDestroy() override;
  void Awake() override;
  // Extra conditions of the kind after the common ones (rules, screen).
  virtual bool CanEvaluate() const { return true; }
  virtual bool KindVisible() { return true; }
  virtual void ReportExposure() = 0;
  engine::Button* FindButton() const;
  void RegisterWithRules();

  std::string placementId;
  CustomCheck customCheck;
  bool validShould = false;
  double lastCheckTime = 0;

 private:
  void Unregister();
  bool registered = false;
};

class AdRewardedVideoPlacementMonitor : public AdPlacementMonitorBase {
 public:
  using CustomCheck = AdPlacementMonitorBase::CustomCheck;

  // The UI camera that places buttons on the screen; handed over by the ad
  // rules' Init. Until then rewarded monitors skip their evaluations.
  static void BindUICamera(engine::Camera* camera);
  static engine::Camera* UICamera();

  // Adds a monitor to `object` and binds it; when the object already carries
  // one, logs an error and keeps the first. Returns the object's monitor.
  static AdRewardedVideoPlacementMonitor* Bind(engine::GameObject* object, const std::string& placementId,
                                               CustomCheck customCheck = nullptr);
  using AdPlacementMonitorBase::Bind;

  // The button's pivot is strictly inside the screen.
  bool InsideScree() const;

 protected:
  bool CanEvaluate() const override;
  bool KindVisible() override;
  void ReportExposure() override;
};

class AdOfferWallPlacementMonitor : public AdPlacementMonitorBase {
 public:
  using CustomCheck = AdPlacementMonitorBase::CustomCheck;

  static AdOfferWallPlacementMonitor* Bind(engine::GameObject* object, const std::string& placementId,
                                           CustomCheck customCheck = nullptr);
  using AdPlacementMonitorBase::Bind;

 protected:
  void ReportExposure() override;
};

}  // namespace Corvane
