#include "activity/rush/HamburgerRushWindows.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "activity/rush/RushStageCells.h"
#include "analytics/RMBI.h"
#include "app/EventDispatcher.h"
#include "app/SceneFsm.h"
#include "assets/ResourcesManager.h"
#include "config/CommonUtilsLevels.h"
#include "config/LocalizationManager.h"
#include "config/WorldConfig.h"
#include "economy/tips/TipRewardController.h"
#include "economy/tips/TipRewardWhiteController.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/core/LevelCollection.h"
#include "lobby/buttons/MainUIButtonListEvents.h"
#include "lobby/buttons/MainUICommonButtonListController.h"
#include "storage/StorageRushRecords.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "world/ClientMgr.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::HamburgerRushMainUIController, HamburgerRushMainUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::HamburgerRushFailNoticeController, HamburgerRushFailNoticeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::HamburgerRushHelpUIController, HamburgerRushHelpUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::HamburgerRushButtonController, HamburgerRushButtonController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::HamburgerRushFailUIController, HamburgerRushFailUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::HamburgerRushTipRewardController, HamburgerRushTipRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::HamburgerRushFloatingObjectController, HamburgerRushFloatingObjectController);

namespace Corvane {
namespace {

using BI = CorvaneKit::Network::API::Protocol::BiEventRM9;
HamburgerRushActivityModel* Model() { return HamburgerRushActivityModel::Instance(); }
bool InLobby() {
  SceneFsm* fsm = SceneFsm::mInstance.Get();
  return fsm && fsm->GetCurrSceneType() == SceneType::World;
}

constexpr const char* kHamburgerCakeEffect =
    "Root/ShowGroup/ProgressGroup/ProgressGroup/LevelGroup/DessertStateGroup/vfx_effects";

// Places a stage cell along the bar by its threshold, measured from the
// parent's left edge whatever the cell's anchor (its height stays).
void PlaceCell(engine::GameObject* cell, float fraction) {
  if (!cell) return;
  auto* rect = dynamic_cast<engine::RectTransform*>(cell->transform());
  auto* parent = rect ? dynamic_cast<engine::RectTransform*>(rect->Parent()) : nullptr;
  if (!rect || !parent) return;
  const float width = parent->Size().x;
  rect->anchoredPosition.x = width * fraction - width * rect->anchorMin.x;
}

}  // namespace

// ---- main window ----

HamburgerRushMainUIController* HamburgerRushMainUIController::Open(bool isAuto, bool inLevel) {
  HamburgerRushBIManager::Instance()->ShowMain(isAuto);
  auto* w = UIManager::Instance()->OpenWindow<HamburgerRushMainUIController>(kPath, UIWindowType::PopupTip,
                                                                             {std::any(inLevel)});
  return w;
}

HamburgerRushMainUIController* HamburgerRushMainUIController::Get() {
  auto* w = UIManager::Instance()->GetUIWindow<HamburgerRushMainUIController>(kPath);
  return w && w->mIsOpen ? w : nullptr;
}

void HamburgerRushMainUIController::Close() {
  if (auto* w = Get()) w->CloseWindowWithinUIMgr(true, false);
}

void HamburgerRushMainUIController::PrivateAwake() {
  view_.FindChildren(transform(), true);
  _cells = {&view_.xxLevelCell0View, &view_.xxLevelCell1View, &view_.xxLevelCell2View};
  if (engine::Transform* effect = transform()->Find(kHamburgerCakeEffect)) _cakeEffect = effect;
  Show(ObjectOf(_cakeEffect), false);
  OnClick(view_.CloseButtonButton, [this] {
    if (!disableOperate_) Close();
  });
  OnClick(view_.HelpButtonButton, [this] {
    if (!disableOperate_) HamburgerRushHelpUIController::Open();
  });
  OnClick(view_.PlayButtonButton, [this] {
    if (!InLobby()) {
      Close();
      return;
    }
    if (disableOperate_) return;
    Close();
    Model()->GotoPlay();
    HamburgerRushBIManager::Instance()->ClickPlayOnMainUi();
  });
  for (int i = 0; i < 3; ++i) OnClick(_cells[static_cast<size_t>(i)]->GiftCellButton, [this, i] { OnGiftClick(i); });
  StartRoutine(Timer());
}

void HamburgerRushMainUIController::PlaySliderAnimation(const RushConfig::Round& round, int k,
                                                        std::function<void()> onEnd) {
  const float to = RushStageCells::StageFraction(round, k);
  if (k >= 0 && k < 3) PlayState(ObjectOf(_cells[static_cast<size_t>(k)]->GiftCellTransform).Get(), "GiftCell1_Complete");
  StartRoutine(CommonUtils::DoProgressJump(view_.ProgressBarSlider.Get(), std::max(0.f, to - 0.2f), to, 0.4f));
  StartRoutine(SliderAnimation(std::move(onEnd)));
}

void HamburgerRushMainUIController::OnDestroy() {
  CorvaneKit::Asset::ResourcesManager::Instance()->UnloadSpriteAtlas(HamburgerRushActivityModel::kAtlas);
}

void HamburgerRushMainUIController::OnOpenWindow(const Args& objs) {
  inLevel_ = !objs.empty() && objs[0].type() == typeid(bool) && std::any_cast<bool>(objs[0]);
  SetText(view_.__PlayTextTextMesh,
          LocalizationManager::Instance().GetLocalizedString(inLevel_ ? "&key.UI_button_continue"
                                                                      : "&key.UI_button_playnow"));
  Model()->TryPopHelp();
  UpdateBoxState();
  UpdateI18n();
  UpdateRound();
  UpdateCakeImage();
  if (!InLobby() || inLevel_) return;
  if (Model()->IsCardsActived()) CheckCard();
  else CheckStateReward();
}

void HamburgerRushMainUIController::UpdateRound() {
  const auto* round = Model()->GetCurrentRoundConfig();
  if (!round) return;
  RushStageCells::Show(*round, Model()->GetClaimedState(), Model()->GetWinLevelContinuousAmount(), _cells,
                       view_.ProgressBarSlider, {.resetsGiftState = true, .place = &PlaceCell});
  UpdateI18n();
}

void HamburgerRushMainUIController::UpdateBoxState() {
  if (!Model()->GetCurrentRoundConfig()) return;
  RushStageCells::ShowGifts(Model()->GetClaimedState(), _cells);
}

void HamburgerRushMainUIController::UpdateCakeImage(bool effect) {
  const auto* round = Model()->GetCurrentRoundConfig();
  const int claimed = Model()->GetClaimedState();
  if (!round || claimed < 0 || claimed >= static_cast<int>(round->Image.size())) return;
  const int index = Model()->CakeImageIndex();
  if (index >= 0 && index < static_cast<int>(round->Image.size()))
    SetSprite(view_.__DessertStateImageImage, HamburgerRushActivityModel::kAtlas, round->Image[index]);
  if (effect) {
    Show(ObjectOf(_cakeEffect), false);
    Show(ObjectOf(_cakeEffect), true);
  }
}

void HamburgerRushMainUIController::UpdateI18n() {
  auto& loc = LocalizationManager::Instance();
  std::string text;
  if (Model()->IsHasStarInLevels())
    text = loc.GetLocalizedString(Model()->GetWinLevelContinuousAmount() < 1 ? "&key.UI_hamburgerrush_notice_msg1"
                                                                             : "&key.UI_hamburgerrush_notice_msg2");
  else {
    std::string mapName;
    const int mapId = CommonUtils::GetMapIdByLevelId(ClientMgr::Instance()->MaxLevel());
    if (auto map = WorldConfigManager::Instance()->GetWorldMapConfig(mapId)) mapName = loc.GetLocalizedString(map->MapName());
    text = loc.GetLocalizedStringWithFormat("&key.UI_hamburgerrush_notice_msg3", mapName);
  }
  SetText(view_.__DescriptionTextTextMesh, text);
}

void HamburgerRushMainUIController::UpdateTime() {
  auto* m = Model();
  if (m->IsActivityOpened()) SetText(view_.__TimerTextTextMesh, m->GetActivityLeftTimeString());
  else if (m->IsActivityInReward()) SetText(view_.__TimerTextTextMesh, m->GetActivityRewardLeftTimeString());
  else Close();
}

engine::Routine HamburgerRushMainUIController::Timer() {
  while (true) {
    // Locked under the cards: free again once no card window of this rush is open.
    if (cardsLock_ && !RushScratchCardNormalMainController::Get(RushKind::Hamburger) &&
        !RushScratchCardPayMainController::Get(RushKind::Hamburger)) {
      cardsLock_ = false;
      disableOperate_ = false;
    }
    UpdateTime();
    co_await engine::WaitForSeconds{1.0};
  }
}

void HamburgerRushMainUIController::CheckStateReward() {
  // The reward window may outlive this window (the event's end closes it).
  engine::Ref<HamburgerRushMainUIController> self(this);
  if (Model()->CheckRewardAndClaim([self] {
        if (auto* w = self.Get()) w->OnCloseGetReward();
      })) {
    disableOperate_ = true;
    return;
  }
  UpdateRound();
  UpdateCakeImage();
  disableOperate_ = false;
}

engine::Routine HamburgerRushMainUIController::SliderAnimation(std::function<void()> onEnd) {
  co_await engine::WaitForSeconds{1.0};
  if (onEnd) onEnd();
}

void HamburgerRushMainUIController::OnCloseGetReward() {
  UpdateCakeImage(true);
  UpdateBoxState();
  StartRoutine(AfterCake());
}

engine::Routine HamburgerRushMainUIController::AfterCake() {
  co_await engine::WaitForSeconds{0.5};
  CheckStateReward();
  CheckCloseInReward();
}

void HamburgerRushMainUIController::CheckCloseInReward() {
  auto* m = Model();
  if ((!m->IsActivityOpened() && !m->IsActivityInReward()) ||
      (!m->IsActivityOpened() && !m->IsCardsActived() && !m->IsHaveRewardCanClaim()))
    Close();
}

void HamburgerRushMainUIController::CheckCard() {
  // The window stays locked under the cards until they end.
  if (!Model()->IsCardsActived() || !InLobby()) return;
  disableOperate_ = true;
  cardsLock_ = true;
  if (Model()->IsPaidCard()) RushScratchCardPayMainController::Open(RushKind::Hamburger, false);
  else RushScratchCardNormalMainController::Open(RushKind::Hamburger);
}

void HamburgerRushMainUIController::OnGiftClick(int i) {
  const auto* round = Model()->GetCurrentRoundConfig();
  if (disableOperate_ || !round || i >= static_cast<int>(round->RewardId.size())) return;
  engine::GameObject* gift = i >= 0 && i < 3 ? ObjectOf(_cells[static_cast<size_t>(i)]->GiftCellTransform).Get() : nullptr;
  if (HamburgerRushIsLastGift(*round, i)) {
    if (gift) HamburgerRushTipRewardController::Open(gift->transform());
    return;
  }
  if (gift)
    if (auto* tip = TipRewardWhiteController::Open()) tip->ShowTipMsg(RushStageCells::StageRewards(*round, i), gift->transform());
  HamburgerRushBIManager::Instance()->ViewReward(i + 1);
}

bool HamburgerRushIsLastGift(const RushConfig::Round& round, int i) {
  const auto* cfg = HamburgerRushActivityModel::Tables().FirstActivityConfig();
  return cfg && round.Id == cfg->Round && i == static_cast<int>(round.RewardId.size()) - 1;
}

// ---- exit warning in a level ----

HamburgerRushFailUIController* HamburgerRushFailUIController::Open(std::function<void()> actionOpenLastWindow,
                                                                   std::function<void()> closeWarningCallback,
                                                                   const LevelCollection* lc,
                                                                   const std::string& /*failOrQuit*/) {
  auto* m = Model();
  if (!m->IsActivityOpened() || !m->IsActivedLevel) return nullptr;
  HamburgerRushBIManager::Instance()->ShowExitLevelWarning();
  auto* w = UIManager::Instance()->OpenWindow<HamburgerRushFailUIController>(kPath, UIWindowType::PopupTip);
  if (!w) return nullptr;
  w->Init(std::move(actionOpenLastWindow), std::move(closeWarningCallback), lc);
  return w;
}

void HamburgerRushFailUIController::Init(std::function<void()> actionOpenLastWindow,
                                         std::function<void()> closeWarningCallback, const LevelCollection* lc) {
  ActionOpenLastWindow = std::move(actionOpenLastWindow);
  ActionCloseWarningCallback = std::move(closeWarningCallback);
  LevelId = lc ? lc->LevelId : 0;
}

void HamburgerRushFailUIController::PrivateAwake() {
  auto report = [this](int action) {
    if (action == BI::OPS_EVENT_ACTION_QUIT_NO) HamburgerRushBIManager::Instance()->ExitNo(LevelId);
    else HamburgerRushBIManager::Instance()->ExitYes(LevelId);
  };
  auto finish = [this](std::function<void()> HamburgerRushFailUIController::*which) {
    std::function<void()> next = std::move(this->*which);
    Close();
    if (next) next();
  };
  view_.FindChildren(transform(), true);
  _cells = {&view_.xxLevelCell0View, &view_.xxLevelCell1View, &view_.xxLevelCell2View};
  OnClick(view_.CloseButtonButton, [finish] { finish(&HamburgerRushFailUIController::ActionOpenLastWindow); });
  OnClick(view_.HelpButtonButton, [] { HamburgerRushHelpUIController::Open(); });
  OnClick(view_.PlayButtonButton, [finish, report] {
    report(BI::OPS_EVENT_ACTION_QUIT_NO);
    finish(&HamburgerRushFailUIController::ActionOpenLastWindow);
  });
  OnClick(view_.ExitButtonButton, [finish, report] {
    report(BI::OPS_EVENT_ACTION_QUIT_YES);
    finish(&HamburgerRushFailUIController::ActionCloseWarningCallback);
  });
  for (int i = 0; i < 3; ++i) OnClick(_cells[static_cast<size_t>(i)]->GiftCellButton, [this, i] { OnGiftClick(i); });
  UIRoot::LocalizePlainTexts(gameObject());
  UpdateRound();
  StartRoutine(Timer());
}

void HamburgerRushFailUIController::UpdateRound() {
  const auto* round = Model()->GetCurrentRoundConfig();
  if (!round) return;
  RushStageCells::Show(*round, Model()->GetClaimedState(), Model()->GetWinLevelContinuousAmount(), _cells,
                       view_.ProgressBarSlider, {.place = &PlaceCell});
}

void HamburgerRushFailUIController::OnGiftClick(int i) {
  const auto* round = Model()->GetCurrentRoundConfig();
  if (!round || i >= static_cast<int>(round->RewardId.size())) return;
  engine::GameObject* go = i >= 0 && i < 3 ? ObjectOf(_cells[static_cast<size_t>(i)]->GiftCellTransform).Get() : nullptr;
  if (!go) return;
  if (HamburgerRushIsLastGift(*round, i)) {
    HamburgerRushTipRewardController::Open(go->transform());
    return;
  }
  if (auto* tip = TipRewardController::Open()) tip->ShowTip(RushStageCells::StageRewards(*round, i), go->transform());
}

engine::Routine HamburgerRushFailUIController::Timer() {
  while (true) {
    SetText(view_.__TimerTextTextMesh, Model()->GetActivityLeftTimeString());
    co_await engine::WaitForSeconds{1.0};
  }
}

// ---- badge in the level-completed window ----

HamburgerRushFloatingObjectController* HamburgerRushFloatingObjectController::Create(engine::Transform* parent,
                                                                                     int sortingOrder) {
  if (!parent || !Model()->IsActivityOpened()) return nullptr;
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(kLayout, parent->gameObject());
  if (!go) return nullptr;
  if (auto* canvas = go->GetComponent<engine::Canvas>()) canvas->sortingOrder = sortingOrder;
  return go->GetOrAddComponent<HamburgerRushFloatingObjectController>();
}

void HamburgerRushFloatingObjectController::Awake() {
  // Placed by the window that holds it: the root keeps its position.
  view_.FindChildren(transform(), false);
  if (view_.TipButtonButton)
    view_.TipButtonButton->onClick.Add([] {
      HamburgerRushMainUIController::Open(false, true);
      HamburgerRushBIManager::Instance()->ClickFloating();
    });
  const auto* round = Model()->GetCurrentRoundConfig();
  if (!round || round->Stage.empty()) return;
  const int claimed = Model()->GetClaimedState();
  const int picture = Model()->CakeImageIndex();
  const int pictures = static_cast<int>(round->Image.size());
  if (claimed >= 0 && claimed < pictures && picture >= 0 && picture < pictures && view_.__IconImageImage)
    view_.__IconImageImage->SetSprite(HamburgerRushActivityModel::kAtlas, round->Image[picture]);
  const int s = Model()->GetWinLevelContinuousAmount();
  const int g = std::max(1, round->Stage.back());
  const int shown = std::min(s, g);
  if (view_.__ProgressTextTextMesh)
    view_.__ProgressTextTextMesh->SetText(std::to_string(shown) + "/" + std::to_string(g));
  engine::Slider* bar = view_.ProgressBarSlider.Get();
  if (!bar) return;
  if (s > g) {
    bar->SetValue(1.f);
    return;
  }
  // The bar moves by the win just made, over 0.5 s of frames.
  const float from = static_cast<float>(s - 1) / g;
  bar->SetValue(std::max(0.f, from));
  StartRoutine(CommonUtils::DoProgressJump(bar, from, static_cast<float>(s) / g, 0.5f));
}

// ---- lobby button ----

HamburgerRushButtonController* HamburgerRushButtonController::Create(engine::Transform* parent) {
  auto* m = Model();
  const bool opened = m->IsActivityOpened();
  const bool inReward = m->IsActivityInReward();
  if (!parent || (!opened && !inReward) || (!opened && !m->IsCardsActived() && !m->IsHaveRewardCanClaim()))
    return nullptr;
  HamburgerRushBIManager::Instance()->ShowIcon();
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(kLayout, parent->gameObject());
  if (!go) return nullptr;
  UIRoot::LocalizePlainTexts(go);
  return go->GetOrAddComponent<HamburgerRushButtonController>();
}

std::string HamburgerRushButtonController::Key() { return "HamburgerRush" + Model()->ActivityId; }

void HamburgerRushButtonController::Awake() {
  // Placed by the lobby list: the root keeps its position.
  view_.FindChildren(transform(), false);
  if (view_.__HolidaySaleButtonButton)
    view_.__HolidaySaleButtonButton->onClick.Add([] { HamburgerRushMainUIController::Open(false, false); });
  UpdateTime();
}

void HamburgerRushButtonController::Update() {
  tick_ += engine::Time::DeltaTime();
  if (tick_ < 1.0f) return;
  tick_ = 0;
  UpdateTime();
}

void HamburgerRushButtonController::UpdateTime() {
  auto* m = Model();
  engine::Text* text = view_.__TimerTextTextMesh.Get();
  bool keep = true;
  if (m->IsActivityOpened()) {
    if (text) text->SetText(m->GetActivityLeftTimeString());
  } else if (m->IsActivityInReward()) {
    if (text) text->SetText(m->GetActivityRewardLeftTimeString());
    keep = m->IsCardsActived() || m->IsHaveRewardCanClaim();
  } else {
    keep = false;
  }
  if (!keep)
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<RemoveButtonFromCommonListEvent>(
        static_cast<int>(MainUICommonButtonListController::ButtonType::HamburgerRush)));
}

// ---- the model's window hooks ----

void InstallHamburgerRushWindows() {
  auto& h = HamburgerRushActivityModel::Windows();
  h.mainOpen = [] { return HamburgerRushMainUIController::Get() != nullptr; };
  h.playSlider = [](const RushConfig::Round& round, int stage, std::function<void()> onEnd) {
    if (auto* w = HamburgerRushMainUIController::Get()) w->PlaySliderAnimation(round, stage, std::move(onEnd));
  };
  h.checkCard = [](float) {
    if (auto* w = HamburgerRushMainUIController::Get()) w->CheckCard();
  };
  h.openMain = [](bool isAuto, bool inLevel) { HamburgerRushMainUIController::Open(isAuto, inLevel); };
  h.closeMain = [] { HamburgerRushMainUIController::Close(); };
  h.openHelp = [] { HamburgerRushHelpUIController::Open(); };
  h.openFailNotice = [] { HamburgerRushFailNoticeController::Open(); };
  h.openReward = [](const RushCardPayout& payout, std::function<void()> onClose) {
    RushScratchCardRewardController::Open(RushKind::Hamburger, payout, std::move(onClose));
  };
}

void UninstallHamburgerRushWindows() { HamburgerRushActivityModel::Windows() = {}; }

}  // namespace Corvane
