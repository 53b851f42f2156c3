#pragma once
// The pop-up "Common/CookerLevelUpAtRestaurantUI", opened by the upgrade
// panel for an item short of experience: level it up now for diamonds (the
// store opens when they are too few) or go to a level that earns experience
// for it. Opened as a pop-up tip with the item's UpgradeDetailModel; every
// close destroys it. One answer per opening: taps after the first do nothing.
#include <memory>

#include "engine/Object.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class UpgradeDetailModel;

class CookerLevelUpAtRestaurantUIController : public UIWindow {
 public:
  static constexpr const char* kPath = "Common/CookerLevelUpAtRestaurantUI";

  // The children of the layout the window binds.
  class Lookups : public CodeGenView {
   public:
    Lookups();
    bool FindChildren(engine::Transform* root, bool resetPosition = false) override;
    engine::Ref<engine::Button> close, InstantlyUpgradeItem, ExpUpgradeItem;
    engine::Ref<engine::Text> UpgrateText;
  };

  engine::Ref<engine::Button> close;
  engine::Ref<engine::Button> InstantlyUpgradeItem;
  engine::Ref<engine::Text> UpgrateText;
  engine::Ref<engine::Button> ExpUpgradeItem;
  std::shared_ptr<UpgradeDetailModel> detailModel;

  void PrivateAwake() override;
  // objs[0]: the item's std::shared_ptr<UpgradeDetailModel>.
  void OnOpenWindow(const Args& objs) override;

  void OnLevelUp();
  void OnFindLevel();
  void OnClose();

 private:
  // Takes the one answer of this opening; false when it was taken.
  bool Answer();
  bool answered_ = false;
};

}  // namespace Corvane
