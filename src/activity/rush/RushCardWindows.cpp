#include "activity/rush/RushCardWindows.h"

#include <algorithm>
#include <memory>
#include <type_traits>

#include "activity/rush/HamburgerRushActivityModel.h"
#include "activity/rush/HamburgerRushWindows.h"
#include "activity/rush/LevelRushModel.h"
#include "activity/rush/LevelRushWindows.h"
#include "activity/rush/SeasonalRushWindows.h"
#include "analytics/RMBI.h"
#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/store/StoreUIModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "lobby/buttons/MainUIButtonListEvents.h"
#include "lobby/buttons/MainUICommonButtonListController.h"
#include "storage/StorageRushRecords.h"
#include "ui/NoticeController.h"
#include "ui/CurrencyBalances.h"
#include "ui/UIManager.h"
#include "ui/effects/EffectManager.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::RushScratchCardNormalMainController, RushScratchCardNormalMainController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RushScratchCardPayMainController, RushScratchCardPayMainController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RushScratchCardRewardController, RushScratchCardRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RushScratchCardHelpController, RushScratchCardHelpController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RushScratchCardRewardCellController, RushScratchCardRewardCellController);
// The layouts' own names, for windows opened by path alone.
ENGINE_REGISTER_COMPONENT_AS(Corvane::RushScratchCardNormalMainController, LevelRushScratchCardNormalMainController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RushScratchCardPayMainController, LevelRushScratchCardPayMainController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RushScratchCardRewardController, LevelRushScratchCardRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RushScratchCardHelpController, LevelRushScratchCardHelpController);

namespace Corvane {
namespace {

using BI = CorvaneKit::Network::API::Protocol::BiEventRM9;
using ButtonType = MainUICommonButtonListController::ButtonType;

template <class Model>
class Access final : public IRushCardAccess {
 public:
  Access(std::string folder, std::string atlas, ButtonType button)
      : folder_(std::move(folder)), atlas_(std::move(atlas)), button_(button) {}
  static Model* M() { return Model::Instance(); }
  std::string Folder() const override { return folder_; }
  std::string Atlas() const override { return atlas_; }
  RushCardOwner Owner() override { return M()->CardOwner(); }
  bool CanOpen() override { return M()->ReadCards().IsCanOpenCard(); }
  int OpenCell(int index) override { return M()->Cards().OpenCardCell(index); }
  int CellInfo(int index) override { return M()->ReadCards().GetCardCellInfo(index); }
  int PatternCount(int id) override { return M()->ReadCards().GetOpenedPatternCount(id); }
  bool BonusGot(int b) override { return M()->ReadCards().IsBonusGetted(b); }
  int BonusIndexOnCell(int index) override { return M()->ReadCards().GetBonusIndexOnCardCell(index); }
  std::vector<RushConfig::CardInfo> ShowInfos() override { return M()->ReadCards().GetShowCardInfos(); }
  bool IsPaid() override { return M()->IsPaidCard(); }
  bool CanPurchase() override { return M()->ReadCards().IsCanPurchase(); }
  void Purchase() override { M()->Purchase(); }
  void GiveUp() override { M()->Cards().GiveUpPurchaseCards(); }
  void OnCardsEnded() override {
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<RemoveButtonFromCommonListEvent>(static_cast<int>(button_)));
    if constexpr (std::is_same_v<Model, HamburgerRushActivityModel>) HamburgerRushMainUIController::Close();
    else if constexpr (std::is_same_v<Model, ColorRushActivityModel>) ColorRushMainUIController::Close();
    else if constexpr (std::is_same_v<Model, DessertRushActivityModel>) DessertRushMainUIController::Close();
    else LevelRushMainController::Close();
  }

 private:
  std::string folder_, atlas_;
  ButtonType button_;
};

template <class E>
const E* As(BaseEvent& e, RushKind kind) {
  const auto* typed = dynamic_cast<const E*>(&e);
  return typed && typed->Kind == kind ? typed : nullptr;
}

}  // namespace

IRushCardAccess& RushCardAccess(RushKind kind) {
  static Access<HamburgerRushActivityModel> hamburger("HamburgerRush", HamburgerRushActivityModel::kAtlas,
                                                      ButtonType::HamburgerRush);
  static Access<LevelRushModel> level(LevelRushModel::kCardFolder, LevelRushModel::kAtlas, ButtonType::LevelRush);
  static Access<ColorRushActivityModel> color("Activities/ColorRush", ColorRushActivityModel::kAtlas,
                                              ButtonType::ColorRush);
  static Access<DessertRushActivityModel> dessert("DessertRush", DessertRushActivityModel::kAtlas,
                                                  ButtonType::DessertRush);
  switch (kind) {
    case RushKind::Level: return level;
    case RushKind::Color: return color;
    case RushKind::Dessert: return dessert;
    case RushKind::Hamburger: break;
  }
  return hamburger;
}

// ---- helpers ----

void RushWindow::OnClick(const engine::Ref<engine::Button>& button, std::function<void()> fn) {
  if (button) button->onClick.Add(std::move(fn));
}

void RushWindow::SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

void RushWindow::Show(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

bool RushWindow::Shown(const engine::Ref<engine::GameObject>& go) { return go && go->ActiveSelf(); }

void RushWindow::SetSprite(const engine::Ref<engine::Image>& image, const std::string& atlas, const std::string& sprite) {
  if (image && !sprite.empty()) image->SetSprite(atlas, sprite);
}

void RushWindow::SetBar(const engine::Ref<engine::Slider>& bar, float value) {
  if (bar) bar->SetValue(value);
}

bool RushWindow::PlayState(engine::GameObject* go, std::string_view state) {
  auto* animator = go ? go->GetComponent<engine::Animator>() : nullptr;
  if (!animator || !animator->HasState(state)) return false;
  return animator->Play(state, 0.f);
}

void RegisterRushCardAnimationEvents() {
  static const bool registered = [] {
    using engine::AnimationEvents;
    using Pay = RushScratchCardPayMainController;
    using Reward = RushScratchCardRewardController;
    AnimationEvents::Register<Pay>("end", &Pay::end);
    AnimationEvents::Register<Reward>("end", &Reward::end);
    AnimationEvents::Register<Reward>("plus_1", &Reward::plus_1);
    AnimationEvents::Register<Reward>("plus_2", &Reward::plus_2);
    AnimationEvents::Register<Reward>("plus_3", &Reward::plus_3);
    AnimationEvents::Register<Reward>("plus_4", &Reward::plus_4);
    return true;
  }();
  (void)registered;
}

// ---- the card windows ----

void RushScratchCardMainBase::SetUpCard() {
  kind_ = pendingKind_;
  Show(view_.HandGuide, false);
  OnClick(view_.HelpButton, [this] {
    if (auto* pay = dynamic_cast<RushScratchCardPayMainController*>(this); pay && pay->ClicksLocked()) return;
    RushScratchCardHelpController::Open(kind_);
  });
  for (int i = 0; i < RushCards<CorvaneKit::Storage::StorageCookLevelRush>::kCells; ++i) {
    OnClick(view_.Cells[static_cast<size_t>(i)].Button, [this, i] {
      if (!Access().CanOpen()) return;
      AudioManager::PlaySound("sfx_scratchcard_scratch");
      Access().OpenCell(i);
    });
    RefreshCell(i);
  }
  RefreshLegend();
  EventDispatcher::Instance()->AddEventListener(RushCardEvents::kOpenCardCell, this, &RushScratchCardMainBase::OnOpenCell);
  SendRushCardBI(Access().Owner(), paid_, BI::OPS_EVENT_ACTION_POP_MAIN, "", "", false);
}

void RushScratchCardMainBase::RefreshCell(int index) {
  if (index < 0 || index >= RushCardMainView::kCells) return;
  const RushCardMainView::Cell& cell = view_.Cells[static_cast<size_t>(index)];
  const int face = Access().CellInfo(index);
  if (face < 1) {
    Show(cell.Select, false);
    return;
  }
  Show(cell.Select, true);
  Show(cell.Normal, false);
  const RushCardOwner owner = Access().Owner();
  const auto* info = owner.cardInfo ? RushConfig::FindById(*owner.cardInfo, face) : nullptr;
  if (!info) return;
  SetSprite(cell.Icon, Access().Atlas(), info->IconGrey);
  if (info->Type != RushConfig::CardInfo::kFiller) {
    Show(cell.Number, false);
    return;
  }
  int amount = -1;
  if (!paid_ && owner.normal) {
    amount = owner.normal->BonusCount;
  } else if (paid_ && owner.extra) {
    // A filler that won no bonus shows no amount (its index is -1).
    const int b = Access().BonusIndexOnCell(index);
    if (b >= 0 && b < static_cast<int>(owner.extra->BonusCount.size())) amount = owner.extra->BonusCount[b];
  }
  Show(cell.Number, amount >= 0);
  if (amount >= 0) SetText(cell.NumberText, std::to_string(amount));
}

void RushScratchCardMainBase::RefreshLegend() {
  const auto infos = Access().ShowInfos();
  const int cells = static_cast<int>(view_.Legends.size());
  const RushCardOwner owner = Access().Owner();
  for (int i = 0; i < cells; ++i) {
    const RushCardMainView::Legend& cell = view_.Legends[static_cast<size_t>(i)];
    if (i >= static_cast<int>(infos.size())) continue;
    const auto& info = infos[i];
    SetSprite(cell.TargetIcon, Access().Atlas(), info.Icon);
    const std::vector<int>* types = nullptr;
    const std::vector<int>* counts = nullptr;
    if (!paid_ && owner.normal && info.Id >= 1 && info.Id <= 5) {
      types = &owner.normal->RewardType[info.Id - 1];
      counts = &owner.normal->RewardCount[info.Id - 1];
    } else if (paid_ && owner.extra && info.Id >= 1 && info.Id <= 4) {
      types = &owner.extra->RewardType[info.Id - 1];
      counts = &owner.extra->RewardCount[info.Id - 1];
    }
    for (int k = 1; k <= 4; ++k) {
      const bool has = types && counts && static_cast<int>(types->size()) >= k && static_cast<int>(counts->size()) >= k;
      Show(cell.Props[static_cast<size_t>(k - 1)], has);
      if (has) SetText(cell.PropNumbers[static_cast<size_t>(k - 1)], std::to_string((*counts)[k - 1]));
    }
    const int n = Access().PatternCount(info.Id);
    for (int s = 1; s <= 3; ++s) Show(cell.Stars[static_cast<size_t>(s - 1)], n >= s);
  }
}

void RushScratchCardMainBase::OnOpenCell(BaseEvent& e) {
  const auto* evt = As<RushOpenCardCellEvent>(e, kind_);
  if (!evt) return;
  RefreshCell(evt->CardIndex);
  if (evt->CardIndex >= 0 && evt->CardIndex < RushCardMainView::kCells)
    PlayState(view_.Cells[static_cast<size_t>(evt->CardIndex)].Select.Get(), "Scratch");
  // The symbol's legend cell: a star about to light plays its sound, the third plays the cell's animation.
  const auto infos = Access().ShowInfos();
  const int legends = std::min(static_cast<int>(infos.size()), static_cast<int>(view_.Legends.size()));
  for (int i = 0; i < legends; ++i) {
    if (infos[i].Id != evt->CardInfoId) continue;
    const RushCardMainView::Legend& cell = view_.Legends[static_cast<size_t>(i)];
    const int n = Access().PatternCount(infos[i].Id);
    if ((n > 0 && !Shown(cell.Stars[0])) || (n > 1 && !Shown(cell.Stars[1])) || (n > 2 && !Shown(cell.Stars[2])))
      AudioManager::PlaySound("sfx_scratchcard_get");
    RefreshLegend();
    if (n > 2 && cell.Root) PlayState(cell.Root.Get(), "Appearanim");
    break;
  }
  RefreshLegend();
  UpdateBonusState();
  Show(view_.HandGuide, false);
  closeGuide_ = true;
}

void RushScratchCardMainBase::Update() {
  if (closeGuide_ || Shown(view_.HandGuide)) return;
  if (paid_ && Access().CanPurchase()) return;
  tick_ += engine::Time::DeltaTime();
  if (tick_ <= 3.0f) return;
  tick_ = 0;
  for (int i = 0; i < 16; ++i)
    if (Access().CellInfo(i) >= 1) {
      closeGuide_ = true;
      return;
    }
  Show(view_.HandGuide, true);
}

std::string RushScratchCardNormalMainController::Path(RushKind kind) {
  return RushCardAccess(kind).Folder() + "/LevelRushScratchCardNormalMain";
}

RushScratchCardNormalMainController* RushScratchCardNormalMainController::Open(RushKind kind) {
  AudioManager::PlaySound("sfx_scratchcard_pop");
  pendingKind_ = kind;
  return UIManager::Instance()->OpenWindow<RushScratchCardNormalMainController>(Path(kind), UIWindowType::PopupTip);
}

RushScratchCardNormalMainController* RushScratchCardNormalMainController::Get(RushKind kind) {
  // The level and the dessert rush open the same layouts: the window's own rush decides.
  auto* w = UIManager::Instance()->GetUIWindow<RushScratchCardNormalMainController>(Path(kind));
  return w && w->mIsOpen && w->kind_ == kind ? w : nullptr;
}

void RushScratchCardNormalMainController::Close(RushKind kind) {
  if (auto* w = Get(kind)) w->CloseWindowWithinUIMgr(true, false);
}

void RushScratchCardNormalMainController::PrivateAwake() {
  view_.FindChildren(transform(), true);
  // The free card cannot be closed by the player.
  Show(view_.CloseButtonObject, false);
  SetUpCard();
  const RushCardOwner owner = Access().Owner();
  if (owner.normal) {
    const RushCardMainView::Bonus& bonus = view_.Bonuses.front();
    SetText(bonus.SelectNumber, std::to_string(owner.normal->BonusCount));
    SetText(bonus.DisableNumber, std::to_string(owner.normal->BonusCount));
  }
  UpdateBonusState();
  EventDispatcher::Instance()->AddEventListener(RushCardEvents::kClaimedReward, this,
                                                &RushScratchCardNormalMainController::OnClaimed);
}

void RushScratchCardNormalMainController::UpdateBonusState() {
  const bool reached = Access().BonusGot(0);
  const RushCardMainView::Bonus& bonus = view_.Bonuses.front();
  if (reached && !Shown(bonus.Select) && closeGuide_) AudioManager::PlaySound("sfx_scratchcard_free_bonus");
  Show(bonus.Select, reached);
  Show(bonus.Disable, !reached);
  if (reached && view_.BonusGroup) PlayState(view_.BonusGroup.Get(), "Loop");
}

void RushScratchCardNormalMainController::OnClaimed(BaseEvent& e) {
  if (!As<RushClaimedCardsRewardEvent>(e, kind_) || Access().CanOpen()) return;
  RushScratchCardPayMainController::Open(kind_, true);
}

std::string RushScratchCardPayMainController::Path(RushKind kind) {
  return RushCardAccess(kind).Folder() + "/LevelRushScratchCardPayMain";
}

RushScratchCardPayMainController* RushScratchCardPayMainController::Open(RushKind kind, bool isAppear) {
  pendingKind_ = kind;
  AudioManager::PlaySound(isAppear ? "sfx_scratchcard_refresh" : "sfx_scratchcard_pop");
  RegisterRushCardAnimationEvents();
  auto* w = UIManager::Instance()->OpenWindow<RushScratchCardPayMainController>(Path(kind), UIWindowType::PopupTip);
  if (w && isAppear) {
    // Only the hamburger rush's entrance holds taps back.
    w->disableClick_ = kind == RushKind::Hamburger;
    if (!w->PlayRootState("appear")) w->end();
  }
  return w;
}

RushScratchCardPayMainController* RushScratchCardPayMainController::Get(RushKind kind) {
  auto* w = UIManager::Instance()->GetUIWindow<RushScratchCardPayMainController>(Path(kind));
  return w && w->mIsOpen && w->kind_ == kind ? w : nullptr;
}

void RushScratchCardPayMainController::end() {
  RushScratchCardNormalMainController::Close(kind_);
  disableClick_ = false;
}

void RushScratchCardPayMainController::PrivateAwake() {
  view_.FindChildren(transform(), true);
  OnClick(view_.CloseButton, [this] { OnCloseClick(); });
  OnClick(view_.BuyButton, [this] {
    if (!disableClick_) Access().Purchase();
  });
  SetUpCard();
  const RushCardOwner owner = Access().Owner();
  if (owner.extra) {
    const auto price = StoreUIModel::Instance()->GetLocalizedPrice(owner.extra->ShopId);
    SetText(view_.BuyLabel, price ? *price : owner.extra->CurPrice);
    for (int i = 0; i < 4 && i < static_cast<int>(owner.extra->BonusCount.size()); ++i) {
      const RushCardMainView::Bonus& bonus = view_.Bonuses[static_cast<size_t>(i)];
      SetText(bonus.SelectNumber, std::to_string(owner.extra->BonusCount[i]));
      SetText(bonus.DisableNumber, std::to_string(owner.extra->BonusCount[i]));
    }
  }
  UpdateButtons();
  UpdateBonusState();
  auto* bus = EventDispatcher::Instance();
  bus->AddEventListener(RushCardEvents::kBoughtCards, this, &RushScratchCardPayMainController::OnBought);
  bus->AddEventListener(RushCardEvents::kClaimedReward, this, &RushScratchCardPayMainController::OnClaimed);
}

void RushScratchCardPayMainController::UpdateButtons() {
  const bool canBuy = Access().CanPurchase();
  Show(view_.BuyButtonObject, canBuy);
  Show(view_.CloseButtonObject, canBuy);
}

void RushScratchCardPayMainController::UpdateBonusState() {
  for (int i = 0; i < 4; ++i) {
    const RushCardMainView::Bonus& bonus = view_.Bonuses[static_cast<size_t>(i)];
    const bool reached = Access().BonusGot(i);
    if (reached && !Shown(bonus.Select) && closeGuide_) AudioManager::PlaySound("sfx_scratchcard_recharge_bonus");
    Show(bonus.Select, reached);
    Show(bonus.Disable, !reached);
    if (reached) {
      if (view_.BonusGroup) PlayState(view_.BonusGroup.Get(), "Loop");
      if (bonus.Root) PlayState(bonus.Root.Get(), "Loop");
    }
  }
}

void RushScratchCardPayMainController::OnBought(BaseEvent& e) {
  if (As<RushBoughtCardsEvent>(e, kind_)) UpdateButtons();
}

void RushScratchCardPayMainController::OnClaimed(BaseEvent& e) {
  if (!As<RushClaimedCardsRewardEvent>(e, kind_)) return;
  IRushCardAccess& access = Access();
  CloseWindowWithinUIMgr(true, false);
  access.OnCardsEnded();
}

void RushScratchCardPayMainController::OnCloseClick() {
  if (disableClick_) return;
  if (!Access().CanPurchase()) {
    CloseWindowWithinUIMgr(true, false);
    return;
  }
  const RushKind kind = kind_;
  auto& loc = LocalizationManager::Instance();
  NoticeUIData data;
  data.DescString = loc.GetLocalizedString("&key.UI_buy_confirm_sure");
  data.HasCloseButton = false;
  data.HasCancelButton = true;
  // Cancel is labelled yes: it gives the card up; OK (no) keeps it offered.
  data.CancelButtonText = loc.GetLocalizedString("&key.UI_button_yes");
  data.OKButtonText = loc.GetLocalizedString("&key.UI_button_no");
  data.CancelCallback = [kind] {
    IRushCardAccess& access = RushCardAccess(kind);
    access.GiveUp();
    if (auto* w = RushScratchCardPayMainController::Get(kind)) w->CloseWindowWithinUIMgr(true, false);
    access.OnCardsEnded();
    SendRushCardBI(access.Owner(), true, BI::OPS_EVENT_ACTION_ONCE_OFF_YES, "", "", false);
  };
  data.OKCallback = [kind] {
    SendRushCardBI(RushCardAccess(kind).Owner(), true, BI::OPS_EVENT_ACTION_ONCE_OFF_NO, "", "", false);
  };
  NoticeController::OpenCommonConfirmWindow(std::move(data));
  SendRushCardBI(Access().Owner(), true, BI::OPS_EVENT_ACTION_ONCE_OFF_POPUP, "", "", false);
}

// ---- reward window ----

std::string RushScratchCardRewardController::Path(RushKind kind) {
  return RushCardAccess(kind).Folder() + "/LevelRushScratchCardReward";
}

RushScratchCardRewardController* RushScratchCardRewardController::Open(RushKind kind, const RushCardPayout& payout,
                                                                       std::function<void()> onClose) {
  RegisterRushCardAnimationEvents();
  auto* w = UIManager::Instance()->OpenWindow<RushScratchCardRewardController>(Path(kind), UIWindowType::PopupTip);
  if (!w) {
    // No window: the card still moves on.
    if (onClose) onClose();
    return nullptr;
  }
  w->Init(kind, payout, std::move(onClose));
  return w;
}

void RushScratchCardRewardController::PrivateAwake() {
  view_.FindChildren(transform(), true);
  OnClick(view_.Button, [this] { OnCloseClick(); });
  AudioManager::PlaySound("sfx_scratchcard_reward");
}

void RushScratchCardRewardController::Init(RushKind kind, const RushCardPayout& payout, std::function<void()> onClose) {
  onClose_ = std::move(onClose);
  canClose_ = false;
  shown_.clear();
  bonusIds_.clear();
  bonusNums_.clear();
  // Reward id 101 first, the others in their order; each bonus pops on its own.
  std::vector<std::pair<int, int>> rewards(payout.rewards.begin(), payout.rewards.end());
  std::stable_partition(rewards.begin(), rewards.end(), [](const auto& p) { return p.first == 101; });
  const std::string folder = RushCardAccess(kind).Folder();
  engine::GameObject* rewardParent = view_.BonusContent.Get();
  for (const auto& [id, num] : rewards) {
    if (auto* cell = RushScratchCardRewardCellController::Create("UI/" + folder + "/LevelRushScratchCardBonusRewardCell",
                                                                 rewardParent))
      cell->Init(id, num);
    shown_.emplace_back(id, num);
  }
  for (size_t i = 0; i < payout.bonusIds.size() && i < payout.bonusNums.size(); ++i) {
    bonusIds_.push_back(payout.bonusIds[i]);
    bonusNums_.push_back(payout.bonusNums[i]);
  }
  bonusLayout_ = "UI/" + folder + "/LevelRushScratchCardRewardCell";
  const RushCardOwner owner = RushCardAccess(kind).Owner();
  if (const auto* info = owner.cardInfo ? RushConfig::FindById(*owner.cardInfo, payout.cardInfoId) : nullptr)
    SetSprite(view_.SymbolIcon, RushCardAccess(kind).Atlas(), info->Icon);
  int same = 0;
  for (size_t i = 0; i < payout.bonusIds.size() && i < payout.bonusNums.size(); ++i)
    if (std::any_of(payout.rewards.begin(), payout.rewards.end(),
                    [&](const auto& r) { return r.first == payout.bonusIds[i]; }))
      same += payout.bonusNums[i];
  const std::string symbol = "S" + std::to_string(payout.cardInfoId);
  SendRushCardBI(owner, payout.paid, BI::OPS_EVENT_ACTION_POP_REWARD, symbol, std::to_string(payout.bonusIds.size()), false);
  SendRushCardBI(owner, payout.paid, BI::OPS_EVENT_ACTION_CLAIM_REWARD, symbol, std::to_string(same), false);
  if (PlayRootState(bonusIds_.empty() ? "LevelRushReward" : "LevelRushReward_2")) return;
  // No reward animation in the layout: the bonuses show (four at most, as the
  // animation pops them) and closing is allowed at once.
  for (int i = 0; i < 4; ++i) PopBonus();
  end();
}

void RushScratchCardRewardController::PopBonus() {
  if (bonusIds_.empty() || bonusNums_.empty()) return;
  const int id = bonusIds_.front();
  const int num = bonusNums_.front();
  bonusIds_.erase(bonusIds_.begin());
  bonusNums_.erase(bonusNums_.begin());
  if (auto* cell = RushScratchCardRewardCellController::Create(bonusLayout_, view_.BonusGiftGroup.Get()))
    cell->Init(id, num);
  shown_.emplace_back(id, num);
}

// ---- reward cells ----

RushScratchCardRewardCellController* RushScratchCardRewardCellController::Create(const std::string& layout,
                                                                                 engine::GameObject* parent) {
  if (!parent) return nullptr;
  engine::GameObject* go = engine::Resources::InstantiateLayout(layout, parent);
  if (!go) return nullptr;
  auto* cell = go->GetOrAddComponent<RushScratchCardRewardCellController>();
  // The cell keeps its place in its parent's layout.
  cell->view_.FindChildren(go->transform(), false);
  return cell;
}

void RushScratchCardRewardCellController::Init(int rewardId, int num) {
  rewardId_ = rewardId;
  num_ = num;
  const auto config = GameConfigManager::Instance()->GetRewardConfig(rewardId);
  hasReward_ = config != nullptr;
  if (!config) return;
  if (view_.Text) view_.Text->SetText(Config::RewardsConfig::ParseRewardNumText(config.get(), std::max(0, num)));
  if (view_.Icon) view_.Icon->SetSprite(config->AtlasPath.Get(), config->Image.Get());
}

void RushScratchCardRewardCellController::OnDestroy() {
  if (!hasReward_) return;
  hasReward_ = false;
  const auto config = GameConfigManager::Instance()->GetRewardConfig(rewardId_);
  if (!config) return;
  const int type = config->Type.Get();
  const int num = num_;
  // The balances changed when the card paid out; the counters catch up as the reward lands.
  auto landed = [type, num] {
    auto* bus = EventDispatcher::Instance();
    switch (static_cast<Config::RewardType>(type)) {
      case Config::RewardType::Boost: bus->DispatchEvent(std::make_shared<RefreshBoostStoreEvent>()); break;
      case Config::RewardType::Coin:
        bus->DispatchEvent(std::make_shared<CoinChangedEvent>(::ui::CurrencyBalances::Coins(), num, true, false));
        break;
      case Config::RewardType::Gem:
        bus->DispatchEvent(std::make_shared<DiamondChangeEvent>(::ui::CurrencyBalances::Diamonds(), num));
        break;
      default: break;
    }
  };
  if (!::ui::EffectManager::HasInstance()) {
    landed();
    return;
  }
  const engine::Vector3 at = transform()->Position();
  ::ui::EffectManager::Instance()->FlyReward(rewardId_, num, {at.x, at.y}, kFlyTime, std::move(landed));
}

void RushScratchCardRewardController::OnCloseClick() {
  if (!canClose_) return;
  auto onClose = std::move(onClose_);
  onClose_ = nullptr;
  CloseWindowWithinUIMgr(true, false);
  if (onClose) onClose();
}

// ---- help ----

RushScratchCardHelpController* RushScratchCardHelpController::Open(RushKind kind) {
  return UIManager::Instance()->OpenWindow<RushScratchCardHelpController>(
      RushCardAccess(kind).Folder() + "/LevelRushScratchCardHelp", UIWindowType::PopupTip);
}

void RushScratchCardHelpController::PrivateAwake() {
  view_.FindChildren(transform(), true);
  OnClick(view_.RootButton, [this] { Close(); });
}

}  // namespace Corvane
