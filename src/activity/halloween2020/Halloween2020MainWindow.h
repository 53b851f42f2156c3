#pragma once
// The Halloween 2020 event's home screen: the time left, the track level with
// the coins towards the next one, the lucky-days rate, the golden ticket, the
// album stages and the reward track. Each opening draws the header and the
// track as they were before a level-up still to be animated, scrolls the
// track, waits a second, runs the first-time guides, plays the pending golden
// unlock and level-up, then announces that it is ready ("EventHalloween2020
// MainUIPrepared", once per opening), and the stages panel opens the stage
// gifts that became due. Its animations and guides run as routines of the
// window, so they end with it. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "activity/halloween2020/Halloween2020ActivityModel.h"
#include "activity/halloween2020/Halloween2020ConfigManager.h"
#include "activity/halloween2020/Halloween2020Stages.h"
#include "activity/halloween2020/Halloween2020TokenStore.h"
#include "activity/halloween2020/Halloween2020TrackView.h"
#include "activity/halloween2020/Halloween2020Windows.h"
#include "activity/seasonal/SeasonalHubMainWindow.h"
#include "activity/ui/LevelEventHubViews.h"
#include "engine/Fwd.h"
#include "engine/Object.h"

namespace Corvane {

class Halloween2020StartUIController;

// The home screen's binding: the hubs' shared one plus the golden tag on the
// track's first cell, the lucky-days icon and the golden ticket's unlock
// glow (shown by "ButtonGroup_appear", hidden on opening and after it).
// (This layout has no light over the track.)
class Halloween2020MainUIView : public LevelEventHubMainView {
 public:
  static constexpr const char* AssetPath = "UI/Halloween2020/Halloween2020MainUI";
  engine::Ref<engine::Button> GoldPassGroup;
  engine::Ref<engine::GameObject> LuckyDaysIcon;
  engine::Ref<engine::RectTransform> GoldenActiveEffect;
  Halloween2020MainUIView();
};

// The window, the track sequences, the input lock, the frame tick, the
// opening, the state machine and the guide chain are SeasonalHubMainWindow's;
// this states the event's own: its value, the token store's link, the golden
// tag and the ticket's glow.
class Halloween2020MainUIController
    : public SeasonalHubMainWindow<Halloween2020MainUIController, Halloween2020ActivityModel, Halloween2020ConfigManager,
                                   Halloween2020TrackTypes, Halloween2020MainUIView>,
      public Halloween2020MainWindowLink {
  using Hub = SeasonalHubMainWindow<Halloween2020MainUIController, Halloween2020ActivityModel,
                                    Halloween2020ConfigManager, Halloween2020TrackTypes, Halloween2020MainUIView>;
  using Sequences = LevelEventHubSequences<Halloween2020MainUIController, Halloween2020TrackTypes>;
  friend Hub;
  friend Sequences;

 public:
  ACTIVITY_RES_NAME(Halloween2020MainUIController, "Halloween2020MainUI");
  static constexpr const char* kPrepared = "EventHalloween2020MainUIPrepared";
  static constexpr const char* kRefresh = "EventHalloween2020MainUIRefresh";
  static constexpr const char* kClaimedGoldenChest = "EventHalloween2020ClaimedGoldenChest";
  static constexpr int kGuideTrack = 60002, kGuideFirstReward = 60003, kGuideLevelUpBuy = 60004, kGuidePlay = 60005,
                       kGuideGoldenTicket = 60006;

  // What this hub's sequences do their own way (see LevelEventHubSequences).
  static constexpr int kTrackLead = 2;
  static constexpr int kGuideBase = 60000;
  static constexpr bool kLevelUpShowsTopLevel = false;
  static constexpr bool kStarDoneOnLanding = false;
  static constexpr bool kGoldenAgainstLockLevel = false;
  static constexpr bool kGoldenFirstClaimed = false;
  static constexpr bool kGoldenPushesState = true;

  // What its home screen does its own way (see SeasonalHubMainWindow).
  static constexpr SeasonalHubMainEdition kMain{
      .refreshEvent = kRefresh,
      .preparedEvent = kPrepared,
      .entryGuideStep = Halloween2020ButtonController::kGuideStep,
      .firstRewardLevel = 1,
      .track = {.step = kGuideTrack, .factor = 0.52f, .npcConst = 151},
      .firstReward = {.step = kGuideFirstReward, .factor = 0.54f, .npcConst = 152},
      .levelBundle = {.step = kGuideLevelUpBuy, .factor = 0.51f, .offset = {-20, 0}, .npcConst = 153},
      .help = {.step = kGuideLevelUpBuy, .factor = 1.f, .rect = false},
      .play = {.step = kGuidePlay, .factor = 0.32f, .offset = {0, -13}, .npcConst = 154},
      .goldenTicket = {.step = kGuideGoldenTicket, .factor = 0.53f, .npcConst = 155},
      .fromOpeningLevel = true,
      .firstRewardAfterWait = true,
      .preparedWarns = true,
  };

  // The open main window, or none (not the token store's link).
  using Hub::Get;
  // Opens the window as a normal window; none when it cannot open.
  static Halloween2020MainUIController* OpenAuto(bool isAuto);

  // ---- what the token store needs ----
  engine::Transform* Halloween2020Icon() override;
  void PlayProgressAndLevelUp(std::function<void()> onComplete) override { Sequences::PlayProgressAndLevelUp(std::move(onComplete)); }
  void SetLevelGroupLayer(engine::Canvas* reference) override { Hub::SetLevelGroupLayer(reference); }

  // ---- for the tests and the other windows ----
  Halloween2020StagesController* Stages() const { return m_stages.Get(); }

  void OnCloseWindow(bool destroy) override;
  void OnDestroy() override;

 private:
  using Bi = Halloween2020ActivityBI;
  using StartWindow = Halloween2020StartUIController;
  static void OpenEndNotice();
  void Bind();
  void OnCloseClick();
  // `withClose`: the bundle's stage animations play as the ticket window
  // closes, and the level-up buy closes.
  void OnGoldenTicketClick(bool withClose);
  void CloseLevelUpBuy();
  // ---- the shared window's hooks ----
  void BeforeOpening();
  void ShowOpeningParts();
  void ShowStateParts(bool running);
  bool OpenLevelUpBuyThen(std::function<void()> next);
  bool OpenHelpThen(std::function<void()> next);
  static bool OpenGoldenTicketThen(std::function<void()> next);
  void ToggleLevelUpBuyThen(std::function<void()> next);
  // ---- the shared sequences' hooks ----
  static void SendGuide(int step);
  // The ticket's owned state, then the golden button group's appear clip.
  void PlayGoldenAppear();

  engine::Ref<Halloween2020StagesController> m_stages;
};

}  // namespace Corvane
