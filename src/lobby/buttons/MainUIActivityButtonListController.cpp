/*
 * Gives the shared button list its offer-list settings: the creators, the paths of its parts, its
 * events and its guide. One static creator table serves the lists of this class and starts with
 * the three built-in side buttons, to which features add their own through RegisterCreator. The
 * base class builds, sorts and removes the buttons; the overrides here tell it from what and on
 * which event.
 */
#include "lobby/buttons/MainUIActivityButtonListController.h"

#include <string>

#include "economy/LevelUiSeams.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "lobby/buttons/FacebookButtonController.h"
#include "lobby/buttons/InviteButtonController.h"
#include "lobby/buttons/MainUIButtonListEvents.h"
#include "lobby/buttons/RewardVideoButtonController.h"

namespace Corvane {
namespace {

using Type = MainUIActivityButtonListController::ButtonType;

constexpr const char* kToBottomButton = "ExtraGroup/ActivitiesGroupToBottomButton";

// The lobby's own side buttons; every other type is registered by its feature.
const std::map<int, MainUIButtonListController::Creator>& BuiltIns() {
  // Each lambda converts the concrete button pointer to the interface, so the three Create methods
  // fit the one Creator type.
  static const std::map<int, MainUIButtonListController::Creator> builtIns = {
      {static_cast<int>(Type::WatchAds),
       [](engine::Transform* parent) -> IMainUIScrollListButton* { return RewardVideoButtonController::Create(parent); }},
      {static_cast<int>(Type::Invite),
       [](engine::Transform* parent) -> IMainUIScrollListButton* { return InviteButtonController::Create(parent); }},
      {static_cast<int>(Type::Facebook),
       [](engine::Transform* parent) -> IMainUIScrollListButton* { return FacebookButtonController::Create(parent); }},
  };
  return builtIns;
}

// Built on first use, so a feature can register its creator before a list exists.
// BoostSpecialOffer is on the never-built list, and Register refuses it with an error.
MainUIButtonListController::CreatorTable& Table() {
  static MainUIButtonListController::CreatorTable table = [] {
    MainUIButtonListController::CreatorTable t("offer list", {static_cast<int>(Type::BoostSpecialOffer)});
    t.Reset(BuiltIns());
    return t;
  }();
  return table;
}

}  // namespace

bool MainUIActivityButtonListController::RegisterCreator(ButtonType type, Creator creator) {
  return Table().Register(static_cast<int>(type), std::move(creator));
}

void MainUIActivityButtonListController::ResetCreators() { Table().Reset(BuiltIns()); }

const MainUIButtonListController::ListSetup& MainUIActivityButtonListController::Setup() const {
  // The value 1 is the scroll offset handed to the scroll view; the final true makes Awake build
  // the buttons before it listens for events.
  static const ListSetup setup{"__ActivitiesScrollView",
                               "__ActivitiesScrollView/Viewport/Content",
                               "ExtraGroup/ActivitiesGroupToTopButton",
                               kToBottomButton,
                               1,
                               MainUIActivityButtonListUpdateEvent::kName,
                               RemoveButtonFromActivityListEvent::kName,
                               true};
  return setup;
}

const MainUIButtonListController::CreatorTable& MainUIActivityButtonListController::Creators() const {
  return Table();
}

int MainUIActivityButtonListController::RemovedType(BaseEvent& evt) const {
  // An event of another class gives -1, which OnRemoveEvent ignores.
  auto* remove = dynamic_cast<RemoveButtonFromActivityListEvent*>(&evt);
  return remove ? remove->ButtonType : -1;
}

bool MainUIActivityButtonListController::TryShowGuide() {
  // True means that the guide was scheduled, not that it is already on screen: the routine first
  // waits half a second.
  if (ButtonCount() < 5 || LevelUiServices::Guides().IsWorldGuideFinished(kGuideStep)) return false;
  StartRoutine(ShowGuideLater());
  return true;
}

engine::Routine MainUIActivityButtonListController::ShowGuideLater() {
  co_await engine::WaitForSeconds{0.5};
  // The guide keeps the callback and may run it after the list is gone, so it captures a Ref.
  engine::Ref<MainUIActivityButtonListController> self = this;
  WorldGuideData data;
  data.step = kGuideStep;
  data.tutorialId = kGuideTutorialId;
  data.radiusScale = 1.3f;
  data.isSave = true;
  data.target = gameObject()->Find(kToBottomButton);
  // A tap on the to-bottom button scrolls to the last button.
  data.callbackInside = [self] {
    // Indices start at 0, so a list of five buttons scrolls to index 4.
    if (auto* list = self.Get()) list->ScrollToIndex(list->ButtonCount() - 1, 0.01f);
  };
  LevelUiServices::Guides().TryShowWorldGuide(data, false);
}

void MainUIActivityButtonListController::Debug_LogSortOrder() {
  // OrderedTypes returns a copy, so the loop is not disturbed when GetButtonByType drops a dead
  // entry.
  for (int type : OrderedTypes()) {
    IMainUIScrollListButton* button = GetButtonByType(type);
    engine::Debug::LogError("offer list button " + std::to_string(type) + " sort order " +
                            std::to_string(button ? button->SortOrder() : -1));
  }
}

}  // namespace Corvane
