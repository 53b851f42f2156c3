#pragma once
// The new-restaurant window "Common/NewRestaurant": announces a map of the
// current world that has just opened, with its picture and either the unlock
// text or the unlock bonus. Closing it hands the bonus to the coupon window,
// records that the world's new-restaurant bonus was shown
// (StorageCook.newWorldBounds) and lets the lobby pop-up queue go on.
//
// The opener passes an optional follow-up as the first opening argument (a
// NewRestaurantController::NextCheck, or nothing); it starts on the UI root
// once the window is destroyed, so it outlives the window. SetData comes right
// after opening:
//
//   auto* w = UIManager::Instance()->OpenWindow<NewRestaurantController>(
//       NewRestaurantController::kPath, UIWindowType::PopupTip, {NewRestaurantController::NextCheck(next)});
//   if (w) w->SetData(mapId);
//
// or in one call: NewRestaurantController::Open(mapId, next).
#include <functional>
#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/UIWindow.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace Corvane::Config {
class WorldMapConfig;
}

namespace Corvane {

class NewRestaurantController : public UIWindow {
 public:
  static constexpr const char* kPath = "Common/NewRestaurant";
  // A routine to start once the window is gone; empty: none.
  using NextCheck = std::function<engine::Routine()>;

  // Opens the window as a pop-up with the follow-up and fills it for the map;
  // nothing when the window cannot be created (then the follow-up starts at once).
  static NewRestaurantController* Open(int mapID, NextCheck next = {});

  engine::Ref<engine::GameObject> mAniNode;   // "NewRestaurant"
  NextCheck NextCheckIEnumerator;
  engine::Ref<engine::Image> newMapImage;     // "NewRestaurant/MapImage"
  engine::Ref<engine::Transform> UnlockTextTr;  // "NewRestaurant/UnlockText"
  engine::Ref<engine::Transform> BonusTr;       // "NewRestaurant/BonusLayout/Bonus"
  std::shared_ptr<Config::WorldMapConfig> wmc;  // the map's row of the current world; none when unknown
  int MapID = -1;

  // Fills the window for the map and reports the pop-up.
  void SetData(int mapID);
  // Draws the picture and the unlock text or the bonus cells.
  void ReloadUi();
  void OnBtnShare();
  void OnBtnClose();
  // Starts the follow-up, if any, on the UI root (once).
  void ExecuteNextCheck();

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void OnDestroy() override;

 private:
  bool closing_ = false;
};

}  // namespace Corvane
