/*
 * Fills a node's event-button slots by name from a process-wide registry of makers. Awake and both
 * bus events start a routine that waits for the end of the frame; Reload then walks the built-in
 * slots, followed by the other registered names, and calls the maker of each slot that has no live
 * button. The registry is shared by every instance and emptied by the world's reset hook, while
 * slots_ belongs to one component. A maker registered after a pass has run therefore takes effect
 * at the next pass, not at once.
 */
#include "activity/ui/ActivityButtonListController.h"

#include <algorithm>
#include <map>
#include <utility>

#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "app/SceneFsm.h"
#include "assets/LoadedAsset.h"
#include "assets/ResourcesManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Seam.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "lobby/main/MainUIController.h"
#include "ui/CommonUtilsLayout.h"
#include "ui/UIRoot.h"

namespace Corvane {

namespace {

constexpr const char* kActivityUpdate = "ACTIVITY_UPDATE";
constexpr const char* kDownloadFinish = "DOWNLOAD_FINISH";

// A vector of pairs, not a map, because added slots must come out in registration order. Names
// stay unique since RegisterButton replaces an existing entry.
struct Registry {
  std::vector<std::pair<std::string, ActivityButtonListController::ButtonCreator>> creators;  // slot order
  bool hooked = false;
};

Registry& Reg() {
  static Registry reg;
  // The hook replaces the whole Registry, so `hooked` falls back to false together with the
  // makers.
  if (!reg.hooked) {
    reg.hooked = true;
    // Reset hooks run once: the next use hooks again.
    engine::World::AddResetHook([] { Reg() = Registry{}; });
  }
  return reg;
}

// The built-in slots with no maker yet, then every registered one, in slot order.
std::vector<std::string> SlotOrder() {
  // A registered built-in name is already in the list and is not repeated: registering
  // LevelRushButtonController and then a new name X gives the eight built-ins followed by X.
  std::vector<std::string> order = ActivityButtonListController::BuiltInSlots();
  for (const auto& [name, creator] : Reg().creators)
    if (std::find(order.begin(), order.end(), name) == order.end()) order.push_back(name);
  return order;
}

// The pointer leads into the registry's vector, so registering or unregistering a slot can leave
// it dangling.
const ActivityButtonListController::ButtonCreator* CreatorOf(const std::string& slot) {
  for (const auto& [name, creator] : Reg().creators)
    if (name == slot) return &creator;
  return nullptr;
}

// With no state machine the answer is false, so a pass is not held back.
bool InActivityScene() {
  SceneFsm* fsm = SceneFsm::mInstance.Get();
  return fsm && fsm->GetCurrSceneType() == SceneType::Activity;
}

}  // namespace

namespace {

// The lobby list (picked from the main window) builds the button of that type;
// away from the lobby the slot's own creator does.
template <typename List, typename Type>
ActivityButtonListController::ButtonCreator FromLobbyList(List* (*pick)(MainUIController&), Type type,
                                                          ActivityButtonListController::ButtonCreator own) {
  return [pick, type, own = std::move(own)](engine::Transform* list) -> engine::Component* {
    MainUIController* main = MainUIController::GetUIWindow();
    List* lobbyList = main ? pick(*main) : nullptr;
    // Once the lobby list exists its answer is final: a null from it leaves the slot empty for
    // this pass, and `own` is not tried.
    if (lobbyList) return dynamic_cast<engine::Component*>(lobbyList->BuiltButtonByType(static_cast<int>(type)));
    return own ? own(list) : nullptr;
  };
}

}  // namespace

ActivityButtonListController::ButtonCreator ActivityButtonListController::ListedButton(
    MainUICommonButtonListController::ButtonType type, ButtonCreator own) {
  return FromLobbyList<MainUICommonButtonListController>(
      [](MainUIController& main) { return main.MainUICommonButtonListController.Get(); }, type, std::move(own));
}

ActivityButtonListController::ButtonCreator ActivityButtonListController::ListedButton(
    MainUIActivityButtonListController::ButtonType type, ButtonCreator own) {
  return FromLobbyList<MainUIActivityButtonListController>(
      [](MainUIController& main) { return main.MainUIActivityButtonListController.Get(); }, type, std::move(own));
}

const std::vector<std::string>& ActivityButtonListController::BuiltInSlots() {
  static const std::vector<std::string> slots{
      "PiggyBankButtonController",   "CollectChallengeButtonController",  "WinStreakButtonController",
      "winStreakTimeBuffButtonController", "MysteryBoxButtonController", "ComboMasterButtonController",
      "thanksgivingButtonController", "LevelRushButtonController"};
  return slots;
}

void ActivityButtonListController::RegisterButton(const std::string& slot, ButtonCreator creator) {
  auto& creators = Reg().creators;
  for (auto& [name, existing] : creators) {
    if (name == slot) {
      // Replacing in place keeps the slot's position. A button built by the old maker stays,
      // because Reload skips slots with a live controller.
      existing = std::move(creator);
      return;
    }
  }
  creators.emplace_back(slot, std::move(creator));
}

// Buttons already built stay. A built-in name remains in SlotOrder and is reported as unfilled
// whenever it lacks a button, while an added name drops out of later passes.
void ActivityButtonListController::UnregisterButton(const std::string& slot) {
  std::erase_if(Reg().creators, [&](const auto& entry) { return entry.first == slot; });
}

engine::GameObject* ActivityButtonListController::CopyLayout(const std::string& layoutPath, engine::Transform* list) {
  auto layout = CorvaneKit::Asset::ResourcesManager::Instance()->LoadResource<CorvaneKit::Asset::LayoutAsset>(
      layoutPath, false, true);
  if (!layout) {
    engine::Debug::LogError("ActivityButtonListController: the button layout \"" + layoutPath + "\" does not load");
    return nullptr;
  }
  engine::GameObject* go = layout->Instantiate(nullptr);
  if (!go) return nullptr;
  CommonUtils::AddChild(list, go->transform());
  UIRoot::LocalizePlainTexts(go);
  return go;
}

void ActivityButtonListController::LogAdded(const std::string& line) { engine::Debug::Log(line); }

void ActivityButtonListController::Awake() {
  EventDispatcher* bus = EventDispatcher::Instance();
  bus->AddEventListener(kActivityUpdate, this, &ActivityButtonListController::ReloadFromData);
  bus->AddEventListener(kDownloadFinish, this, &ActivityButtonListController::ReloadFromData);
  // The first pass is deferred too, so makers registered later in the same frame are still found.
  StartRoutine(ReloadAtEndOfFrame());
}

void ActivityButtonListController::OnDestroy() {
  if (!EventDispatcher::HasInstance()) return;
  EventDispatcher* bus = EventDispatcher::Instance();
  bus->RemoveEventListener(kActivityUpdate, this, &ActivityButtonListController::ReloadFromData);
  bus->RemoveEventListener(kDownloadFinish, this, &ActivityButtonListController::ReloadFromData);
}

void ActivityButtonListController::ReloadFromData(BaseEvent& e) {
  (void)e;
  StartRoutine(ReloadAtEndOfFrame());
}

engine::Routine ActivityButtonListController::ReloadAtEndOfFrame() {
  co_await engine::EndOfFrame{};
  Reload();
}

void ActivityButtonListController::Reload() {
  if (InActivityScene()) return;
  // SlotOrder returns a copy, so a maker that registers slots cannot disturb this loop; a name it
  // adds waits for the next pass.
  for (const std::string& name : SlotOrder()) {
    auto slot = std::find_if(slots_.begin(), slots_.end(), [&](const Slot& s) { return s.name == name; });
    if (slot == slots_.end()) slot = slots_.insert(slots_.end(), Slot{name, {}});
    if (slot->controller) continue;
    const ButtonCreator* creator = CreatorOf(name);
    // An entry holding an empty function counts as unfilled, just like a missing entry.
    if (!creator || !*creator) {
      engine::WarnSeamUnfilled("ActivityButtonListController::RegisterButton(\"" + name + "\")",
                            "the event has no lobby button");
      continue;
    }
    // A maker may register or unregister slots: copy it before the call.
    const ButtonCreator make = *creator;
    slot = std::find_if(slots_.begin(), slots_.end(), [&](const Slot& s) { return s.name == name; });
    engine::Component* made = make(transform());
    // Looked up again by name because the maker runs outside code: an iterator from before the
    // call would be invalid if slots_ had grown meanwhile. A null result is stored as well, which
    // makes the next pass try the slot again.
    slot = std::find_if(slots_.begin(), slots_.end(), [&](const Slot& s) { return s.name == name; });
    if (slot != slots_.end()) slot->controller = made;
  }
}

// An unknown slot and a known slot without a button both give nullptr.
engine::Component* ActivityButtonListController::SlotController(const std::string& slot) const {
  for (const Slot& s : slots_)
    if (s.name == slot) return s.controller.Get();
  return nullptr;
}

ENGINE_REGISTER_COMPONENT(ActivityButtonListController);

}  // namespace Corvane
