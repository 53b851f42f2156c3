/*
 * Totals the packs of a purchase into a count of new cards and a sum of fragments, shows both, and
 * keeps the reward flights back until the player closes the panel. Init counts and stores the
 * flights as a closure; OnCloseClick runs that closure and deactivates the object, which leads
 * into OnDisable and, when the guide is due, back to the gallery. Update only advances the clock
 * that OnCloseClick compares with the minimum show time. The counts reach the texts only once
 * Awake has bound the view.
 */
#include "gallery/ui/GalleryCardLotterySummaryController.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "app/CommonUtilsDeferred.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "economy/currency/DebrisModel.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "gallery/GalleryGuides.h"
#include "gallery/ui/GalleryCardLotteryResultController.h"
#include "gallery/ui/GalleryFunctionsListPanelController.h"
#include "gallery/ui/GalleryTopUIController.h"
#include "gallery/ui/GalleryUiParts.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/WaitingController.h"
#include "ui/effects/EffectManager.h"

namespace Corvane {

namespace {
constexpr const char* kCell1 = GalleryCardLotterySummaryView::kCell1;
constexpr const char* kCell2 = GalleryCardLotterySummaryView::kCell2;
constexpr const char* kLotteryPath = "Gallery/GalleryCardLotteryResult";
using Debris = DebrisModel::GalleryDebrisType;

// A missing object gives the origin, because the cells are looked at only when the panel closes
// and may be gone by then.
engine::Vector2 WorldPos(engine::GameObject* go) {
  if (!go) return {};
  const engine::Vector3 p = go->transform()->Position();
  return {p.x, p.y};
}
}  // namespace

GalleryCardLotterySummaryView::GalleryCardLotterySummaryView() {
  const std::string card = std::string(kCell1) + "/GalleryCardCell";
  BindAt("", RectTransform);
  BindAt(card + "/__SimpleCard", __SimpleCardTransform, __SimpleCardRectTransform, __SimpleCardImage);
  BindAt(card + "/ImageBgLevelGroup/__ImageBgLevel2", __ImageBgLevel2Transform, __ImageBgLevel2RectTransform);
  BindAt(card + "/__Image", __ImageTransform, __ImageRectTransform, __ImageImage);
  BindAt(card + "/__Flag", __FlagTransform, __FlagRectTransform);
  BindAt(card + "/__Flag/__NewState2", __NewState2Transform, __NewState2RectTransform, __NewState2Image);
  BindAt(std::string(kCell1) + "/__QuantityText", __QuantityTextTransform, __QuantityTextRectTransform,
         __QuantityTextTextMesh);
  // Both cells have a child named __QuantityText, so the second set of fields carries a suffix to
  // stay distinct.
  BindAt(std::string(kCell2) + "/__QuantityText", __QuantityTextTransform_7b1e04c9,
         __QuantityTextRectTransform_7b1e04c9, __QuantityTextTextMesh_7b1e04c9);
  BindAt(kCloseButton, CloseButtonTransform, CloseButtonButton);
}

void GalleryCardLotterySummaryController::Awake() {
  m_View.FindChildren(transform(), true);
  // The listener holds a Ref instead of a bare this, so a click that outlives the component finds
  // null and does nothing.
  engine::Ref<GalleryCardLotterySummaryController> self(this);
  if (auto* button = m_View.CloseButtonButton.Get())
    button->onClick.Add([self] {
      if (auto* s = self.Get()) s->OnCloseClick();
    });
}

void GalleryCardLotterySummaryController::Update() { m_Tick += engine::Time::DeltaTime(); }

void GalleryCardLotterySummaryController::Init(const std::vector<Pack>& results) {
  shown_ = true;
  int newCardNum = 0;
  // Summed in 64 bits and clamped once at the end, so large amounts cannot overflow the int.
  // Example: an unowned card with Debris 0 and two owned ones with 5 and 20 give "X1" and "X25".
  long long cardChip = 0;
  for (const auto& pack : results)
    for (const auto& card : pack) {
      if (!card.HaveBeenOwned) ++newCardNum;
      if (card.Debris > 0) cardChip += card.Debris;
    }
  newCardNum_ = newCardNum;
  cardChip_ = static_cast<int>(std::min<long long>(cardChip, INT32_MAX));
  engine::Transform* root = transform();
  GalleryUi::SetActive(root, kCell1, newCardNum_ > 0);
  GalleryUi::SetActive(root, kCell2, cardChip_ > 0);
  if (auto* text = m_View.__QuantityTextTextMesh.Get()) text->SetText("X" + std::to_string(newCardNum_));
  if (auto* text = m_View.__QuantityTextTextMesh_7b1e04c9.Get()) text->SetText("X" + std::to_string(cardChip_));
  m_Tick = 0;
  if (newCardNum_ <= 0 && cardChip_ <= 0) return;
  const int cards = newCardNum_;
  const int chips = cardChip_;
  engine::Ref<engine::GameObject> cell1 = GalleryUi::Child(root, kCell1);
  engine::Ref<engine::GameObject> cell2 = GalleryUi::Child(root, kCell2);
  // Captures copies of the totals and Refs to the cells, nothing of this controller. Positions are
  // read when the closure runs, so the flights start from where the cells are then.
  m_CloseAction = [cards, chips, cell1, cell2] {
    auto* effects = ui::EffectManager::Instance();
    if (cards > 0) effects->FlyCards(Debris::Blue, cards, WorldPos(cell1.Get()), kFlySeconds, {}, 1);
    if (chips < 1) return;
    // The fragments' target belongs to the lottery window's top bar. Without that window there is
    // no fragment flight, event or waiting window; without the bar the flight heads for the
    // origin.
    auto* lottery = GalleryCardLotteryResultController::Get();
    if (!lottery) return;
    auto* bar = lottery->TopBar();
    engine::Transform* target = bar ? bar->GetTargetByType(GalleryTopUIController::DebrisBlue) : nullptr;
    const engine::Vector3 to = target ? target->Position() : engine::Vector3{};
    effects->FlyDebris(Debris::Blue, chips, WorldPos(cell2.Get()), {to.x, to.y}, kFlySeconds, [] {
      EventDispatcher::Instance()->DispatchEvent(
          std::make_shared<DebrisChangeEvent>(Debris::Blue, DebrisModel::Instance()->GetValue(Debris::Blue), 1));
    });
    WaitingManager::Instance()->OpenWindow(1.2f, 2.0f);
  };
}

void GalleryCardLotterySummaryController::OnCloseClick() {
  GalleryUi::PlaySound("sfx_button_s");
  // A click at 0.5 s only plays the sound; the stored action stays for a later click.
  if (m_Tick < kMinShowSeconds) return;
  // Emptied before it is called, so the flights cannot start twice. The explicit null is needed
  // because a moved-from std::function has an unspecified state.
  auto action = std::move(m_CloseAction);
  m_CloseAction = nullptr;
  if (action) action();
  gameObject()->SetActive(false);
}

void GalleryCardLotterySummaryController::OnDisable() {
  // Only a summary that was shown (Init) counts, not the hiding at wake.
  const bool wasShown = shown_;
  // Reset before the early return, so that another disable without a new Init does nothing.
  shown_ = false;
  if (!wasShown || !GalleryGuides::Get().IsAfterLottery() || !UIRoot::HasInstance()) return;
  // Closed a frame later: the lottery window may be the one going away now.
  UIRoot::Instance()->StartRoutine(CommonUtils::DelayWork(0, [] {
    // Captures nothing and looks both windows up again, since either may have closed during the
    // delay.
    if (UIManager::Instance()->IsWindowOpen(kLotteryPath)) UIManager::Instance()->CloseWindow(kLotteryPath, true);
    if (auto* panel = GalleryFunctionsListPanelController::GetUIWindow()) panel->OnBtnClose();
  }));
}

}  // namespace Corvane
