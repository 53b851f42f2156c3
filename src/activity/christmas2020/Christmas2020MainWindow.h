#pragma once
// The Christmas 2020 event's home screen: the time left, the track level with
// the coins towards the next one, the lucky-days rate, the golden ticket, the
// win-streak tree with its counter, the album stages and the reward track.
// Each opening draws the header and the track as they were before a level-up
// still to be animated, scrolls the track, waits a second, runs the guides
// not yet finished (70002-70007), plays the pending golden unlock and
// level-up, then announces that it is ready ("EventChristmas2020MainUIPrepared",
// once per opening). Animations, guides and the streak countdown run as
// routines of the window, so they end with it. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "activity/christmas2020/Christmas2020ActivityModel.h"
#include "activity/christmas2020/Christmas2020ConfigManager.h"
#include "activity/christmas2020/Christmas2020Stages.h"
#include "activity/christmas2020/Christmas2020TrackView.h"
#include "activity/seasonal/SeasonalHubMainWindow.h"
#include "activity/ui/LevelEventHubViews.h"
#include "engine/Fwd.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Corvane {

class Christmas2020StartUIController;

// The home screen's binding: the hubs' shared one plus the win-streak tree
// with its counter, the golden ticket's charge effect and the light over the
// track.
class Christmas2020MainUIView : public LevelEventHubMainView {
 public:
  static constexpr const char* AssetPath = "UI/Christmas2020/Christmas2020MainUI";
  engine::Ref<engine::Button> TreeButton;
  engine::Ref<engine::RectTransform> TreeNumBG, LevelChargeEffects, MaskTop;
  engine::Ref<engine::Text> TreeNumText;
  Christmas2020MainUIView();
};

// The window, the track sequences, the input lock, the frame tick, the
// opening, the state machine and the guide chain are SeasonalHubMainWindow's;
// this states the event's own: its value, the front cell, the tree, the light
// over the track and the win-streak step.
class Christmas2020MainUIController
    : public SeasonalHubMainWindow<Christmas2020MainUIController, Christmas2020ActivityModel, Christmas2020ConfigManager,
                                   Christmas2020TrackTypes, Christmas2020MainUIView> {
  using Hub = SeasonalHubMainWindow<Christmas2020MainUIController, Christmas2020ActivityModel,
                                    Christmas2020ConfigManager, Christmas2020TrackTypes, Christmas2020MainUIView>;
  using Sequences = LevelEventHubSequences<Christmas2020MainUIController, Christmas2020TrackTypes>;
  friend Hub;
  friend Sequences;

 public:
  ACTIVITY_RES_NAME(Christmas2020MainUIController, "Christmas2020MainUI");
  static constexpr const char* EVENT_REFRESH = "EventChristmas2020MainUIRefresh";
  static constexpr const char* EVENT_PREPARED = "EventChristmas2020MainUIPrepared";
  static constexpr int kGuideButton = 70001, kGuideTrack = 70002, kGuideGetReward = 70003, kGuideLevelBundle = 70004,
                       kGuidePlay = 70005, kGuideGoldenTicket = 70006, kGuideWinStreaks = 70007;

  // What this hub's sequences do their own way (see LevelEventHubSequences).
  static constexpr int kTrackLead = 1;
  static constexpr int kGuideBase = 70000;
  static constexpr bool kLevelUpShowsTopLevel = true;
  static constexpr bool kStarDoneOnLanding = true;
  static constexpr bool kGoldenAgainstLockLevel = true;
  static constexpr bool kGoldenFirstClaimed = true;
  static constexpr bool kGoldenPushesState = false;

  // What its home screen does its own way (see SeasonalHubMainWindow).
  static constexpr SeasonalHubMainEdition kMain{
      .refreshEvent = EVENT_REFRESH,
      .preparedEvent = EVENT_PREPARED,
      .entryGuideStep = kGuideButton,
      .firstRewardLevel = 0,
      .track = {.step = kGuideTrack, .factor = 0.52f, .npcConst = 151},
      .firstReward = {.step = kGuideGetReward, .factor = 0.54f, .npcConst = 152},
      .levelBundle = {.step = kGuideLevelBundle, .factor = 0.51f, .npcConst = 153},
      .help = {.step = kGuideLevelBundle, .factor = 0, .rect = false, .circle = true},
      .play = {.step = kGuidePlay, .factor = 0.58f, .npcConst = 154},
      .goldenTicket = {.step = kGuideGoldenTicket, .factor = 0.58f, .npcConst = 155},
      .levelZeroOnTrack = true,
      .trackWithoutTemplate = true,
      .waitWhileBusy = true,
      .keepHighestBundle = true,
      .endWithoutCache = true,
  };

  // Opens the window as a normal window; none when it cannot open.
  static Christmas2020MainUIController* OpenAuto(bool isAuto, bool showPlay);
  // Fills the model's main-window hooks (and clears them again).
  static void Install();
  static void Uninstall();

  engine::Transform* Christmas2020Icon() const;

  void UpdateTreeButton();
  void ShowTreeTips();
  void DestroyTreeTips();
  void OnTreeClick();
  void TryStartWinStreaksEntranceGuide(std::function<void()> onComplete);

  // ---- for the tests and the other windows ----
  Christmas2020MainUIFrontCellController* FrontCell() const { return m_frontCell.Get(); }
  Christmas2020StagesController* Stages() const { return m_stages.Get(); }
  engine::GameObject* TreeTips() const { return treeTips.Get(); }

  void OnCloseWindow(bool destroy) override;
  void OnDestroy() override;

 private:
  using Bi = Christmas2020ActivityBI;
  using StartWindow = Christmas2020StartUIController;
  static void OpenEndNotice();
  void Bind();
  void OnCloseClick();
  void CloseLevelUpBuy();
  void StopCountDown();
  engine::Routine CountDown(int64_t seconds);
  // ---- the shared window's hooks ----
  void BeforeOpening();
  void ShowOpeningParts();
  void ShowTicketParts(bool owned);
  int AddFrontCells(const std::shared_ptr<CorvaneKit::Asset::LayoutAsset>& layout);
  std::pair<int, GuideStep> ExtraGuideStep() {
    return {kGuideWinStreaks, &Christmas2020MainUIController::TryStartWinStreaksEntranceGuide};
  }
  bool OpenLevelUpBuyThen(std::function<void()> next);
  bool OpenHelpThen(std::function<void()> next);
  static bool OpenGoldenTicketThen(std::function<void()> next);
  // The taps' pop-ups: an unfilled seam is logged.
  void OpenHelpFromTap(std::function<void()> next);
  void OpenTicketFromTap(std::function<void()> next);
  void ToggleLevelUpBuyThen(std::function<void()> next);
  void AfterHelpTap() { DestroyTreeTips(); }
  // ---- the shared sequences' hooks ----
  static void SendGuide(int step);
  // The golden button group's appear clip, then the ticket's owned state.
  void PlayGoldenAppear();

  engine::Ref<engine::GameObject> treeTips;
  engine::RoutineHandle cdRoutine;
  bool cdRunning_ = false;

  engine::Ref<Christmas2020MainUIFrontCellController> m_frontCell;
  engine::Ref<Christmas2020StagesController> m_stages;
};

}  // namespace Corvane
