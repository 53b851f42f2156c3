/*
 * Drives the win streak's and the mystery box's windows, lobby buttons, level hats, in-level
 * badges and progress widget. Both activities share one set of base controllers, which read the
 * right model through the small Streak value, while thin subclasses or a stored kind say which
 * activity is meant. A window or layout is instantiated first, then its view resolves its bound
 * child paths, and after that handlers are attached and the state is drawn from the model.
 * Continuations given by callers are held in members and moved out before they run. The progress
 * widget animates its fill in Update and hands over to an animation event or a direct call once it
 * is full.
 */
#include "activity/streak/StreakWindows.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "activity/streak/MysteryBoxActivityModel.h"
#include "activity/streak/StreakBI.h"
#include "activity/streak/StreakUi.h"
#include "activity/streak/WinStreakActivityModel.h"
#include "activity/ui/ActivityUiSupport.h"
#include "analytics/RMBI.h"
#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "assets/ResourcesManager.h"
#include "config/LocalizationManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Skeleton.h"
#include "economy/store/StoreUIModel.h"
#include "engine/ui/Canvas.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/helpers/GameHelper.h"
#include "sdk/DeviceHelper.h"
#include "lobby/buttons/MainUICommonButtonListController.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "ui/CommonUtilsLayout.h"
#include "ui/UIRoot.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "world/ClientMgr.h"
#include "world/map/RestaurantUtils.h"

// The classes live in a namespace, and the second argument gives each one its bare name.
ENGINE_REGISTER_COMPONENT_AS(Corvane::WinStreakNoticeController, WinStreakNoticeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::MysteryBoxNoticeController, MysteryBoxNoticeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::WinStreakActivityDescriptionController, WinStreakActivityDescriptionController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::MysteryBoxActivityDescriptionController, MysteryBoxActivityDescriptionController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::WinStreakDisabledWarningController, WinStreakDisabledWarningController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::WinStreakEnabledWarningController, WinStreakEnabledWarningController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::MysteryBoxDisabledWarningController, MysteryBoxDisabledWarningController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::MysteryBoxEnabledWarningController, MysteryBoxEnabledWarningController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::MysteryBoxGetBuffRewardController, MysteryBoxGetBuffRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::MysteryBoxHelpController, MysteryBoxHelpController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::WinStreakButtonController, WinStreakButtonController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::MysteryBoxButtonController, MysteryBoxButtonController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::StreakLevelHatController, StreakLevelHatController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::StreakGameUIController, StreakGameUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::StreakGameUICakeController, StreakGameUICakeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::StreakStartUiScheduleController, StreakStartUiScheduleController);

namespace Corvane {
namespace {

using BI = CorvaneKit::Network::API::Protocol::BiEventRM9;
using ButtonType = MainUICommonButtonListController::ButtonType;
namespace ui = StreakUi;

// The models are fetched anew at each use, so no controller here holds a pointer to one.
WinStreakActivityModel* Plain() { return WinStreakActivityModel::Instance(); }
MysteryBoxActivityModel* Box() { return MysteryBoxActivityModel::Instance(); }

// What the shared windows read of either model.
struct Streak {
  // The kind is the whole state. Copies can therefore be captured in callbacks that run after a
  // window has closed, and each getter still reads the model's current values.
  StreakKind kind;
  bool IsBox() const { return kind == StreakKind::MysteryBox; }
  bool Opened() const { return IsBox() ? Box()->IsActivityOpened() : Plain()->IsActivityOpened(); }
  uint32_t Count() const {
    return IsBox() ? Box()->GetWinLevelContinuousAmount() : Plain()->GetWinLevelContinuousAmount();
  }
  int Limit() const { return IsBox() ? Box()->GetLevelCountLimitWithReward() : Plain()->GetLevelCountLimitWithReward(); }
  float Percent() const { return IsBox() ? Box()->GetActivedPercent() : Plain()->GetActivedPercent(); }
  std::string Folder() const { return IsBox() ? Box()->GetResFolder() : Plain()->GetResFolder(); }
  std::string Atlas() const { return IsBox() ? Box()->GetAtlas() : Plain()->GetAtlas(); }
  std::string Id() const { return IsBox() ? Box()->ActivityId : Plain()->ActivityId; }
  std::string TimeLeft() const {
    return IsBox() ? Box()->GetActivityLeftTimeString() : Plain()->GetActivityLeftTimeString();
  }
  // The event type follows the kind, so callers pass just the action and its data. An omitted
  // data2 is sent as an empty string.
  void Send(int action, bool isAuto, const std::string& data1, const std::string& data2 = {}) const {
    StreakBI::Send(Id(), IsBox() ? BI::OPS_EVENT_TYPE_MYSTERIOUS_BOX : BI::OPS_EVENT_TYPE_WIN_STREAK, action, isAuto,
                   data1, data2);
  }
};

// With the lobby's map up, leads the player to the newest playable level and
// gives its id; elsewhere -1 (nothing opens).
int NewestLevelFromLobby() {
  // The -1 isn't filtered later: the play handlers turn it into text and send it as the level id.
  if (!ClientMgr::Instance()->WorldController) return -1;
  return RestaurantUtils::FindLevelNewest();
}

constexpr const char* kDesHide = "WIN_STREAK_DES_UI_HIDE";
constexpr const char* kDesShow = "WIN_STREAK_DES_UI_SHOW";

// These helpers take children a view has already resolved, where the StreakUi ones look up a path
// on each call. Null is accepted because a view may lack a child.
void SetShown(engine::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}
// For components, this switches the whole game object that carries them. A Ref to a game object
// has to be passed with Get(), or overload resolution would pick this template instead of the
// pointer version.
template <class C>
void SetShown(const engine::Ref<C>& c, bool shown) {
  if (c) c->gameObject()->SetActive(shown);
}
void SetTextOf(engine::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}
void SetTextOf(LocalizeText* text, const std::string& value) {
  if (text) text->SetText(value);
}
// An empty name keeps the sprite already shown, which covers a boost name that isn't known yet.
void SetSpriteOf(engine::Image* image, const std::string& atlas, const std::string& sprite) {
  if (image && !sprite.empty()) image->SetSprite(atlas, sprite);
}
void SetBarOf(engine::Slider* bar, float value) {
  if (bar) bar->SetValue(value);
}
void OnTap(engine::Button* button, std::function<void()> fn) {
  if (button) button->onClick.Add(std::move(fn));
}

// The win streak's marks, counted over those found: position k shows current
// at the count, won below it, locked above.
void ShowWinStreakMarks(const StreakLevelsView& view, uint32_t count) {
  // With three marks and a count of 1, mark 0 is won, mark 1 is current and mark 2 is locked. With
  // a count of 3, all three are won and none is current.
  for (size_t k = 0; k < view.LevelMarks.size(); ++k) {
    const StreakLevelsView::LevelMark& m = view.LevelMarks[k];
    SetShown(m.ImageCurrent, k == count);
    SetShown(m.BuffMark.Get(), k == count);
    SetShown(m.ImageActived, k < count);
    SetShown(m.ImageLock, k > count);
  }
}

// The mystery box's cells: numbers 1..3 with their reached states, the bubble at the count.
void ShowBoxCells(const StreakLevelsView& view, uint32_t count, bool withIcon) {
  for (int k = 0; k < StreakLevelsView::kCells; ++k) {
    const StreakLevelsView::Cell& cell = view.Cells[static_cast<size_t>(k)];
    SetShown(cell.Node.Get(), true);
    // Cell 0 stands for no wins yet, and BindCells binds no number states for it.
    if (k >= 1) {
      // With a count of 2, cells 1 and 2 are finished, cell 3 is normal and the bubble stands on
      // cell 2.
      SetShown(cell.NormalState.Get(), static_cast<int>(count) < k);
      SetShown(cell.FinishedState.Get(), static_cast<int>(count) >= k);
      SetTextOf(cell.NormalNumber.Get(), std::to_string(k));
      SetTextOf(cell.FinishedNumber.Get(), std::to_string(k));
    }
    SetShown(cell.Bubble.Get(), static_cast<int>(count) == k);
  }
  // Below three wins the last cell keeps the look its layout gives it. From here on count is at
  // least 3, so the last cell is reached.
  if (count < 3) return;
  const StreakLevelsView::Cell& last = view.Cells[3];
  // The warning windows pass false, as their view doesn't bind the opened and closed states or the
  // target icon.
  const std::string icon = withIcon ? Box()->GetActivedBoostIconName() : std::string();
  // While no boost has been drawn the name is empty, and the closed box stays as it is.
  if (!icon.empty()) {
    SetSpriteOf(last.TargetIcon.Get(), Box()->GetAtlas(), icon);
    SetShown(last.OpenedState.Get(), true);
    SetShown(last.ClosedState.Get(), false);
  }
  // The loop shows a bubble just where the count equals the cell number. With a count of 5 it
  // would show none, so the last cell's bubble is turned on here.
  SetShown(last.Bubble.Get(), true);
}

template <class T>
void AttachAnimationEvent(const char* name, void (T::*method)()) {
  // The name is the one an animation clip's event carries, so renaming a method in C++ must leave
  // this string alone.
  engine::AnimationEvents::Register<T>(name, method);
}

}  // namespace

// ---- the shared helpers ----

engine::GameObject* StreakWindow::Child(std::string_view path) const { return ui::Child(transform(), path); }
void StreakWindow::OnClick(std::string_view path, std::function<void()> fn) {
  ui::OnClick(transform(), path, std::move(fn));
}
void StreakWindow::SetText(std::string_view path, const std::string& text) { ui::SetText(transform(), path, text); }
void StreakWindow::SetLocalized(std::string_view path, const std::string& key) {
  ui::SetLocalized(transform(), path, key);
}
void StreakWindow::Show(std::string_view path, bool shown) { ui::Show(transform(), path, shown); }
void StreakWindow::SetSprite(std::string_view path, const std::string& atlas, const std::string& sprite) {
  ui::SetSprite(transform(), path, atlas, sprite);
}
void StreakWindow::SetBar(std::string_view path, float value) { ui::SetBar(transform(), path, value); }

void StreakWindow::TweenCloseThen(std::string_view panel, bool worldCheckContinue, std::function<void()> then) {
  TweenCloseThen(Child(panel), worldCheckContinue, std::move(then));
}

// Closes the window when the tween on the panel ends, then runs the continuation. Without a panel
// both happen at once, inside this call.
void StreakWindow::TweenCloseThen(engine::GameObject* panel, bool worldCheckContinue, std::function<void()> then) {
  // The latch is not reset here. A second call returns before touching anything, and the
  // continuation handed to it is dropped.
  if (closing_) return;
  closing_ = true;
  // The tween may outlast the window, so the callback holds a Ref and tests it. The continuation
  // runs even when the window is already gone.
  engine::Ref<StreakWindow> self(this);
  auto finish = [self, worldCheckContinue, then = std::move(then)] {
    // The window closes before the continuation runs, so whatever the continuation opens comes
    // after this one.
    if (self) self->Close(worldCheckContinue);
    if (then) then();
  };
  if (panel) CommonUtils::TweenClose(panel->transform(), std::move(finish));
  else finish();
}

// ---- notices ----

void StreakNoticeController::PrivateAwake() {
  view_.FindChildren(transform(), true);  // a missing child is logged with its path
  // Both close after the close tween on the panel; taps while it runs do nothing.
  if (engine::Button* close = view_.CloseButton.Get()) close->onClick.Add([this] {
    // This test has to come before next_ is moved out. TweenCloseThen would ignore a repeated tap,
    // but by then the continuation would have been taken from the member and lost.
    if (Closing()) return;
    // The mystery box's notice keeps no continuation.
    std::function<void()> next = Kind() == StreakKind::WinStreak ? std::move(next_) : std::function<void()>();
    TweenCloseThen(view_.Panel.Get(), true, std::move(next));
  });
  if (engine::Button* play = view_.PlayButton.Get()) play->onClick.Add([this] {
    // The callback below captures this value and not the window, because it runs after Close.
    const Streak s{Kind()};
    // Finding the newest level also leads the player there, so it waits until the notice has
    // closed. The continuation in next_ isn't run on this path.
    TweenCloseThen(view_.Panel.Get(), false,
                   [s] { s.Send(BI::OPS_EVENT_ACTION_PLAY, false, std::to_string(NewestLevelFromLobby())); });
  });
}

void StreakNoticeController::OnOpenWindow(const Args&) {
  if (engine::GameObject* panel = view_.Panel.Get()) CommonUtils::TweenOpen(panel->transform());
}

// ---- the level marks' bindings ----

void StreakLevelsView::BindMarks(const std::string& group) {
  // The group path is kept because the single marks are looked up later, in BuildLevelMarks, when
  // the root transform and the number of levels are known.
  marksGroup_ = group;
  Bind(group + "/RewardUltraCooker/ChiefFlagGroup", RewardFlag);
}

// Needs BindMarks to have run: with no group path the list just stays empty. It is cleared first,
// so a second call rebuilds the marks and doesn't double them.
void StreakLevelsView::BuildLevelMarks(engine::Transform* root, int count) {
  LevelMarks.clear();
  if (marksGroup_.empty() || !root) return;
  auto image = [](engine::GameObject* level, const char* name) {
    engine::GameObject* child = level->Find(name);
    // A child that is missing, or has no image, becomes an empty Ref, which SetShown skips.
    return engine::Ref<engine::Image>(child ? child->GetComponent<engine::Image>() : nullptr);
  };
  for (int i = 1; i <= count; ++i) {
    // The layout numbers its levels from 1, while the list starts at 0, so Level_1 becomes mark 0.
    engine::GameObject* level = ui::Child(root, marksGroup_ + "/Level_" + std::to_string(i));
    // A missing level is skipped, not held as a gap, so later marks move up. If Level_2 is absent
    // from three, Level_3 becomes mark 1 and is compared with the count as such.
    if (!level) continue;
    LevelMark mark;
    mark.ImageCurrent = image(level, "LevelCurrentState");
    mark.ImageActived = image(level, "LevelWinState");
    mark.ImageLock = image(level, "LevelLockState");
    mark.BuffMark = engine::Ref<engine::GameObject>(level->Find("ChiefFlagGroup"));
    LevelMarks.push_back(mark);
  }
}

// Binds the parts both box windows share, then, for the description window alone, the contents of
// the bubbles. The constructors call this before there is a transform, and FindChildren resolves
// the paths in PrivateAwake.
void StreakLevelsView::BindCells(const std::string& progress, bool description) {
  Bind(progress + "/ProgressBar", ProgressBar);
  for (int k = 0; k < kCells; ++k) {
    const std::string c = progress + "/LevelGroup/**LevelCell" + std::to_string(k);
    Cell& cell = Cells[static_cast<size_t>(k)];
    Bind(c, cell.Node);
    // The first cell has no number, so it has no normal or finished state to bind.
    if (k >= 1) {
      Bind(c + "/LevelStateGroup/__NormalState", cell.NormalState);
      Bind(c + "/LevelStateGroup/__NormalState/NumberText", cell.NormalNumber);
      Bind(c + "/LevelStateGroup/__FinishedState", cell.FinishedState);
      Bind(c + "/LevelStateGroup/__FinishedState/NumberText", cell.FinishedNumber);
    }
    Bind(c + "/__BoxBubble", cell.Bubble);
    if (!description) continue;
    // The last cell's bubble shows the box itself, open or closed, and has neither a button nor a
    // tip.
    if (k == kCells - 1) {
      Bind(c + "/__BoxBubble/Root/__OpenedState", cell.OpenedState);
      Bind(c + "/__BoxBubble/Root/__OpenedState/__TargetBuffIconImage", cell.TargetIcon);
      Bind(c + "/__BoxBubble/Root/__ClosedState", cell.ClosedState);
      continue;
    }
    // Every cell but the last (the drawn boost) has a boosts tip.
    Bind(c + "/__BoxBubble/Root", cell.BubbleButton);
    const std::string tip = c + "/__BoxBubble/__BuffsTip";
    Bind(tip, cell.BuffsTip);
    for (size_t j = 0; j < cell.TipRows.size(); ++j) {
      // Rows are numbered from 1 in the layout: index 0 is bound to __BuffCell_1.
      const std::string row = tip + "/Root/__BuffCell_" + std::to_string(j + 1);
      Bind(row, cell.TipRows[j].Node);
      Bind(row + "/BuffIconImage", cell.TipRows[j].Icon);
      Bind(row + "/__DescriptionText", cell.TipRows[j].Description);
    }
  }
}

// The two layouts agree in their title, timer and bottom groups and differ in the root's name and
// in how progress is drawn: cells with a bar for the box, level marks for the win streak.
StreakDescriptionView::StreakDescriptionView(StreakKind kind) {
  const bool box = kind == StreakKind::MysteryBox;
  const std::string root = box ? "Root" : "WinStreakActivityDescription";
  Bind(root, Panel);
  Bind(root + "/TitleGroup/Close", CloseButton);
  Bind(root + "/TimerGroup/TimerText", TimerText);
  if (box) {
    Bind(root + "/ShowGroup/MainGroup/Button", HelpButton);
    BindCells(root + "/ShowGroup/MainGroup/ProgressGroup", true);
  } else {
    BindMarks(root + "/ShowGroup/LevelGroup");
  }
  Bind(root + "/BottomGroup/ConfirmButton", ConfirmButton);
  Bind(root + "/BottomGroup/ConfirmButton/ConfirmText", ConfirmText);
}

// Four layouts come from two choices. The kind decides the root and how progress is drawn, and
// enabled decides whether there is progress to show at all.
StreakWarningView::StreakWarningView(StreakKind kind, bool enabled) {
  const bool box = kind == StreakKind::MysteryBox;
  const std::string root = box ? "Root" : enabled ? "WinStreakEnabledNotice" : "WinStreakDisabledWarning";
  Bind(root + "/BottomGroup/ExitButton", ExitButton);
  Bind(root + (enabled ? "/BottomGroup/WarningButton" : "/BottomGroup/ContinueButton"), StayButton);
  // The win streak's two layouts keep their close button under different groups.
  if (!box) Bind(root + (enabled ? "/TitleGroup/close" : "/UI_TOP/close"), CloseButton);
  // With the boost active there is nothing left to count, so cells, marks and description stay
  // unbound. Init stops at the same point for the same reason.
  if (enabled) {
    if (box) Bind(root + "/MainGroup/EnabledState/__IconImage", BoostIcon);
    return;
  }
  if (box) BindCells(root + "/ShowGroup/MainGroup/ProgressGroup", false);
  else BindMarks(root + "/ShowGroup/LevelGroup");
  Bind(root + "/TextGroup/DescriptionText", DescriptionText);
}

// ---- description ----

StreakDescriptionController* StreakDescriptionController::Open(StreakKind kind) {
  // The folder comes from the model, so the model decides which set of layouts is opened.
  const Streak s{kind};
  const std::string path = s.Folder() + (s.IsBox() ? "/MysteryBoxActivityDescription" : "/WinStreakActivityDescription");
  if (s.IsBox()) return UIManager::Instance()->OpenWindow<MysteryBoxActivityDescriptionController>(path, UIWindowType::PopupTip);
  return UIManager::Instance()->OpenWindow<WinStreakActivityDescriptionController>(path, UIWindowType::PopupTip);
}

void StreakDescriptionController::PrivateAwake() {
  view_.FindChildren(transform(), true);  // a missing child is logged with its path
  const Streak s{Kind()};
  // Shared by both kinds' confirm buttons. The streak value is made before Close, and nothing of
  // the window is used after it.
  auto play = [this] {
    const Streak streak{Kind()};
    Close(false);
    // Outside the lobby the button simply closes the window: no level is looked up and no play
    // event is sent.
    if (ui::InLobbyScene()) streak.Send(BI::OPS_EVENT_ACTION_PLAY, false, std::to_string(NewestLevelFromLobby()));
  };
  if (s.IsBox()) {
    OnTap(view_.CloseButton.Get(), [this] { Close(); });
    OnTap(view_.HelpButton.Get(), [] {
      UIManager::Instance()->OpenWindow<MysteryBoxHelpController>(Box()->GetResFolder() + "/MysteryBoxHelp",
                                                                  UIWindowType::PopupTip);
    });
    OnTap(view_.ConfirmButton.Get(), play);
    // The bound stops before the last cell, matching BindCells, which gives that cell no bubble
    // button. The index is captured by value because each handler needs its own.
    for (int k = 0; k + 1 < StreakLevelsView::kCells; ++k)
      OnTap(view_.Cells[static_cast<size_t>(k)].BubbleButton.Get(), [this, k] { ToggleBuffsTip(k); });
    return;
  }
  // Marks must exist before OnOpenWindow calls Refresh, which goes through them to show the count.
  view_.BuildLevelMarks(transform(), Plain()->MAX_LEVEL_MARK);
  OnTap(view_.ConfirmButton.Get(), play);
  SetShown(view_.CloseButton, true);
  OnTap(view_.CloseButton.Get(), [this] { Close(); });
}

void StreakDescriptionController::OnOpenWindow(const Args&) {
  if (engine::GameObject* node = view_.Panel.Get()) CommonUtils::TweenOpen(node->transform());
  // During a level the button just closes the window, so its caption becomes a plain OK.
  if (ui::InLevelScene() && view_.ConfirmText)
    view_.ConfirmText->SetText(LocalizationManager::Instance().GetLocalizedString("&key.UI_button_ok"));
  Refresh();
}

void StreakDescriptionController::Refresh() {
  const Streak s{Kind()};
  const uint32_t count = s.Count();
  if (s.IsBox()) {
    ShowBoxCells(view_, count, true);
    SetBarOf(view_.ProgressBar.Get(), s.Percent());
    SetTextOf(view_.TimerText.Get(), s.TimeLeft());
    return;
  }
  ShowWinStreakMarks(view_, count);
  // Both sides are compared as signed 64-bit values. Comparing the unsigned count with an int
  // directly would convert the limit, and a limit of -1 would turn into 4294967295.
  SetShown(view_.RewardFlag.Get(), static_cast<int64_t>(count) >= s.Limit());
  SetTextOf(view_.TimerText.Get(), s.TimeLeft());
}

// The boosts tip of the mystery box's level cell k: a tap shows or hides it;
// shown, it lists the weight table's boost types the player has unlocked, in
// the table's order, the last listed one without its description.
void StreakDescriptionController::ToggleBuffsTip(int k) {
  const StreakLevelsView::Cell& cell = view_.Cells[static_cast<size_t>(k)];
  // A tip that is missing counts as hidden. The state is read from the object, so no separate flag
  // has to be kept in step with it.
  const bool show = !(cell.BuffsTip && cell.BuffsTip->ActiveSelf());
  SetShown(cell.BuffsTip.Get(), show);
  if (!show) return;
  // Gathered again at each opening, so a boost unlocked in the meantime is listed the next time.
  // Without a table the list is empty and the rows are hidden.
  std::vector<int> unlocked;
  if (const auto* table = MysteryBoxActivityModel::Tables().GetMysteryBoxRandomConfig())
    for (int type : table->ItemType())
      if (StoreUIModel::Instance()->IsBoostUnlocked(type)) unlocked.push_back(type);
  // The loop runs over the rows, not the boosts: spare rows are hidden, and boosts beyond the last
  // row aren't listed.
  for (size_t j = 0; j < cell.TipRows.size(); ++j) {
    const StreakLevelsView::TipRow& row = cell.TipRows[j];
    const bool listed = j < unlocked.size();
    SetShown(row.Node.Get(), listed);
    if (!listed) continue;
    SetSpriteOf(row.Icon.Get(), Box()->GetAtlas(), MysteryBoxActivityModel::BoostIconName(unlocked[j]));
    // With three boosts unlocked, rows 0 and 1 show their description and row 2 does not, as 2 + 1
    // is not below 3.
    SetShown(row.Description.Get(), j + 1 < unlocked.size());
  }
}

void StreakDescriptionController::Update() {
  // The time left is redrawn about once a second, which spares building the string on each frame.
  tick_ += engine::Time::DeltaTime();
  if (tick_ < 1.f) return;
  tick_ = 0;
  SetTextOf(view_.TimerText.Get(), Streak{Kind()}.TimeLeft());
}

// Sent on every close, whichever button caused it. It is the counterpart of the show event that
// the progress widget's button dispatches before opening this window.
void StreakDescriptionController::OnCloseWindow(bool) { activityui::Dispatch(kDesHide); }

// ---- warnings ----

StreakWarningController* StreakWarningController::Open(StreakKind kind, bool enabled, std::function<void()> stay,
                                                       std::function<void()> leave, LevelCollection* level) {
  const Streak s{kind};
  // The name joins the kind and the state, for example /MysteryBox and DisabledWarning.
  const std::string name = std::string(s.IsBox() ? "/MysteryBox" : "/WinStreak") +
                           (enabled ? "EnabledWarning" : "DisabledWarning");
  auto* ui = UIManager::Instance();
  StreakWarningController* w = nullptr;
  // Each combination has its own controller class. The casts give both branches of the conditional
  // the common base type, which two unrelated subclass pointers would lack.
  if (s.IsBox())
    w = enabled ? static_cast<StreakWarningController*>(
                      ui->OpenWindow<MysteryBoxEnabledWarningController>(s.Folder() + name, UIWindowType::Normal))
                : ui->OpenWindow<MysteryBoxDisabledWarningController>(s.Folder() + name, UIWindowType::Normal);
  else
    w = enabled ? static_cast<StreakWarningController*>(
                      ui->OpenWindow<WinStreakEnabledWarningController>(s.Folder() + name, UIWindowType::Normal))
                : ui->OpenWindow<WinStreakDisabledWarningController>(s.Folder() + name, UIWindowType::Normal);
  // The callbacks can be handed over just when the window exists, so drawing waits for Init and
  // isn't done in PrivateAwake. Without a level the id is 0.
  if (w) w->Init(std::move(stay), std::move(leave), level ? level->LevelId : 0);
  return w;
}

void StreakWarningController::PrivateAwake() {
  view_.FindChildren(transform(), true);  // a missing child is logged with its path
  // Of the four warnings, this is the one whose layout binds a marks group.
  if (Kind() == StreakKind::WinStreak && !Enabled()) view_.BuildLevelMarks(transform(), Plain()->MAX_LEVEL_MARK);
  OnTap(view_.ExitButton.Get(), [this] { Answer(true); });
  OnTap(view_.StayButton.Get(), [this] { Answer(false); });
  // The win streak's close leaves too (the box's warnings have none bound).
  SetShown(view_.CloseButton, true);
  OnTap(view_.CloseButton.Get(), [this] { Answer(true); });
}

// Stores the answers' callbacks and draws the streak once. There is no later refresh, so the
// window keeps the count it was opened with.
void StreakWarningController::Init(std::function<void()> stay, std::function<void()> leave, int levelId) {
  stay_ = std::move(stay);
  leave_ = std::move(leave);
  levelId_ = levelId;
  const Streak s{Kind()};
  const uint32_t count = s.Count();
  if (Enabled()) {
    // The win streak's layout has no boost icon to fill in this state.
    if (s.IsBox()) SetSpriteOf(view_.BoostIcon.Get(), Box()->GetAtlas(), Box()->GetActivedBoostIconName());
    return;
  }
  if (s.IsBox()) {
    ShowBoxCells(view_, count, false);
    SetBarOf(view_.ProgressBar.Get(), s.Percent());
    // The windows show four cells whatever the length: three wins to go from none.
    SetTextOf(view_.DescriptionText.Get(),
            ui::Format("&key.UI_winstreak_fail_tip_withoutbuff", std::to_string(3 - static_cast<int>(count))));
    return;
  }
  ShowWinStreakMarks(view_, count);
  SetShown(view_.RewardFlag.Get(), static_cast<int64_t>(count) >= s.Limit());
  // The remaining wins go into the text: a limit of 3 and a count of 1 give 2.
  SetTextOf(view_.DescriptionText.Get(),
          ui::Format("&key.UI_winstreak_fail_tip_withoutbuff", std::to_string(s.Limit() - static_cast<int>(count))));
}

// All three buttons end here: exit and close leave, the other one stays.
void StreakWarningController::Answer(bool leave) {
  const Streak s{Kind()};
  // Everything needed later is copied or moved to locals first, because the window must not be
  // relied on after Close.
  std::function<void()> next = leave ? std::move(leave_) : std::move(stay_);
  const int levelId = levelId_;
  const bool enabled = Enabled();
  // The window closes before the callback runs, so a window opened by the callback isn't stacked
  // above this one. The answer is reported last.
  Close(false);
  if (next) next();
  s.Send(leave ? BI::OPS_EVENT_ACTION_QUIT_YES : BI::OPS_EVENT_ACTION_QUIT_NO, false, std::to_string(levelId),
         enabled ? "lose_buff" : "win_buff");
}

// ---- mystery box reward and help ----

void MysteryBoxGetBuffRewardController::PrivateAwake() {
  view_.FindChildren(transform(), true);  // a missing child is logged with its path
}

void MysteryBoxGetBuffRewardController::OnOpenWindow(const Args&) {}

// Fills the texts and the icon from the boost the model already holds, so the boost must have been
// drawn before the window opens.
void MysteryBoxGetBuffRewardController::Start() {
  if (engine::Text* text = view_.DescriptionText.Get())
    text->SetText(ui::Format("&key.UI_mysterybox_get", Box()->GetActivedBoostName()));
  const std::string icon = Box()->GetActivedBoostIconName();
  if (engine::Image* image = view_.Icon.Get(); image && !icon.empty()) image->SetSprite(Box()->GetAtlas(), icon);
  // The figure is advanced just when its rebuild succeeded. The step of zero lets no animation
  // time pass.
  if (engine::GameObject* box = view_.Box.Get())
    if (auto* figure = box->GetComponent<engine::SkeletonFigure>(); figure && figure->Rebuild()) figure->AdvanceNow(0);
  // The lambda captures nothing, so the routine doesn't depend on the closure, which is gone once
  // this statement ends.
  StartRoutine([]() -> engine::Routine {
    co_await engine::WaitForSeconds{kBoxSoundDelay};
    AudioManager::PlaySound("sfx_mysterybox_get");
  }());
}

// Bound to an animation event and not to PrivateAwake, so a tap can't close the window before its
// appearing animation has reported its end.
void MysteryBoxGetBuffRewardController::OnAppearFinished() {
  if (engine::Button* confirm = view_.ConfirmButton.Get()) confirm->onClick.Add([this] { Close(); });
}

void MysteryBoxHelpController::PrivateAwake() {
  view_.FindChildren(transform(), true);  // a missing child is logged with its path
}

// A tap anywhere on the root button closes the help, but, as with the reward window, not before
// the appearing animation's event.
void MysteryBoxHelpController::OnAppearFinished() {
  if (engine::Button* root = view_.RootButton.Get()) root->onClick.Add([this] { Close(); });
}

// ---- lobby buttons ----

StreakButtonController* StreakButtonController::Create(StreakKind kind, engine::Transform* parent) {
  const Streak s{kind};
  // A null result means there is no button to add, be it for a missing parent, a closed activity
  // or a layout that failed to load.
  if (!parent || !s.Opened()) return nullptr;
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(
      "UI/" + s.Folder() + (s.IsBox() ? "/MysteryBoxButton" : "/WinStreakButton"), parent->gameObject());
  if (!go) return nullptr;
  UIRoot::LocalizePlainTexts(go);
  if (s.IsBox()) return go->GetOrAddComponent<MysteryBoxButtonController>();
  return go->GetOrAddComponent<WinStreakButtonController>();
}

std::string StreakButtonController::Key() { return Streak{Kind()}.Id(); }

// The view has to be created before anything else here, as its type depends on the kind.
void StreakButtonController::Awake() {
  if (Kind() == StreakKind::MysteryBox) view_ = std::make_unique<MysteryBoxButtonView>();
  else view_ = std::make_unique<WinStreakButtonView>();
  view_->FindChildren(transform(), true);  // a missing child is logged with its path
  // The kind is captured by value, so the handler needs nothing from the button. The tap is
  // reported before the description opens.
  if (engine::Button* button = view_->Button.Get()) button->onClick.Add([kind = Kind()] {
    Streak{kind}.Send(BI::OPS_EVENT_ACTION_POP_EVENT_PROMOTION, false, "lobby");
    StreakDescriptionController::Open(kind);
  });
}

// Chooses between the enabled and the normal group. The win streak's button is enabled throughout,
// the box's just while a boost has been drawn, which shows as a nonempty icon name.
void StreakButtonController::Start() {
  if (!view_) return;
  bool enabled = true;
  if (Kind() == StreakKind::MysteryBox) {
    const std::string icon = Box()->GetActivedBoostIconName();
    enabled = !icon.empty();
    if (engine::Image* image = view_->IconImage.Get(); image && enabled) image->SetSprite(Box()->GetAtlas(), icon);
  }
  if (engine::GameObject* group = view_->EnabledGroup.Get()) group->SetActive(enabled);
  if (engine::GameObject* group = view_->NormalGroup.Get()) group->SetActive(!enabled);
  // Filled in at once, as the first tick in Update comes a full second later.
  RefreshTime();
}

// Checks each frame whether the activity is still open. Once it closes, the tick asks the list to
// remove the button and returns false, so the timer isn't touched again.
void StreakButtonController::Update() {
  const Streak s{Kind()};
  if (ui::ListButtonTick(gameObject(), s.Opened(),
                         static_cast<int>(s.IsBox() ? ButtonType::MysteryBox : ButtonType::WinStreak), tick_))
    RefreshTime();
}

void StreakButtonController::RefreshTime() {
  // Both a view that isn't built yet and a missing timer end up as null here.
  if (LocalizeText* text = view_ ? view_->TimerText.Get() : nullptr) text->SetText(Streak{Kind()}.TimeLeft());
}

// ---- level hat ----

engine::GameObject* StreakLevelHatController::Create(StreakKind kind, engine::Transform* parent) {
  const Streak s{kind};
  if (!parent || !s.Opened()) return nullptr;
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(
      "UI/" + s.Folder() + (s.IsBox() ? "/MysteryBoxLevelHat" : "/WinStreakLevelHat"), parent->gameObject());
  if (!go) return nullptr;
  UIRoot::LocalizePlainTexts(go);
  // One class serves both kinds of hat, so the view is set from outside, where the kind is known,
  // and not in an Awake of its own.
  auto* hat = go->GetOrAddComponent<StreakLevelHatController>();
  if (s.IsBox()) hat->view_ = std::make_unique<MysteryBoxLevelHatView>();
  else hat->view_ = std::make_unique<WinStreakLevelHatView>();
  hat->view_->FindChildren(go->transform(), true);  // a missing child is logged with its path
  const uint32_t count = s.Count();
  // One hat at most is shown: the first at exactly 1 win, the second at 2, the third from 3
  // upward. With a count of 5, i = 3 passes by count > 2, and with 0 none is shown.
  for (uint32_t i = 1; i <= 3; ++i)
    if (engine::GameObject* level = hat->view_->Hats[i - 1].Get()) level->SetActive(i == 3 ? count > 2 : count == i);
  return go;
}

// ---- in-level badge and small-food button ----

engine::GameObject* StreakGameUIController::Create(StreakKind kind, BoostTypeEnum type, LevelCollection* level,
                                                   engine::GameObject* parent, engine::GameObject* boostItem) {
  const Streak s{kind};
  // The level result is read further down to see which boosts are in use, so a level without one
  // gets no badge.
  if (!parent || !level || !level->LevelResult) return nullptr;
  // Small food is a button the player taps, not a badge that plays once, and is built by its own
  // class.
  if (type == BoostTypeEnum::E_SmallFood) return StreakGameUICakeController::Create(kind, parent);
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(
      "UI/" + s.Folder() + (s.IsBox() ? "/MysteryBoxGameUI" : "/WinStreakGameUI"), parent);
  if (!go) return nullptr;
  UIRoot::LocalizePlainTexts(go);
  auto* badge = go->GetOrAddComponent<StreakGameUIController>();
  badge->boostItem_ = boostItem;
  // The boosts the level runs with, numbered from 1 in a fixed order.
  const LevelResult& result = *level->LevelResult;
  // The order of this table decides the numbers, and with them which animator state each badge
  // plays, so reordering it moves the badges.
  const std::pair<BoostTypeEnum, bool> used[] = {{BoostTypeEnum::E_SupperCook, result.UseSuperCookBoost},
                                                 {BoostTypeEnum::E_DoubleProfit, result.UseDoubleCoinBoost},
                                                 {BoostTypeEnum::E_InstantCook, result.UseInstantBoost},
                                                 {BoostTypeEnum::E_AddComboTime, result.UseAddComboTimeBoost}};
  // Only boosts in use are counted. With super cook and instant cook on, the instant cook badge
  // gets number 2, although it stands third in the table.
  int number = 0, shown = 0;
  for (const auto& [boost, inUse] : used) {
    if (!inUse) continue;
    ++number;
    if (boost == type) shown = number;
  }
  // The requested boost isn't in use. The object is still returned, hidden, so null keeps its
  // meaning of nothing created.
  if (shown == 0) {
    go->SetActive(false);
    return go;
  }
  const int id = static_cast<int>(type);
  // The box builds the sprite name from the boost's id. The win streak has fixed names for ids 1
  // to 3 and one shared name for any other.
  const std::string sprite = s.IsBox() ? MysteryBoxActivityModel::BoostIconName(id)
                             : id == 1 ? "WinStreak_game_icon_buff_3"
                             : id == 2 ? "WinStreak_game_icon_buff_1"
                             : id == 3 ? "WinStreak_game_icon_buff_2"
                                       : "WinStreak_game_icon_Dynamic";
  ui::SetSprite(go->transform(), "Buff_1WinStreak", s.Atlas(), sprite);
  // Wide screens have their own animator states, told apart by this ending.
  const std::string suffix = CommonUtils::IsWideScreenDevice() ? "_IPad" : "";
  // The empty path plays on the root itself. For the mystery box and number 2 the state is
  // MysteryBoxGameUI_Buff2, plus the ending where it applies.
  ui::Play(go->transform(), "", (s.IsBox() ? "MysteryBoxGameUI_Buff" : "WinStreakGameUI_Buff") +
                                    std::to_string(shown) + suffix);
  return go;
}

void StreakGameUIController::Awake() {
  // On other devices no listener is added and orientationToken_ isn't set here, so OnDestroy has
  // nothing to take back.
  if (!CorvaneKit::DeviceHelper::IsFullScreenIOS() || !EventDispatcher::HasInstance()) return;
  orientationToken_ = EventDispatcher::Instance()->AddEventListener("SCREEN_ORIENTATION_CHANGED", [](BaseEvent&) {});
  // The HUD lays itself out again once the badge has had its first frame.
  StartRoutine([](engine::Ref<StreakGameUIController> self) -> engine::Routine {
    co_await engine::EndOfFrame{};
    co_await engine::WaitForSeconds{kLayoutDelay};
    // Either the badge or the dispatcher may have gone during the two waits, so both are tested
    // again.
    if (self && EventDispatcher::HasInstance())
      EventDispatcher::Instance()->DispatchEvent(std::make_shared<ScreenOrientationChangedEvent>());
  }(engine::Ref<StreakGameUIController>(this)));
}

// Removes the listener Awake may have added. The token is cleared afterwards, so a second call
// does nothing.
void StreakGameUIController::OnDestroy() {
  if (orientationToken_ && EventDispatcher::HasInstance())
    EventDispatcher::Instance()->RemoveEventListener("SCREEN_ORIENTATION_CHANGED", orientationToken_);
  orientationToken_ = 0;
}

// Runs from the event at the end of the badge's animation. The badge hides and the boost's own
// item takes over by showing its unlimited mark, provided that item still exists.
void StreakGameUIController::OnAnimationEnd() {
  gameObject()->SetActive(false);
  if (boostItem_) ui::Show(boostItem_->transform(), "BUffImage/UnlimitedState", true);
}

// Reached through StreakGameUIController::Create, which has already checked the parent.
engine::GameObject* StreakGameUICakeController::Create(StreakKind kind, engine::GameObject* parent) {
  const Streak s{kind};
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(
      "UI/" + s.Folder() + (s.IsBox() ? "/MysteryBoxGameUI_cake" : "/WinStreakGameUI_cake"), parent);
  if (!go) return nullptr;
  UIRoot::LocalizePlainTexts(go);
  go->GetOrAddComponent<StreakGameUICakeController>();
  // On wide screens the button is drawn at 70 percent in x and y and moved up by 25 units. Its
  // depth scale is kept.
  if (engine::Transform* cake = go->transform()->Find("CakeButton"); cake && CommonUtils::IsWideScreenDevice()) {
    cake->SetLocalScale({0.7f, 0.7f, cake->LocalScale().z});
    engine::Vector3 at = cake->LocalPosition();
    at.y += 25.f;
    cake->SetLocalPosition(at);
  }
  // The number is written once, when the button is made, and nothing here updates it.
  ui::SetText(go->transform(), "CakeButton/Text", std::to_string(GameHelper::GetBoostCount(BoostTypeEnum::E_SmallFood)));
  ui::OnClick(go->transform(), "CakeButton", [] {
    // The pause comes before the notice opens, and the matching resume is sent from the notice's
    // OK callback.
    GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GamePause);
    NoticeUIData data;
    // OK is the one button here that resumes the level, so a close button beside it could leave
    // the level paused.
    data.HasCloseButton = false;
    data.DescString = LocalizationManager::Instance().GetLocalizedString("&key.UI_winstreak_boost_enabled");
    data.OKButtonText = LocalizationManager::Instance().GetLocalizedString("&key.UI_button_continue");
    data.OKCallback = [] { GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GameResume); };
    NoticeController::OpenCommonConfirmWindow(std::move(data));
  });
  return go;
}

// ---- progress widget ----

engine::GameObject* StreakStartUiScheduleController::Open(StreakKind kind, engine::GameObject* group, int levelId,
                                                          bool isLevelComplete, int sortingOrder,
                                                          std::function<void()> next) {
  // Builds the widget and hands it its data. Start reads these fields, so they have to be set
  // before it runs.
  const Streak s{kind};
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(
      "UI/" + s.Folder() + (s.IsBox() ? "/MysteryBoxStartUiSchedule" : "/WinStreakStartUiSchedule"), group);
  if (!go) return nullptr;
  UIRoot::LocalizePlainTexts(go);
  auto* widget = go->GetOrAddComponent<StreakStartUiScheduleController>();
  // The widget keeps its kind in a member instead of a subclass, so the fitting view is chosen
  // here.
  if (s.IsBox()) widget->view_ = std::make_unique<MysteryBoxStartUiScheduleView>();
  else widget->view_ = std::make_unique<StreakStartUiScheduleView>();
  widget->view_->FindChildren(go->transform(), true);  // a missing child is logged with its path
  widget->kind_ = kind;
  widget->levelId_ = levelId;
  widget->isLevelComplete_ = isLevelComplete;
  widget->next_ = std::move(next);
  if (auto* canvas = go->GetComponent<engine::Canvas>()) canvas->sortingOrder = sortingOrder;
  // The handler captures the kind and the level id by value and doesn't depend on the widget.
  if (engine::Button* button = widget->view_->ScheduleButton.Get()) button->onClick.Add([kind, levelId] {
    const Streak streak{kind};
    activityui::Dispatch(kDesShow);
    // A full streak is reported as the limit, so extra wins don't show: a count of 5 with a limit
    // of 3 sends 3.
    const int shown = streak.Percent() >= 1.f ? streak.Limit() : static_cast<int>(streak.Count());
    streak.Send(BI::OPS_EVENT_ACTION_POP_HELP, false, std::to_string(levelId), std::to_string(shown));
    StreakDescriptionController::Open(kind);
  });
  return go;
}

// Before a level the fill is simply set and the continuation runs. After a won level the bar
// starts one win back and Update moves it to the present value.
void StreakStartUiScheduleController::Start() {
  const Streak s{kind_};
  SetTimer(s.TimeLeft());
  if (!isLevelComplete_) {
    fill_ = std::clamp(s.Percent(), 0.f, 1.f);
    ShowFill();
    RefreshState();
    RunNext();
    return;
  }
  // At least 1, so the division below can't be by zero.
  const int limit = std::max(1, s.Limit());
  // The count is turned into a float before 1 is taken off. A count of 0 would otherwise wrap
  // round as an unsigned number; here it gives a start below zero, which ShowFill draws as empty.
  const float start = (static_cast<float>(s.Count()) - 1.f) / static_cast<float>(limit);
  fill_ = start;
  ShowFill();
  // The streak was already full before this win, so there is nothing to animate. A count of 4 with
  // a limit of 3 starts at exactly 1.
  if (start >= 1.f) {
    RunNext();
  } else {
    const float target = std::min(s.Percent(), 1.f);
    // Whatever the distance, the bar takes 1.4 seconds. With a limit of 3 and a count of 2 it
    // starts at 0.33, and a target of 0.67 gives a speed of about 0.24 per second.
    progressSpeed_ = (target - start) / 1.4f;
    // Setting this starts the movement in Update, where 0 means that no movement is due.
    nextProgressPercent_ = target;
    // No box opens on the way: the level window goes on at once.
    if (target < 1.f) RunNext();
  }
  // fill_ still holds the start value here, so a streak that this win completes shows as disabled
  // until the exchange.
  RefreshState();
}

// Does two separate things: redraws the time left about once a second, and moves the fill each
// frame while a target is set.
void StreakStartUiScheduleController::Update() {
  tick_ += engine::Time::DeltaTime();
  if (tick_ >= 1.f) {
    tick_ = 0;
    SetTimer(Streak{kind_}.TimeLeft());
  }
  if (nextProgressPercent_ == 0) return;
  fill_ += progressSpeed_ * engine::Time::DeltaTime();
  // The test follows the direction of travel, as the model's value may also lie below the start.
  const bool reached = progressSpeed_ >= 0 ? fill_ >= nextProgressPercent_ : fill_ <= nextProgressPercent_;
  if (!reached) {
    ShowFill();
    return;
  }
  // The last step usually overshoots, so the fill is set to the exact target. RefreshState relies
  // on this when it tests for 1.
  fill_ = nextProgressPercent_;
  ShowFill();
  const bool full = nextProgressPercent_ >= 1.f;
  // Cleared before anything is opened or played, so the part below runs once for each movement.
  // Whether the bar is full has to be read first.
  nextProgressPercent_ = 0;
  if (!full) {
    RefreshState();
    return;
  }
  // The box first shows the drawn boost in a window over the widget, and the widget changes over
  // four seconds later. The win streak changes at once.
  if (kind_ == StreakKind::MysteryBox) {
    UIManager::Instance()->OpenWindow<MysteryBoxGetBuffRewardController>(
        Box()->GetResFolder() + "/MysteryBoxGetBuffReward", UIWindowType::PopupTip);
    engine::Ref<StreakStartUiScheduleController> self(this);
    // The Ref is a parameter and not a capture. Parameters are copied into the coroutine's frame,
    // while captures would be lost with the temporary lambda at the first wait.
    StartRoutine([](engine::Ref<StreakStartUiScheduleController> widget) -> engine::Routine {
      co_await engine::WaitForSeconds{4.0};
      // The widget may be gone after the wait, which leaves the Ref empty. If the animation can't
      // play, its event won't come, so exchange is called directly.
      if (auto* w = widget.Get(); w && !w->PlayExchange()) w->exchange();
    }(self));
    return;
  }
  if (!PlayExchange()) exchange();
}

// True means the animation has started and its event is expected to call exchange. False leaves
// that call to the caller, so the state change isn't lost when the animator or the state is
// missing.
bool StreakStartUiScheduleController::PlayExchange() {
  engine::Animator* animator = view_ ? view_->Animator.Get() : nullptr;
  return animator && animator->HasState("Schedule_exchange") && animator->Play("Schedule_exchange", 0.f);
}

// fill_ itself may lie outside 0 to 1, for example below zero at the start, so it is clamped just
// for drawing.
void StreakStartUiScheduleController::ShowFill() {
  if (engine::Image* fill = view_ ? view_->Fill.Get() : nullptr) fill->SetFillAmount(std::clamp(fill_, 0.f, 1.f));
}

void StreakStartUiScheduleController::SetTimer(const std::string& text) {
  if (LocalizeText* timer = view_ ? view_->TimerText.Get() : nullptr) timer->SetText(text);
}

// Registered under this very name as an animation event, and also called directly when no
// animation plays. For the box this is where the held continuation runs, after the reward has been
// shown.
void StreakStartUiScheduleController::exchange() {
  RefreshState();
  if (kind_ == StreakKind::MysteryBox) RunNext();
}

void StreakStartUiScheduleController::RefreshState() {
  if (!view_) return;
  // Depends on the fill drawn, not on the model, so the state changes when the bar arrives and not
  // when the win is counted.
  const bool enabled = fill_ >= 1.f;
  if (engine::GameObject* state = view_->EnabledState.Get()) state->SetActive(enabled);
  if (engine::GameObject* state = view_->DisabledState.Get()) state->SetActive(!enabled);
  // For the win streak the name stays empty, which leaves the image as the layout has it.
  const std::string icon = kind_ == StreakKind::MysteryBox ? Box()->GetActivedBoostIconName() : std::string();
  if (engine::Image* image = view_->IconImage.Get(); image && !icon.empty()) image->SetSprite(Box()->GetAtlas(), icon);
}

// Runs the continuation at most once, however many paths reach it.
void StreakStartUiScheduleController::RunNext() {
  if (!next_) return;
  // Emptied before the call, so if the continuation leads back here, or removes the widget,
  // nothing is run twice or read from the member afterwards.
  auto next = std::move(next_);
  next_ = nullptr;
  next();
}

// ---- opening ----

namespace StreakWindows {

// A false result means the window didn't open and the continuation won't be run, so the caller has
// to go on by itself.
bool OpenWinStreakNotice(std::function<void()> next) {
  auto* w = UIManager::Instance()->OpenWindow<WinStreakNoticeController>(Plain()->GetResFolder() + "/WinStreakNotice",
                                                                         UIWindowType::Normal);
  if (!w) return false;
  // Set once the window is open; the close button's handler reads it at the tap, not when it is
  // attached.
  w->SetNext(std::move(next));
  return true;
}

// The box's notice keeps the continuation but never runs it.
bool OpenMysteryBoxNotice(std::function<void()> next) {
  auto* w = UIManager::Instance()->OpenWindow<MysteryBoxNoticeController>(Box()->GetResFolder() + "/MysteryBoxNotice",
                                                                          UIWindowType::Normal);
  if (!w) return false;
  w->SetNext(std::move(next));
  return true;
}

std::string Folder(StreakKind kind) { return Streak{kind}.Folder(); }

void RegisterAnimationEvents() {
  // A static local is initialised once, so repeated calls register nothing twice.
  static const bool registered = [] {
    AttachAnimationEvent<StreakGameUIController>("OnAnimationEnd", &StreakGameUIController::OnAnimationEnd);
    AttachAnimationEvent<StreakStartUiScheduleController>("exchange", &StreakStartUiScheduleController::exchange);
    AttachAnimationEvent<MysteryBoxGetBuffRewardController>("OnAppearFinished",
                                                            &MysteryBoxGetBuffRewardController::OnAppearFinished);
    AttachAnimationEvent<MysteryBoxHelpController>("OnAppearFinished", &MysteryBoxHelpController::OnAppearFinished);
    return true;
  }();
  (void)registered;
}

}  // namespace StreakWindows
}  // namespace Corvane
