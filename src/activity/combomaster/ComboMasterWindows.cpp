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
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "economy/CommonUtilsRewards.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationClip.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/core/ComboManager.h"
#include "level/core/LevelCollection.h"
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
std::string Folder() { return Model()->GetResFolder(); }
std::string Spoons() { return std::to_string(Model()->GetPlayerSpoonCount()); }

// Opens the level window on the current world's newest unlocked level that
// counts for the event; its level id, or below 1 when there is none.
int OpenNewestEventLevel() {
  return RestaurantUtils::FindLevelNewest([](const LevelModel& level) {
    return level.StaticData && Model()->IsActivityLevel(level.StaticData->LevelId());
  });
}
std::string Ratio(uint32_t a, int b) { return std::to_string(a) + "/" + std::to_string(b); }

constexpr const char* kDesHide = "COMBO_MASTER_DES_UI_HIDE";
constexpr const char* kDesShow = "COMBO_MASTER_DES_UI_SHOW";
constexpr const char* kDes = "ComboMasterProgressDescription";

}  // namespace

// ---- notice ----

ComboMasterNoticeController* ComboMasterNoticeController::Open() {
  Model()->SendBI(BI::OPS_EVENT_ACTION_POP_EVENT_PROMOTION, true, "lobby");
  return UIManager::Instance()->OpenWindow<ComboMasterNoticeController>(Folder() + "/ComboMasterNotice",
                                                                        UIWindowType::Normal);
}

void ComboMasterNoticeController::PrivateAwake() {
  OnClick("ComboMasterNotice/UI_TOP/__close", [this] { Close(true); });
  OnClick("ComboMasterNotice/UI_BOTTOM/__PlayButton", [this] {
    Close(false);
    if (ClientMgr::Instance()->WorldController) OpenNewestEventLevel();
    Model()->SendBI(BI::OPS_EVENT_ACTION_PLAY, false, Spoons(), "promotion");
  });
}

void ComboMasterNoticeController::OnOpenWindow(const Args&) {
  if (engine::GameObject* root = Child("ComboMasterNotice")) CommonUtils::TweenOpen(root->transform());
}

// ---- progress description ----

ComboMasterProgressDescriptionController* ComboMasterProgressDescriptionController::Open() {
  Model()->SendBI(BI::OPS_EVENT_ACTION_POP_MAIN, false, Spoons());
  return UIManager::Instance()->OpenWindow<ComboMasterProgressDescriptionController>(
      Folder() + "/ComboMasterProgressDescription", UIWindowType::PopupTip);
}

void ComboMasterProgressDescriptionController::PrivateAwake() {
  const std::string d = kDes;
  OnClick(d + "/UI_TOP/__close", [this] { Close(); });
  OnClick("", [this] { HideTips(); });
  OnClick(d + "/UI_MIDDLE/__InformationButton", [this] {
    HideTips();
    ComboMasterHelpController::Open();
  });
  OnClick(d + "/UI_BOTTOM/__PlayButton", [this] {
    Close();
    if (!ui::InLobbyScene()) return;
    // The newest level that counts for the event, else the newest playable one.
    if (OpenNewestEventLevel() < 1) RestaurantUtils::FindLevelNewest();
    Model()->SendBI(BI::OPS_EVENT_ACTION_PLAY, false, Spoons(), "main");
  });
  if (ui::InLevelScene()) SetLocalized(d + "/UI_BOTTOM/__PlayButton/__PlayText", "&key.UI_button_ok");
  SetBar(d + "/UI_MIDDLE/ScheduleGroup/__Slider", Model()->GetTotalProgress());
  const std::string flags = d + "/UI_MIDDLE/ScheduleGroup/__percentFlagImage";
  auto x = [this](const std::string& path) {
    engine::GameObject* go = Child(path);
    auto* rect = go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
    return rect ? rect->anchoredPosition.x : 0.f;
  };
  const float left = x(flags + "1"), right = x(flags + "3");
  bool anyShown = false;
  anyShown |= BuildFlag(1, 0, left, right);
  anyShown |= BuildFlag(2, 1, left, right);
  anyShown |= BuildFlag(3, 2, 0, 0);
  Show(d + "/UI_MIDDLE/ScheduleGroup/__AllFinishedText", !anyShown);
  SetText(d + "/UI_MIDDLE/ScheduleGroup/__TimerText", Model()->GetActivityLeftTimeString());
}

bool ComboMasterProgressDescriptionController::BuildFlag(int n, int position, float left, float right) {
  const std::string flag = std::string(kDes) + "/UI_MIDDLE/ScheduleGroup/__percentFlagImage" + std::to_string(n);
  const Chest* chest = Model()->GetChestConfig(position);
  if (!chest) {
    Show(flag, false);
    return false;
  }
  const bool opened = Model()->IsChestOpened(position);
  Show(flag, !opened);
  const uint32_t max = Model()->GetMaxSpoonCount();
  if (left != right && max > 0)
    if (engine::GameObject* go = Child(flag))
      if (auto* rect = dynamic_cast<engine::RectTransform*>(go->transform()))
        rect->anchoredPosition.x = left + (right - left) * static_cast<float>(chest->SpoonTarget()) / static_cast<float>(max);
  const std::string bubble = flag + "/ComboMasterScheduleBubble/__BackgroundButton";
  Show(bubble + "/__BoxOpenState", opened);
  Show(bubble + "/__BoxCloseState", !opened);
  SetText(bubble + "/ScheduleGroup/__ScheduleText", Ratio(Model()->GetPlayerSpoonCount(), chest->SpoonTarget()));
  const std::string tip = flag + "/ComboMasterProgressTipReward";
  Show(tip, false);
  tips_.push_back(tip);
  ComboMasterWindows::FillRewardCells(transform(), tip + "/__ComboMasterProgressTipReward/Root/__rewards", chest, "__Tip");
  const std::string spoons = Spoons();
  const int chestId = chest->Id();
  OnClick(bubble, [this, tip, spoons, chestId] {
    const bool shown = ui::Shown(transform(), tip);
    HideTips(tip);
    Show(tip, !shown);
    Model()->SendBI(BI::OPS_EVENT_ACTION_VIEW_REWARD, false, spoons, std::to_string(chestId));
  });
  return !opened;
}

void ComboMasterProgressDescriptionController::HideTips(const std::string& except) {
  for (const std::string& tip : tips_)
    if (tip != except) Show(tip, false);
}

void ComboMasterProgressDescriptionController::OnOpenWindow(const Args&) {
  if (engine::GameObject* root = Child(kDes)) CommonUtils::TweenOpen(root->transform());
}

void ComboMasterProgressDescriptionController::OnCloseWindow(bool) { activityui::Dispatch(kDesHide); }

void ComboMasterProgressDescriptionController::Update() {
  tick_ += engine::Time::DeltaTime();
  if (tick_ < 1.f) return;
  tick_ = 0;
  SetText(std::string(kDes) + "/UI_MIDDLE/ScheduleGroup/__TimerText", Model()->GetActivityLeftTimeString());
}

// ---- help ----

ComboMasterHelpController* ComboMasterHelpController::Open() {
  Model()->SendBI(BI::OPS_EVENT_ACTION_POP_HELP, false);
  return UIManager::Instance()->OpenWindow<ComboMasterHelpController>(Folder() + "/ComboMasterHelp",
                                                                      UIWindowType::PopupTip);
}

void ComboMasterHelpController::PrivateAwake() { OnClick("", [this] { Close(); }); }

void ComboMasterHelpController::OnOpenWindow(const Args&) {
  if (engine::GameObject* root = Child("ComboMasterHelp")) CommonUtils::TweenOpen(root->transform());
  SetText("ComboMasterHelp/TitleGroup/TimerGroup/__TimerText", Model()->GetActivityLeftTimeString());
}

void ComboMasterHelpController::Update() {
  tick_ += engine::Time::DeltaTime();
  if (tick_ < 1.f) return;
  tick_ = 0;
  SetText("ComboMasterHelp/TitleGroup/TimerGroup/__TimerText", Model()->GetActivityLeftTimeString());
}

// ---- leave warning ----

ComboMasterDiscontinueWarningController* ComboMasterDiscontinueWarningController::Open(
    std::function<void()> stay, std::function<void()> leave, LevelCollection* level, const std::string& failOrQuit) {
  const int levelId = level ? level->LevelId : 0;
  Model()->SendBI(BI::OPS_EVENT_ACTION_QUIT_POPUP, true, std::to_string(levelId), failOrQuit);
  auto* w = UIManager::Instance()->OpenWindow<ComboMasterDiscontinueWarningController>(
      Folder() + "/ComboMasterDiscontinueWarning", UIWindowType::Normal);
  if (!w) return nullptr;
  w->stay_ = std::move(stay);
  w->leave_ = std::move(leave);
  w->levelId_ = levelId;
  w->failOrQuit_ = failOrQuit;
  const std::string target = std::to_string(Model()->GetTargetComboCount(levelId));
  const std::string group = "ComboMasterDiscontinueWarning/UltraCookerGroup/";
  w->SetText(group + "EnabledState/ComboGroup/ComboIconImage/__TargetComboQuantityText", target);
  w->SetText(group + "DisabledState/ComboGroup/ComboIconImage/__TargetComboQuantityText", target);
  return w;
}

void ComboMasterDiscontinueWarningController::PrivateAwake() {
  const std::string root = "ComboMasterDiscontinueWarning";
  Show(root + "/TitleGroup/__close", true);
  OnClick(root + "/TitleGroup/__close", [this] { Answer(true); });
  OnClick(root + "/BottomGroup/__ExitButton", [this] { Answer(true); });
  OnClick(root + "/BottomGroup/__WarningButton", [this] { Answer(false); });
}

void ComboMasterDiscontinueWarningController::OnOpenWindow(const Args&) {
  if (engine::GameObject* root = Child("ComboMasterDiscontinueWarning")) CommonUtils::TweenOpen(root->transform());
}

void ComboMasterDiscontinueWarningController::Answer(bool leave) {
  Model()->SendBI(leave ? BI::OPS_EVENT_ACTION_QUIT_YES : BI::OPS_EVENT_ACTION_QUIT_NO, false,
                  std::to_string(levelId_), failOrQuit_);
  std::function<void()> next = leave ? std::move(leave_) : std::move(stay_);
  Close(false);
  if (next) next();
}

// ---- reward window ----

ComboMasterRewardController* ComboMasterRewardController::Open(std::function<void()> next, LevelCollection* level,
                                                               const Chest* chest) {
  if (!level) return nullptr;
  return Open(std::move(next), level->LevelId, level->ComboMgr ? level->ComboMgr->MaxComboRecord() : 0, chest);
}

ComboMasterRewardController* ComboMasterRewardController::Open(std::function<void()> next, int levelId, int maxCombo,
                                                               const Chest* chest) {
  if (!Model()->IsActivityOpened() || !Model()->IsActivityLevel(levelId, chest)) return nullptr;
  if (chest) Model()->SendBI(BI::OPS_EVENT_ACTION_POP_REWARD, true, Spoons(), std::to_string(chest->Id()));
  else if (Model()->DoesAllChestOpened()) return nullptr;
  auto* w = UIManager::Instance()->OpenWindow<ComboMasterRewardController>(Folder() + "/ComboMasterReward",
                                                                           UIWindowType::PopupTip);
  if (!w) return nullptr;
  w->next_ = std::move(next);
  w->chest_ = chest;
  w->newSpoon_ = Model()->GotNewSpoon;
  const int target = Model()->GetTargetComboCount(levelId, chest);
  for (const char* state : {"ComboMasterInGameSign/__ComboEnabledState", "ComboMasterInGameSign/__ComboDisabledState"})
    w->SetText(std::string(state) + "/ComboIconImage/__TargetComboQuantityText", std::to_string(target));
  w->Show("ComboMasterInGameSign/__ComboEnabledState", maxCombo >= target);
  w->Show("ComboMasterInGameSign/__ComboDisabledState", maxCombo < target);
  const uint32_t spoons = Model()->GetPlayerSpoonCount();
  w->SetBar("ComboMasterReward/__Slider", Model()->GetProgress(chest, w->newSpoon_));
  w->SetText("ComboMasterReward/__Slider/Fill Area/__QuantityText",
             Ratio(w->newSpoon_ && spoons > 0 ? spoons - 1 : spoons, Model()->GetTargetSpoon(chest)));
  ComboMasterWindows::FillRewardCells(w->transform(), "ComboMasterReward/__RewardGroup", chest);
  w->Show("ButtonGroup/__ShareButton", chest != nullptr);
  if (!ui::Play(w->transform(), "", w->newSpoon_ ? "ComboMasterReward_appear" : "ComboMasterReward_fail")) {
    // A layout without its animations goes to the end state at once.
    if (w->newSpoon_) w->OnAnimationAppearFinished();
    else w->OnAnimationFailFinished();
  }
  return w;
}

void ComboMasterRewardController::PrivateAwake() {
  OnClick("ButtonGroup/__ShareButton", [this] { Share(); });
  OnClick("ButtonGroup/__ClaimButton", [this] { Close(); });
  OnClick("", [this] { Skip(); });
}

void ComboMasterRewardController::OnOpenWindow(const Args&) {}

void ComboMasterRewardController::Skip() {
  if (auto* b = gameObject()->GetComponent<engine::Button>()) b->interactable = false;
  AudioManager::StopSoundById(sfxIndex_);
  ui::Play(transform(), "", newSpoon_ ? "ComboMasterReward_appear_showup" : "ComboMasterReward_fail_showup");
}

void ComboMasterRewardController::OnActivatedPlaySound() { AudioManager::PlaySound("sfx_combomaster_activated"); }
void ComboMasterRewardController::OnSuccessPlaySound() { sfxIndex_ = AudioManager::PlaySound("sfx_combomaster_success"); }
void ComboMasterRewardController::OnFailPlaySound() { sfxIndex_ = AudioManager::PlaySound("sfx_combomaster_fail"); }
void ComboMasterRewardController::OnSkipDisable() {
  if (auto* b = gameObject()->GetComponent<engine::Button>()) b->interactable = false;
}

void ComboMasterRewardController::OnSliderAppear() {
  auto* slider = Child("ComboMasterReward/__Slider") ? Child("ComboMasterReward/__Slider")->GetComponent<engine::Slider>() : nullptr;
  StartRoutine(Slide(slider ? slider->Value() : 0.f, Model()->GetProgress(chest_, false)));
  SetText("ComboMasterReward/__Slider/Fill Area/__QuantityText",
          Ratio(Model()->GetPlayerSpoonCount(), Model()->GetTargetSpoon(chest_)));
}

engine::Routine ComboMasterRewardController::Slide(float from, float to) {
  // 0.8333333 s: the single-precision value next to 5/6.
  const float span = 0.8333333f;
  float t = 0;
  while (t < span) {
    SetBar("ComboMasterReward/__Slider", from + (to - from) * (t / span));
    co_await engine::NextFrame{};
    t += engine::Time::DeltaTime();
  }
  SetBar("ComboMasterReward/__Slider", to);
}

void ComboMasterRewardController::OnAnimationAppearFinished() {
  if (chest_ && ui::Play(transform(), "", "ComboMasterReward_open")) return;
  if (!chest_) Close();
}

void ComboMasterRewardController::OnAnimationFailFinished() { Close(); }
void ComboMasterRewardController::OnOpenBoxPlaySound() { AudioManager::PlaySound("sfx_combomaster_openbox"); }

void ComboMasterRewardController::OnOpenPop(int cell) {
  if (ui::Shown(transform(), "ComboMasterReward/__RewardGroup/__Reward" + std::to_string(cell + 1)))
    AudioManager::PlaySound("sfx_combomaster_pop");
}

void ComboMasterRewardController::Share() {
  if (!chest_) return;
  Model()->SendBI(BI::OPS_EVENT_ACTION_REWARD_SHARE, false, Spoons(), std::to_string(chest_->Id()));
  AudioManager::PlaySound("sfx_button_s");
  const Chest* chest = chest_;
  ShareModel::Instance()->ShareRenderedPicture<ComboMasterShareController>(
      ShareModel::ComboMasterShare(Folder()), [chest](ComboMasterShareController* picture) { picture->Refresh(chest); });
}

void ComboMasterRewardController::OnDestroy() {
  if (!next_) return;
  auto next = std::move(next_);
  next_ = nullptr;
  // The level-completed window goes on with its event widgets.
  if (UIRoot::HasInstance())
    UIRoot::Instance()->StartRoutine([](std::function<void()> fn) -> engine::Routine {
      fn();
      co_return;
    }(std::move(next)));
}

// ---- in-level sign and display ----

engine::GameObject* ComboMasterInGameSignController::Create(engine::GameObject* parent, int levelId, const Chest* chest) {
  if (!parent) return nullptr;
  engine::GameObject* go = engine::Resources::InstantiateLayout("UI/" + Folder() + "/ComboMasterInGameSign", parent);
  if (!go) return nullptr;
  UIRoot::LocalizePlainTexts(go);
  auto* sign = go->GetOrAddComponent<ComboMasterInGameSignController>();
  sign->target_ = chest ? Model()->GetTargetComboCount(levelId, chest) : Model()->GetTargetComboCount(levelId);
  for (const char* state : {"__ComboEnabledState", "__ComboDisabledState"})
    ui::SetText(go->transform(), std::string(state) + "/ComboIconImage/__TargetComboQuantityText",
                std::to_string(sign->target_));
  sign->OnAddCombo(0, false);
  return go;
}

int ComboMasterInGameSignController::OnAddCombo(int currentLevelMaxComboCount, bool doesSoundPlay) {
  const bool reached = currentLevelMaxComboCount >= target_;
  if (doesSoundPlay && reached && !ui::Shown(transform(), "__ComboEnabledState"))
    AudioManager::PlaySound("sfx_combomaster_activated");
  ui::Show(transform(), "__ComboEnabledState", reached);
  ui::Show(transform(), "__ComboDisabledState", !reached);
  return 0;
}

engine::GameObject* ComboMasterBeforeGameDisplayController::Create(engine::GameObject* parent, int levelId,
                                                                   std::function<void()> onFinished) {
  if (!parent) return nullptr;
  engine::GameObject* go =
      engine::Resources::InstantiateLayout("UI/" + Folder() + "/ComboMasterBeforeGameDisplay", parent);
  if (!go) return nullptr;
  UIRoot::LocalizePlainTexts(go);
  auto* display = go->GetOrAddComponent<ComboMasterBeforeGameDisplayController>();
  display->onFinished_ = std::move(onFinished);
  if (auto* canvas = go->GetComponent<engine::Canvas>()) canvas->sortingOrder = 5;
  const std::string target = std::to_string(Model()->GetTargetComboCount(levelId));
  ui::SetText(go->transform(),
              "ComboMasterBeforeGameDisplay/MiddleGroup/ComboLayoutGroup/ComboGroup/ComboIconImage/"
              "__TargetComboQuantityText",
              target);
  ui::SetText(go->transform(), "ComboMasterBeforeGameDisplay/__DescriptionText",
              ui::Format("&key.UI_combomaster_description6", target));
  return go;
}

void ComboMasterBeforeGameDisplayController::OnAnimationFinished() {
  if (!onFinished_) return;
  auto done = std::move(onFinished_);
  onFinished_ = nullptr;
  done();
}

// ---- lobby button ----

ComboMasterButtonController* ComboMasterButtonController::Create(engine::Transform* parent) {
  if (!parent || !Model()->IsActivityOpened() || Model()->DoesAllChestOpened()) return nullptr;
  Model()->GetStorageActivityData();
  Model()->SendBI(BI::OPS_EVENT_ACTION_SHOW_ICON, true, "lobby");
  engine::GameObject* go =
      engine::Resources::InstantiateLayout("UI/" + Folder() + "/ComboMasterButton", parent->gameObject());
  if (!go) return nullptr;
  UIRoot::LocalizePlainTexts(go);
  return go->GetOrAddComponent<ComboMasterButtonController>();
}

std::string ComboMasterButtonController::Key() { return Model()->ActivityId; }

void ComboMasterButtonController::Start() {
  ui::OnClick(transform(), "__ComboMasterButton", [] { ComboMasterProgressDescriptionController::Open(); });
  ui::SetText(transform(), "__ComboMasterButton/TimerGroup/__TimerText ", Model()->GetActivityLeftTimeString());
}

void ComboMasterButtonController::Update() {
  if (Model()->IsActivityOpened() && !Model()->DoesAllChestOpened()) {
    timer_ -= engine::Time::DeltaTime();
    if (timer_ > 0) return;
    timer_ = 1.f;
    ui::SetText(transform(), "__ComboMasterButton/TimerGroup/__TimerText ", Model()->GetActivityLeftTimeString());
    return;
  }
  if (gameObject()->ActiveSelf())
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<RemoveButtonFromCommonListEvent>(
        static_cast<int>(MainUICommonButtonListController::ButtonType::ComboMaster)));
}

// ---- progress widget ----

bool ComboMasterStartUiScheduleController::IsAvailable(int levelId, const Chest* chest) {
  if (!chest && !Model()->IsActivityOpened()) {
    Model()->Log("ComboMaster:StartUiSchedule:over & no reward");
    return false;
  }
  if (!Model()->IsActivityLevel(levelId, chest)) {
    Model()->Log("ComboMaster:StartUiSchedule: {0} is not Available", levelId);
    return false;
  }
  if (chest || !Model()->DoesAllChestOpened()) return true;
  Model()->Log("ComboMaster:StartUiSchedule:no reward & All Chest Opened");
  return false;
}

engine::GameObject* ComboMasterStartUiScheduleController::Open(engine::GameObject* parent, int levelId,
                                                               const Chest* chest, int sortingOrder) {
  engine::GameObject* go =
      engine::Resources::InstantiateLayout("UI/" + Folder() + "/ComboMasterStartUiSchedule", parent);
  if (!go) return nullptr;
  UIRoot::LocalizePlainTexts(go);
  auto* widget = go->GetOrAddComponent<ComboMasterStartUiScheduleController>();
  widget->levelId_ = levelId;
  widget->chest_ = chest;
  if (auto* canvas = go->GetComponent<engine::Canvas>()) canvas->sortingOrder = sortingOrder;
  ui::OnClick(go->transform(), "ComboMasterStartUiSchedule/__ScheduleButton", [] {
    activityui::Dispatch(kDesShow);
    ComboMasterProgressDescriptionController::Open();
  });
  return go;
}

float ComboMasterStartUiScheduleController::GetProgress(bool before) const {
  return Model()->GetProgress(chest_, before) * 0.79999995f + 0.1f;
}

void ComboMasterStartUiScheduleController::Start() {
  ui::Show(transform(), "ComboMasterStartUiSchedule/__GiftGroup/__ParticleSystem", false);
  const uint32_t spoons = Model()->GetPlayerSpoonCount();
  const int target = Model()->GetTargetSpoon(chest_);
  const std::string text = "ComboMasterStartUiSchedule/ProgressGroup/__ProgressText";
  const std::string fill = "ComboMasterStartUiSchedule/__ScheduleButton/__ScheduleFillArea";
  if (!chest_ && !Model()->GotNewSpoon) {
    ui::SetText(transform(), text, Ratio(spoons, target));
    ui::SetFill(transform(), fill, GetProgress(false));
    return;
  }
  ui::SetText(transform(), text, Ratio(spoons == 0 ? 0 : spoons - 1, target));
  ui::SetFill(transform(), fill, GetProgress(true));
  StartRoutine(Fill());
}

engine::Routine ComboMasterStartUiScheduleController::Fill() {
  const std::string fill = "ComboMasterStartUiSchedule/__ScheduleButton/__ScheduleFillArea";
  co_await engine::WaitForSeconds{0.8};
  const float from = GetProgress(true), to = GetProgress(false);
  float t = 0;
  while (t < 0.8f) {
    ui::SetFill(transform(), fill, from + (to - from) * (t / 0.8f));
    co_await engine::NextFrame{};
    t += engine::Time::DeltaTime();
  }
  ui::SetFill(transform(), fill, to);
  ui::SetText(transform(), "ComboMasterStartUiSchedule/ProgressGroup/__ProgressText",
              Ratio(Model()->GetPlayerSpoonCount(), Model()->GetTargetSpoon(chest_)));
  co_await engine::WaitForSeconds{0.8};
  if (chest_ && !ui::Play(transform(), "", "Schedule_exchange")) exchange();
}

void ComboMasterStartUiScheduleController::exchange() {
  ui::Show(transform(), "ComboMasterStartUiSchedule/__GiftGroup/__ParticleSystem", true);
}

// ---- share picture ----

void ComboMasterShareController::Refresh(const Chest* chest) {
  ComboMasterWindows::FillRewardCells(transform(), "ComboMasterShare/__RewardGroup", chest);
}

namespace ComboMasterWindows {

bool OpenNotice() { return ComboMasterNoticeController::Open() != nullptr; }

void FillRewardCells(engine::Transform* root, const std::string& group, const Chest* chest, const std::string& cellName) {
  for (int i = 0; i < 6; ++i) {
    const std::string cell = group + "/" + cellName + std::to_string(i + 1);
    std::shared_ptr<Config::RewardsConfig> row;
    if (chest && i < static_cast<int>(chest->RewardType().size()) && i < static_cast<int>(chest->RewardCount().size()))
      row = GameConfigManager::Instance()->GetRewardConfig(chest->RewardType()[i]);
    ui::Show(root, cell, row != nullptr);
    if (!row) continue;
    ui::SetSprite(root, cell + "/__Image", CommonUtils::GetRewardSpriteAtlasname(), row->Image());
    ui::SetText(root, cell + "/__Text", Config::RewardsConfig::ParseRewardNumText(row.get(), chest->RewardCount()[i]));
  }
}

void RegisterAnimationEvents() {
  static const bool registered = [] {
    using engine::AnimationEvents;
    using R = ComboMasterRewardController;
    AnimationEvents::Register<R>("OnActivatedPlaySound", &R::OnActivatedPlaySound);
    AnimationEvents::Register<R>("OnSuccessPlaySound", &R::OnSuccessPlaySound);
    AnimationEvents::Register<R>("OnFailPlaySound", &R::OnFailPlaySound);
    AnimationEvents::Register<R>("OnSkipDisable", &R::OnSkipDisable);
    AnimationEvents::Register<R>("OnAnimationFailSkipDisable", &R::OnSkipDisable);
    AnimationEvents::Register<R>("OnSliderAppear", &R::OnSliderAppear);
    AnimationEvents::Register<R>("OnSliderDisappear", &R::OnNothing);
    AnimationEvents::Register<R>("OnAnimationFailSliderAppear", &R::OnNothing);
    AnimationEvents::Register<R>("OnAnimationOpenFinished", &R::OnNothing);
    AnimationEvents::Register<R>("OnAnimationAppearFinished", &R::OnAnimationAppearFinished);
    AnimationEvents::Register<R>("OnAnimationFailFinished", &R::OnAnimationFailFinished);
    AnimationEvents::Register<R>("OnOpenBoxPlaySound", &R::OnOpenBoxPlaySound);
    for (int k = 0; k < 6; ++k)
      AnimationEvents::Add("OnOpenPopPlaySound" + std::to_string(k), [k](engine::Component* c, const engine::AnimationEvent&) {
        auto* r = dynamic_cast<R*>(c);
        if (r) r->OnOpenPop(k);
        return r != nullptr;
      });
    AnimationEvents::Register<ComboMasterBeforeGameDisplayController>(
        "OnAnimationFinished", &ComboMasterBeforeGameDisplayController::OnAnimationFinished);
    AnimationEvents::Register<ComboMasterStartUiScheduleController>("exchange",
                                                                    &ComboMasterStartUiScheduleController::exchange);
    return true;
  }();
  (void)registered;
}

}  // namespace ComboMasterWindows
}  // namespace Corvane
