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
#include "ui/CodeGenView.h"
#include "ui/UIRoot.h"

namespace Corvane {

namespace {

using CardType = Config::Gallery::GalleryCardType;

template <class C>
void Show(const engine::Ref<C>& part, bool shown) {
  if (auto* c = part.Get()) c->gameObject()->SetActive(shown);
}
void Show(engine::Transform* part, bool shown) {
  if (part) part->gameObject()->SetActive(shown);
}
bool Shown(const engine::Ref<engine::Transform>& part) {
  auto* t = part.Get();
  return t && t->gameObject()->ActiveSelf();
}

}  // namespace

class GalleryCardCellView::Lookups : public CodeGenView {
 public:
  using CodeGenView::Bind;
  bool FindChildren(engine::Transform* root, bool resetPosition) override { return BindAll(root, resetPosition); }
};

GalleryCardCellView::GalleryCardCellView() : lookups_(std::make_unique<Lookups>()) {
  const std::string cell = "GalleryCardCell/";
  const std::string simple = cell + "__SimpleCard";
  const std::string ach = cell + "__AchievementCard";
  const std::string levels = cell + "ImageBgLevelGroup/";
  const std::string info = cell + "__Info";
  const std::string stars = cell + "__Stars";
  const std::string flag = cell + "__Flag";
  const std::string dis = cell + "__DisStars";
  Lookups& l = *lookups_;
  l.Bind("", _btn);
  l.Bind(simple, tf_SimpleCard);
  l.Bind(simple, _img_SimpleCard);
  l.Bind(simple + "/__DisSimpleCard", tf_DisSimpleCard);
  l.Bind(simple + "/__DisSimpleCard", _img_DisSimpleCard);
  l.Bind(simple + "/__DisStarImageBg", tf_DisStarImageBg);
  l.Bind(simple + "/__DisStarImageBg", _img_DisStarImageBg);
  l.Bind(ach, tf_AchievementCard);
  l.Bind(ach, _img_AchievementCard);
  l.Bind(ach + "/__DisAchievementCard", tf_DisAchievementCard);
  l.Bind(ach + "/__DisAchievementCard", _img_DisAchievementCard);
  l.Bind(ach + "/__DisStarImageBg", tf_DisStarImageBg_1);
  l.Bind(ach + "/__DisStarImageBg", _img_DisStarImageBg_1);
  l.Bind(ach + "/__DIsDecorationGroup", tf_DIsDecorationGroup);
  l.Bind(levels + "__ImageBgLevel1", tf_imgBgLevel1);
  l.Bind(levels + "__ImageBgLevel2", tf_imgBgLevel2);
  l.Bind(levels + "__ImageBgLevel3", tf_imgBgLevel3);
  l.Bind(levels + "__ImageBgLevel4", tf_imgBgLevel4);
  l.Bind(levels + "__ImageBgLevel5", tf_imgBgLevel5);
  l.Bind(levels + "__DisabledImageBgLevel", tf_DisabledImageBgLevel);
  l.Bind(cell + "__Image", tf_img);
  l.Bind(cell + "__Image", _img_img);
  l.Bind(info, tf_Info);
  l.Bind(info + "/__InfoBtn", tf_InfoBtn);
  l.Bind(info + "/__InfoBtn", _btn_InfoBtn);
  l.Bind(info + "/__InfoBtn", _img_InfoBtn);
  l.Bind(info + "/__InfoBtn/__InfoBtnText", tf_InfoBtnText);
  l.Bind(info + "/__InfoBtn/__InfoBtnText", _txt_InfoBtnText);
  l.Bind(stars, tf_Stars);
  l.Bind(stars + "/__StarImage1", tf_StarImage1);
  l.Bind(stars + "/__StarImage1", _img_StarImage1);
  l.Bind(stars + "/__StarImage2", tf_StarImage2);
  l.Bind(stars + "/__StarImage2", _img_StarImage2);
  l.Bind(stars + "/__StarImage3", tf_StarImage3);
  l.Bind(stars + "/__StarImage3", _img_StarImage3);
  l.Bind(stars + "/__StarImage4", tf_StarImage4);
  l.Bind(stars + "/__StarImage4", _img_StarImage4);
  l.Bind(stars + "/__StarImage5", tf_StarImage5);
  l.Bind(stars + "/__StarImage5", _img_StarImage5);
  l.Bind(flag, tf_Flag);
  l.Bind(flag + "/__ExchangeState", tf_ExchangeState);
  l.Bind(flag + "/__ExchangeState", _anim_ExchangeState);
  l.Bind(flag + "/__NewState", tf_NewState);
  l.Bind(flag + "/__NewState", _anim_NewState);
  l.Bind(flag + "/__NewState2", tf_NewState2);
  l.Bind(flag + "/__NewState2", _img_NewState2);
  l.Bind(flag + "/__RepeatState", tf_RepeatState);
  l.Bind(flag + "/__RepeatState", _anim_RepeatState);
  l.Bind(flag + "/__RepeatState/__ImageBgLevel5", tf_imgBgLevel5_1);
  l.Bind(dis, tf_DisStars);
  l.Bind(dis + "/__DisStarImage1", tf_DisStarImage1);
  l.Bind(dis + "/__DisStarImage1", _img_DisStarImage1);
  l.Bind(dis + "/__DisStarImage2", tf_DisStarImage2);
  l.Bind(dis + "/__DisStarImage2", _img_DisStarImage2);
  l.Bind(dis + "/__DisStarImage3", tf_DisStarImage3);
  l.Bind(dis + "/__DisStarImage3", _img_DisStarImage3);
  l.Bind(dis + "/__DisStarImage4", tf_DisStarImage4);
  l.Bind(dis + "/__DisStarImage4", _img_DisStarImage4);
  l.Bind(dis + "/__DisStarImage5", tf_DisStarImage5);
  l.Bind(dis + "/__DisStarImage5", _img_DisStarImage5);
}

GalleryCardCellView::~GalleryCardCellView() = default;

bool GalleryCardCellView::FindChildren(engine::Transform* root) { return lookups_->FindChildren(root, true); }

const std::vector<std::string>& GalleryCardCellView::BoundPaths() const { return lookups_->BoundPaths(); }

const std::vector<std::string>& GalleryCardCellView::MissingPaths() const { return lookups_->MissingPaths(); }

engine::Transform* GalleryCardCellView::Level(int k) const {
  const engine::Ref<engine::Transform>* rows[] = {&tf_imgBgLevel1, &tf_imgBgLevel2, &tf_imgBgLevel3, &tf_imgBgLevel4,
                                                  &tf_imgBgLevel5};
  return k >= 1 && k <= 5 ? rows[k - 1]->Get() : nullptr;
}

engine::Transform* GalleryCardCellView::Star(int k) const {
  const engine::Ref<engine::Transform>* rows[] = {&tf_StarImage1, &tf_StarImage2, &tf_StarImage3, &tf_StarImage4,
                                                  &tf_StarImage5};
  return k >= 1 && k <= 5 ? rows[k - 1]->Get() : nullptr;
}

engine::Transform* GalleryCardCellView::DisStar(int k) const {
  const engine::Ref<engine::Transform>* rows[] = {&tf_DisStarImage1, &tf_DisStarImage2, &tf_DisStarImage3,
                                                  &tf_DisStarImage4, &tf_DisStarImage5};
  return k >= 1 && k <= 5 ? rows[k - 1]->Get() : nullptr;
}

GalleryCardCellController* GalleryCardCellController::Create(engine::GameObject* parent) {
  return ObjectPoolManager::Spawn<GalleryCardCellController>(kCellPath, parent);
}

void GalleryCardCellController::Clear() { ObjectPoolManager::DestroyAllWithRes(kCellPath); }

engine::GameObject* GalleryCardCellController::RepeatObj() const {
  auto* t = view.tf_RepeatState.Get();
  return t ? t->gameObject() : nullptr;
}
engine::GameObject* GalleryCardCellController::NewCardFlag() const {
  auto* t = view.tf_NewState2.Get();
  return t ? t->gameObject() : nullptr;
}

void GalleryCardCellController::Awake() {
  if (engine::GameObject* root = GalleryUi::Child(transform(), "GalleryCardCell")) ROOT = root;
  _rectTransform = gameObject()->rectTransform();
  view.FindChildren(transform());
  if (engine::Transform* repeat = view.tf_RepeatState.Get())
    repeatText_ = GalleryUi::ChildComponent<engine::Text>(repeat, "RepeatImage/RepeatText");
  effectParent_ = GalleryUi::Child(transform(), "Effect");
  UIRoot::LocalizePlainTexts(gameObject());
  engine::Ref<GalleryCardCellController> self(this);
  auto tap = [self] {
    if (auto* cell = self.Get()) cell->OnClickInfo();
  };
  if (auto* button = view._btn.Get()) ::CommonUtils::AddClickListener(button, tap);
  if (auto* button = view._btn_InfoBtn.Get()) ::CommonUtils::AddClickListener(button, tap);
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
  if (_displayType == DisplayType::Gallery && config_ && Shown(view.tf_NewState2))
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
  Show(view.tf_RepeatState, false);
  if (auto* text = repeatText_.Get()) text->SetText(std::to_string(config_->CardChipReward()));
  for (int k = 1; k <= 5; ++k) {
    Show(view.Star(k), config_->CardStar() >= k);
    Show(view.Level(k), config_->CardStar() >= k);
  }
  if (auto* button = view._btn.Get()) button->interactable = _displayType == DisplayType::Gallery;
  if (auto* info = view._btn_InfoBtn.Get()) info->interactable = false;
  Show(view.tf_Info, false);
  const bool owned = RefreshCardImage();
  RefreshFlag();
  RefreshDisabled(!owned);
}

bool GalleryCardCellController::RefreshCardImage() {
  if (!config_) return false;
  const bool achievement = config_->GalleryCardType() == CardType::ACHIEVEMENT;
  Show(view.tf_SimpleCard, !achievement);
  Show(view.tf_AchievementCard, achievement);
  const bool owned = GalleryModelManager::Instance()->IsMyCard(config_->CardId());
  if (auto* image = view._img_img.Get()) image->SetSprite(CardSprites::GetSprite(*config_));
  return owned;
}

void GalleryCardCellController::RefreshFlag() {
  if (!config_) return;
  const bool canRedeem = GalleryModelManager::Instance()->IsCanExchangeCard(*config_);
  Show(view.tf_ExchangeState, canRedeem);
  Show(view.tf_Flag, _displayType != DisplayType::Info || canRedeem);
  Show(view.tf_RepeatState, mHaveOwned);
  Show(view.tf_NewState, false);
  Show(view.tf_NewState2, _displayType == DisplayType::Gallery &&
                              GalleryModelManager::Instance()->ShouldShowNewFlag(config_->CardId()));
}

void GalleryCardCellController::RefreshDisabled(bool unavailable) {
  if (!config_) return;
  const bool canRedeem = GalleryModelManager::Instance()->IsCanExchangeCard(*config_);
  const bool owned = !unavailable;
  Show(view.tf_Flag, canRedeem || (Shown(view.tf_Flag) && owned));
  Show(view.tf_Stars, owned);
  Show(view.tf_DisStars, !owned);
  for (int k = 1; k <= 5; ++k) Show(view.DisStar(k), !owned && config_->CardStar() >= k);
  // The grey look shows exactly while the card is missing.
  for (const auto* part : {&view.tf_DisabledImageBgLevel, &view.tf_DisSimpleCard, &view.tf_DisStarImageBg,
                           &view.tf_DisAchievementCard, &view.tf_DisStarImageBg_1, &view.tf_DIsDecorationGroup})
    Show(*part, !owned);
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

bool GalleryCardCellController::IsNewCard() const { return Shown(view.tf_Flag) && Shown(view.tf_NewState2); }

void GalleryCardCellController::OnClickInfo() {
  if (!config_) return;
  if (_displayType == DisplayType::Gallery && Shown(view.tf_NewState2)) {
    GalleryModelManager::Instance()->SaveHasShownNewFlag(config_->CardId());
    Show(view.tf_NewState2, false);
  }
  GalleryCardInformationController::Open(config_, _controllers, _indexAtControllers);
}

void GalleryCardCellController::ShowExchangeEffect() {
  if (auto* effect = m_ExchangeEffect.Get()) {
    // Toggling the instance restarts it.
    effect->SetActive(false);
    effect->SetActive(true);
  } else if (engine::GameObject* parent = effectParent_.Get()) {
    m_ExchangeEffect = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(kEffectPath, parent);
  }
  StopExchangeSound();
  m_ExchangeSoundId = AudioManager::PlaySound("sfx_button_exchange");
}

void GalleryCardCellController::PlayDebrisAnimation() {
  if (!doesRepeat) return;
  Show(view.tf_RepeatState, true);
  if (auto* animator = view._anim_RepeatState.Get()) animator->Play(kRepeatState);
}

}  // namespace Corvane
