/*
 * Builds and drives the event's windows, the in-level sign, the display before a level, the lobby
 * button and the progress widget of the level windows. The views turn layout paths into fields,
 * and the controllers fill these from the one shared activity model. Static Open and Create
 * functions load a layout from the event's folder and pass the level, chest and callbacks on
 * through Init or window arguments. The reward window and the progress widget advance partly
 * through animation events, so RegisterAnimationEvents has to run before their clips play.
 * Callbacks from the level code are kept until the window or display has finished.
 */
#include "activity/combomaster/ComboMasterWindows.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "account/share/ShareModel.h"
#include "activity/streak/StreakUi.h"
#include "activity/ui/ActivityUiSupport.h"
#include "analytics/RMBI.h"
#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "assets/ResourcesManager.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "economy/CommonUtilsRewards.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/core/ComboManager.h"
#include "level/core/LevelCollection.h"
#include "sdk/DeviceHelper.h"
#include "lobby/buttons/MainUIButtonListEvents.h"
#include "lobby/buttons/MainUICommonButtonListController.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "world/ClientMgr.h"
#include "world/LevelModel.h"
#include "world/map/RestaurantUtils.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::ComboMasterNoticeController, ComboMasterNoticeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ComboMasterProgressDescriptionController, ComboMasterProgressDescriptionController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ComboMasterHelpController, ComboMasterHelpController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ComboMasterDiscontinueWarningController, ComboMasterDiscontinueWarningController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ComboMasterRewardController, ComboMasterRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ComboMasterInGameSignController, ComboMasterInGameSignController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ComboMasterBeforeGameDisplayController, ComboMasterBeforeGameDisplayController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ComboMasterButtonController, ComboMasterButtonController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ComboMasterStartUiScheduleController, ComboMasterStartUiScheduleController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ComboMasterShareController, ComboMasterShareController);

namespace Corvane {
namespace {

using BI = CorvaneKit::Network::API::Protocol::BiEventRM9;
using Chest = ComboMasterActivityModel::Chest;
namespace ui = StreakUi;

ComboMasterActivityModel* Model() { return ComboMasterActivityModel::Instance(); }
// Windows hand this folder plus a layout name to OpenWindow, while layouts instantiated directly
// put "UI/" in front of it.
std::string Folder() { return Model()->GetResFolder(); }
std::string Spoons() { return std::to_string(Model()->GetPlayerSpoonCount()); }

// Opens the level window on the current world's newest unlocked level that
// counts for the event; its level id, or below 1 when there is none.
int OpenNewestEventLevel() {
  // Levels without StaticData are passed over, because the id to test comes from there.
  return RestaurantUtils::FindLevelNewest([](const LevelModel& level) {
    return level.StaticData && Model()->IsActivityLevel(level.StaticData->LevelId());
  });
}
std::string Ratio(uint32_t a, int b) { return std::to_string(a) + "/" + std::to_string(b); }

// The progress widget sends the show event when it opens the description window. That window sends
// the hide event at each close, also when the lobby button had opened it.
constexpr const char* kDesHide = "COMBO_MASTER_DES_UI_HIDE";
constexpr const char* kDesShow = "COMBO_MASTER_DES_UI_SHOW";
constexpr const char* kDes = "ComboMasterProgressDescription";

// Declares the six slots `cellName`1 to 6 under `group` on a view's binder,
// each with its "__Image" and "__Text".
template <class Bind>
void BindSlots(const std::string& group, const std::string& cellName, ComboMasterRewardSlots& slots, Bind bind) {
  // Slots count from 0 here and from 1 in the layout: for the group
  // "ComboMasterShare/__RewardGroup" and the cell name "__Reward", i = 0 binds
  // "ComboMasterShare/__RewardGroup/__Reward1" and its "__Image" and "__Text". The caller passes
  // its own Bind in a generic lambda, as the three fields have different types.
  for (int i = 0; i < ComboMasterRewardSlots::kSlots; ++i) {
    const std::string cell = group + "/" + cellName + std::to_string(i + 1);
    bind(cell, slots.Cell[i]);
    bind(cell + "/__Image", slots.Image[i]);
    bind(cell + "/__Text", slots.Text[i]);
  }
}

}  // namespace

// ---- notice ----

ComboMasterNoticeController* ComboMasterNoticeController::Open() {
  // Sent before the window is requested, so the event is counted even if OpenWindow gives null.
  Model()->SendBI(BI::OPS_EVENT_ACTION_POP_EVENT_PROMOTION, true, "lobby");
  return UIManager::Instance()->OpenWindow<ComboMasterNoticeController>(Folder() + "/ComboMasterNotice",
                                                                        UIWindowType::Normal);
}

ComboMasterNoticeView::ComboMasterNoticeView() {
  Bind("ComboMasterNotice", Panel);
  Bind("ComboMasterNotice/UI_TOP/__close", CloseButton);
  Bind("ComboMasterNotice/UI_BOTTOM/__PlayButton", PlayButton);
}

bool ComboMasterNoticeView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void ComboMasterNoticeController::PrivateAwake() {
  view_.FindChildren(transform(), true);  // a missing child is logged with its path
  if (engine::Button* close = view_.CloseButton.Get())
    close->onClick.Add([this] { TweenCloseThen(view_.Panel.Get(), true); });
  if (engine::Button* play = view_.PlayButton.Get())
    play->onClick.Add([this] {
      // Opening a level is handed over as the follow-up of the close. The lambda captures nothing,
      // so it does not depend on this window still being there.
      TweenCloseThen(view_.Panel.Get(), false, [] {
        // Without a world controller no level is looked for, but the play event below is still
        // sent.
        if (ClientMgr::Instance()->WorldController) OpenNewestEventLevel();
        Model()->SendBI(BI::OPS_EVENT_ACTION_PLAY, false, Spoons(), "promotion");
      });
    });
}

void ComboMasterNoticeController::OnOpenWindow(const Args&) {
  if (engine::GameObject* panel = view_.Panel.Get()) CommonUtils::TweenOpen(panel->transform());
}

// ---- progress description ----

ComboMasterProgressDescriptionController* ComboMasterProgressDescriptionController::Open() {
  Model()->SendBI(BI::OPS_EVENT_ACTION_POP_MAIN, false, Spoons());
  return UIManager::Instance()->OpenWindow<ComboMasterProgressDescriptionController>(
      Folder() + "/ComboMasterProgressDescription", UIWindowType::PopupTip);
}

ComboMasterProgressDescriptionView::ComboMasterProgressDescriptionView() {
  const std::string d = std::string(kDes) + "/";
  Bind("", RootButton);
  Bind(kDes, Panel);
  Bind(d + "UI_TOP/__close", __close);
  Bind(d + "UI_MIDDLE/__InformationButton", __InformationButton);
  Bind(d + "UI_BOTTOM/__PlayButton", __PlayButton);
  Bind(d + "UI_BOTTOM/__PlayButton/__PlayText", __PlayText);
  Bind(d + "UI_MIDDLE/ScheduleGroup/__Slider", __Slider);
  Bind(d + "UI_MIDDLE/ScheduleGroup/__TimerText", __TimerText);
  Bind(d + "UI_MIDDLE/ScheduleGroup/__AllFinishedText", __AllFinishedText);
  for (int n = 0; n < kFlags; ++n)
    Bind(d + "UI_MIDDLE/ScheduleGroup/__percentFlagImage" + std::to_string(n + 1), __percentFlagImage[n]);
}

bool ComboMasterProgressDescriptionView::FindChildren(engine::Transform* root, bool resetPosition) {
  bool bound = BindAll(root, resetPosition);
  // Second pass: the flag objects found by BindAll become the roots in which each flag's own view
  // searches its children.
  for (int n = 0; n < kFlags; ++n) {
    engine::GameObject* flag = __percentFlagImage[n].Get();
    // The earlier result stands last in the condition on purpose. With bound in front, one failed
    // flag would short-circuit the test and leave the flags after it unbound.
    bound = flag && Flags[n].FindChildren(flag->transform(), false) && bound;
  }
  return bound;
}

ComboMasterPercentFlagImageView::ComboMasterPercentFlagImageView() {
  const std::string bubble = "ComboMasterScheduleBubble/__BackgroundButton";
  Bind("", Rect, Image);
  Bind(bubble, Bubble);
  Bind(bubble + "/__BoxOpenState", BoxOpenState);
  Bind(bubble + "/__BoxCloseState", BoxCloseState);
  Bind(bubble + "/ScheduleGroup/__ScheduleText", ScheduleText);
  Bind("ComboMasterProgressTipReward", Tip);
}

bool ComboMasterPercentFlagImageView::FindChildren(engine::Transform* root, bool resetPosition) {
  const bool bound = BindAll(root, resetPosition);
  engine::GameObject* tip = Tip.Get();
  // The tip is searched before bound is looked at, so a failure in this view's own paths does not
  // leave the tip unbound.
  return tip && TipView.FindChildren(tip->transform(), false) && bound;
}

ComboMasterProgressTipRewardView::ComboMasterProgressTipRewardView() {
  Bind("__ComboMasterProgressTipReward", __ComboMasterProgressTipReward);
  const std::string rewards = "__ComboMasterProgressTipReward/Root/__rewards";
  Bind(rewards, __rewards);
  // Only the cells are bound here. Their pictures and texts are found by each cell's own view and
  // copied into Slots by FindChildren.
  for (int i = 0; i < ComboMasterRewardSlots::kSlots; ++i) Bind(rewards + "/__Tip" + std::to_string(i + 1), Slots.Cell[i]);
}

bool ComboMasterProgressTipRewardView::FindChildren(engine::Transform* root, bool resetPosition) {
  bool bound = BindAll(root, resetPosition);
  for (int i = 0; i < ComboMasterRewardSlots::kSlots; ++i) {
    engine::GameObject* cell = Slots.Cell[i].Get();
    bound = cell && Cells[i].FindChildren(cell->transform(), false) && bound;
    // Copied after the cell's search, so that Slots holds what was found and FillRewardCells can
    // treat a tip like any other group of reward slots. A field that was not found stays null, and
    // FillRewardCells skips it.
    Slots.Image[i] = Cells[i].__Image;
    Slots.Text[i] = Cells[i].__Text;
  }
  return bound;
}

void ComboMasterProgressDescriptionController::PrivateAwake() {
  view_.FindChildren(transform(), true);  // a missing child is logged with its path
  ComboMasterProgressDescriptionView& v = view_;
  if (auto* close = v.__close.Get()) close->onClick.Add([this] { TweenCloseThen(view_.Panel.Get()); });
  // A click on the root button folds whichever tip is open.
  if (auto* root = v.RootButton.Get()) root->onClick.Add([this] { HideTips(); });
  if (auto* info = v.__InformationButton.Get())
    info->onClick.Add([this] {
      HideTips();
      ComboMasterHelpController::Open();
    });
  if (auto* play = v.__PlayButton.Get())
    play->onClick.Add([this] {
      TweenCloseThen(view_.Panel.Get(), false, [] {
        // Outside the lobby the button just closes the window: no level is looked for and no play
        // event is sent. The label set further down for a level scene fits this.
        if (!ui::InLobbyScene()) return;
        // The newest level that counts for the event, else the newest playable one.
        if (OpenNewestEventLevel() < 1) RestaurantUtils::FindLevelNewest();
        Model()->SendBI(BI::OPS_EVENT_ACTION_PLAY, false, Spoons(), "main");
      });
    });
  if (ui::InLevelScene())
    if (auto* text = v.__PlayText.Get()) text->SetText(LocalizationManager::Instance().GetLocalizedString("&key.UI_button_ok"));
  if (auto* slider = v.__Slider.Get()) slider->SetValue(Model()->GetTotalProgress());
  auto x = [](const ComboMasterProgressDescriptionView::Flag& f) {
    return f.Rect ? f.Rect->anchoredPosition.x : 0.f;
  };
  // The positions of the first and third flags in the layout are the two ends of the scale. They
  // have to be read before the first BuildFlag call, which moves flag 1 and would shift the left
  // end for flag 2.
  const float left = x(v.Flags[0]), right = x(v.Flags[2]);
  bool anyShown = false;
  // The |= evaluates its right side each time, so all three flags are built. A || chain would stop
  // at the first one shown and leave the rest as the layout has them.
  anyShown |= BuildFlag(1, 0, left, right);
  anyShown |= BuildFlag(2, 1, left, right);
  // Equal ends tell BuildFlag to leave the position alone: the third flag already stands at the
  // right end.
  anyShown |= BuildFlag(3, 2, 0, 0);
  // No flag is shown when each of the three positions has either no chest or an opened one, and
  // then the finished text appears instead.
  if (auto* done = v.__AllFinishedText.Get()) done->SetActive(!anyShown);
  if (auto* timer = v.__TimerText.Get()) timer->SetText(Model()->GetActivityLeftTimeString());
}

// n counts the layout's flags from 1 and position counts the chests from 0, so flag 1 goes with
// position 0. The result is true while the chest is still to be opened; the caller uses it to
// decide on the finished text.
bool ComboMasterProgressDescriptionController::BuildFlag(int n, int position, float left, float right) {
  ComboMasterProgressDescriptionView::Flag& f = view_.Flags[n - 1];
  engine::GameObject* flag = f.Rect ? f.Rect->gameObject() : nullptr;
  const Chest* chest = Model()->GetChestConfig(position);
  if (!chest) {
    if (flag) flag->SetActive(false);
    return false;
  }
  const bool opened = Model()->IsChestOpened(position);
  if (flag) flag->SetActive(!opened);
  const uint32_t max = Model()->GetMaxSpoonCount();
  // Places the flag in proportion to its target. With left = -200, right = 200, a target of 10 and
  // a maximum of 40, x becomes -200 + 400 * 10 / 40 = -100. The test on max keeps a maximum of 0
  // from being divided by.
  if (left != right && max > 0 && f.Rect)
    f.Rect->anchoredPosition.x = left + (right - left) * static_cast<float>(chest->SpoonTarget()) / static_cast<float>(max);
  if (auto* open = f.BoxOpenState.Get()) open->SetActive(opened);
  if (auto* closed = f.BoxCloseState.Get()) closed->SetActive(!opened);
  if (auto* text = f.ScheduleText.Get()) text->SetText(Ratio(Model()->GetPlayerSpoonCount(), chest->SpoonTarget()));
  if (auto* tip = f.Tip.Get()) tip->SetActive(false);
  ComboMasterWindows::FillRewardCells(f.TipView.Slots, chest);
  // The count and the chest's id are captured as values when the flag is built, so a click reports
  // the count from that moment, not the one at the click.
  const std::string spoons = Spoons();
  const int chestId = chest->Id();
  if (auto* bubble = f.Bubble.Get())
    bubble->onClick.Add([this, n, spoons, chestId] {
      engine::GameObject* tip = view_.Flags[n - 1].Tip.Get();
      // Read before any tip changes. HideTips spares this flag's tip, and the SetActive that
      // follows flips it: a first click opens it and closes the others, a second click closes it
      // again.
      const bool shown = tip && tip->ActiveInHierarchy();
      HideTips(tip);
      if (tip) tip->SetActive(!shown);
      Model()->SendBI(BI::OPS_EVENT_ACTION_VIEW_REWARD, false, spoons, std::to_string(chestId));
    });
  return !opened;
}

// With null for except, each open tip is hidden. The opening tip is passed as except so that its
// own state is left for the caller to set.
void ComboMasterProgressDescriptionController::HideTips(const engine::GameObject* except) {
  for (const auto& f : view_.Flags)
    if (engine::GameObject* tip = f.Tip.Get(); tip && tip != except) tip->SetActive(false);
}

void ComboMasterProgressDescriptionController::OnOpenWindow(const Args&) {
  if (engine::GameObject* panel = view_.Panel.Get()) CommonUtils::TweenOpen(panel->transform());
}

void ComboMasterProgressDescriptionController::OnCloseWindow(bool) { activityui::Dispatch(kDesHide); }

void ComboMasterProgressDescriptionController::Update() {
  // Refreshes the remaining time about once a second and not every frame. Setting tick_ to 0 drops
  // the excess: a frame that ends at 1.02 loses 0.02 s, which does not matter because the text is
  // read from the model and not counted here.
  tick_ += engine::Time::DeltaTime();
  if (tick_ < 1.f) return;
  tick_ = 0;
  if (auto* timer = view_.__TimerText.Get()) timer->SetText(Model()->GetActivityLeftTimeString());
}

// ---- help ----

ComboMasterHelpController* ComboMasterHelpController::Open() {
  Model()->SendBI(BI::OPS_EVENT_ACTION_POP_HELP, false);
  return UIManager::Instance()->OpenWindow<ComboMasterHelpController>(Folder() + "/ComboMasterHelp",
                                                                      UIWindowType::PopupTip);
}

ComboMasterHelpView::ComboMasterHelpView() {
  Bind("", RootButton);
  Bind("ComboMasterHelp", Panel);
  Bind("ComboMasterHelp/TitleGroup/TimerGroup/__TimerText", TimerText);
}

bool ComboMasterHelpView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void ComboMasterHelpController::PrivateAwake() {
  view_.FindChildren(transform(), true);  // a missing child is logged with its path
  if (engine::Button* root = view_.RootButton.Get()) root->onClick.Add([this] { TweenCloseThen(view_.Panel.Get()); });
}

void ComboMasterHelpController::OnOpenWindow(const Args&) {
  if (engine::GameObject* panel = view_.Panel.Get()) CommonUtils::TweenOpen(panel->transform());
  // Written at opening because Update waits a full second before its first refresh, which would
  // leave the layout's own text on show until then.
  if (engine::Text* timer = view_.TimerText.Get()) timer->SetText(Model()->GetActivityLeftTimeString());
}

void ComboMasterHelpController::Update() {
  tick_ += engine::Time::DeltaTime();
  if (tick_ < 1.f) return;
  tick_ = 0;
  if (engine::Text* timer = view_.TimerText.Get()) timer->SetText(Model()->GetActivityLeftTimeString());
}

// ---- views ----

ComboMasterInGameSignView::ComboMasterInGameSignView() {
  Bind("__ComboEnabledState", __ComboEnabledState);
  Bind("__ComboEnabledState/ComboIconImage/__TargetComboQuantityText", __ComboEnabledStateTargetText);
  Bind("__ComboDisabledState", __ComboDisabledState);
  Bind("__ComboDisabledState/ComboIconImage/__TargetComboQuantityText", __ComboDisabledStateTargetText);
}

bool ComboMasterInGameSignView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

ComboMasterBeforeGameDisplayView::ComboMasterBeforeGameDisplayView() {
  Bind("", Animator);
  Bind("ComboMasterBeforeGameDisplay/MiddleGroup/ComboLayoutGroup/ComboGroup/ComboIconImage/__TargetComboQuantityText",
       __TargetComboQuantityText);
  Bind("ComboMasterBeforeGameDisplay/__DescriptionText", __DescriptionText);
}

bool ComboMasterBeforeGameDisplayView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

ComboMasterRewardView::ComboMasterRewardView() {
  Bind("", Button, Animator);
  Bind("ComboMasterReward/__Slider", __Slider);
  Bind("ComboMasterReward/__Slider/Fill Area/__QuantityText", __QuantityText);
  Bind("ComboMasterReward/__RewardGroup", __RewardGroup);
  BindSlots("ComboMasterReward/__RewardGroup", "__Reward", Rewards,
            [this](const std::string& path, auto& field) { Bind(path, field); });
  Bind("ButtonGroup/__ShareButton", __ShareButton);
  Bind("ButtonGroup/__ShareButton/__ButtonText", __ShareButtonText);
  Bind("ButtonGroup/__ClaimButton", __ClaimButton);
  Bind("ButtonGroup/__ClaimButton/__ButtonText", __ClaimButtonText);
  Bind("ComboMasterInGameSign", ComboMasterInGameSign);
}

bool ComboMasterRewardView::FindChildren(engine::Transform* root, bool resetPosition) {
  const bool bound = BindAll(root, resetPosition);
  engine::GameObject* sign = ComboMasterInGameSign.Get();
  // As in the other nested views, the sign is searched before bound is tested, so its fields are
  // filled even when a path of this window failed.
  return (sign && Sign.FindChildren(sign->transform(), false)) && bound;
}

ComboMasterStartUiScheduleView::ComboMasterStartUiScheduleView() {
  const std::string w = "ComboMasterStartUiSchedule/";
  Bind("", Animator);
  Bind(w + "__ScheduleButton", __ScheduleButton);
  Bind(w + "__ScheduleButton/__ScheduleFillArea", __ScheduleFillArea);
  Bind(w + "__GiftGroup", __GiftGroup);
  Bind(w + "__GiftGroup/__ParticleSystem", __ParticleSystem);
  Bind(w + "__GiftGroup/__GiftImage", __GiftImage);
  Bind(w + "__GiftGroup/__DescriptionText1", __DescriptionText1);
  Bind(w + "__GiftGroup/__DescriptionText2", __DescriptionText2);
  Bind(w + "ProgressGroup/__ProgressText", __ProgressText);
}

bool ComboMasterStartUiScheduleView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

ComboMasterShareView::ComboMasterShareView() {
  Bind("ComboMasterShare/__RewardGroup", __RewardGroup);
  BindSlots("ComboMasterShare/__RewardGroup", "__Reward", Rewards,
            [this](const std::string& path, auto& field) { Bind(path, field); });
}

bool ComboMasterShareView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

ComboMasterDiscontinueWarningView::ComboMasterDiscontinueWarningView() {
  const std::string w = "ComboMasterDiscontinueWarning/";
  // The enabled and disabled states each have their own target text under the same inner path, and
  // Start writes the same number into both.
  const std::string target = "ComboGroup/ComboIconImage/__TargetComboQuantityText";
  Bind("ComboMasterDiscontinueWarning", ComboMasterDiscontinueWarning);
  Bind(w + "TitleGroup/__close", __close);
  Bind(w + "UltraCookerGroup/EnabledState/" + target, __EnabledTargetComboQuantityText);
  Bind(w + "UltraCookerGroup/DisabledState/" + target, __DisabledTargetComboQuantityText);
  Bind(w + "TextGroup/__DescriptionText", __DescriptionText);
  Bind(w + "BottomGroup/__ExitButton", __ExitButton);
  Bind(w + "BottomGroup/__ExitButton/__ExitText", __ExitText);
  Bind(w + "BottomGroup/__WarningButton", __WarningButton);
  Bind(w + "BottomGroup/__WarningButton/__WarningText", __WarningText);
}

bool ComboMasterDiscontinueWarningView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

// ---- leave warning ----

ComboMasterDiscontinueWarningController* ComboMasterDiscontinueWarningController::Open(
    std::function<void()> stay, std::function<void()> leave, LevelCollection* level, const std::string& failOrQuit) {
  // Without a level the id is 0, and the quit event is still sent with it.
  const int levelId = level ? level->LevelId : 0;
  Model()->SendBI(BI::OPS_EVENT_ACTION_QUIT_POPUP, true, std::to_string(levelId), failOrQuit);
  auto* w = UIManager::Instance()->OpenWindow<ComboMasterDiscontinueWarningController>(
      Folder() + "/ComboMasterDiscontinueWarning", UIWindowType::Normal);
  if (!w) return nullptr;
  // Init gets its data after OpenWindow has returned, so code that runs while the window is
  // opening cannot rely on the level id or the callbacks. The target text, which needs the id, is
  // therefore written in Start.
  w->Init(std::move(stay), std::move(leave), level, failOrQuit);
  return w;
}

void ComboMasterDiscontinueWarningController::Init(std::function<void()> actionOpenLastWindow,
                                                   std::function<void()> closeWarningCallback, LevelCollection* lc,
                                                   const std::string& failOrQuit) {
  ActionOpenLastWindow = std::move(actionOpenLastWindow);
  ActionCloseWarningCallback = std::move(closeWarningCallback);
  LevelCollection_ = lc;
  // The id is copied once, and LevelId() answers from the copy, so the texts and events do not
  // have to read the level object again.
  levelId_ = lc ? lc->LevelId : 0;
  FailOrQuit = failOrQuit;
}

int ComboMasterDiscontinueWarningController::LevelId() const { return levelId_; }

void ComboMasterDiscontinueWarningController::Start() {
  const std::string target = std::to_string(Model()->GetTargetComboCount(LevelId()));
  for (LocalizeText* text :
       {view_.__EnabledTargetComboQuantityText.Get(), view_.__DisabledTargetComboQuantityText.Get()})
    if (text) text->SetText(target);
}

void ComboMasterDiscontinueWarningController::PrivateAwake() {
  view_.FindChildren(transform(), true);  // a missing child is logged with its path
  // The close cross counts as leaving, just like the exit button; the warning button is the one
  // that stays. The cross is switched on here whatever state the layout gives it.
  if (engine::Button* close = view_.__close.Get()) {
    close->gameObject()->SetActive(true);
    close->onClick.Add([this] { Answer(true); });
  }
  if (engine::Button* exit = view_.__ExitButton.Get()) exit->onClick.Add([this] { Answer(true); });
  if (engine::Button* stay = view_.__WarningButton.Get()) stay->onClick.Add([this] { Answer(false); });
}

void ComboMasterDiscontinueWarningController::OnOpenWindow(const Args& objs) {
  StreakWindow::OnOpenWindow(objs);
  if (engine::GameObject* root = view_.ComboMasterDiscontinueWarning.Get()) CommonUtils::TweenOpen(root->transform());
}

// True means leave and runs ActionCloseWarningCallback; false means stay and runs
// ActionOpenLastWindow, which Open received as its stay argument.
void ComboMasterDiscontinueWarningController::Answer(bool leave) {
  if (Closing()) return;  // one answer per warning
  Model()->SendBI(leave ? BI::OPS_EVENT_ACTION_QUIT_YES : BI::OPS_EVENT_ACTION_QUIT_NO, false,
                  std::to_string(LevelId()), FailOrQuit);
  // Only the chosen callback is moved out, and it is handed over as the follow-up of the close.
  // The member is empty afterwards, so the Closing() test above also keeps a second click from
  // passing on an empty callback.
  TweenCloseThen("ComboMasterDiscontinueWarning", false,
                 leave ? std::move(ActionCloseWarningCallback) : std::move(ActionOpenLastWindow));
}

// ---- reward window ----

ComboMasterRewardController* ComboMasterRewardController::Open(std::function<void()> next, LevelCollection* level,
                                                               const Chest* chest) {
  if (!level) return nullptr;
  // A level without a combo manager counts as a best combo of 0.
  return Open(std::move(next), level->LevelId, level->ComboMgr ? level->ComboMgr->MaxComboRecord() : 0, chest);
}

ComboMasterRewardController* ComboMasterRewardController::Open(std::function<void()> next, int levelId, int maxCombo,
                                                               const Chest* chest) {
  // On the null returns in these two overloads next is dropped without being called, so the caller
  // has to carry on by itself.
  if (!Model()->IsActivityOpened() || !Model()->IsActivityLevel(levelId, chest)) return nullptr;
  // A chest opens the window even if it was the last one, since this win may just have opened it.
  // Without a chest there has to be one left to work towards, otherwise there is no progress to
  // show.
  if (chest) Model()->SendBI(BI::OPS_EVENT_ACTION_POP_REWARD, true, Spoons(), std::to_string(chest->Id()));
  else if (Model()->DoesAllChestOpened()) return nullptr;
  return UIManager::Instance()->OpenWindow<ComboMasterRewardController>(
      Folder() + "/ComboMasterReward", UIWindowType::PopupTip,
      UIWindow::Args{std::move(next), LevelTarget{levelId, maxCombo}, chest});
}

int ComboMasterRewardController::GetTargetSpoon() const { return Model()->GetTargetSpoon(chest_); }
float ComboMasterRewardController::GetProgress(bool before) const { return Model()->GetProgress(chest_, before); }

void ComboMasterRewardController::OnOpenWindow(const Args& objs) {
  StreakWindow::OnOpenWindow(objs);
  // The three arguments are the callback, the level and the chest, in the order Open packs them.
  // With fewer the window stays unfilled and starts no animation.
  if (objs.size() < 3) return;
  // std::any_cast on a pointer gives null unless the stored type matches exactly, so an argument
  // of another type is ignored and the member keeps its value. Open must therefore pack exactly
  // the types tested here.
  if (const auto* next = std::any_cast<std::function<void()>>(&objs[0])) next_ = *next;
  // The level may come as a LevelCollection or as a LevelTarget. If it is neither, the default
  // LevelTarget stands.
  LevelTarget level;
  if (const auto* lc = std::any_cast<LevelCollection*>(&objs[1]); lc && *lc)
    level = {(*lc)->LevelId, (*lc)->ComboMgr ? (*lc)->ComboMgr->MaxComboRecord() : 0};
  else if (const auto* target = std::any_cast<LevelTarget>(&objs[1]))
    level = *target;
  if (const auto* chest = std::any_cast<const Chest*>(&objs[2])) chest_ = *chest;
  // Kept as a copy, so that the starting values, the choice of clip and a later Skip agree even if
  // the model's flag changes while the window is open.
  newSpoon_ = Model()->GotNewSpoon;
  // The sign shows the level's target and whether it was reached.
  if (engine::GameObject* node = view_.ComboMasterInGameSign.Get()) {
    auto* sign = node->GetOrAddComponent<ComboMasterInGameSignController>();
    // Init puts the sign into its state for a combo of 0, so the level's best combo has to be
    // reported after it. The false keeps this silent, as the clip has its own sound event,
    // OnActivatedPlaySound.
    sign->Init(level.levelId, chest_);
    sign->OnAddCombo(level.maxCombo, false);
  }
  _rewardCells.clear();
  for (const auto& cell : view_.Rewards.Cell) _rewardCells.push_back(cell);
  // The bar starts where it stood before this level.
  const uint32_t spoons = Model()->GetPlayerSpoonCount();
  if (engine::Slider* bar = view_.__Slider.Get()) bar->SetValue(GetProgress(newSpoon_));
  // With a new spoon the text starts one lower: 5 spoons and a target of 10 show "4/10" until
  // OnSliderAppear writes "5/10". The count is unsigned, so the test for more than 0 stops 0 - 1
  // from wrapping to a huge number.
  if (LocalizeText* text = view_.__QuantityText.Get())
    text->SetText(Ratio(newSpoon_ && spoons > 0 ? spoons - 1 : spoons, GetTargetSpoon()));
  ComboMasterWindows::FillRewardCells(view_.Rewards, chest_);
  if (!ui::Play(transform(), "", newSpoon_ ? "ComboMasterReward_appear" : "ComboMasterReward_fail")) {
    // A layout without its animations goes to the end state at once.
    if (newSpoon_) OnAnimationAppearFinished();
    else OnAnimationFailFinished();
  }
}

void ComboMasterRewardController::PrivateAwake() {
  view_.FindChildren(transform(), true);  // a missing child is logged with its path
  if (engine::Button* share = view_.__ShareButton.Get()) share->onClick.Add([this] { Share(); });
  // Claiming closes the window and grants nothing itself. The flow goes on from OnDestroy.
  if (engine::Button* claim = view_.__ClaimButton.Get()) claim->onClick.Add([this] { Close(); });
  if (engine::Button* skip = view_.Button.Get()) skip->onClick.Add([this] { Skip(); });
}

void ComboMasterRewardController::Skip() {
  // Switching the button off makes a skip happen once. The sound stopped next is the success or
  // fail sound, the two whose ids are kept in sfxIndex_; then the matching showup clip takes over.
  if (auto* b = view_.Button.Get()) b->interactable = false;
  AudioManager::StopSoundById(sfxIndex_);
  ui::Play(transform(), "", newSpoon_ ? "ComboMasterReward_appear_showup" : "ComboMasterReward_fail_showup");
}

void ComboMasterRewardController::OnActivatedPlaySound() { AudioManager::PlaySound("sfx_combomaster_activated"); }
void ComboMasterRewardController::OnSuccessPlaySound() { sfxIndex_ = AudioManager::PlaySound("sfx_combomaster_success"); }
void ComboMasterRewardController::OnFailPlaySound() { sfxIndex_ = AudioManager::PlaySound("sfx_combomaster_fail"); }
// Registered under two event names, one for each kind of clip. It ends the time in which a click
// may skip.
void ComboMasterRewardController::OnSkipDisable() {
  if (auto* b = view_.Button.Get()) b->interactable = false;
}

void ComboMasterRewardController::OnSliderAppear() {
  engine::Slider* slider = view_.__Slider.Get();
  // The slide starts from the value the bar has now and ends at the progress with the new spoon
  // counted. The text does not slide along but jumps to the new count at once.
  StartRoutine(Slide(slider ? slider->Value() : 0.f, GetProgress(false)));
  if (LocalizeText* text = view_.__QuantityText.Get()) text->SetText(Ratio(Model()->GetPlayerSpoonCount(), GetTargetSpoon()));
}

engine::Routine ComboMasterRewardController::Slide(float from, float to) {
  // 0.8333333 s: the single-precision value next to 5/6.
  const float span = 0.8333333f;
  float t = 0;
  while (t < span) {
    // Linear in time: from 0.2 to 0.4, half of the span gives 0.2 + 0.2 * 0.5 = 0.3. The bar is
    // looked up again in each frame and skipped when it is null.
    if (engine::Slider* bar = view_.__Slider.Get()) bar->SetValue(from + (to - from) * (t / span));
    co_await engine::NextFrame{};
    t += engine::Time::DeltaTime();
  }
  // The loop ends once t has reached or passed the span, so its last written value lies short of
  // the target. This line sets the exact end.
  if (engine::Slider* bar = view_.__Slider.Get()) bar->SetValue(to);
}

// With a chest the opening clip follows, and the window stays open for sharing or claiming, also
// when that clip cannot play. Without a chest there is nothing to claim, and the window closes by
// itself.
void ComboMasterRewardController::OnAnimationAppearFinished() {
  if (chest_ && ui::Play(transform(), "", "ComboMasterReward_open")) return;
  if (!chest_) Close();
}

void ComboMasterRewardController::OnAnimationFailFinished() { Close(); }
void ComboMasterRewardController::OnOpenBoxPlaySound() { AudioManager::PlaySound("sfx_combomaster_openbox"); }

void ComboMasterRewardController::OnOpenPop(int cell) {
  if (cell < 0 || cell >= ComboMasterRewardSlots::kSlots) return;
  // FillRewardCells has hidden the slots without a reward, so a chest with two rewards pops twice
  // although the clip may send an event for each of the six cells.
  engine::GameObject* slot = view_.Rewards.Cell[cell].Get();
  if (slot && slot->ActiveSelf()) AudioManager::PlaySound("sfx_combomaster_pop");
}

void ComboMasterRewardController::Share() {
  if (!chest_) return;
  Model()->SendBI(BI::OPS_EVENT_ACTION_REWARD_SHARE, false, Spoons(), std::to_string(chest_->Id()));
  AudioManager::PlaySound("sfx_button_s");
  // The picture's callback captures this local pointer and not the window, so it does not need the
  // window to be alive when the picture gets filled.
  const Chest* chest = chest_;
  ShareModel::Instance()->ShareRenderedPicture<ComboMasterShareController>(
      ShareModel::ComboMasterShare(Folder()), [chest](ComboMasterShareController* picture) { picture->Refresh(chest); });
}

void ComboMasterRewardController::OnDestroy() {
  // The callback runs from here and not from the buttons, so every way of closing leads on to the
  // next step. Moving it out and clearing the member makes sure that it runs at most once.
  if (!next_) return;
  auto next = std::move(next_);
  next_ = nullptr;
  // The level-completed window goes on with its event widgets.
  if (UIRoot::HasInstance())
    UIRoot::Instance()->StartRoutine([](std::function<void()> fn) -> engine::Routine {
      // This component is being destroyed, so the routine belongs to the UIRoot. The callback
      // comes in as a parameter because a coroutine's frame keeps its parameters, whereas captures
      // would go away with the temporary lambda. Without a UIRoot the callback is dropped.
      fn();
      co_return;
    }(std::move(next)));
}

// ---- in-level sign and display ----

engine::GameObject* ComboMasterInGameSignController::Create(engine::GameObject* parent, int levelId, const Chest* chest) {
  if (!parent) return nullptr;
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout("UI/" + Folder() + "/ComboMasterInGameSign", parent);
  if (!go) return nullptr;
  UIRoot::LocalizePlainTexts(go);
  go->GetOrAddComponent<ComboMasterInGameSignController>()->Init(levelId, chest);
  return go;
}

// Init writes through view_, so this search has to be done before Init runs.
void ComboMasterInGameSignController::Awake() { view_.FindChildren(transform(), false); }

void ComboMasterInGameSignController::Init(int levelId, const Chest* chest) {
  _levelId = levelId;
  // With a chest the target is asked for that chest; without one it follows from the level alone.
  target_ = chest ? Model()->GetTargetComboCount(levelId, chest) : Model()->GetTargetComboCount(levelId);
  for (LocalizeText* text : {view_.__ComboEnabledStateTargetText.Get(), view_.__ComboDisabledStateTargetText.Get()})
    if (text) text->SetText(std::to_string(target_));
  // Puts the sign into its starting state without a sound, which is the disabled one for any
  // target above 0.
  OnAddCombo(0, false);
}

int ComboMasterInGameSignController::OnAddCombo(int currentLevelMaxComboCount, bool doesSoundPlay) {
  // The argument is the best combo of the level so far, not an increment. With a target of 5, a
  // best of 4 shows the disabled state and 5 the enabled one.
  const bool reached = currentLevelMaxComboCount >= target_;
  engine::GameObject* on = view_.__ComboEnabledState.Get();
  engine::GameObject* off = view_.__ComboDisabledState.Get();
  // Tested before the states are switched below: the enabled state being still off marks the
  // moment the target is first reached. After the switch, later combos find it on and stay silent.
  if (doesSoundPlay && reached && !(on && on->ActiveSelf())) AudioManager::PlaySound("sfx_combomaster_activated");
  if (on) on->SetActive(reached);
  if (off) off->SetActive(!reached);
  return 0;
}

engine::GameObject* ComboMasterBeforeGameDisplayController::Create(engine::GameObject* parent, int levelId,
                                                                   std::function<void()> onFinished) {
  if (!parent) return nullptr;
  engine::GameObject* go =
      CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout("UI/" + Folder() + "/ComboMasterBeforeGameDisplay", parent);
  if (!go) return nullptr;
  UIRoot::LocalizePlainTexts(go);
  auto* display = go->GetOrAddComponent<ComboMasterBeforeGameDisplayController>();
  display->Init(levelId, std::move(onFinished));
  if (auto* canvas = go->GetComponent<engine::Canvas>()) canvas->sortingOrder = 5;
  return go;
}

void ComboMasterBeforeGameDisplayController::Init(int levelId, std::function<void()> onAnimationFinished) {
  _levelId = levelId;
  onFinished_ = std::move(onAnimationFinished);
  const std::string target = std::to_string(Model()->GetTargetComboCount(levelId));
  if (LocalizeText* text = view_.__TargetComboQuantityText.Get()) text->SetText(target);
  if (LocalizeText* text = view_.__DescriptionText.Get())
    text->SetText(ui::Format("&key.UI_combomaster_description6", target));
}

void ComboMasterBeforeGameDisplayController::Awake() {
  view_.FindChildren(transform(), false);  // a missing child is logged with its path
  // What follows is for full-screen iOS devices; elsewhere orientationToken_ gets no value here
  // and no routine starts.
  if (!CorvaneKit::DeviceHelper::IsFullScreenIOS() || !EventDispatcher::HasInstance()) return;
  orientationToken_ = EventDispatcher::Instance()->AddEventListener("SCREEN_ORIENTATION_CHANGED", [](BaseEvent&) {});
  StartRoutine([](engine::Ref<ComboMasterBeforeGameDisplayController> self) -> engine::Routine {
    // The event is sent only after the end of the frame and a further delay, so that its listeners
    // react to the display once it is in place. The display may be gone by then, which is why the
    // routine takes a Ref as a parameter and tests it after the waits.
    co_await engine::EndOfFrame{};
    co_await engine::WaitForSeconds{kLayoutDelay};
    if (self && EventDispatcher::HasInstance())
      EventDispatcher::Instance()->DispatchEvent(std::make_shared<ScreenOrientationChangedEvent>());
  }(engine::Ref<ComboMasterBeforeGameDisplayController>(this)));
}

void ComboMasterBeforeGameDisplayController::OnDestroy() {
  // The dispatcher may be gone before the display when the game shuts down, and a token of 0 means
  // that Awake added no listener.
  if (orientationToken_ && EventDispatcher::HasInstance())
    EventDispatcher::Instance()->RemoveEventListener("SCREEN_ORIENTATION_CHANGED", orientationToken_);
  orientationToken_ = 0;
}

void ComboMasterBeforeGameDisplayController::OnAnimationFinished() {
  if (!onFinished_) return;
  // The callback is moved out and the member cleared before the call. A repeated animation event
  // then does nothing, and the callback may destroy this display without pulling away the function
  // that is running.
  auto done = std::move(onFinished_);
  onFinished_ = nullptr;
  done();
}

// ---- lobby button ----

ComboMasterButtonController* ComboMasterButtonController::Create(engine::Transform* parent) {
  // The same two conditions that make Update ask for the button's removal: an open event and at
  // least one chest left.
  if (!parent || !Model()->IsActivityOpened() || Model()->DoesAllChestOpened()) return nullptr;
  Model()->GetStorageActivityData();
  Model()->SendBI(BI::OPS_EVENT_ACTION_SHOW_ICON, true, "lobby");
  engine::GameObject* go =
      CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout("UI/" + Folder() + "/ComboMasterButton", parent->gameObject());
  if (!go) return nullptr;
  UIRoot::LocalizePlainTexts(go);
  return go->GetOrAddComponent<ComboMasterButtonController>();
}

std::string ComboMasterButtonController::Key() { return Model()->ActivityId; }

void ComboMasterButtonController::Awake() {
  view_.FindChildren(transform(), true);  // a missing child is logged with its path
  if (engine::Button* button = view_.__ComboMasterButton.Get())
    button->onClick.Add([] { ComboMasterProgressDescriptionController::Open(); });
  ShowTime();
}

void ComboMasterButtonController::ShowTime() {
  if (engine::Text* text = view_.__TimerText.Get()) text->SetText(Model()->GetActivityLeftTimeString());
}

void ComboMasterButtonController::Update() {
  if (Model()->IsActivityOpened() && !Model()->DoesAllChestOpened()) {
    // Counts down and starts again at one second after each refresh, so the text is written about
    // once a second.
    timer_ -= engine::Time::DeltaTime();
    if (timer_ > 0) return;
    timer_ = 1.f;
    ShowTime();
    return;
  }
  // The event has closed or the last chest is open. The button does not remove itself but asks the
  // list that holds it. The request is repeated each frame for as long as the object stays active.
  if (gameObject()->ActiveSelf())
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<RemoveButtonFromCommonListEvent>(
        static_cast<int>(MainUICommonButtonListController::ButtonType::ComboMaster)));
}

// ---- progress widget ----

bool ComboMasterStartUiScheduleController::IsAvailable(int levelId, const Chest* chest) {
  // A chest that was just won is shown even if the event has closed in the meantime. Without a
  // chest the event must still be open.
  if (!chest && !Model()->IsActivityOpened()) {
    Model()->Log("ComboMaster:StartUiSchedule:over & no reward");
    return false;
  }
  if (!Model()->IsActivityLevel(levelId, chest)) {
    Model()->Log("ComboMaster:StartUiSchedule: {0} is not Available", levelId);
    return false;
  }
  // The last chest's win leaves all chests opened, so a chest has to be accepted before that test;
  // without one, nothing is left to make progress on.
  if (chest || !Model()->DoesAllChestOpened()) return true;
  Model()->Log("ComboMaster:StartUiSchedule:no reward & All Chest Opened");
  return false;
}

engine::GameObject* ComboMasterStartUiScheduleController::Open(engine::GameObject* parent, int levelId,
                                                               const Chest* chest, int sortingOrder) {
  engine::GameObject* go =
      CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout("UI/" + Folder() + "/ComboMasterStartUiSchedule", parent);
  if (!go) return nullptr;
  UIRoot::LocalizePlainTexts(go);
  auto* widget = go->GetOrAddComponent<ComboMasterStartUiScheduleController>();
  // Start reads the chest stored here to choose between the still and the animated form, so Init
  // has to run before it.
  widget->Init(levelId, chest);
  if (auto* canvas = go->GetComponent<engine::Canvas>()) canvas->sortingOrder = sortingOrder;
  return go;
}

void ComboMasterStartUiScheduleController::Awake() {
  view_.FindChildren(transform(), true);  // a missing child is logged with its path
  if (engine::Button* button = view_.__ScheduleButton.Get())
    button->onClick.Add([] {
      // Sent before the window opens; the hide event follows when that window closes.
      activityui::Dispatch(kDesShow);
      ComboMasterProgressDescriptionController::Open();
    });
}

void ComboMasterStartUiScheduleController::Init(int levelId, const Chest* chest) {
  levelId_ = levelId;
  chest_ = chest;
}

int ComboMasterStartUiScheduleController::GetTargetSpoon() const { return Model()->GetTargetSpoon(chest_); }

void ComboMasterStartUiScheduleController::SetProgress(uint32_t spoons, int target, float fill) {
  if (LocalizeText* text = view_.__ProgressText.Get()) text->SetText(Ratio(spoons, target));
  if (engine::Image* area = view_.__ScheduleFillArea.Get()) area->SetFillAmount(fill);
}

float ComboMasterStartUiScheduleController::GetProgress(bool before) const {
  // Squeezes the model's progress into the part of the picture the fill may cover: 0 gives 0.1,
  // 0.5 gives about 0.5 and 1 gives about 0.9.
  return Model()->GetProgress(chest_, before) * 0.79999995f + 0.1f;
}

void ComboMasterStartUiScheduleController::Start() {
  if (engine::GameObject* particles = view_.__ParticleSystem.Get()) particles->SetActive(false);
  const uint32_t spoons = Model()->GetPlayerSpoonCount();
  const int target = GetTargetSpoon();
  // Nothing was gained: the present state is drawn once and no routine starts.
  if (!chest_ && !Model()->GotNewSpoon) {
    SetProgress(spoons, target, GetProgress(false));
    return;
  }
  // The start state is one spoon lower, for Fill to raise it: 5 spoons with a target of 10 begin
  // as "4/10". A count of 0 stays 0, as the unsigned subtraction would wrap.
  SetProgress(spoons == 0 ? 0 : spoons - 1, target, GetProgress(true));
  StartRoutine(Fill());
}

engine::Routine ComboMasterStartUiScheduleController::Fill() {
  // The old state stays on show for one step before anything moves.
  co_await engine::WaitForSeconds{kStep};
  // The text changes as the fill starts; the fill's tween is the second step.
  const float from = GetProgress(true), to = GetProgress(false);
  SetProgress(Model()->GetPlayerSpoonCount(), GetTargetSpoon(), from);
  float t = 0;
  while (t < kStep) {
    if (engine::Image* area = view_.__ScheduleFillArea.Get()) area->SetFillAmount(from + (to - from) * (t / kStep));
    co_await engine::NextFrame{};
    t += engine::Time::DeltaTime();
  }
  // The last pass of the loop stops short of the end, so the exact value is set here.
  if (engine::Image* area = view_.__ScheduleFillArea.Get()) area->SetFillAmount(to);
  if (!chest_) co_return;
  engine::Animator* animator = view_.Animator.Get();
  // The clip calls exchange through its animation event. If there is no animator, the state does
  // not exist or it will not play, exchange is called directly, so the particles appear in each
  // case.
  if (!(animator && animator->HasState("Schedule_exchange") && animator->Play("Schedule_exchange", 0.f))) exchange();
}

void ComboMasterStartUiScheduleController::exchange() {
  if (engine::GameObject* particles = view_.__ParticleSystem.Get()) particles->SetActive(true);
}

// ---- share picture ----

void ComboMasterShareController::Awake() { view_.FindChildren(transform(), false); }

// The false leaves filled cells as active or inactive as the layout has them, while cells without
// a reward are still hidden.
void ComboMasterShareController::Refresh(const Chest* chest) { ComboMasterWindows::FillRewardCells(view_.Rewards, chest, false); }

namespace ComboMasterWindows {

bool OpenNotice() { return ComboMasterNoticeController::Open() != nullptr; }

// Slot i takes the chest's reward i. The shorter of the type and count lists sets the limit: three
// types with two counts fill two cells and hide the other four. A null chest hides all cells.
void FillRewardCells(const ComboMasterRewardSlots& slots, const Chest* chest, bool showFilled) {
  for (int i = 0; i < ComboMasterRewardSlots::kSlots; ++i) {
    std::shared_ptr<Config::RewardsConfig> row;
    if (chest && i < static_cast<int>(chest->RewardType().size()) && i < static_cast<int>(chest->RewardCount().size()))
      row = GameConfigManager::Instance()->GetRewardConfig(chest->RewardType()[i]);
    engine::GameObject* cell = slots.Cell[i].Get();
    // Without showFilled this can hide a cell but does not switch one on.
    if (cell && (!row || showFilled)) cell->SetActive(row != nullptr);
    // A cell without a reward keeps its old picture and text; that does not show, because it was
    // hidden just above.
    if (!row) continue;
    if (engine::Image* image = slots.Image[i].Get()) {
      // Always the row's own picture: a blank name must not leave the last reward's icon (or the layout's) in the cell.
      image->SetSprite(CommonUtils::GetRewardSpriteAtlasname(), row->Image());
      // Follows SetSprite because the native size is taken from the sprite that is set; in the
      // other order the cell would get the size of the picture before.
      image->SetNativeSize();
    }
    if (LocalizeText* text = slots.Text[i].Get())
      text->SetText(Config::RewardsConfig::ParseRewardNumText(row.get(), chest->RewardCount()[i]));
  }
}

void RegisterAnimationEvents() {
  // The initialiser of a function-local static runs once, so repeated installs do not register the
  // handlers again.
  static const bool registered = [] {
    using engine::AnimationEvents;
    using R = ComboMasterRewardController;
    AnimationEvents::Register<R>("OnActivatedPlaySound", &R::OnActivatedPlaySound);
    AnimationEvents::Register<R>("OnSuccessPlaySound", &R::OnSuccessPlaySound);
    AnimationEvents::Register<R>("OnFailPlaySound", &R::OnFailPlaySound);
    AnimationEvents::Register<R>("OnSkipDisable", &R::OnSkipDisable);
    AnimationEvents::Register<R>("OnAnimationFailSkipDisable", &R::OnSkipDisable);
    AnimationEvents::Register<R>("OnSliderAppear", &R::OnSliderAppear);
    // These three events need no action here, but they are given a handler that does nothing, so
    // each has a receiver.
    AnimationEvents::Register<R>("OnSliderDisappear", &R::OnNothing);
    AnimationEvents::Register<R>("OnAnimationFailSliderAppear", &R::OnNothing);
    AnimationEvents::Register<R>("OnAnimationOpenFinished", &R::OnNothing);
    AnimationEvents::Register<R>("OnAnimationAppearFinished", &R::OnAnimationAppearFinished);
    AnimationEvents::Register<R>("OnAnimationFailFinished", &R::OnAnimationFailFinished);
    AnimationEvents::Register<R>("OnOpenBoxPlaySound", &R::OnOpenBoxPlaySound);
    // The cell's number is part of the event's name: "OnOpenPopPlaySound3" calls OnOpenPop(3), the
    // fourth cell. Each handler captures its own k by value, since the loop's variable is gone
    // when the event arrives.
    for (int k = 0; k < 6; ++k)
      AnimationEvents::Add("OnOpenPopPlaySound" + std::to_string(k), [k](engine::Component* c, const engine::AnimationEvent&) {
        // These handlers are added for any component, so the type is tested here. The false result
        // says that this component did not take the event.
        auto* r = dynamic_cast<R*>(c);
        if (r) r->OnOpenPop(k);
        return r != nullptr;
      });
    AnimationEvents::Register<ComboMasterBeforeGameDisplayController>(
        "OnAnimationFinished", &ComboMasterBeforeGameDisplayController::OnAnimationFinished);
    // The same method that Fill calls directly when the clip cannot play.
    AnimationEvents::Register<ComboMasterStartUiScheduleController>("exchange",
                                                                    &ComboMasterStartUiScheduleController::exchange);
    return true;
  }();
  (void)registered;
}

}  // namespace ComboMasterWindows
}  // namespace Corvane
