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
#include <vector>

#include "activity/christmas2020/Christmas2020ActivityModel.h"
#include "activity/christmas2020/Christmas2020ConfigManager.h"
#include "activity/christmas2020/Christmas2020Stages.h"
#include "activity/christmas2020/Christmas2020TrackView.h"
#include "activity/seasonal/SeasonalHubMainWindow.h"
#include "activity/ui/LevelEventHubViews.h"
#include "economy/WorldGuideData.h"
#include "engine/Fwd.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Corvane {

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

// The window, the track sequences, the input lock, the frame tick and the
// shared flags are SeasonalHubMainWindow's; this states the event's own.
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

  static inline bool m_showPlay = false;
  // Opens the window as a normal window; none when it cannot open.
  static Christmas2020MainUIController* OpenAuto(bool isAuto, bool showPlay);
  // Fills the model's main-window hooks (and clears them again).
  static void Install();
  static void Uninstall();

  engine::Transform* Christmas2020Icon() const;
  void SetLevelGroupLayer(engine::Canvas* reference);

  void OnPlayClick(std::function<void()> onClose);
  void TryStartAnimation();
  bool TryPlayUnlockStageAnimations();
  void TryPlayBundleUnlockStageAnimations();
  void OnBuyLevelBundle();
  void OnRewardUIClose(int type, int level, bool gold);
  void Refresh();
  void UpdateState();
  void UpdateTreeButton();
  void UpdateGoldenTicketState(bool owned);
  void ShowTreeTips();
  void DestroyTreeTips();
  void OnTreeClick();

  // ---- guides ----
  void TryStartGuide();
  using Sequences::TryStartGuide;
  void TryStartRewardGuide(std::function<void()> onComplete);
  void TryStartGetRewardGuide(std::function<void()> onComplete);
  void TryStartLevelBundleGuide(std::function<void()> onComplete);
  void TryStartHelpGuide(std::function<void()> onComplete);
  void TryStartPlayGuide(std::function<void()> onComplete);
  void TryStartGoldenTicketGuide(std::function<void()> onComplete);
  void TryStartWinStreaksEntranceGuide(std::function<void()> onComplete);

  // ---- for the tests and the other windows ----
  Christmas2020MainUIFrontCellController* FrontCell() const { return m_frontCell.Get(); }
  Christmas2020StagesController* Stages() const { return m_stages.Get(); }
  engine::GameObject* TreeTips() const { return treeTips.Get(); }
  // The opening routine still waits, or the golden sweep or a level-up plays.
  bool Busy() const { return m_opening || m_sequence != Sequence::None; }

  void OnOpenWindow(const Args& args) override;
  void OnCloseWindow(bool destroy) override;
  void OnDestroy() override;

 private:
  void Bind();
  void CreateRewards();
  void Prepared();
  // A sequence has ended: the golden sweep or bundle replay asked for
  // meanwhile follows, else the opening ends.
  void AfterSequence();
  void OnCloseClick();
  void OnHelpClick();
  void OnPurchasedClick();
  void OnLevelBundleClick();
  void CloseLevelUpBuy();
  void StopCountDown();
  engine::Routine Initialize();
  engine::Routine CountDown(int64_t seconds);
  // ---- the shared sequences' hooks ----
  static void SendGuide(int step);
  // The golden button group's appear clip, then the ticket's owned state.
  void PlayGoldenAppear();
  void OnSequenceStart(bool golden);
  void OnSequenceEnd(bool) { AfterSequence(); }

  enum class Sequence { None, Golden, Stage };
  bool m_opening = false;
  Sequence m_sequence = Sequence::None;
  engine::Ref<engine::GameObject> treeTips;
  engine::RoutineHandle cdRoutine;
  bool cdRunning_ = false;

  engine::Ref<Christmas2020MainUIFrontCellController> m_frontCell;
  engine::Ref<Christmas2020StagesController> m_stages;
};

}  // namespace Corvane
