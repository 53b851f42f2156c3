/*
 * Shows what a spin paid as a row of cells and sends the rewards flying when those cells go away.
 * The window's Init turns the spin's model into cells: up to two summary cells for a card pack, or
 * one item cell. Filling a cell stores its flight in m_CloseAction, and the cell's OnDestroy runs
 * it. A cell can also show a single card, which it keeps current through the new-card event. The
 * window ignores closing until its minimum time has passed, then announces the close before it
 * starts.
 */
#include "gallery/games/spin/GallerySpinRewardController.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <string>

#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "assets/ResourcesManager.h"
#include "config/CardConfig.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "economy/currency/DebrisModel.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "gallery/GalleryCardSprites.h"
#include "gallery/GalleryEvents.h"
#include "gallery/GalleryModelManager.h"
#include "gallery/games/spin/GallerySpinController.h"
#include "gallery/ui/GalleryTopUIController.h"
#include "gallery/ui/GalleryUiParts.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/effects/EffectManager.h"

namespace Corvane {

namespace {
using Debris = DebrisModel::GalleryDebrisType;
constexpr const char* kAtlas = "UICommon/UICommon";
constexpr const char* kEffect = "UI/Gallery/GalleryCard_Effect_2";
// The reward type whose amount is written by ParseRewardNumText instead of as a plain count.
constexpr int kUnlimitedEnergy = 4;

// Drops the depth, as flights take flat positions; a null transform gives a default vector.
engine::Vector2 WorldPos(engine::Transform* t) {
  if (!t) return {};
  const engine::Vector3 p = t->Position();
  return {p.x, p.y};
}

void Show(const engine::Ref<engine::Transform>& t, bool on) {
  if (auto* tf = t.Get()) tf->gameObject()->SetActive(on);
}

void Write(const engine::Ref<engine::Text>& t, const std::string& text) {
  if (auto* txt = t.Get()) txt->SetText(text);
}
}  // namespace

// ---- the cell ----

GallerySpinRewardCellController* GallerySpinRewardCellController::Create(engine::Transform* parent) {
  // Without a parent the layout is created with none. A layout that can't be created gives null,
  // which the other Create overloads pass on without filling anything.
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(kLayout, parent ? parent->gameObject() : nullptr);
  if (!go) return nullptr;
  auto* cell = go->AddComponent<GallerySpinRewardCellController>();
  cell->Bind();
  return cell;
}

GallerySpinRewardCellController* GallerySpinRewardCellController::Create(engine::Transform* parent,
                                                                         const std::string& imageName, int rewardId,
                                                                         int num) {
  auto* cell = Create(parent);
  if (cell) cell->Init(imageName, rewardId, num);
  return cell;
}

GallerySpinRewardCellController* GallerySpinRewardCellController::Create(engine::Transform* parent,
                                                                         std::shared_ptr<Config::CardConfig> card) {
  auto* cell = Create(parent);
  if (cell) cell->Init(std::move(card));
  return cell;
}

void GallerySpinRewardCellController::Bind() {
  // Init and Refresh call this again, so a cell not made through Create is bound too. The flag
  // keeps a repeat from finding the children again and clearing texts already written.
  if (bound_) return;
  bound_ = true;
  _view.FindChildren(transform());
  // These texts are set by code, never localized.
  if (auto* t = _view._txt_NewCardText.Get()) t->SetText("");
  if (auto* t = _view._txt_itemText.Get()) t->SetText("");
}

void GallerySpinRewardCellController::OnEnable() {
  engine::Ref<GallerySpinRewardCellController> self(this);
  // The token is kept because OnDisable needs it to remove this listener; the Ref keeps a late
  // event from reaching a destroyed cell.
  listenToken_ = EventDispatcher::Instance()->AddEventListener(GalleryEventNames::kGetNewCard, [self](BaseEvent& e) {
    if (auto* cell = self.Get()) cell->OnNewCard(e);
  });
}

void GallerySpinRewardCellController::OnDisable() {
  if (listenToken_) EventDispatcher::Instance()->RemoveEventListener(GalleryEventNames::kGetNewCard, listenToken_);
  // 0 means not listening, so a second disable removes nothing.
  listenToken_ = 0;
}

void GallerySpinRewardCellController::OnDestroy() {
  // The reward's flight starts here, at the end of the cell's life, not when it is filled. The
  // action is moved out first so that it can run only once.
  auto action = std::move(m_CloseAction);
  m_CloseAction = nullptr;
  if (action) action();
  StopExchange();
}

void GallerySpinRewardCellController::Init(const std::string& imageName, int rewardId, int num) {
  Bind();
  mode_ = Mode::Item;
  Show(_view.tf_NewCard, false);
  Show(_view.tf_OldCard, false);
  Show(_view.tf_item, true);
  if (auto* image = _view._img_itemImage.Get()) {
    image->SetSprite(kAtlas, imageName);
    // Must follow SetSprite, because the size is taken from the sprite just set.
    image->SetNativeSize();
  }
  auto reward = GameConfigManager::Instance()->GetRewardConfig(rewardId);
  const bool timed = reward && reward->Type() == kUnlimitedEnergy;
  // An amount of 3 reads "x3"; a timed reward gets its text from the rewards table's own
  // formatter.
  Write(_view._txt_itemText,
        timed ? Config::RewardsConfig::ParseRewardNumText(reward.get(), num) : "x" + std::to_string(num));
  engine::Ref<engine::Transform> from = _view.tf_itemImage;
  // Runs while the cell is being destroyed, so it captures values and a Ref instead of the cell.
  // HasInstance keeps it from creating an effect manager just for the flight.
  m_CloseAction = [rewardId, num, from] {
    if (ui::EffectManager::HasInstance())
      ui::EffectManager::Instance()->FlyReward(rewardId, num, WorldPos(from.Get()), kFlySeconds);
  };
}

// Fills a summary cell for a card pack. The window makes one cell per kind and passes 0 for the
// other: (3, 0) shows the new-card part with "X3" and hides the old-card part.
void GallerySpinRewardCellController::Init(int newCardNum, int newCardChipNum) {
  Bind();
  mode_ = Mode::Summary;
  Show(_view.tf_NewCard, newCardNum > 0);
  Show(_view.tf_OldCard, newCardChipNum > 0);
  Show(_view.tf_item, false);
  Write(_view._txt_NewCardText, "X" + std::to_string(newCardNum));
  Write(_view._txt_OldCardText, "X" + std::to_string(newCardChipNum));
  engine::Ref<engine::Transform> newCard = _view.tf_NewCard;
  engine::Ref<engine::Transform> oldCard = _view.tf_OldCard;
  if (newCardNum >= 1) {
    m_CloseAction = [newCardNum, newCard] {
      if (ui::EffectManager::HasInstance())
        ui::EffectManager::Instance()->FlyCards(Debris::Red, newCardNum, WorldPos(newCard.Get()), kFlySeconds, {}, 1);
    };
  } else if (newCardChipNum >= 1) {
    m_CloseAction = [newCardChipNum, oldCard] {
      auto* wheel = GallerySpinController::Get();
      // The chips fly to the top bar of the wheel window, so without that window there is neither
      // a flight nor a change event.
      if (!wheel || !ui::EffectManager::HasInstance()) return;
      GalleryTopUIController* bar = wheel->TopBar();
      engine::Transform* target = bar ? bar->GetTargetByType(GalleryTopUIController::DebrisRed) : nullptr;
      const engine::Vector3 to = target ? target->Position() : engine::Vector3{};
      ui::EffectManager::Instance()->FlyDebris(Debris::Red, newCardChipNum, WorldPos(oldCard.Get()), {to.x, to.y},
                                               kFlySeconds, [] {
                                                 // Carries the total DebrisModel holds when the
                                                 // flight calls back, not the number flown, so the
                                                 // listeners get the current value.
                                                 EventDispatcher::Instance()->DispatchEvent(std::make_shared<DebrisChangeEvent>(
                                                     Debris::Red, DebrisModel::Instance()->GetValue(Debris::Red), 1));
                                               });
    };
  }
}

void GallerySpinRewardCellController::Refresh(std::shared_ptr<Config::CardConfig> card) {
  Bind();
  mode_ = Mode::Card;
  // Kept to tell a new card from a refresh of the same one further down.
  const auto before = m_CardConfig;
  m_CardConfig = std::move(card);
  Show(_view.tf_NewCard, true);
  Show(_view.tf_OldCard, false);
  Show(_view.tf_item, false);
  Write(_view._txt_NewCardText, "");
  if (m_CardConfig)
    if (auto* image = _view._img_PuzzleImage.Get()) image->SetSprite(CardSprites::GetSprite(*m_CardConfig));
  if (auto* flag = _view.NewStateGameObject.Get())
    flag->SetActive(m_CardConfig && GalleryModelManager::Instance()->ShouldShowNewFlag(m_CardConfig->CardId()));
  // A refresh of the same card leaves a running exchange effect and its sound alone; a change of
  // card, or no card, ends both.
  if (!before || !m_CardConfig || before->CardId() != m_CardConfig->CardId()) {
    if (auto* effect = m_ExchangeEffect.Get()) effect->SetActive(false);
    StopExchange();
  }
}

void GallerySpinRewardCellController::OnNewCard(BaseEvent& e) {
  if (mode_ != Mode::Card || !m_CardConfig) return;
  auto* got = dynamic_cast<GalleryGetNewCardEvent<std::shared_ptr<Config::CardConfig>>*>(&e);
  // Only an event that names a different card is ignored. One without a card, or of another type,
  // still refreshes, since it may concern this card.
  if (got && got->CardConfig && got->CardConfig->CardId() != m_CardConfig->CardId()) return;
  Refresh(m_CardConfig);
}

void GallerySpinRewardCellController::ShowExchangeEffect() {
  if (auto* effect = m_ExchangeEffect.Get()) {
    // Switching off and on restarts the effect; the instance is created on first use and reused
    // after that.
    effect->SetActive(false);
    effect->SetActive(true);
  } else if (engine::Transform* parent = _view.tf_Effect.Get()) {
    m_ExchangeEffect = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(kEffect, parent->gameObject());
  }
  m_ExchangeSoundId = AudioManager::PlaySound("sfx_button_exchange");
}

void GallerySpinRewardCellController::StopExchange() {
  // -1 means no exchange sound is held, so this may be called at any time, as OnDestroy does.
  if (m_ExchangeSoundId != -1) AudioManager::StopSoundById(m_ExchangeSoundId);
  m_ExchangeSoundId = -1;
}

// ---- the window ----

GallerySpinRewardController* GallerySpinRewardController::Open() {
  return UIManager::Instance()->OpenWindow<GallerySpinRewardController>(kPath, UIWindowType::PopupTip);
}

void GallerySpinRewardController::PrivateAwake() {
  _view.FindChildren(transform());
  // The cells' parent; Init falls back to the window's own transform if the binding found no
  // content child.
  _rewardGroup = _view.ContentTransform;
  engine::Ref<GallerySpinRewardController> self(this);
  if (auto* close = _view.CloseButtonButton.Get())
    close->onClick.Add([self] {
      if (auto* w = self.Get()) w->OnBtnClose();
    });
}

void GallerySpinRewardController::Update() { m_Tick += engine::Time::DeltaTime(); }

void GallerySpinRewardController::Init(const GallerySpinModel& result) {
  _model = result;
  engine::Transform* parent = _rewardGroup.Get() ? _rewardGroup.Get() : transform();
  // Tests whether the list is present, not whether it has cards: a pack that gave none ends with
  // no cells instead of being shown as an item.
  if (result.GalleryLotteryModels) {
    int newCards = 0;
    long long chips = 0;
    // Example: four cards, two of them not owned before and two giving 5 and 10 debris, make one
    // cell with "X2" and one with "X15".
    for (const auto& card : *result.GalleryLotteryModels) {
      if (!card.HaveBeenOwned) ++newCards;
      if (card.Debris > 0) chips += card.Debris;
    }
    // Summed in a wider type and capped, so a huge total can't overflow the int the cell takes.
    const int chipSum = static_cast<int>(std::min<long long>(chips, INT_MAX));
    if (newCards > 0)
      if (auto* cell = GallerySpinRewardCellController::Create(parent)) cell->Init(newCards, 0);
    if (chipSum > 0)
      if (auto* cell = GallerySpinRewardCellController::Create(parent)) cell->Init(0, chipSum);
  } else if (result.RotaryTableConfig) {
    const auto& cfg = *result.RotaryTableConfig;
    // The negative index is raised to 0 before the cast, which would otherwise turn -1 into a huge
    // position.
    const auto k = static_cast<std::size_t>(std::max(0, result.Index));
    // A column shorter than the slot gives an empty picture or reward id 0 instead of reading past
    // its end. The amount comes from the model, not from the table.
    const std::string picture = k < cfg.RotaryTablePicture().size() ? cfg.RotaryTablePicture()[k] : std::string();
    const int rewardId = k < cfg.RotaryTableRewardId().size() ? cfg.RotaryTableRewardId()[k] : 0;
    GallerySpinRewardCellController::Create(parent, picture, rewardId, result.ItemNum);
  }
  // The minimum showing time counts from here, when the cells are in place, not from the opening
  // of the window.
  m_Tick = 0;
}

void GallerySpinRewardController::OnBtnClose() {
  GalleryUi::PlaySound("sfx_button_s");
  // An early press still plays the button sound but is otherwise dropped, and the player has to
  // press again.
  if (m_Tick < kMinShowSeconds) return;
  // Sent before the window begins to close, so listeners are told while it is still there.
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>(GALLERY_SPIN_CLOSED));
  CloseWindowWithinUIMgr(true, false);
}

}  // namespace Corvane
