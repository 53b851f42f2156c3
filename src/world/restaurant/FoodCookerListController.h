#pragma once
// One upgrade tab of the restaurant window (foods or cookers): the list of
// cells, one per upgradable item of the map of that type, made the first time
// the tab turns on; the recommended mark for the selected level, the scroll to
// the item that deserves attention, and the selection of an item that can
// level up after an upgrade. The two detail panels are shared with the other
// tab. Listens to "REFRESH_UPGRADE_SHOP" from creation to destruction.
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class BaseEvent;

namespace engine {
class RectTransform;
class ScrollRect;
class Toggle;
class Transform;
}  // namespace engine

namespace Corvane::Config {
enum class UpgradeConfigType;
}

namespace Corvane {

struct EnterRestaurantParm;
class FoodCookerCellController;
class FoodCookerLockedStateView;
class FoodCookerUpgradeStateView;
class UpgradeShopModel;

class FoodCookerListController : public engine::Behaviour {
 public:
  static constexpr const char* kCellResource = "UI/Common/FoodCookerCell";

  std::shared_ptr<EnterRestaurantParm> parm;
  Config::UpgradeConfigType _upgradeConfigType{};
  std::shared_ptr<UpgradeShopModel> model;
  std::vector<engine::Ref<FoodCookerCellController>> controllers;
  engine::Ref<engine::Toggle> Toggle;
  bool isOn = false;
  engine::Ref<engine::Transform> ScrollView;  // "SelectGroup/ScrollView"
  engine::Ref<engine::Transform> Content;     // "SelectGroup/ScrollView/Viewport/Content"
  engine::Ref<engine::ScrollRect> m_ScrollRect;
  // The two panels, owned by the restaurant window (which outlives its lists).
  Corvane::FoodCookerUpgradeStateView* FoodCookerUpgradeStateView = nullptr;
  Corvane::FoodCookerLockedStateView* FoodCookerLockedStateView = nullptr;
  // The level selected in the level tab; the window writes it.
  int32_t selectedLevelId = std::numeric_limits<int32_t>::max();

  // Keeps the arguments, binds the toggle (sound, then ToggleValueChanged),
  // takes ClientMgr's upgrade model, turns the toggle off and handles it.
  void Init(engine::Toggle* toggle, std::shared_ptr<EnterRestaurantParm> p, Config::UpgradeConfigType type,
            Corvane::FoodCookerUpgradeStateView* upgradeView, Corvane::FoodCookerLockedStateView* lockedView);
  void ToggleValueChanged(engine::Toggle* toggle);
  void Refresh();
  void RefreshItem(BaseEvent& e);
  void SetRecommend();
  void SelectCanUpLevelCooker();

  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowPanelsWithTabs();
  engine::Routine ScrollToTargetItem();
  engine::Routine Delayed(float seconds, void (FoodCookerListController::*step)());
  engine::Routine RunCookerHighlight(float time);
  void MakeCells();

  int toggleListener_ = 0;
  bool listening_ = false;
  bool cellResourceLoaded_ = false;
};

}  // namespace Corvane
