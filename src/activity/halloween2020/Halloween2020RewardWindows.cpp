#include "activity/halloween2020/Halloween2020RewardWindows.h"

#include <any>
#include <cstdlib>
#include <utility>

#include "activity/album/GalleryActivityModel.h"
#include "activity/easter2020/Easter2020UiCommon.h"
#include "activity/halloween2020/Halloween2020ActivityBI.h"
#include "activity/halloween2020/Halloween2020UiCommon.h"
#include "activity/halloween2020/Halloween2020Windows.h"
#include "app/AtlasUtils.h"
#include "app/AudioManager.h"
#include "app/EColor.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/gallery/GalleryConfigManager.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/currency/DiamondModel.h"
#include "economy/store/PurchaseExtra.h"
#include "economy/store/StoreUIModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "protocol/Protocol.h"
#include "ui/UIManager.h"
#include "ui/effects/CommonUtilsMotion.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020GetRewardController, Halloween2020GetRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020GetRewardController, Halloween2020BoxGetRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020GiftRewardController, Halloween2020GiftRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020LuckyDaysIconController, Halloween2020LuckyDaysIconController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020MainHelpController, Halloween2020MainHelpController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020GoldenPropsGetNoticeController,
                             Halloween2020GoldenPropsGetNoticeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020LackOfResourcesController, Halloween2020LackOfResourcesController);

namespace Corvane {

namespace {

using namespace easter2020ui;
using halloween2020ui::Show;
using halloween2020ui::TweenCloseThen;
using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;

Halloween2020ActivityModel& M() { return *Halloween2020ActivityModel::Instance(); }
std::string Path(const char* layout) { return M().GetResFolder() + "/" + layout; }



void RegisterGiftEvents() {
  static const bool registered = [] {
    engine::AnimationEvents::Register<Halloween2020GiftRewardController>(
        "OnAnimationFinished", &Halloween2020GiftRewardController::OnAnimationFinished);
    return true;
  }();
  (void)registered;
}

}  // namespace

// ---- get reward --------------------------------------------------------------------------------

Halloween2020GetRewardController* Halloween2020GetRewardController::Open(int type, int level, bool gold, int rewardID,
                                                                         const std::map<int, int>& rewards,
                                                                         UIWindowType openType) {
  if (type != 0 && type != 1) {
    M().LogError("Failed to create get reward window with unknow tip type <b>[{0}]</b>", type);
    return nullptr;
  }
  // One at a time: an open one goes without animation.
  while (Halloween2020GetRewardController* open = Get()) open->CloseWindowWithinUIMgr(true, false);
  Halloween2020GetRewardController* window = UIActivityWindow::Open(m_resNames[type], openType);
  if (window) window->SetTypeRewards(type, level, gold, rewardID, rewards);
  return window;
}

void Halloween2020GetRewardController::PrivateAwake() {
  m_confirm = gameObject()->Find("ConfirmButton");
  m_chestQuit = gameObject()->Find("QuitButton");
  m_content = gameObject()->Find("Content");
  Show(m_content.Get(), false);
  engine::Ref<Halloween2020GetRewardController> self(this);
  if (m_confirm)
    WireButton(gameObject(), "ConfirmButton", [self] {
      if (self && self->type_ == 0) self->PlayThenClose(self->LayoutName() + "_disappear");
    });
  if (m_chestQuit)
    WireButton(gameObject(), "QuitButton", [self] {
      if (self && self->type_ == 1) self->PlayThenClose(self->chestGroup_ + "_disappear");
    });
}

void Halloween2020GetRewardController::OnOpenWindow(const Args& args) { (void)args; }

void Halloween2020GetRewardController::OnCloseWindow(bool destroy) {
  Dispatch(Halloween2020ActivityModel::EVENT_CLOSE_REWARD_UI, {type_, level_, gold_});
  UIActivityWindow::OnCloseWindow(destroy);
}

void Halloween2020GetRewardController::SetTypeRewards(int type, int level, bool gold, int rewardID,
                                                      const std::map<int, int>& rewards) {
  type_ = type;
  level_ = level;
  gold_ = gold;
  rewardID_ = rewardID;
  m_rewards = rewards;
  Refresh();
}

void Halloween2020GetRewardController::PlayThenClose(const std::string& state) {
  inputState(false);
  engine::Ref<Halloween2020GetRewardController> self(this);
  auto close = [self] {
    if (self && self->gameObject()) self->CloseWindowWithinUIMgr(true, false);
  };
  if (!activityui::PlayState(animator(), activityui::StateHash(state), close)) close();
}

void Halloween2020GetRewardController::Refresh() {
  activityui::PlayState(animator(), activityui::StateHash(LayoutName() + "_appear"), {});
  if (type_ == 1) RefreshChest();
  else RefreshNormal();
  AudioManager::PlaySound(m_sounds[type_ == 1 ? 1 : 0]);
}

void Halloween2020GetRewardController::RefreshNormal() {
  chestGroup_.clear();
  engine::GameObject* content = m_content.Get();
  if (!content) return;
  while (content->transform()->ChildCount() > 0) {
    engine::GameObject* child = content->transform()->GetChild(0)->gameObject();
    child->transform()->SetParent(nullptr, false);
    engine::Destroy(child);
  }
  if (m_rewards.empty()) return;
  auto layout = LoadUIResource(kCellTemplate);
  if (!layout) {
    M().LogError("GetNormalReward missing Halloween2020GetRewardCell asset.");
    return;
  }
  Show(content, true);
  for (const auto& [id, amount] : m_rewards) {
    engine::GameObject* cell = activityui::InstantiateLayout(*layout, content->transform());
    if (!cell) continue;
    CommonUtils::SetRewardIconAndCountAuto(ImageAt(cell, "IconImage"), id, amount, nullptr, false, -1, "x");
    SetText(cell, "QuantityText", "x" + std::to_string(amount));
  }
}

void Halloween2020GetRewardController::RefreshChest() {
  auto chest = M().config().Chest(std::abs(rewardID_));
  const int kind = chest ? chest->type() : -1;
  chestGroup_ = kind >= 0 && kind <= 2 ? m_chestAnimations[kind] : m_chestAnimations[0];
  for (const char* group : m_chestAnimations) Show(gameObject()->Find(group), chestGroup_ == group);
  Show(m_chestQuit.Get(), false);
  Show(m_content.Get(), true);
  engine::Ref<Halloween2020GetRewardController> self(this);
  auto showQuit = [self] {
    if (self) Show(self->m_chestQuit.Get(), true);
  };
  if (!activityui::PlayState(animator(), activityui::StateHash(chestGroup_ + "_appear"), showQuit)) {
    M().LogError("GetChestReward missing animator or animation <b>[" + chestGroup_ + "_appear]</b>...");
    showQuit();
  }
  engine::GameObject* content = m_content.Get();
  if (!content) return;
  int i = 0;
  auto it = m_rewards.begin();
  for (; i < content->transform()->ChildCount(); ++i) {
    engine::GameObject* slot = content->transform()->GetChild(i)->gameObject();
    const bool used = it != m_rewards.end();
    Show(slot, used);
    if (!used) continue;
    CommonUtils::SetRewardIconAndCountAuto(ImageAt(slot, "IconImage"), it->first, it->second, nullptr, false, -1, "x");
    SetText(slot, "QuantityText", "x" + std::to_string(it->second));
    ++it;
  }
}

// ---- stage gift --------------------------------------------------------------------------------

bool Halloween2020GiftRewardController::isStageReward = false;

Halloween2020GiftRewardController* Halloween2020GiftRewardController::Open(int stageID) {
  Halloween2020ActivityBI::ClickClaimStageRewards(stageID);
  isStageReward = M().ClaimStage(stageID);
  auto* window = UIManager::Instance()->OpenWindow<Halloween2020GiftRewardController>(Path(kName), UIWindowType::PopupTip);
  if (window) window->Init(stageID);
  return window;
}

void Halloween2020GiftRewardController::PrivateAwake() {
  RegisterGiftEvents();
  engine::Ref<Halloween2020GiftRewardController> self(this);
  auto click = [self] {
    if (self) self->OnClick();
  };
  if (!gameObject()->GetComponent<engine::Button>()) gameObject()->AddComponent<engine::Button>();
  gameObject()->GetComponent<engine::Button>()->onClick.Add(click);
  WireButton(gameObject(), "ROOT/BottomGroup/ConfirmButton", click);
  // The box opens first; its animation's event lets the rewards be taken.
  SetInteractable(gameObject(), "ROOT/BottomGroup/ConfirmButton", false);
  gameObject()->GetComponent<engine::Button>()->interactable = false;
  auto* animator = gameObject()->GetComponent<engine::Animator>();
  if (!animator || !animator->Play("Halloween2020GiftReward_appear", 0.0f)) {
    // Without the box animation nothing would ever let the window close.
    engine::Debug::LogWarning("Halloween2020GiftReward: no box-open animation; the rewards can be taken at once");
    OnAnimationFinished();
  }
}

void Halloween2020GiftRewardController::Init(int stageID) {
  _stageID = stageID;
  engine::GameObject* root = gameObject();
  for (int j = 1; j <= kRewardCells; ++j)
    SetActive(root, "ROOT/MiddleGroup/RewardGroup/**Reward" + std::to_string(j), false);
  const auto& stages = M().Sheets().Stages();
  for (size_t i = 0; i < stages.size(); ++i) {
    const auto& stage = stages[i];
    const bool match = stage && stage->Id() == stageID;
    if (i < static_cast<size_t>(kGiftBoxes))
      SetActive(root, "ROOT/MiddleGroup/__GiftGroup/__GiftRewardCell" + std::to_string(i + 1), match);
    if (!match) continue;
    const auto& types = stage->RewardType();
    const auto& counts = stage->RewardCount();
    for (size_t j = 0; j < types.size() && j < counts.size() && j < static_cast<size_t>(kRewardCells); ++j)
      UpdateRewardCell(root->Find("ROOT/MiddleGroup/RewardGroup/**Reward" + std::to_string(j + 1)), types[j], counts[j]);
  }
}

void Halloween2020GiftRewardController::UpdateRewardCell(engine::GameObject* cell, int rewardId, int cnt) {
  auto row = GameConfigManager::Instance()->GetRewardConfig(rewardId);
  if (!cell || !row) return;
  cell->SetActive(true);
  if (engine::Image* image = ImageAt(cell, "__Image")) AtlasUtils::SetCommonAtlas(image, row->Image(), true);
  SetText(cell, "__Text", Config::RewardsConfig::ParseRewardNumText(row.get(), cnt));
}

void Halloween2020GiftRewardController::OnAnimationFinished() {
  finished_ = true;
  SetInteractable(gameObject(), "ROOT/BottomGroup/ConfirmButton", true);
  if (auto* button = gameObject()->GetComponent<engine::Button>()) button->interactable = true;
}

void Halloween2020GiftRewardController::OnClick() {
  if (!finished_ || closing_) return;
  closing_ = true;
  const int stageID = _stageID;
  const bool claimed = isStageReward;
  TweenCloseThen(this, "ROOT", [stageID, claimed] {
    if (claimed) M().AfterClaimStage(stageID);
  });
}

// ---- lucky days --------------------------------------------------------------------------------

void Halloween2020LuckyDaysIconController::Awake() {
  m_timer = TextAt(gameObject(), "__TimeText");
  m_count = TextAt(gameObject(), "BGImage/Text");
  m_animator = gameObject()->GetComponent<engine::Animator>();
  bound_ = true;
  if (engine::Text* count = m_count.Get()) count->SetText("X" + std::to_string(M().luckyDaysRewardRate()));
  m_lastActive = !M().luckyDaysActived();
  Step();
}

void Halloween2020LuckyDaysIconController::Update() { Step(); }

void Halloween2020LuckyDaysIconController::OnDisable() { m_lastActive = false; }

void Halloween2020LuckyDaysIconController::Step() {
  if (!bound_) return;
  const bool active = M().luckyDaysActived();
  if (active != m_lastActive) {
    m_lastActive = active;
    auto* canvas = gameObject()->GetComponent<engine::Canvas>();
    if (!canvas) canvas = gameObject()->AddComponent<engine::Canvas>();
    canvas->SetEnabled(active);
    if (active) {
      if (engine::Animator* animator = m_animator.Get()) {
        animator->SetEnabled(true);
        if (animator->Play(std::string(resName) + "_appear", 0.0f)) AudioManager::PlaySound("sfx_bpstart_double");
      }
      if (auto* spine = gameObject()->GetComponent<engine::SkeletonFigure>())
        if (spine->Rebuild()) AudioManager::PlaySound("sfx_bp_doublebar");
    }
    m_time = -1;
  }
  if (!active || !m_timer) return;
  const double now = engine::Time::UnscaledTime();
  if (m_time >= 0 && now - m_time < 1.0) return;
  m_time = static_cast<float>(now);
  m_timer->SetText(M().GetLuckyDaysLastTimeString());
}

// ---- help --------------------------------------------------------------------------------------

void Halloween2020MainHelpController::PrivateAwake() {
  m_tapToContinue = gameObject()->Find("ROOT/BottomGroup/DescriptionText");
  Show(m_tapToContinue.Get(), false);
}

void Halloween2020MainHelpController::OnOpenWindow(const Args& args) {
  UIActivityWindow::OnOpenWindow(args);
  AudioManager::PlaySound("sfx_bp_help");
  Halloween2020ActivityBI::ShowHelp();
}

void Halloween2020MainHelpController::OnAnimation(bool show, bool destroy) {
  UIActivityWindow::OnAnimation(show, destroy);
  if (!gameObject()) return;
  Show(m_tapToContinue.Get(), true);
  if (!show) return;
  // After the show animation a tap anywhere hides the help.
  engine::GameObject* root = gameObject();
  auto* button = root->GetComponent<engine::Button>();
  if (!button) button = root->AddComponent<engine::Button>();
  engine::Ref<Halloween2020MainHelpController> self(this);
  button->onClick.Add([self] {
    if (self) self->Hide(true, true);
  });
}

void Halloween2020MainHelpController::OnCloseWindow(bool destroy) {
  UIActivityWindow::OnCloseWindow(destroy);
  std::function<void()> done = std::move(onClose);
  onClose = nullptr;
  if (done) done();
}

// ---- golden props notice -----------------------------------------------------------------------

void Halloween2020GoldenPropsGetNoticeController::PrivateAwake() {
  engine::Ref<Halloween2020GoldenPropsGetNoticeController> self(this);
  WireButton(gameObject(), "ROOT/BottomGroup/ConfirmButton", [self] {
    if (self) self->Hide(true, true);
  });
}

void Halloween2020GoldenPropsGetNoticeController::OnOpenWindow(const Args& args) {
  UIActivityWindow::OnOpenWindow(args);
  inputState(false);
  AudioManager::PlaySound("sfx_bell_get");
}

void Halloween2020GoldenPropsGetNoticeController::OnAnimation(bool show, bool destroy) {
  UIActivityWindow::OnAnimation(show, destroy);
  if (show && gameObject()) inputState(true);
}

void Halloween2020GoldenPropsGetNoticeController::OnCloseWindow(bool destroy) {
  UIActivityWindow::OnCloseWindow(destroy);
  if (sent_) return;
  sent_ = true;
  Dispatch(Halloween2020ActivityModel::EVENT_BUY_GOLDEN_TICKET, {true});
}

// ---- shortage ----------------------------------------------------------------------------------

namespace {
constexpr const char* kShop = "ROOT/MiddleGroup/ToShop/";
constexpr const char* kToLevel = "ROOT/MiddleGroup/__ToLevel";
}  // namespace

Halloween2020LackOfResourcesController* Halloween2020LackOfResourcesController::Open(int cardId) {
  Halloween2020ActivityBI::ShowShortage(cardId);
  return UIManager::Instance()->OpenWindow<Halloween2020LackOfResourcesController>(Path(kName), UIWindowType::PopupTip,
                                                                                   {std::any(cardId)});
}

void Halloween2020LackOfResourcesController::PrivateAwake() {
  engine::Ref<Halloween2020LackOfResourcesController> self(this);
  auto on = [self](void (Halloween2020LackOfResourcesController::*fn)()) {
    return [self, fn] {
      if (self && !self->closing_) ((*self.Get()).*fn)();
    };
  };
  WireButton(gameObject(), "ROOT/TitleGroup/__close", on(&Halloween2020LackOfResourcesController::OnCloseClick));
  WireButton(gameObject(), std::string(kShop) + "ButtonBuy", on(&Halloween2020LackOfResourcesController::OnBuyClick));
  WireButton(gameObject(), std::string(kToLevel) + "/ButtonLevel",
             on(&Halloween2020LackOfResourcesController::OnPlayClick));
  // Play stands only while the event runs and has a level to play.
  SetActive(gameObject(), kToLevel, M().IsActivityOpened() && M().GetLevel() != nullptr);
  if (auto* canvas = gameObject()->GetComponent<engine::Canvas>()) canvas->sortingOrder += 1;
}

void Halloween2020LackOfResourcesController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  closing_ = false;
  SetInteractable(gameObject(), std::string(kShop) + "ButtonBuy", true);
  if (engine::GameObject* root = gameObject()->Find("ROOT")) CommonUtils::TweenOpen(root->transform());
  const int* id = args.empty() ? nullptr : std::any_cast<int>(&args[0]);
  Init(id ? *id : 0);
}

void Halloween2020LackOfResourcesController::Init(int cardId) {
  cardId_ = cardId;
  auto card = M().Sheets().GetCardConfig(cardId);
  const int price = card ? card->RedeemPrice() : 0;
  const int owned = M().Bell();
  missing_ = std::max(0, price - owned);
  diamonds_ = M().GetDiamond(missing_);
  engine::GameObject* root = gameObject();
  const std::string group = std::string(kShop) + "ContentGroup/";
  SetText(root, group + "__QuantityText1", std::to_string(price));
  SetText(root, group + "__QuantityText2", std::to_string(owned));
  SetText(root, group + "__QuantityText3", std::to_string(diamonds_));
  constexpr ::Color kShort = EColor::NOT_HAS_COINS;
  const engine::Color shortColor{kShort.r, kShort.g, kShort.b, kShort.a};
  if (engine::Text* t = TextAt(root, group + "__QuantityText1"))
    if (owned < price) t->color = shortColor;
  if (engine::Text* t = TextAt(root, group + "__QuantityText3"))
    if (DiamondModel::Instance()->DiamondNumber() < diamonds_) t->color = shortColor;
  auto galleryCard = GalleryConfigManager::Instance()->ActivityCardConfigsDict.count(cardId)
                         ? GalleryConfigManager::Instance()->ActivityCardConfigsDict[cardId]
                         : nullptr;
  SetText(root, "ROOT/TitleGroup/__Title", galleryCard ? Localized(galleryCard->CardName()) : std::string());
  if (engine::Image* picture = ImageAt(root, std::string(kShop) + "Image/__card"))
    if (galleryCard && M().GalleryActivityConfig)
      AtlasUtils::SetAtlas(picture, M().GalleryActivityConfig->Atlas(), galleryCard->ImageName(), false);
}

void Halloween2020LackOfResourcesController::OnBuyClick() {
  SetInteractable(gameObject(), std::string(kShop) + "ButtonBuy", false);
  closing_ = true;
  const int cardId = cardId_;
  TweenCloseThen(this, "ROOT", [cardId] {
    auto card = M().Sheets().GetCardConfig(cardId);
    if (!card || GalleryActivityModelManager::Instance()->IsMyCard(cardId)) return;
    // The balance is read again: it may have changed while the window was open.
    const int owned = std::max(0, M().Bell());
    const int cost = M().GetDiamond(card->RedeemPrice() - owned);
    if (DiamondModel::Instance()->DiamondNumber() < cost) {
      BIIAPExtra extra;
      extra.placement = static_cast<BIIAPExtra::Placement>(9);
      extra.data1 = Halloween2020ActivityModel::kTypeName;
      extra.data2 = std::to_string(cardId);
      StoreUIModel::Instance()->OpenStore(UIWindowType::PopupTip, StoreUIModel::StoreType::Purchase, &extra,
                                          StoreUIModel::Position::lobby, -1, BoostTypeEnum::E_None);
      return;
    }
    const auto reason = Halloween2020ActivityBI::RedeemCardItemChangeReason(cardId);
    if (cost > 0 && !DiamondModel::Instance()->CostDiamond(cost, reason, true)) return;
    M().ChangeBell(-owned, reason);
    GalleryActivityModelManager::Instance()->SaveCard(cardId, false);
    AudioManager::PlaySound("sfx_snow_use");
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<GalleryRefreshMainUIEvent>(cardId, true));
  });
}

void Halloween2020LackOfResourcesController::OnPlayClick() {
  Halloween2020StartUIController::Open(false);
  Halloween2020ActivityBI::ClickPlay(false);
}

void Halloween2020LackOfResourcesController::OnCloseClick() {
  closing_ = true;
  TweenCloseThen(this, "ROOT");
}

}  // namespace Corvane
