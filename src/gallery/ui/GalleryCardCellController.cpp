/*
 * Drives one pooled card widget from a card config and a display mode. Awake resolves the layout
 * and wires the taps, OnEnable subscribes to the new-card and fragment events, and Init stores the
 * card and may draw it at once. A full redraw runs RefreshCardImage, RefreshFlag and
 * RefreshDisabled in that order, because the last needs the ownership found by the first and the
 * flag group as the second left it. Ownership and the redeem and new marks are asked of
 * GalleryModelManager at each redraw, while the duplicate mark of a drawn card is kept in the
 * cell. OnDisable undoes the subscriptions.
 */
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

using CardType = Config::Gallery::GalleryCardType;

// An unresolved part is skipped, so a redraw needs no null checks of its own.
template <class C>
void Show(const engine::Ref<C>& part, bool shown) {
  if (auto* c = part.Get()) c->gameObject()->SetActive(shown);
}
// Takes the raw pointers returned by Star, Level and DisStar, which are null for a star outside 1
// to 5.
void Show(engine::Transform* part, bool shown) {
  if (part) part->gameObject()->SetActive(shown);
}
// Reads the part's own switch, not its visibility on screen. A part under a hidden parent still
// counts as shown, which is why OnDisable can still ask for the new mark.
bool Shown(const engine::Ref<engine::Transform>& part) {
  auto* t = part.Get();
  return t && t->gameObject()->ActiveSelf();
}

// The five rows of stars: level backgrounds, stars and grey stars, star 1 first.
using V = GalleryCardCellView;
using TransformField = engine::Ref<engine::Transform> V::*;
using ImageField = engine::Ref<engine::Image> V::*;
// The tables hold member pointers, so one loop can bind or switch a row. Their order must stay
// star 1 first, since Row and the binding loops turn the index into the star number.
constexpr TransformField kLevels[] = {&V::tf_imgBgLevel1, &V::tf_imgBgLevel2, &V::tf_imgBgLevel3, &V::tf_imgBgLevel4,
                                      &V::tf_imgBgLevel5};
constexpr TransformField kStars[] = {&V::tf_StarImage1, &V::tf_StarImage2, &V::tf_StarImage3, &V::tf_StarImage4,
                                     &V::tf_StarImage5};
constexpr ImageField kStarImages[] = {&V::_img_StarImage1, &V::_img_StarImage2, &V::_img_StarImage3,
                                      &V::_img_StarImage4, &V::_img_StarImage5};
constexpr TransformField kDisStars[] = {&V::tf_DisStarImage1, &V::tf_DisStarImage2, &V::tf_DisStarImage3,
                                        &V::tf_DisStarImage4, &V::tf_DisStarImage5};
constexpr ImageField kDisStarImages[] = {&V::_img_DisStarImage1, &V::_img_DisStarImage2, &V::_img_DisStarImage3,
                                         &V::_img_DisStarImage4, &V::_img_DisStarImage5};

// Converts the star number to an index: k = 3 reads row[2]. 0 and 6 give null instead of reading
// past the table.
engine::Transform* Row(const V& view, const TransformField (&row)[5], int k) {
  return k >= 1 && k <= 5 ? (view.*row[k - 1]).Get() : nullptr;
}

}  // namespace

// No layout exists yet at this point. The constructor pairs paths with fields, and the fields are
// usable only after Awake has called FindChildren.
GalleryCardCellView::GalleryCardCellView() {
  const std::string cell = "GalleryCardCell/";
  const std::string simple = cell + "__SimpleCard";
  const std::string ach = cell + "__AchievementCard";
  // Unlike the other prefixes this one ends in a slash, so child names are appended to it
  // directly.
  const std::string levels = cell + "ImageBgLevelGroup/";
  const std::string info = cell + "__Info";
  const std::string stars = cell + "__Stars";
  const std::string flag = cell + "__Flag";
  const std::string dis = cell + "__DisStars";
  Bind("", _btn);
  Bind(simple, tf_SimpleCard, _img_SimpleCard);
  Bind(simple + "/__DisSimpleCard", tf_DisSimpleCard, _img_DisSimpleCard);
  Bind(simple + "/__DisStarImageBg", tf_DisStarImageBg, _img_DisStarImageBg);
  Bind(ach, tf_AchievementCard, _img_AchievementCard);
  Bind(ach + "/__DisAchievementCard", tf_DisAchievementCard, _img_DisAchievementCard);
  // Both card frames have a child named __DisStarImageBg. The suffix _1 on the field keeps the
  // achievement frame's copy apart from the simple frame's.
  Bind(ach + "/__DisStarImageBg", tf_DisStarImageBg_1, _img_DisStarImageBg_1);
  Bind(ach + "/__DIsDecorationGroup", tf_DIsDecorationGroup);
  // The child names count from 1 and the table from 0: k = 0 binds __ImageBgLevel1 to kLevels[0].
  for (int k = 0; k < 5; ++k) Bind(levels + "__ImageBgLevel" + std::to_string(k + 1), this->*kLevels[k]);
  Bind(levels + "__DisabledImageBgLevel", tf_DisabledImageBgLevel);
  Bind(cell + "__Image", tf_img, _img_img);
  Bind(info, tf_Info);
  Bind(info + "/__InfoBtn", tf_InfoBtn, _btn_InfoBtn, _img_InfoBtn);
  Bind(info + "/__InfoBtn/__InfoBtnText", tf_InfoBtnText, _txt_InfoBtnText);
  Bind(stars, tf_Stars);
  for (int k = 0; k < 5; ++k)
    Bind(stars + "/__StarImage" + std::to_string(k + 1), this->*kStars[k], this->*kStarImages[k]);
  Bind(flag, tf_Flag);
  Bind(flag + "/__ExchangeState", tf_ExchangeState, _anim_ExchangeState);
  Bind(flag + "/__NewState", tf_NewState, _anim_NewState);
  Bind(flag + "/__NewState2", tf_NewState2, _img_NewState2);
  Bind(flag + "/__RepeatState", tf_RepeatState, _anim_RepeatState);
  Bind(flag + "/__RepeatState/__ImageBgLevel5", tf_imgBgLevel5_1);
  Bind(dis, tf_DisStars);
  for (int k = 0; k < 5; ++k)
    Bind(dis + "/__DisStarImage" + std::to_string(k + 1), this->*kDisStars[k], this->*kDisStarImages[k]);
}

engine::Transform* GalleryCardCellView::Level(int k) const { return Row(*this, kLevels, k); }

engine::Transform* GalleryCardCellView::Star(int k) const { return Row(*this, kStars, k); }

engine::Transform* GalleryCardCellView::DisStar(int k) const { return Row(*this, kDisStars, k); }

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
  // This text and the effect parent below are looked up apart from the view, so either may stay
  // empty; their users check for that.
  if (engine::Transform* repeat = view.tf_RepeatState.Get())
    repeatText_ = GalleryUi::ChildComponent<engine::Text>(repeat, "RepeatImage/RepeatText");
  effectParent_ = GalleryUi::Child(transform(), "Effect");
  UIRoot::LocalizePlainTexts(gameObject());
  engine::Ref<GalleryCardCellController> self(this);
  // Both buttons share this handler. It holds a Ref instead of the bare pointer, so a tap on a
  // cell that is gone does nothing.
  auto tap = [self] {
    if (auto* cell = self.Get()) cell->OnClickInfo();
  };
  if (auto* button = view._btn.Get()) ::CommonUtils::AddClickListener(button, tap);
  if (auto* button = view._btn_InfoBtn.Get()) ::CommonUtils::AddClickListener(button, tap);
}

// Subscribes for as long as the cell is enabled. Each token is kept because OnDisable needs it to
// remove exactly this cell's listener before a later enable adds a new one.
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

// Draws the cells that were given their card without a refresh, such as those from InitAtLottery.
void GalleryCardCellController::Start() { UpdateInfo(); }

void GalleryCardCellController::OnDisable() {
  // A shelf cell that showed its new mark counts as seen.
  if (_displayType == DisplayType::Gallery && config_ && Shown(view.tf_NewState2))
    GalleryModelManager::Instance()->SaveHasShownNewFlag(config_->CardId());
  // A zero token means there is no subscription, so resetting both below makes a second pass
  // harmless.
  auto* bus = EventDispatcher::Instance();
  if (newCardToken_) bus->RemoveEventListener(GalleryEventNames::kGetNewCard, newCardToken_);
  if (debrisToken_) bus->RemoveEventListener("DEBRIS_CHANGED", debrisToken_);
  newCardToken_ = debrisToken_ = 0;
}

void GalleryCardCellController::OnDestroy() { StopExchangeSound(); }

// -1 means that no sound is held, and 0 is a valid id. Resetting the id keeps a later call from
// stopping a sound the cell no longer owns.
void GalleryCardCellController::StopExchangeSound() {
  if (m_ExchangeSoundId >= 0) AudioManager::StopSoundById(m_ExchangeSoundId);
  m_ExchangeSoundId = -1;
}

void GalleryCardCellController::Init(CardPtr cardConfig, DisplayType displayType, Cells controllers, int index,
                                     bool refresh, bool scale) {
  // The old card is kept until the end to tell a change of card from a redraw of the same one.
  const CardPtr previous = config_;
  config_ = std::move(cardConfig);
  _displayType = displayType;
  _controllers = std::move(controllers);
  _indexAtControllers = index;
  if (refresh) UpdateInfo();
  // Compares ids, not pointers, and a null on either side counts as a change. Initialising with
  // the same card leaves a running effect alone, which lets the detail window redraw after an
  // exchange without cutting it off.
  if (!previous || !config_ || previous->CardId() != config_->CardId()) {
    // The fragment effect and its sound belong to the card they were started for.
    StopExchangeSound();
    if (auto* effect = m_ExchangeEffect.Get()) effect->SetActive(false);
  }
  const float s = scale ? 0.8f : 1.0f;
  transform()->SetLocalScale({s, s, 1});
}

void GalleryCardCellController::InitAtLottery(const GalleryLotteryModel& model) {
  // Set before Init, though Init does not draw here: the flag is read when the card is drawn
  // later.
  mHaveOwned = doesRepeat = model.HaveBeenOwned;
  Init(model.CardConfig, DisplayType::Lottery, {}, -1, false, false);
}

// Without a card the widget keeps its previous look. Otherwise everything is redrawn, and the
// duplicate mark hidden first comes back in RefreshFlag if it applies.
void GalleryCardCellController::UpdateInfo() {
  if (!config_) return;
  Show(view.tf_RepeatState, false);
  if (auto* text = repeatText_.Get()) text->SetText(std::to_string(config_->CardChipReward()));
  // Stars fill from the first: a card of 3 stars shows 1 to 3 and hides 4 and 5.
  for (int k = 1; k <= 5; ++k) {
    Show(view.Star(k), config_->CardStar() >= k);
    Show(view.Level(k), config_->CardStar() >= k);
  }
  // In the Info and Lottery modes the root button is switched off, so the card cannot open another
  // detail window.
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
  // Ownership is asked anew each time and returned, so that callers can pass its negation to
  // RefreshDisabled.
  const bool owned = GalleryModelManager::Instance()->IsMyCard(config_->CardId());
  if (auto* image = view._img_img.Get()) image->SetSprite(CardSprites::GetSprite(*config_));
  return owned;
}

void GalleryCardCellController::RefreshFlag() {
  if (!config_) return;
  const bool canRedeem = GalleryModelManager::Instance()->IsCanExchangeCard(*config_);
  Show(view.tf_ExchangeState, canRedeem);
  // The large card of a detail window shows the group only for a redeemable card; the other modes
  // switch it on here and leave the final word to RefreshDisabled.
  Show(view.tf_Flag, _displayType != DisplayType::Info || canRedeem);
  // Only InitAtLottery sets this value, so shelf and detail cells start without the duplicate
  // mark.
  Show(view.tf_RepeatState, mHaveOwned);
  Show(view.tf_NewState, false);
  Show(view.tf_NewState2, _displayType == DisplayType::Gallery &&
                              GalleryModelManager::Instance()->ShouldShowNewFlag(config_->CardId()));
}

void GalleryCardCellController::RefreshDisabled(bool unavailable) {
  if (!config_) return;
  const bool canRedeem = GalleryModelManager::Instance()->IsCanExchangeCard(*config_);
  const bool owned = !unavailable;
  // Relies on RefreshFlag having run first. A missing shelf card that cannot be redeemed has its
  // group switched on there and off again here, while an owned card keeps what RefreshFlag chose.
  Show(view.tf_Flag, canRedeem || (Shown(view.tf_Flag) && owned));
  Show(view.tf_Stars, owned);
  Show(view.tf_DisStars, !owned);
  for (int k = 1; k <= 5; ++k) Show(view.DisStar(k), !owned && config_->CardStar() >= k);
  // The grey look shows exactly while the card is missing.
  for (const auto* part : {&view.tf_DisabledImageBgLevel, &view.tf_DisSimpleCard, &view.tf_DisStarImageBg,
                           &view.tf_DisAchievementCard, &view.tf_DisStarImageBg_1, &view.tf_DIsDecorationGroup})
    Show(*part, !owned);
}

// Cards are matched by id, so the event may carry a different config object for the same card. A
// cell without a card ignores an event that names one.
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

// Both switches are needed because the mark is a child of the flag group and keeps its own switch
// when the group is hidden.
bool GalleryCardCellController::IsNewCard() const { return Shown(view.tf_Flag) && Shown(view.tf_NewState2); }

void GalleryCardCellController::OnClickInfo() {
  if (!config_) return;
  if (_displayType == DisplayType::Gallery && Shown(view.tf_NewState2)) {
    // Saved at the tap and hidden at once, so OnDisable does not save the same card again.
    GalleryModelManager::Instance()->SaveHasShownNewFlag(config_->CardId());
    Show(view.tf_NewState2, false);
  }
  GalleryCardInformationController::Open(config_, _controllers, _indexAtControllers);
}

// The effect is instantiated on first use and then reused. Without an effect parent there is no
// picture, but the sound still plays.
void GalleryCardCellController::ShowExchangeEffect() {
  if (auto* effect = m_ExchangeEffect.Get()) {
    // Toggling the instance restarts it.
    effect->SetActive(false);
    effect->SetActive(true);
  } else if (engine::GameObject* parent = effectParent_.Get()) {
    m_ExchangeEffect = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(kEffectPath, parent);
  }
  // Ends the previous sound first, since the cell remembers one id and could no longer stop the
  // older one.
  StopExchangeSound();
  m_ExchangeSoundId = AudioManager::PlaySound("sfx_button_exchange");
}

// Needs InitAtLottery to have marked the card as a duplicate; for a first copy it does nothing.
void GalleryCardCellController::PlayDebrisAnimation() {
  if (!doesRepeat) return;
  Show(view.tf_RepeatState, true);
  if (auto* animator = view._anim_RepeatState.Get()) animator->Play(kRepeatState);
}

}  // namespace Corvane
