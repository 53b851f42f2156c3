#include "gallery/ui/GalleryCardCellController.h"

#include <string>

#include "app/AudioManager.h"
#include "app/CommonUtilsUiRoot.h"
#include "app/ObjectPoolManager.h"
#include "assets/ResourcesManager.h"
#include "config/CardConfig.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "gallery/GalleryCardSprites.h"
#include "gallery/GalleryEvents.h"
#include "gallery/GalleryModelManager.h"
#include "gallery/ui/GalleryCardInformationController.h"
#include "gallery/ui/GalleryUiParts.h"
#include "ui/UIRoot.h"

namespace Corvane {

namespace {

constexpr const char* kStars[] = {"GalleryCardCell/__Stars/__StarImage1", "GalleryCardCell/__Stars/__StarImage2",
                                  "GalleryCardCell/__Stars/__StarImage3", "GalleryCardCell/__Stars/__StarImage4",
                                  "GalleryCardCell/__Stars/__StarImage5"};
constexpr const char* kLevels[] = {
    "GalleryCardCell/ImageBgLevelGroup/__ImageBgLevel1", "GalleryCardCell/ImageBgLevelGroup/__ImageBgLevel2",
    "GalleryCardCell/ImageBgLevelGroup/__ImageBgLevel3", "GalleryCardCell/ImageBgLevelGroup/__ImageBgLevel4",
    "GalleryCardCell/ImageBgLevelGroup/__ImageBgLevel5"};
constexpr const char* kDisStars[] = {
    "GalleryCardCell/__DisStars/__DisStarImage1", "GalleryCardCell/__DisStars/__DisStarImage2",
    "GalleryCardCell/__DisStars/__DisStarImage3", "GalleryCardCell/__DisStars/__DisStarImage4",
    "GalleryCardCell/__DisStars/__DisStarImage5"};
// Shown exactly while the card is missing.
constexpr const char* kGreyLook[] = {
    "GalleryCardCell/ImageBgLevelGroup/__DisabledImageBgLevel", "GalleryCardCell/__SimpleCard/__DisSimpleCard",
    "GalleryCardCell/__SimpleCard/__DisStarImageBg", "GalleryCardCell/__AchievementCard/__DisAchievementCard",
    "GalleryCardCell/__AchievementCard/__DisStarImageBg", "GalleryCardCell/__AchievementCard/__DIsDecorationGroup"};
constexpr const char* kFlag = "GalleryCardCell/__Flag";
constexpr const char* kExchange = "GalleryCardCell/__Flag/__ExchangeState";
constexpr const char* kNew = "GalleryCardCell/__Flag/__NewState";
constexpr const char* kNew2 = "GalleryCardCell/__Flag/__NewState2";
constexpr const char* kRepeat = "GalleryCardCell/__Flag/__RepeatState";
constexpr const char* kInfoBtn = "GalleryCardCell/__Info/__InfoBtn";

using CardType = Config::Gallery::GalleryCardType;

}  // namespace

GalleryCardCellController* GalleryCardCellController::Create(engine::GameObject* parent) {
  return ObjectPoolManager::Spawn<GalleryCardCellController>(kCellPath, parent);
}

void GalleryCardCellController::Clear() { ObjectPoolManager::DestroyAllWithRes(kCellPath); }

engine::GameObject* GalleryCardCellController::Node(const char* path) const {
  return GalleryUi::Child(transform(), path);
}
void GalleryCardCellController::Show(const char* path, bool shown) const {
  if (engine::GameObject* go = Node(path)) go->SetActive(shown);
}
bool GalleryCardCellController::Shown(const char* path) const {
  engine::GameObject* go = Node(path);
  return go && go->ActiveSelf();
}
engine::GameObject* GalleryCardCellController::RepeatObj() const { return Node(kRepeat); }
engine::GameObject* GalleryCardCellController::NewCardFlag() const { return Node(kNew2); }

void GalleryCardCellController::Awake() {
  ROOT = Node("GalleryCardCell");
  transform()->SetLocalPosition({0, 0, 0});
  UIRoot::LocalizePlainTexts(gameObject());
  engine::Ref<GalleryCardCellController> self(this);
  auto tap = [self] {
    if (auto* cell = self.Get()) cell->OnClickInfo();
  };
  GalleryUi::OnClick(transform(), "", tap);
  GalleryUi::OnClick(transform(), kInfoBtn, tap);
}

void GalleryCardCellController::OnEnable() {
  if (auto* root = ROOT.Get()) root->SetActive(true);
  auto* bus = EventDispatcher::Instance();
  engine::Ref<GalleryCardCellController> self(this);
  newCardToken_ = bus->AddEventListener(GalleryEventNames::kGetNewCard, [self](BaseEvent& e) {
    if (auto* cell = self.Get()) cell->OnGotNewCard(e);
  });
  debrisToken_ = bus->AddEventListener("DEBRIS_CHANGED", [self](BaseEvent& e) {
    if (auto* cell = self.Get()) cell->RefreshDebrisNumChanged(e);
  });
}

void GalleryCardCellController::Start() { UpdateInfo(); }

void GalleryCardCellController::OnDisable() {
  // A shelf cell that showed its new mark counts as seen.
  if (_displayType == DisplayType::Gallery && config_ && Shown(kNew2))
    GalleryModelManager::Instance()->SaveHasShownNewFlag(config_->CardId());
  auto* bus = EventDispatcher::Instance();
  if (newCardToken_) bus->RemoveEventListener(GalleryEventNames::kGetNewCard, newCardToken_);
  if (debrisToken_) bus->RemoveEventListener("DEBRIS_CHANGED", debrisToken_);
  newCardToken_ = debrisToken_ = 0;
}

void GalleryCardCellController::OnDestroy() { StopExchangeSound(); }

void GalleryCardCellController::StopExchangeSound() {
  if (m_ExchangeSoundId >= 0) AudioManager::StopSoundById(m_ExchangeSoundId);
  m_ExchangeSoundId = -1;
}

void GalleryCardCellController::Init(CardPtr cardConfig, DisplayType displayType, Cells controllers, int index,
                                     bool refresh, bool scale) {
  const CardPtr previous = config_;
  config_ = std::move(cardConfig);
  _displayType = displayType;
  _controllers = std::move(controllers);
  _indexAtControllers = index;
  if (refresh) UpdateInfo();
  if (!previous || !config_ || previous->CardId() != config_->CardId()) {
    // The fragment effect and its sound belong to the card they were started for.
    StopExchangeSound();
    if (auto* effect = m_ExchangeEffect.Get()) effect->SetActive(false);
  }
  const float s = scale ? 0.8f : 1.0f;
  transform()->SetLocalScale({s, s, 1});
}

void GalleryCardCellController::InitAtLottery(const GalleryLotteryModel& model) {
  mHaveOwned = doesRepeat = model.HaveBeenOwned;
  Init(model.CardConfig, DisplayType::Lottery, {}, -1, false, false);
}

void GalleryCardCellController::UpdateInfo() {
  if (!config_) return;
  Show(kRepeat, false);
  GalleryUi::SetText(transform(), "GalleryCardCell/__Flag/__RepeatState/RepeatImage/RepeatText",
                     std::to_string(config_->CardChipReward()));
  for (int k = 1; k <= 5; ++k) {
    Show(kStars[k - 1], config_->CardStar() >= k);
    Show(kLevels[k - 1], config_->CardStar() >= k);
  }
  if (auto* button = gameObject()->GetComponent<engine::Button>())
    button->interactable = _displayType == DisplayType::Gallery;
  if (auto* info = GalleryUi::ChildComponent<engine::Button>(transform(), kInfoBtn)) info->interactable = false;
  Show("GalleryCardCell/__Info", false);
  const bool owned = RefreshCardImage();
  RefreshFlag();
  RefreshDisabled(!owned);
}

bool GalleryCardCellController::RefreshCardImage() {
  if (!config_) return false;
  const bool achievement = config_->GalleryCardType() == CardType::ACHIEVEMENT;
  Show("GalleryCardCell/__SimpleCard", !achievement);
  Show("GalleryCardCell/__AchievementCard", achievement);
  const bool owned = GalleryModelManager::Instance()->IsMyCard(config_->CardId());
  if (auto* image = GalleryUi::ChildComponent<engine::Image>(transform(), "GalleryCardCell/__Image"))
    image->SetSprite(CardSprites::GetSprite(*config_));
  return owned;
}

void GalleryCardCellController::RefreshFlag() {
  if (!config_) return;
  const bool canRedeem = GalleryModelManager::Instance()->IsCanExchangeCard(*config_);
  Show(kExchange, canRedeem);
  Show(kFlag, _displayType != DisplayType::Info || canRedeem);
  Show(kRepeat, mHaveOwned);
  Show(kNew, false);
  Show(kNew2, _displayType == DisplayType::Gallery &&
                  GalleryModelManager::Instance()->ShouldShowNewFlag(config_->CardId()));
}

void GalleryCardCellController::RefreshDisabled(bool unavailable) {
  if (!config_) return;
  const bool canRedeem = GalleryModelManager::Instance()->IsCanExchangeCard(*config_);
  const bool owned = !unavailable;
  Show(kFlag, canRedeem || (Shown(kFlag) && owned));
  Show("GalleryCardCell/__Stars", owned);
  Show("GalleryCardCell/__DisStars", !owned);
  for (int k = 1; k <= 5; ++k) Show(kDisStars[k - 1], !owned && config_->CardStar() >= k);
  for (const char* path : kGreyLook) Show(path, !owned);
}

void GalleryCardCellController::OnGotNewCard(BaseEvent& e) {
  auto* got = dynamic_cast<GalleryGetNewCardEvent<CardPtr>*>(&e);
  if (!got) return;
  // An event without a card refreshes every cell.
  if (got->CardConfig && (!config_ || got->CardConfig->CardId() != config_->CardId())) return;
  const bool owned = RefreshCardImage();
  if (_displayType == DisplayType::Gallery) RefreshFlag();
  RefreshDisabled(!owned);
}

void GalleryCardCellController::RefreshDebrisNumChanged(BaseEvent&) { RefreshFlag(); }

bool GalleryCardCellController::IsNewCard() const {
  engine::GameObject* flag = Node(kFlag);
  return flag && flag->ActiveSelf() && Shown(kNew2);
}

void GalleryCardCellController::OnClickInfo() {
  if (!config_) return;
  if (_displayType == DisplayType::Gallery && Shown(kNew2)) {
    GalleryModelManager::Instance()->SaveHasShownNewFlag(config_->CardId());
    Show(kNew2, false);
  }
  GalleryCardInformationController::Open(config_, _controllers, _indexAtControllers);
}

void GalleryCardCellController::ShowExchangeEffect() {
  if (auto* effect = m_ExchangeEffect.Get()) {
    // Toggling the instance restarts it.
    effect->SetActive(false);
    effect->SetActive(true);
  } else if (engine::GameObject* parent = Node("Effect")) {
    m_ExchangeEffect = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(kEffectPath, parent);
  }
  StopExchangeSound();
  m_ExchangeSoundId = AudioManager::PlaySound("sfx_button_exchange");
}

void GalleryCardCellController::PlayDebrisAnimation() {
  if (!doesRepeat) return;
  Show(kRepeat, true);
  if (engine::GameObject* repeat = Node(kRepeat))
    if (auto* animator = repeat->GetComponent<engine::Animator>()) animator->Play(kRepeatState);
}

}  // namespace Corvane
