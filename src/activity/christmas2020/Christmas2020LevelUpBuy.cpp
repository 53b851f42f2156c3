// The level-up buy window of Christmas2020LevelUpBuy.h; the shared store
// (LevelBundleStore.h) does the rest.
#include "activity/christmas2020/Christmas2020LevelUpBuy.h"

#include <string>
#include <utility>

#include "activity/christmas2020/Christmas2020ActivityBI.h"
#include "app/AudioManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Seam.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "ui/effects/EffectManager.h"

// The registered name follows the layout, Christmas2020TokenStore, and not the C++ class. Anything
// that looks the component up by name depends on this spelling.
ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020LevelUpBuyController, Christmas2020TokenStoreController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020LevelUpBuyCellController, Christmas2020LevelUpBuyCellController);

namespace Corvane {

namespace {

Christmas2020ActivityModel& M() { return *Christmas2020ActivityModel::Instance(); }
Christmas2020Windows& Hooks() { return Christmas2020Windows::Instance(); }

}  // namespace

// Null when the hook is unfilled, so the caller must cope with having no target for the coins.
engine::Transform* Christmas2020LevelUpBuyController::MainIcon() {
  if (const auto& hook = Hooks().mainCurrencyIcon) return hook();
  engine::WarnSeamUnfilled("Christmas2020Windows::mainCurrencyIcon", "bought coins fly nowhere");
  return nullptr;
}

void Christmas2020LevelUpBuyController::MainSetLevelGroupLayer(engine::Canvas* canvas) {
  if (const auto& hook = Hooks().mainSetLevelGroupLayer) hook(canvas);
  else engine::WarnSeamUnfilled("Christmas2020Windows::mainSetLevelGroupLayer", "the level group stays in place");
}

// onComplete has to run on both paths, since the caller's next step may wait for it. With the hook
// filled, that duty passes to the hook along with the callback.
void Christmas2020LevelUpBuyController::MainPlayProgressAndLevelUp(std::function<void()> onComplete) {
  // Returning here matters, because onComplete has been moved from and must not be called below.
  if (const auto& play = Hooks().mainPlayProgressAndLevelUp) return play(std::move(onComplete));
  engine::WarnSeamUnfilled("Christmas2020Windows::mainPlayProgressAndLevelUp", "the bought level-up is not shown");
  if (onComplete) onComplete();
}

// The flight itself belongs to EffectManager. Its result is returned unchanged, and the landed
// callback is handed over to it.
bool Christmas2020LevelUpBuyController::FlyCoins(engine::Vector2 from, float seconds, int count, engine::Transform* to,
                                                 std::function<void()> landed) {
  return ui::EffectManager::Instance()->FlyChristmas2020Coins(from, seconds, count, to, std::move(landed));
}

Christmas2020LevelUpBuyController::View::View() {
  Bind("", Canvas);
  Bind("Root/TopGroup/CloseButton", CloseButton);
  Bind("Root/TimerGroup/TimerText", TimerText);
  Bind("Root/TopGroup/Mapleleaves", Mapleleaves);
  Bind(kScrollView, ScrollView);
}
bool Christmas2020LevelUpBuyController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void Christmas2020LevelUpBuyController::PrivateAwake() {
  // Binding comes first, because BindStore takes plain pointers out of the view and would get
  // nulls from an unbound one.
  _view.FindChildren(transform(), true);
  BindStore(_view.CloseButton.Get(), _view.TimerText.Get(), _view.Mapleleaves.Get());
  // The template is held in a member so that it stays loaded for the copies FillCells makes. A
  // failed load shows up there as a null cell.
  cell = LoadUIResource(kCell);
}

// Null when the scroll view is not bound or has no content set.
engine::Transform* Christmas2020LevelUpBuyController::Content() const {
  engine::ScrollRect* scroll = _view.ScrollView.Get();
  return scroll && scroll->content ? static_cast<engine::Transform*>(scroll->content.Get()) : nullptr;
}

void Christmas2020LevelUpBuyController::OnOpenWindow(const Args& args) {
  // The shared store opens first, then the showing is reported and the sound played.
  LevelBundleStore::OnOpenWindow(args);
  Christmas2020ActivityBI::ShowLevelBundle();
  AudioManager::PlaySound("sfx_christmas_showbundle");
}

engine::Routine Christmas2020LevelUpBuyController::FillCells() {
  // The rest runs at the end of the frame. The content and the template are read after this wait,
  // so they are tested as they stand then.
  co_await engine::EndOfFrame{};
  engine::Transform* content = Content();
  if (!content || !cell) {
    M().LogError("Christmas2020TokenStore: no cell template or scroll content");
    co_return;
  }
  // Counts the copies made, not the rows read. If the second of three bundles is null or its copy
  // fails, the other two cells get 0 and 1, without a gap.
  int k = 0;
  for (const auto& bundle : M().config().tokenBundle) {
    if (!bundle) continue;
    engine::GameObject* go = activityui::InstantiateLayout(*cell, content);
    if (!go) continue;
    // The node is named with the bundle's id, so the bundle with id 2 becomes "2" wherever it
    // stands in the list.
    go->SetName(std::to_string(bundle->id()));
    if (auto* c = Christmas2020LevelUpBuyCellController::CreateWithNode(go->transform(), true, true))
      c->Refresh(*bundle, k);
    // A copy that got no cell controller still takes up a number, as its node stays in the list.
    ++k;
  }
}

}  // namespace Corvane
