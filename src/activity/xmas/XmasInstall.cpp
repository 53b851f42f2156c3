/*
 * Connects the Christmas event to the game's shared registries and disconnects it again.
 * InstallXmas registers the snow and bell models, gives the level code one role object per phase,
 * and fills the hooks for level entry counts, card analytics, the failed window, the lobby and the
 * gallery. The role objects keep no copies of event state; they ask the phase models and the
 * bell-level tables at call time, so a later change there shows without a new install.
 * UninstallXmas clears slots and hooks by the same keys that InstallXmas filled, so a key changed
 * in one must change in the other.
 */
#include "activity/xmas/XmasInstall.h"

#include <memory>
#include <string>
#include <vector>

#include "activity/ActivityModel.h"
#include "activity/ActivityModelInterface.h"
#include "activity/album/GalleryActivityModel.h"
#include "activity/level/ActivityLevelConfig.h"
#include "activity/level/ActivityLevelEvent.h"
#include "activity/level/ActivityUtils.h"
#include "activity/seasonal/SeasonalLevelEvent.h"
#include "activity/xmas/XmasActivityBI.h"
#include "activity/xmas/XmasActivityModelHelper.h"
#include "activity/xmas/XmasBellActivityModel.h"
#include "activity/xmas/XmasBellScene.h"
#include "activity/xmas/XmasLevelBoosts.h"
#include "activity/xmas/XmasLevelWidgets.h"
#include "activity/xmas/XmasLevelWindows.h"
#include "activity/xmas/XmasLobby.h"
#include "activity/xmas/XmasNotices.h"
#include "activity/xmas/XmasSnowActivityModel.h"
#include "activity/xmas/XmasWarnings.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "engine/GameObject.h"
#include "engine/ProviderLayers.h"
#include "engine/TypeName.h"
#include "engine/World.h"
#include "gallery/GalleryGuider.h"
#include "level/core/EventLevelEntry.h"
#include "level/core/LevelCollection.h"
#include "level/ui/LevelFailedUIController.h"
#include "world/map/LobbySeams.h"

namespace Corvane {

namespace {

// Both phase models register as receivers under this one type. The levels of the two phases carry
// their own activity types instead, 23 and 24, given as template arguments below.
constexpr EActivityType kXmas = static_cast<EActivityType>(22);

// Looks the model up on every call, so the hooks below can use it without holding a pointer.
XmasBellActivityModel& Bell() { return *XmasBellActivityModel::Instance(); }

// A phase's role: its state, tables, guests and folder read from its model,
// and its counter (`kBellCounter`: the bell's) as the levels' HUD piece.
template <class PhaseModel, int kType, bool kBellCounter>
class XmasPhaseLevelEvent : public SeasonalLevelEvent<PhaseModel> {
 public:
  // The template argument decides the answer: 23 for the snow role, 24 for the bell role.
  CorvaneKit::Storage::EActivityType ActivityType() const override {
    return static_cast<CorvaneKit::Storage::EActivityType>(kType);
  }
  // The base class depends on PhaseModel, so its members are found only through this->.
  ActivityConfigManagerInterface* ConfigManager() override { return &this->M().Config(); }
  std::vector<std::string> AvatarNames() const override { return this->M().AvatarNames; }
  std::string GetResFolder() const override { return this->M().GetResFolder(); }
  // The counter is built without the path, which goes unused for a HUD piece. Other kinds go
  // straight to IActivityLevelEvent's version. Null means that no counter was made.
  engine::GameObject* CreateLevelObject(ActivityLevelObject kind, const std::string& path, LevelCollection* lc,
                                        engine::GameObject* parent) override {
    if (kind != ActivityLevelObject::HudPiece) return IActivityLevelEvent::CreateLevelObject(kind, path, lc, parent);
    XmasGameUIController* counter = XmasGameUIController::Create(lc, parent, kBellCounter);
    return counter ? counter->gameObject() : nullptr;
  }
};

// The snow phase's role: event customers in ordinary levels.
class XmasSnowLevelEvent final : public XmasPhaseLevelEvent<XmasSnowActivityModel, 23, false> {};

// The bell levels: map 99 of world 99 from the bell-level tables.
class XmasBellLevelSource final : public IActivityLevelSource {
 public:
  // An id other than 99 gets null, so this source answers for the bell map alone.
  std::shared_ptr<const MapConfigSet> MapConfigSetOf(int mapId) override {
    return mapId == XmasBellLevelConfigManager::MapId ? L().MapConfigs() : nullptr;
  }
  std::shared_ptr<Config::WorldConfig> WorldConfigOf(int worldId) override {
    return worldId == XmasBellLevelConfigManager::WorldId ? L().WorldConfig() : nullptr;
  }
  // Both ids must match: (99, 99) gives the row, while (99, 1) and (1, 99) give null.
  std::shared_ptr<Config::WorldMapConfig> WorldMapConfigOf(int worldId, int mapId) override {
    return worldId == XmasBellLevelConfigManager::WorldId && mapId == XmasBellLevelConfigManager::MapId
               ? L().WorldMapConfig()
               : nullptr;
  }
  // Copies the shared pointers into a new vector; the rows themselves stay shared with the tables.
  // Both calls return a reference to the same container, so the two iterators belong together.
  std::vector<std::shared_ptr<ActivityLevelConfig>> ActivityLevelConfigs() override {
    return {L().ActivityLevelConfigs().begin(), L().ActivityLevelConfigs().end()};
  }
  std::shared_ptr<Config::TimelineConfig> GetTimeLineConfigByActivityLevelId(int id) override {
    return L().GetTimeLineConfigByActivityLevelId(id);
  }
  std::optional<std::map<std::string, int>> GetUpgradeConfigByActivityLevelId(int id) override {
    return L().GetUpgradeConfigByActivityLevelId(id);
  }
  bool IsLevelInConfig(int id) override { return L().IsLevelInConfig(id); }
  int ActivityWorldId() override { return XmasBellLevelConfigManager::WorldId; }
  int ActivityMapId() override { return XmasBellLevelConfigManager::MapId; }

 private:
  static XmasBellLevelConfigManager& L() { return XmasBellLevelConfigManager::instance(); }
};

// The bell phase's role: its own levels, played from the bell scene.
class XmasBellLevelEvent final : public XmasPhaseLevelEvent<XmasBellActivityModel, 24, true> {
 public:
  // The source is a member, so the pointer is valid as long as this role object lives.
  IActivityLevelSource* LevelSource() override { return &source_; }
  std::string GetLoadingResPath() const override { return Bell().GetLoadingResPath(); }
  // True reports that the window was opened here. A window that fails to open and a kind without a
  // case both give false.
  bool OpenLevelWindow(ActivityLevelWindow window, LevelCollection* lc) override {
    switch (window) {
      case ActivityLevelWindow::Completed: return XmasLevelCompletedUI2Controller::Open(lc) != nullptr;
      case ActivityLevelWindow::Pause: return XmasPauseController::Open(lc) != nullptr;
      case ActivityLevelWindow::Exit:
        // Leaving a bell level goes back to the bell scene.
        XmasActivityModelHelper::EnterBellActivityScene(false);
        return true;
      default: return false;
    }
  }

 private:
  XmasBellLevelSource source_;
};

// The failed window's ways out of a lost bell level.
class XmasLevelFailed final : public ILevelFailedEvents {
 public:
  // The retry window is an optional hook. While it is empty, the player is sent to the bell scene
  // with the argument true, unlike the plain way out below, which passes false.
  void OpenXmasBellRetry(LevelCollection* level) override {
    if (XmasWindows::Instance().openBellRetry) XmasWindows::Instance().openBellRetry(level);
    else XmasActivityModelHelper::EnterBellActivityScene(true);
  }
  // The caller's flag is dropped: this way out enters the scene with false whatever it was.
  void EnterBellActivityScene(bool /*fromWin*/) override { XmasActivityModelHelper::EnterBellActivityScene(false); }
};

// The lobby plays the Christmas music while any phase shows.
class XmasLobbyPlatform final : public ForwardingLobbyPlatform {
 public:
  using ForwardingLobbyPlatform::ForwardingLobbyPlatform;
  bool IsXmasActive() override {
    return XmasActivityModelHelper::CurrentState() != XmasActivityModelHelper::ActivityState::None;
  }
};

// A function-local static gives one object with a fixed address, so the pointer handed to Add is
// the same one that Remove gets later.
XmasLevelFailed& Failed() {
  static XmasLevelFailed failed;
  return failed;
}

void PushPlatformLayer() { engine::PushLayer<XmasLobbyPlatform>(&LobbyServices::Platform, &LobbyServices::SetPlatform); }

// Adapts the gallery's callback to RouteXmasCard by reading the activity and puzzle type from the
// card's row.
bool RouteCard(const Config::GalleryActivityCardConfig& row, int cardId, bool isReward) {
  return RouteXmasCard(row.ActivityType(), row.GalleryPuzzleType(), cardId, isReward);
}

}  // namespace

// Call once at startup. Most of what is registered here is a callback or a getter, so a model or
// table is looked up when the callback runs.
void InstallXmas() {
  // One entry feeds the snow phase first, then the bell phase (which reads
  // the snow phase's completion).
  XmasSnowActivityModel::RegisterReceiver(kXmas, XmasSnowActivityModel::kTypeName);
  XmasBellActivityModel::RegisterReceiver(kXmas, XmasBellActivityModel::kTypeName);
  // Pairs the phase's model with its tables under one activity type. The lambdas are called for
  // the instances when needed, which leaves their creation to the first user.
  ActivityLevelModels::Register(
      ActivityTypes::OPS_EVENT_TYPE_XMAS_SNOW, []() -> ActivityModelInterface* { return XmasSnowActivityModel::Instance(); },
      []() -> ActivityConfigManagerInterface* { return &XmasSnowActivityConfigManager::instance(); });
  ActivityLevelModels::Register(
      ActivityTypes::OPS_EVENT_TYPE_XMAS_BELL, []() -> ActivityModelInterface* { return XmasBellActivityModel::Instance(); },
      []() -> ActivityConfigManagerInterface* { return &XmasBellActivityConfigManager::instance(); });
  // The slot shares ownership of the role, which lives until UninstallXmas puts null there.
  ActivityUtils::SetLevelEvent(ActivityLevelSlot::XmasSnow, std::make_shared<XmasSnowLevelEvent>());
  ActivityUtils::SetLevelEvent(ActivityLevelSlot::XmasBell, std::make_shared<XmasBellLevelEvent>());
  // A bell level's entry is counted when its record asks for the count.
  EventLevelEntry::SetCountHook(static_cast<int>(ActivityTypes::OPS_EVENT_TYPE_XMAS_BELL),
                                [](int activityLevelId) { return Bell().IncreaseLevelEnterCount(activityLevelId); });
  GalleryActivityModelManager::AddCardAnalytics(GalleryActivityModelManager::AnalyticsOwner::Xmas, &RouteCard);
  ILevelFailedEvents::Add(&Failed());
  PushPlatformLayer();
  InstallXmasLevelWindows();
  InstallXmasLobby();
  InstallXmasBellScene();
  InstallXmasWarnings();
  InstallXmasNotices();
  // The gallery asks the bell phase through these four callbacks. It counts as open both while the
  // phase runs and while its rewards can still be taken.
  GalleryGuider::SetBellAlbum({.openOrInReward = [] { return Bell().IsActivityOpened() || Bell().IsActivityInReward(); },
                               .allStagesClaimed = [] { return Bell().AllStagesClaimed(); },
                               .puzzleType = [] {
                                 // Without an album row the answer is -1, so the caller gets a
                                 // number in either case.
                                 const auto& album = Bell().GalleryActivityConfig;
                                 return album ? album->GalleryPuzzleType() : -1;
                               },
                               .finalRewardBi = [] { XmasBellActivityBI::PopFinalReward(); }});
}

// Clears by key: the receivers by type and model name, the level parts by activity type, the roles
// by slot. Null or an empty callback stands for no entry.
void UninstallXmas() {
  UninstallXmasWarnings();
  ActivityModel::UnregisterReceiver(kXmas, engine::FullTypeName<XmasSnowActivityModel>());
  ActivityModel::UnregisterReceiver(kXmas, engine::FullTypeName<XmasBellActivityModel>());
  ActivityLevelModels::Unregister(ActivityTypes::OPS_EVENT_TYPE_XMAS_SNOW);
  ActivityLevelModels::Unregister(ActivityTypes::OPS_EVENT_TYPE_XMAS_BELL);
  ActivityUtils::SetLevelEvent(ActivityLevelSlot::XmasSnow, nullptr);
  ActivityUtils::SetLevelEvent(ActivityLevelSlot::XmasBell, nullptr);
  EventLevelEntry::SetCountHook(static_cast<int>(ActivityTypes::OPS_EVENT_TYPE_XMAS_BELL), {});
  GalleryActivityModelManager::AddCardAnalytics(GalleryActivityModelManager::AnalyticsOwner::Xmas, {});
  // Failed() returns the same static object that was added, which is what lets the provider be
  // found.
  ILevelFailedEvents::Remove(&Failed());
  UninstallXmasLobby();
  // Assigning a fresh value empties the window hooks at once, including the bell retry that
  // XmasLevelFailed tests before use.
  XmasWindows::Instance() = XmasWindows{};
  GalleryGuider::SetBellAlbum({});
}

}  // namespace Corvane
