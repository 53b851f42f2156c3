#pragma once
// The base of the reward-track hubs' home screens (Christmas 2020, Halloween
// 2020): the activity window and the shared track sequences over the
// edition's model, sheets, track types and binding, and what both screens do
// alike: the window found by Get, the bottom canvas following the input lock,
// the clock and fake track ticking each frame, the binding made on awake, the
// track's cells, the opening (header drawn as before a pending level-up, the
// five listeners, a second's wait), the animation state machine that ends in
// the one "prepared" event of an opening, and the first-time guide chain
// (track, first reward, level bundle, help, play, golden ticket).
//
// The edition's differences are one `SeasonalHubMainEdition` value (`kMain`,
// designated initializers) and small hooks it may hide (below, "hooks");
// it names `Bi` (ShowMain, ClickPlay), `StartWindow` (Open(bool, onClose)),
// `OpenEndNotice()`, `SendGuide(step)`, `PlayGoldenAppear()`,
// `CloseLevelUpBuy()`, `ToggleLevelUpBuyThen(next)` and supplies `Bind()`
// (it befriends this base), which wires the taps: the shared pop-up taps
// below and its own. The steps sit in
// SeasonalHubMainWindowSteps.h, which the edition's window source includes
// and instantiates once. Main thread only.
#include <functional>
#include <memory>
#include <utility>

#include "activity/ui/ActivityUiSupport.h"
#include "activity/ui/LevelEventHubSequences.h"
#include "activity/ui/UIActivityWindow.h"
#include "economy/WorldGuideData.h"
#include "engine/Fwd.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Corvane {

// One step of the guide chain: its number, how its highlight is sized (a
// factor of the target's size; `rect` a rectangle, else the plain mask), the
// highlight's offset, the constant of the guide character's scale (0: no
// text and scale 1) and whether a circle is drawn.
struct SeasonalHubGuideStep {
  int step;
  float factor;
  bool rect = true;
  engine::Vector2 offset{};
  int npcConst = 0;
  bool circle = false;
};

// What the home screen takes of an edition.
struct SeasonalHubMainEdition {
  // The events of a refresh (level, progress, pending golden unlock) and of
  // the end of an opening.
  const char* refreshEvent;
  const char* preparedEvent;
  // The entry button's guide step, saved at every opening.
  int entryGuideStep;
  // The level of the first reward, the one its guide points at.
  int firstRewardLevel;
  // The guide chain, first to last.
  SeasonalHubGuideStep track, firstReward, levelBundle, help, play, goldenTicket;
  // A track row of level 0 gets a cell (else that level shows in the layout's front cell).
  bool levelZeroOnTrack = false;
  // A missing cell layout still leaves the stand-in track following the track
  // (else the track stays empty and unfollowed).
  bool trackWithoutTemplate = false;
  // The opening's scroll, the refresh and the level-up replay start from the
  // level drawn at opening (else from the header's current level and bar).
  bool fromOpeningLevel = false;
  // While the opening waits or a sequence plays, asking for the guides or an
  // animation waits for its end, which then plays what was asked meanwhile.
  bool waitWhileBusy = false;
  // A bought bundle never lowers a noted bundle state (else the last one wins).
  bool keepHighestBundle = false;
  // A bundle replay with no level-up cache still ends the opening (input
  // free, prepared), else it does nothing.
  bool endWithoutCache = false;
  // The first reward's guide scrolls after its wait and, without a cell for
  // the level, goes on to the next step (else it scrolls at once and asks
  // with no target, which ends the chain).
  bool firstRewardAfterWait = false;
  // The end of an opening is logged as a warning.
  bool preparedWarns = false;
};

template <class Self, class Model, class Config, class Types, class View>
class SeasonalHubMainWindow : public UIActivityWindow<Model, Config, Self>, public LevelEventHubSequences<Self, Types> {
  using Window = UIActivityWindow<Model, Config, Self>;
  using Sequences = LevelEventHubSequences<Self, Types>;
  using Cell = typename Types::Cell;

 public:
  // The last opening came from the lobby rather than a tap.
  static inline bool m_isAuto = false;
  // The play button is tapped once the opening has ended.
  static inline bool m_showPlay = false;
  // The open main window, or none.
  static Self* Get() { return Window::Get(); }

  using Window::inputState;
  void inputState(bool value) override;
  // The fake track follows the real one's scroll.
  void UpdateFakeScroll();

  const View& view() const { return _view; }
  bool IsPrepared() const { return m_prepared; }
  bool FirstOpen() const { return m_firstOpen; }
  // The opening routine still waits, or the golden sweep or a level-up plays.
  bool Busy() const { return m_opening || m_sequence != Sequence::None; }

  void PrivateAwake() override;
  void Update() override;
  void OnOpenWindow(const typename Window::Args& args) override;

  // ---- the header ----
  void Refresh();
  void UpdateState();
  void UpdateGoldenTicketState(bool owned);
  // Lifts the level group above `reference`, hiding the bundle button and
  // the lucky-days rate; null restores them.
  void SetLevelGroupLayer(engine::Canvas* reference);

  // ---- the state machine ----
  void OnPlayClick(std::function<void()> onClose);
  void TryStartAnimation();
  bool TryPlayUnlockStageAnimations();
  void TryPlayBundleUnlockStageAnimations();
  // A level bundle bought while open: notes the state its replay needs.
  void OnBuyLevelBundle();
  void OnRewardUIClose(int type, int level, bool gold);

  // ---- the guide chain ----
  void TryStartGuide();
  using Sequences::TryStartGuide;
  void TryStartTrackGuide(std::function<void()> onComplete);
  void TryStartFirstRewardGuide(std::function<void()> onComplete);
  void TryStartLevelBundleGuide(std::function<void()> onComplete);
  void TryStartHelpGuide(std::function<void()> onComplete);
  void TryStartPlayGuide(std::function<void()> onComplete);
  void TryStartGoldenTicketGuide(std::function<void()> onComplete);

 protected:
  using GuideStep = typename Sequences::GuideStep;
  // ---- hooks an edition may hide ----
  // First in an opening, before its analytics.
  void BeforeOpening() {}
  // The edition's own parts drawn at opening, before the level group's layer.
  void ShowOpeningParts() {}
  // The ticket's own parts, after the buy and purchased buttons.
  void ShowTicketParts(bool) {}
  // The state's own parts, after the shared ones.
  void ShowStateParts(bool) {}
  // Puts cells before the track's; the pool cells they take.
  int AddFrontCells(const std::shared_ptr<CorvaneKit::Asset::LayoutAsset>&) { return 0; }
  // A step after the golden ticket's ({0, null}: none).
  std::pair<int, GuideStep> ExtraGuideStep() { return {0, nullptr}; }
  // The pop-ups the guides open: false when none opened (the chain goes on at once).
  bool OpenLevelUpBuyThen(std::function<void()>) { return false; }
  bool OpenHelpThen(std::function<void()>) { return false; }
  static bool OpenGoldenTicketThen(std::function<void()>) { return false; }

  // The tap's pop-up opened with `next` to run as it closes (the guides' own
  // openers by default; an edition hides these to open them its own way).
  void OpenHelpFromTap(std::function<void()> next) { Me().OpenHelpThen(std::move(next)); }
  void OpenTicketFromTap(std::function<void()> next) { Self::OpenGoldenTicketThen(std::move(next)); }
  // After the help tap's pop-up opened and the level-up buy closed.
  void AfterHelpTap() {}

  // ---- the taps that open a pop-up ----
  // Each pop-up, as it closes, plays the bundle's stage animations
  // (`StagesAfterPopup`). Help and the golden ticket then close the level-up
  // buy; the level bundle toggles it.
  void OnHelpTap();
  void OnLevelBundleTap();
  void OnTicketTap();
  // TryPlayBundleUnlockStageAnimations, unless the window is gone by then.
  std::function<void()> StagesAfterPopup();

  // ---- what the shared sequences call ----
  void OnSequenceStart(bool golden);
  void OnSequenceEnd(bool golden);

  // A guide request on `target` sized and placed as `s` says.
  WorldGuideData GuideOn(const SeasonalHubGuideStep& s, engine::RectTransform* target) const;
  // After a wait with input locked, a guide of `s` on what `target` finds
  // then, changed by `adjust`: a touch inside runs `open` with `next` (and
  // `next` at once when nothing opened), a touch outside runs `next`.
  using GuideTarget = engine::RectTransform* (*)(Self&);
  void GuideThen(float wait, SeasonalHubGuideStep s, GuideTarget target, std::function<void(WorldGuideData&)> adjust,
                 std::function<bool(std::function<void()>)> open, std::function<void()> next,
                 std::function<void()> onComplete);
  void FillTrack();
  void Prepared();
  engine::Routine Initialize();
  // The level the opening scroll and the refresh start from.
  int ShownLevel() const;

  bool bound_ = false;
  bool m_prepared = false;
  bool m_firstOpen = false;
  // The level and bar drawn at opening (before a pending level-up).
  int m_oldLevel = 1;
  float m_oldProgress = 0;
  View _view;
  engine::Ref<engine::Canvas> m_levelCanvas;
  engine::Ref<engine::GraphicRaycaster> m_bottomCanvas;

 private:
  enum class Sequence { None, Golden, Stage };
  engine::Component* HeaderHost() override { return this; }
  Self& Me() { return static_cast<Self&>(*this); }
  static Model& HubModel() { return *Model::Instance(); }
  static constexpr const SeasonalHubMainEdition& Edition() { return Self::kMain; }

  bool m_opening = false;
  Sequence m_sequence = Sequence::None;
};

}  // namespace Corvane
