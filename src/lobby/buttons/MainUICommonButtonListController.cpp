/*
 * Gives the shared list base what is particular to the event list: its object paths and event
 * names, its creator table, its scene filter and its order of guides. The creator table is shared
 * by the whole process and outlives any one list object, while the scene filter's map belongs to
 * each list and is filled as it wakes.
 */
#include "lobby/buttons/MainUICommonButtonListController.h"

#include "app/SceneFsm.h"
#include "economy/LevelUiSeams.h"
#include "lobby/buttons/LobbyButtonSeams.h"
#include "lobby/buttons/MainUIButtonListEvents.h"

namespace Corvane {
namespace {

using Type = MainUICommonButtonListController::ButtonType;

// The rogue-like event's activity type.
constexpr int kRogueLikeActivityType = 36;

// Built on the first call, so a feature may register before any list object exists.
MainUIButtonListController::CreatorTable& Table() {
  static MainUIButtonListController::CreatorTable table("event list", {static_cast<int>(Type::EndlessTreasure2022)});
  return table;
}

SceneType CurrentScene() { return SceneFsm::mInstance ? SceneFsm::mInstance->GetCurrSceneType() : SceneType::Non; }

// The activity type of the running activity scene; -1 when unknown.
int CurrentActivityType() {
  return SceneFsm::mInstance ? SceneFsm::mInstance->GetActivitySceneType() : -1;
}

}  // namespace

bool MainUICommonButtonListController::RegisterCreator(ButtonType type, Creator creator) {
  return Table().Register(static_cast<int>(type), std::move(creator));
}

// This list has no creators of its own, so the table ends up empty.
void MainUICommonButtonListController::ResetCreators() { Table().Reset({}); }

void MainUICommonButtonListController::Awake() {
  // Filled before the base wakes, so scene checks made from there on see it. With an empty map the
  // World scene would admit type 214 and the Activity scene would refuse every type.
  _buttonInActivityScene = {{static_cast<int>(Type::RogueLikeGalleryButton), kRogueLikeActivityType}};
  MainUIButtonListController::Awake();
}

const MainUIButtonListController::ListSetup& MainUICommonButtonListController::Setup() const {
  static const ListSetup setup{"__ScrollView",
                               "__ScrollView/Viewport/Content",
                               "ExtraGroup/ResidentGroupToTopButton",
                               "ExtraGroup/ResidentGroupToBottomButton",
                               15,
                               MainUICommonButtonListUpdateEvent::kName,
                               RemoveButtonFromCommonListEvent::kName,
                               false};
  return setup;
}

const MainUIButtonListController::CreatorTable& MainUICommonButtonListController::Creators() const {
  return Table();
}

// For example, in World type 205 passes and 214 does not; in an Activity scene of type 36 it is
// the reverse, and in one of another type neither passes. Other scenes, and a missing scene
// machine (Non), admit both.
bool MainUICommonButtonListController::AllowedInScene(int type) const {
  const SceneType scene = CurrentScene();
  auto recorded = _buttonInActivityScene.find(type);
  if (scene == SceneType::World) return recorded == _buttonInActivityScene.end();
  if (scene == SceneType::Activity)
    return recorded != _buttonInActivityScene.end() && recorded->second == CurrentActivityType();
  return true;
}

int MainUICommonButtonListController::RemovedType(BaseEvent& evt) const {
  // The class of the event decides, not its number, because the other list's types are numbered
  // independently.
  auto* remove = dynamic_cast<RemoveButtonFromCommonListEvent*>(&evt);
  return remove ? remove->ButtonType : -1;
}

bool MainUICommonButtonListController::TryShowGuide() {
  IListButtonGuides& guides = LobbyButtonServices::Guides();
  // A button the list does not hold counts as no guide, so the search moves on to the next
  // candidate.
  auto ownGuide = [&](Type type) {
    IMainUIScrollListButton* button = GetButton(type);
    return button && guides.TryStartButtonOwnGuide(static_cast<int>(type), button);
  };
  if (ownGuide(Type::Halloween2020)) return true;
  if (GetButton(Type::LevelRush) && guides.LevelRushCardsActive() &&
      !LevelUiServices::Guides().IsWorldGuideFinished(kLevelRushGuideStep)) {
    // The guide runs as a routine, so true here means started, not completed.
    StartRoutine(StartButtonGuide(kLevelRushGuideStep, kLevelRushTutorialId, static_cast<int>(Type::LevelRush)));
    guides.SendLevelRushGuideBI(std::to_string(kLevelRushTutorialId));
    return true;
  }
  if (ownGuide(Type::Christmas2020)) return true;
  if (ownGuide(Type::RogueLike)) {
    ScrollToButton(Type::RogueLike, {});
    return true;
  }
  return false;
}

}  // namespace Corvane
