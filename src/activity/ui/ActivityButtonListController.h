#pragma once
// The lobby's list of event buttons: a component placed on a lobby layout
// node. On creation, on every "ACTIVITY_UPDATE" and every "DOWNLOAD_FINISH"
// it runs one pass at the end of the frame that gives each slot without a
// live button the button of its event, when that event is available. Buttons
// are only added here; a button goes away by itself (its object destroyed),
// and a later pass can create it again. No pass runs in the activity scene.
// Several pending passes in one frame are harmless: each is idempotent.
//
// The slots are fixed, in this order: PiggyBankButtonController,
// CollectChallengeButtonController, WinStreakButtonController,
// winStreakTimeBuffButtonController, MysteryBoxButtonController,
// ComboMasterButtonController, thanksgivingButtonController,
// LevelRushButtonController. Each event feature installs its slot's button
// maker with RegisterButton (LayoutButton builds the maker of a button that
// is a layout plus a controller); a slot nobody filled warns once and stays
// empty. A name that is no built-in slot is added after them, in
// registration order. Main thread only.
//
// The lobby main window places the list on its event list's content, so its
// buttons sit among that list's. A slot whose event that window's lists also
// build (ListedButton) takes the list's button instead of making a second one.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "lobby/buttons/MainUIActivityButtonListController.h"
#include "lobby/buttons/MainUICommonButtonListController.h"

class BaseEvent;

namespace engine {
class Routine;
class Transform;
}  // namespace engine

namespace Corvane {

class ActivityButtonListController : public engine::Behaviour {
 public:
  // Makes the slot's button under `list` and returns its controller, or
  // nullptr when the slot's event is not available now.
  using ButtonCreator = std::function<engine::Component*(engine::Transform* list)>;

  static const std::vector<std::string>& BuiltInSlots();
  // The layouts and log lines of the slots whose button is a layout plus its
  // controller (for LayoutButton); the level rush button is "LevelRushButton"
  // under "UI/" and the level rush model's resource folder.
  static constexpr const char* kPiggyBankButtonLayout = "UI/PiggyBank/PiggyBankButton";
  static constexpr const char* kPiggyBankButtonLog = "添加PiggyBank活动按钮";
  static constexpr const char* kCollectChallengeButtonLayout = "UI/CollectChallenge/CollectChallengeButton";
  static constexpr const char* kCollectChallengeButtonLog = "添加CollectChallenge活动按钮";
  static constexpr const char* kLevelRushButtonName = "LevelRushButton";
  // Fills a slot (a built-in one by its name, or a new one after them);
  // registering again replaces the maker.
  static void RegisterButton(const std::string& slot, ButtonCreator creator);
  static void UnregisterButton(const std::string& slot);
  // The maker of a layout button: when `available` says so, loads the layout
  // (through the resources manager, cached), copies it under the list with its
  // texts localized, takes its T or adds one, and logs `logLine`. A layout that
  // does not load is logged and makes no button.
  template <class T>
  static ButtonCreator LayoutButton(std::string layoutPath, std::function<bool()> available, std::string logLine = {}) {
    return [layoutPath = std::move(layoutPath), available = std::move(available),
            logLine = std::move(logLine)](engine::Transform* list) -> engine::Component* {
      if (!available || !available()) return nullptr;
      engine::GameObject* go = CopyLayout(layoutPath, list);
      if (!go) return nullptr;
      if (!logLine.empty()) LogAdded(logLine);
      return go->GetOrAddComponent<T>();
    };
  }

  // The maker of a slot whose event has a button in one of the lobby main
  // window's lists: while that window holds the list, the slot takes the
  // list's button of `type` (the list first builds what it misses), so the
  // event shows one button; with no such list it builds its own with `own`.
  static ButtonCreator ListedButton(MainUICommonButtonListController::ButtonType type, ButtonCreator own);
  static ButtonCreator ListedButton(MainUIActivityButtonListController::ButtonType type, ButtonCreator own);

  // The bus handler: starts a pass.
  void ReloadFromData(BaseEvent& e);
  // This list has no guide.
  bool TryShowGuide() { return false; }
  // The slot's live button controller, or nullptr.
  engine::Component* SlotController(const std::string& slot) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static engine::GameObject* CopyLayout(const std::string& layoutPath, engine::Transform* list);
  static void LogAdded(const std::string& line);

  struct Slot {
    std::string name;
    engine::Ref<engine::Component> controller;
  };
  engine::Routine ReloadAtEndOfFrame();
  void Reload();

  std::vector<Slot> slots_;
};

}  // namespace Corvane
