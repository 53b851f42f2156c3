/*
 * Hooks the flip-card event into the registries of the level, HUD, lobby, album and idle-guide
 * code by giving them small adapters and callbacks. The adapters keep no state of their own: a
 * question is passed on to the event's model, widgets or guide at the moment it is asked, so the
 * answers follow the running event. InstallFlipCard fills the registries, and UninstallFlipCard
 * addresses their entries by the same types, keys and object addresses. A key or address that
 * differs between the two would leave an entry behind.
 */
#include "activity/flipcard/FlipCardInstall.h"

#include <memory>
#include <string>
#include <string_view>

#include "activity/ActivityModel.h"
#include "activity/ActivityModelInterface.h"
#include "activity/album/GalleryActivityModel.h"
#include "activity/album/GalleryAlbumWindows.h"
#include "activity/flipcard/FlipCardLevelWidgets.h"
#include "activity/flipcard/FlipCardLobby.h"
#include "activity/flipcard/FlipCardWindows.h"
#include "activity/flipcard/ThanksgivingActivityBI.h"
#include "activity/flipcard/ThanksgivingActivityModel.h"
#include "activity/level/ActivityLevelEvent.h"
#include "activity/level/ActivityUtils.h"
#include "activity/ui/ActivityButtonListController.h"
#include "config/LocalizationHooks.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/LevelUiSeams.h"
#include "economy/LobbyFeatureChecks.h"
#include "engine/GameObject.h"
#include "engine/ProviderLayers.h"
#include "engine/TypeName.h"
#include "guide/idle/IdleGuideFeatures.h"
#include "level/core/LevelCollection.h"
#include "level/ui/HudEventWidgets.h"
#include "lobby/buttons/MainUICommonButtonListController.h"

namespace Corvane {

namespace {

// Both keys are used once to register and once to unregister, so they live here instead of being
// spelled out twice.
constexpr const char* kSlot = "thanksgivingButtonController";
constexpr const char* kRecycleCheck = "CheckThanksgivingLeavesRecycle";

// Fetched anew on each call, so no adapter holds on to a model pointer. The result is dereferenced
// unchecked, so the singleton has to exist by the time a hook is asked.
ThanksgivingActivityModel& M() { return *ThanksgivingActivityModel::Instance(); }

// The flip-card role of the level hooks.
class FlipCardLevelEvent final : public IActivityLevelEvent {
 public:
  CorvaneKit::Storage::EActivityType ActivityType() const override { return M().ActivityType; }
  bool IsActivityOpened() const override { return M().IsActivityOpened(); }
  bool IsInRewardPeriod() const override { return M().IsActivityInReward(); }
  ActivityModelInterface* Model() override { return &M(); }
  ActivityConfigManagerInterface* ConfigManager() override { return &M().Config(); }
  std::vector<std::string> AvatarNames() const override { return M().AvatarNames; }
  std::string GetResFolder() const override { return M().GetResFolder(); }
};

// The HUD's token counter and badge.
class FlipCardHud final : public IHudEventWidgets {
 public:
  engine::GameObject* CreateThanksgivingCounter(LevelCollection* level, engine::GameObject* parent) override {
    ThanksgivingGameUIController* counter = ThanksgivingGameUIController::Create(level, parent);
    // Create gives null when the level does not collect the event's tokens or the layout cannot be
    // used. That case is answered through DeclineAnswer, not with a bare null, and the badge below
    // does the same.
    if (!counter) return engine::DeclineAnswer<engine::GameObject*>(nullptr);
    return counter->gameObject();
  }
  engine::GameObject* CreateThanksgivingBadge(LevelCollection* level, engine::GameObject* parent,
                                              int sortingOrder) override {
    // Parent and level are in the opposite order to the counter's Create.
    ThanksgivingFloatingObjectController* badge = ThanksgivingFloatingObjectController::Create(parent, level, sortingOrder);
    if (!badge) return engine::DeclineAnswer<engine::GameObject*>(nullptr);
    return badge->gameObject();
  }
};

// The warning before a level that collected tokens is failed or quit.
class FlipCardLevelUi final : public ILevelUiEvents {
 public:
  int WarningRank() const override { return 11; }
  // True means that the warning is up and has taken both callbacks. They arrive by value and are
  // moved on, so a caller that must still act after false needs copies of its own.
  bool TryEventWarning(LevelCollection* level, std::function<void()> actionOpenLastWindow,
                       std::function<void()> closeWarningCallback, const std::string& failOrQuit) override {
    return ThanksgivingDiscontinueWarningController::Open(std::move(actionOpenLastWindow),
                                                          std::move(closeWarningCallback), level, failOrQuit);
  }
};

// The lobby check's questions.
class FlipCardLobbyFeatures final : public ForwardingLobbyFeatures {
 public:
  using ForwardingLobbyFeatures::ForwardingLobbyFeatures;
  bool ThanksgivingNoticePop() override { return M().CheckActivityNoticePop(); }
  bool ThanksgivingIsOpened() override { return M().IsActivityOpened(); }
  bool ThanksgivingButtonGuideDue() override { return ThanksgivingGuider::Check(); }
};

// A function-local static gives one object with a fixed address. The registry is handed that
// address, and removal has to present the same one.
FlipCardHud& Hud() {
  static FlipCardHud hud;
  return hud;
}
FlipCardLevelUi& LevelUi() {
  static FlipCardLevelUi ui;
  return ui;
}

// The activity type is read from the card's own config row, not from the running event, so a card
// is reported under the event its row names.
bool RouteCard(const Config::GalleryActivityCardConfig& row, int cardId, bool isReward) {
  return ThanksgivingActivityBI::RouteCard(row.ActivityType(), cardId, isReward);
}

}  // namespace

void InstallFlipCard() {
  // All flip-card types share one model and one config manager. The lambdas look them up when
  // called, so registering a type does not itself fetch either object.
  for (EActivityType type : ThanksgivingActivityModel::Types()) {
    ThanksgivingActivityModel::RegisterReceiver(type);
    ActivityLevelModels::Register(
        type, []() -> ActivityModelInterface* { return ThanksgivingActivityModel::Instance(); },
        []() -> ActivityConfigManagerInterface* { return &ThanksgivingActivityConfigManager::instance(); });
  }
  // This slot shares ownership of its adapter, unlike the two registries below, which get the
  // addresses of statics.
  ActivityUtils::SetLevelEvent(ActivityLevelSlot::Thanksgiving, std::make_shared<FlipCardLevelEvent>());
  HudEventWidgets::Add(&Hud());
  LevelUiServices::AddEvents(&LevelUi());
  GalleryActivityModelManager::AddCardAnalytics(GalleryActivityModelManager::AnalyticsOwner::FlipCard, &RouteCard);
  // Token rewards go to the running event's handler (album-card rewards to the albums).
  CommonUtils::SetActivityTokenOwner([](int32_t rewardId, uint32_t count, bool disEvent) {
    // The count becomes an int here, so it keeps its value up to 2147483647.
    ActivityUtils::AddToken(rewardId, static_cast<int>(count), disEvent);
  });
  InstallEventAlbums();
  // Every localized text fills the album placeholders in its own language.
  SetGalleryActivityTextFilter([](const std::string& text, std::string_view code) {
    return ThanksgivingActivityModel::ReplaceGalleryActivityString(text, std::string(code));
  });
  // The layer answers the three flip-card questions itself and leaves the others to
  // ForwardingLobbyFeatures, whose constructors it inherits.
  engine::PushLayer<FlipCardLobbyFeatures>(&LobbyFeatureChecks::Features, &LobbyFeatureChecks::SetFeatures);
  LobbyFeatureChecks::Register(kRecycleCheck, [] { return M().CheckRecycleReward(); });
  MainUICommonButtonListController::RegisterCreator(
      MainUICommonButtonListController::ButtonType::ThanksGiving,
      [](engine::Transform* content) -> IMainUIScrollListButton* {
        return ThanksgivingButtonController::CreateButton(content);
      });
  // The same button type is offered to a second list. Both creators end in CreateButton, but this
  // one returns the button as a component and is wrapped by ListedButton.
  ActivityButtonListController::RegisterButton(
      kSlot, ActivityButtonListController::ListedButton(MainUICommonButtonListController::ButtonType::ThanksGiving,
                                                        [](engine::Transform* list) -> engine::Component* {
                                                          return ThanksgivingButtonController::CreateButton(list);
                                                        }));
  InstallFlipCardWindows();
  // The Easter 2022 album reports through its own sender (its share stays the albums' own).
  AlbumBI::SetEventAnalytics(Easter2022ActivityBI::_activityType,
                             {&Easter2022ActivityBI::OpenGallery, &Easter2022ActivityBI::ViewCards, {}});
  // A card is offered while the event is open or in its reward period. The period is tested first,
  // so GetCardCanBuy is not asked outside it.
  IdleGuideCardEvent::SetCardToBuy([] {
    return (M().IsActivityOpened() || M().IsActivityInReward()) && M().GetCardCanBuy() != nullptr;
  });
}

void UninstallFlipCard() {
  for (EActivityType type : ThanksgivingActivityModel::Types()) {
    // The receiver is identified by the activity type together with the model's full type name, so
    // both have to match what was registered.
    ActivityModel::UnregisterReceiver(type, engine::FullTypeName<ThanksgivingActivityModel>());
    ActivityLevelModels::Unregister(type);
  }
  // Null drops the slot's share of the adapter, which is destroyed once nobody else holds it.
  ActivityUtils::SetLevelEvent(ActivityLevelSlot::Thanksgiving, nullptr);
  HudEventWidgets::Remove(&Hud());
  LevelUiServices::RemoveEvents(&LevelUi());
  // An empty callback under the same owner takes the place of RouteCard.
  GalleryActivityModelManager::AddCardAnalytics(GalleryActivityModelManager::AnalyticsOwner::FlipCard, {});
  LobbyFeatureChecks::Unregister(kRecycleCheck);
  SetGalleryActivityTextFilter(nullptr);
  MainUICommonButtonListController::RegisterCreator(MainUICommonButtonListController::ButtonType::ThanksGiving, {});
  ActivityButtonListController::UnregisterButton(kSlot);
  // Assigning a default-built object puts the whole set of window hooks back to its initial values
  // in one step.
  FlipCardWindows::Instance() = FlipCardWindows{};
  AlbumBI::SetEventAnalytics(Easter2022ActivityBI::_activityType, {});
  IdleGuideCardEvent::SetCardToBuy(nullptr);
}

}  // namespace Corvane
