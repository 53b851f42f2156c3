/*
 * Runs the gallery's top bars, which show coin, diamond and two kinds of debris counts. Create and
 * AddTo both lead to Setup, which binds the view, wires the buttons, subscribes to the event bus,
 * writes the first counts and leaves the four groups hidden until SetVisible receives a mask. From
 * then on bus events rewrite the texts. The bars share one static list, through which the static
 * functions raise them above a window or switch them on and off together. OnDestroy takes back the
 * list entry, the subscriptions and the hold on the loaded layout.
 */
#include "gallery/ui/GalleryTopUIController.h"

#include <algorithm>
#include <memory>

#include "app/GameEvents.h"
#include "assets/LoadedAsset.h"
#include "assets/ResourcesManager.h"
#include "config/WorldConfig.h"
#include "economy/currency/CoinModel.h"
#include "economy/currency/DebrisModel.h"
#include "economy/currency/DiamondModel.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "gallery/games/bingo/BingoPopups.h"
#include "gallery/ui/GalleryHelpWindows.h"
#include "gallery/ui/GalleryListCells.h"
#include "gallery/ui/GalleryUiParts.h"
#include "ui/CommonUtilsLayout.h"
#include "ui/UIRoot.h"
#include "world/ClientMgr.h"

namespace Corvane {

namespace {
// Holds raw pointers that it does not own: Setup adds a bar and OnDestroy has to remove it, or the
// static functions would walk over a dead one.
std::vector<GalleryTopUIController*>& List() {
  static std::vector<GalleryTopUIController*> list;
  return list;
}
using Debris = DebrisModel::GalleryDebrisType;
constexpr const char* kCoinAtlas = "UICommon/UICommon";

void Write(const engine::Ref<engine::Text>& t, const std::string& text) {
  if (auto* txt = t.Get()) txt->SetText(text);
}

// Switches the part's whole game object, children included, whichever component the reference
// names. An unbound part is skipped.
template <class C>
void Show(const engine::Ref<C>& part, bool on) {
  if (auto* c = part.Get()) c->gameObject()->SetActive(on);
}

void OnTap(const engine::Ref<engine::Button>& button, std::function<void()> action) {
  if (auto* b = button.Get()) b->onClick.Add(std::move(action));
}
}  // namespace

GalleryTopUIController* GalleryTopUIController::Create(engine::Transform* parent) {
  const std::string layout = std::string(kLayout) + (CommonUtils::IsWideScreenDevice() ? "_IPAD" : "");
  // On a wide screen the suffixed layout is tried first; if it does not load, the plain one is
  // used.
  const std::string path = CorvaneKit::Asset::ResourcesManager::Instance()->LoadResource<CorvaneKit::Asset::LayoutAsset>(layout) ? layout : std::string(kLayout);
  // Kept in the resource manager's cache until the bar is destroyed.
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(
      path, parent ? parent->gameObject() : nullptr);
  if (!go) return nullptr;
  UIRoot::LocalizePlainTexts(go);
  auto* bar = go->GetOrAddComponent<GalleryTopUIController>();
  // Remembers the path actually used, suffix or not, so that OnDestroy releases the same resource.
  bar->loadedFrom_ = path;
  bar->Setup();
  return bar;
}

// For an object that the caller already has. loadedFrom_ stays empty, so OnDestroy releases no
// layout, and a repeated call finds Setup already done.
GalleryTopUIController* GalleryTopUIController::AddTo(engine::GameObject* go) {
  if (!go) return nullptr;
  auto* bar = go->GetOrAddComponent<GalleryTopUIController>();
  bar->Setup();
  return bar;
}

void GalleryTopUIController::Setup() {
  // Create or AddTo may run before Start, which calls Setup again; without this guard the bar
  // would be listed and subscribed twice.
  if (setUp_) return;
  setUp_ = true;
  List().push_back(this);
  // Bound with its root at its local zero; a window places its own bar afterwards.
  _view.FindChildren(transform(), true);
  // The current world's coin; a sprite that does not load leaves the layout's icon.
  if (auto* icon = _view.__CoinIconImage.Get()) {
    // Without a world, or with one that names no coin picture, the layout's icon is left alone.
    const auto world = WorldConfigManager::Instance()->GetWorldConfig(ClientMgr::Instance()->CurrWorldId);
    if (world && !world->LevelTopCoinImage().empty()) {
      const auto layoutIcon = icon->sprite();
      if (!icon->SetSprite(kCoinAtlas, world->LevelTopCoinImage())) icon->SetSprite(layoutIcon);
    }
  }
  // The counts show what code writes, never a layout term.
  for (const auto* text : {&_view.__CoinTextTextMesh, &_view.__DebrisTextTextMesh, &_view.__PuzzleDebrisTextTextMesh})
    GalleryUi::ClearTerm(text->Get());
  // The debris button may outlive or outrun the bar's lifetime, so its handler checks this
  // reference at the tap.
  engine::Ref<GalleryTopUIController> self(this);
  OnTap(_view.InformationButtonButton, [self] {
    if (auto* bar = self.Get()) bar->OnDebrisClick();
  });
  OnTap(_view.InformationButtonButton_a3f1c7e2, [] {
    // Looked up at the tap, not during setup, so the page may be installed after the bar was made.
    if (const auto& open = GalleryListCells::Instance().openPuzzleHelp) open();
    else engine::Debug::LogError("gallery top bar: the puzzle help page is not installed");
  });
  OnTap(_view.InformationButtonButton_b8d40e19, [] { GalleryGoldCoinGameHelpUIController::Open(); });
  // SetVisible does not touch this button, so it stays hidden until it is switched on separately.
  Show(_view.InformationButtonTransform_b8d40e19, false);
  auto* bus = EventDispatcher::Instance();
  // These handlers capture a plain this, which is valid only because OnDestroy removes them by the
  // tokens kept here.
  coinToken_ = bus->AddEventListener("COIN_CHANGED", [this](BaseEvent& e) { OnCoinChanged(e); });
  diamondToken_ = bus->AddEventListener("DIAMOND_CHANGED", [this](BaseEvent& e) { OnDiamondChanged(e); });
  debrisToken_ = bus->AddEventListener("DEBRIS_CHANGED", [this](BaseEvent& e) { OnDebrisChanged(e); });
  // The first numbers, at once and through the bus as every listener hears them.
  Write(_view.__CoinTextTextMesh, std::to_string(CoinModel::Instance()->CoinNumber()));
  Write(_view.__DiamondTextTextMesh, std::to_string(DiamondModel::Instance()->DiamondNumber()));
  Write(_view.__DebrisTextTextMesh, std::to_string(DebrisModel::Instance()->GetValue(Debris::Blue)));
  Write(_view.__PuzzleDebrisTextTextMesh, std::to_string(DebrisModel::Instance()->GetValue(Debris::Red)));
  // Sent after subscribing so that this bar hears them too; bars that are already open receive
  // them as well.
  bus->DispatchEvent(std::make_shared<CoinChangedEvent>(CoinModel::Instance()->CoinNumber(), 0, true, false));
  bus->DispatchEvent(std::make_shared<DiamondChangeEvent>(DiamondModel::Instance()->DiamondNumber(), 0));
  bus->DispatchEvent(std::make_shared<DebrisChangeEvent>(Debris::Blue, DebrisModel::Instance()->GetValue(Debris::Blue), 0));
  bus->DispatchEvent(std::make_shared<DebrisChangeEvent>(Debris::Red, DebrisModel::Instance()->GetValue(Debris::Red), 0));
  // Starts with no group shown; whoever made the bar chooses the groups afterwards.
  SetVisible(0);
}

// Covers a bar that came with its object and was set up by neither Create nor AddTo, then lifts
// the UI root's canvas above it. With both orders at 10 the root goes to 11; a root already at 12
// stays there.
void GalleryTopUIController::Start() {
  Setup();
  auto* canvas = gameObject()->GetComponent<engine::Canvas>();
  UIRoot* ui = UIRoot::Instance();
  if (canvas && ui && canvas->sortingOrder >= ui->CanvasOrder()) ui->CanvasOrder(canvas->sortingOrder + 1);
}

void GalleryTopUIController::OnDestroy() {
  auto& list = List();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  // The tokens exist only after Setup, and the HasInstance checks avoid asking for a singleton
  // that is already gone during shutdown.
  if (setUp_ && EventDispatcher::HasInstance()) {
    auto* bus = EventDispatcher::Instance();
    bus->RemoveEventListener("COIN_CHANGED", coinToken_);
    bus->RemoveEventListener("DIAMOND_CHANGED", diamondToken_);
    bus->RemoveEventListener("DEBRIS_CHANGED", debrisToken_);
  }
  if (!loadedFrom_.empty() && CorvaneKit::Asset::ResourcesManager::HasInstance())
    CorvaneKit::Asset::ResourcesManager::Instance()->ReleaseRes(loadedFrom_);
}

void GalleryTopUIController::OnDebrisClick() { GalleryDebrisHelpController::Open(); }

// Takes a bit mask and sets each group on or off, so a group left out of the mask is hidden.
// shown_ keeps the low four bits: 19 is stored as 3.
void GalleryTopUIController::SetVisible(int showType) {
  shown_ = showType & 15;
  Show(_view.__CoinTransform, (showType & Coin) != 0);
  Show(_view.__DebrisTransform, (showType & DebrisBlue) != 0);
  Show(_view.__PuzzleDebrisTransform, (showType & DebrisRed) != 0);
  Show(_view.__DiamondsTransform, (showType & Diamond) != 0);
}

// Expects a single flag, unlike SetVisible; a value matching none of the cases gives null, as does
// a part that is not found.
engine::Transform* GalleryTopUIController::GetTargetByType(int showType) const {
  // The fly targets of the two fragment kinds are not bound; they are found under their groups.
  auto under = [](const engine::Ref<engine::Transform>& group, const char* name) -> engine::Transform* {
    engine::GameObject* go = group ? GalleryUi::Child(group.Get(), name) : nullptr;
    return go ? go->transform() : nullptr;
  };
  switch (showType) {
    case Coin:
      return _view.__CoinIconTransform.Get();
    case DebrisBlue:
      return under(_view.__DebrisTransform, "DebrisIcon");
    case DebrisRed:
      return under(_view.__PuzzleDebrisTransform, "PuzzleDebrisIcon");
    case Diamond:
      return _view.__DiamondsIconTransform.Get();
    default:
      return nullptr;
  }
}

// Raises bars only, never lowers them. With a window at 20, a bar at 15 and the UI root at 20, the
// bar goes to 21 and the root to 22.
void GalleryTopUIController::CheckSortingOrder(engine::Transform* window) {
  if (List().empty() || !window) return;
  auto* windowCanvas = window->gameObject()->GetComponent<engine::Canvas>();
  if (!windowCanvas) return;
  UIRoot* ui = UIRoot::Instance();
  for (GalleryTopUIController* bar : List()) {
    auto* canvas = bar->gameObject()->GetComponent<engine::Canvas>();
    if (!canvas) continue;
    if (windowCanvas->sortingOrder >= canvas->sortingOrder) canvas->sortingOrder = windowCanvas->sortingOrder + 1;
    // Compares with the bar's order after the line above may have raised it, so the root ends up
    // above the new value.
    if (ui && canvas->sortingOrder >= ui->CanvasOrder()) ui->CanvasOrder(canvas->sortingOrder + 1);
  }
}

// tf is the transform of the bar to leave alone; null matches none, so the whole list is switched.
// A deactivated bar stays listed until it is destroyed, which lets a later call with true bring it
// back.
void GalleryTopUIController::SetVisibleExcept(engine::Transform* tf, bool bActive) {
  for (GalleryTopUIController* bar : List())
    if (bar->transform() != tf) bar->gameObject()->SetActive(bActive);
}

// Returns the live list, not a copy. Setting up or destroying a bar during a walk over it would
// invalidate the iterators.
const std::vector<GalleryTopUIController*>& GalleryTopUIController::Instances() { return List(); }

bool GalleryTopUIController::IsInstance(engine::Transform* tf) {
  return std::any_of(List().begin(), List().end(), [tf](auto* bar) { return bar->transform() == tf; });
}

// Reads the text on screen rather than the models, so it tells what the player sees. An unknown
// type or an unbound text gives an empty string.
std::string GalleryTopUIController::CountText(int showType) const {
  const engine::Ref<engine::Text>* text = showType == Coin         ? &_view.__CoinTextTextMesh
                                          : showType == DebrisBlue ? &_view.__DebrisTextTextMesh
                                          : showType == DebrisRed  ? &_view.__PuzzleDebrisTextTextMesh
                                          : showType == Diamond    ? &_view.__DiamondTextTextMesh
                                                                   : nullptr;
  return text && *text ? (*text)->text() : std::string();
}

void GalleryTopUIController::OnCoinChanged(BaseEvent& e) {
  auto* coin = dynamic_cast<CoinChangedEvent*>(&e);
  // An event with DisEvent unset leaves both the count and the animation alone.
  if (!coin || !coin->DisEvent) return;
  // Only a gain plays the animation; spending, or a change of 0, just rewrites the number.
  if (coin->ChangedNumber > 0)
    if (auto* animator = _view.__CoinAnimator.Get()) animator->Play("MainUI_Top_coin", 0.f);
  Write(_view.__CoinTextTextMesh, std::to_string(coin->CurrentNumber));
}

void GalleryTopUIController::OnDiamondChanged(BaseEvent& e) {
  if (auto* d = dynamic_cast<DiamondChangeEvent*>(&e)) Write(_view.__DiamondTextTextMesh, std::to_string(d->CurrentNumber));
}

// Writes the model's present total, not a number from the event, so the model has to be updated
// before the event is sent. Other debris kinds change nothing here.
void GalleryTopUIController::OnDebrisChanged(BaseEvent& e) {
  auto* d = dynamic_cast<DebrisChangeEvent*>(&e);
  if (!d) return;
  if (d->GalleryDebrisType == Debris::Blue)
    Write(_view.__DebrisTextTextMesh, std::to_string(DebrisModel::Instance()->GetValue(Debris::Blue)));
  else if (d->GalleryDebrisType == Debris::Red)
    Write(_view.__PuzzleDebrisTextTextMesh, std::to_string(DebrisModel::Instance()->GetValue(Debris::Red)));
}

}  // namespace Corvane
