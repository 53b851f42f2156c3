#include "gallery/ui/GalleryTopUIController.h"

#include <algorithm>
#include <memory>

#include "app/GameEvents.h"
#include "config/WorldConfig.h"
#include "economy/currency/CoinModel.h"
#include "economy/currency/DebrisModel.h"
#include "economy/currency/DiamondModel.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "gallery/ui/GalleryHelpWindows.h"
#include "gallery/ui/GalleryUiParts.h"
#include "ui/CommonUtilsLayout.h"
#include "ui/UIRoot.h"
#include "world/ClientMgr.h"

namespace Corvane {

namespace {
std::vector<GalleryTopUIController*>& List() {
  static std::vector<GalleryTopUIController*> list;
  return list;
}
using Debris = DebrisModel::GalleryDebrisType;
constexpr const char* kCoinText = "TopUILayout/__Coin/__CoinText";
constexpr const char* kDebrisText = "TopUILayout/__Debris/__DebrisText";
constexpr const char* kRedText = "TopUILayout/__PuzzleDebris/__PuzzleDebrisText";
constexpr const char* kDiamondText = "TopUILayout/__Diamonds/__DiamondText";
constexpr const char* kCoinIcon = "TopUILayout/__Coin/__CoinIcon";
constexpr const char* kCoinAtlas = "UICommon/UICommon";
}  // namespace

GalleryTopUIController* GalleryTopUIController::Create(engine::Transform* parent) {
  const std::string layout = std::string(kLayout) + (CommonUtils::IsWideScreenDevice() ? "_IPAD" : "");
  const std::string path = engine::Resources::Exists(layout) ? layout : std::string(kLayout);
  engine::GameObject* go = engine::Resources::InstantiateLayout(path, parent ? parent->gameObject() : nullptr);
  if (!go) return nullptr;
  UIRoot::LocalizePlainTexts(go);
  auto* bar = AddTo(go);
  bar->loadedFrom_ = path;
  return bar;
}

GalleryTopUIController* GalleryTopUIController::AddTo(engine::GameObject* go) {
  if (!go) return nullptr;
  auto* bar = go->GetOrAddComponent<GalleryTopUIController>();
  bar->Setup();
  return bar;
}

void GalleryTopUIController::Setup() {
  if (setUp_) return;
  setUp_ = true;
  List().push_back(this);
  engine::Transform* root = transform();
  // The current world's coin; a sprite that does not load leaves the layout's icon.
  if (auto* icon = GalleryUi::ChildComponent<engine::Image>(root, kCoinIcon)) {
    const auto world = WorldConfigManager::Instance()->GetWorldConfig(ClientMgr::Instance()->CurrWorldId);
    if (world && !world->LevelTopCoinImage().empty()) {
      const auto layoutIcon = icon->sprite();
      if (!icon->SetSprite(kCoinAtlas, world->LevelTopCoinImage())) icon->SetSprite(layoutIcon);
    }
  }
  GalleryUi::OnClick(root, "TopUILayout/__Debris/InformationButton",
                     [] { GalleryDebrisHelpController::Open(); });
  GalleryUi::OnClick(root, "TopUILayout/__PuzzleDebris/InformationButton",
                     [] { GalleryUi::OpenStandIn("Gallery/GalleryPuzzleHelp"); });
  GalleryUi::OnClick(root, "TopUILayout/__Diamonds/InformationButton",
                     [] { GalleryUi::OpenStandIn("GalleryGoldCoinGame/GalleryGoldCoinGameHelpUI"); });
  GalleryUi::SetActive(root, "TopUILayout/__Diamonds/InformationButton", false);
  auto* bus = EventDispatcher::Instance();
  coinToken_ = bus->AddEventListener("COIN_CHANGED", [this](BaseEvent& e) { OnCoinChanged(e); });
  diamondToken_ = bus->AddEventListener("DIAMOND_CHANGED", [this](BaseEvent& e) { OnDiamondChanged(e); });
  debrisToken_ = bus->AddEventListener("DEBRIS_CHANGED", [this](BaseEvent& e) { OnDebrisChanged(e); });
  // The first numbers, at once and through the bus as every listener hears them.
  GalleryUi::SetText(root, kCoinText, std::to_string(CoinModel::Instance()->CoinNumber()));
  GalleryUi::SetText(root, kDiamondText, std::to_string(DiamondModel::Instance()->DiamondNumber()));
  GalleryUi::SetText(root, kDebrisText, std::to_string(DebrisModel::Instance()->GetValue(Debris::Blue)));
  GalleryUi::SetText(root, kRedText, std::to_string(DebrisModel::Instance()->GetValue(Debris::Red)));
  bus->DispatchEvent(std::make_shared<CoinChangedEvent>(CoinModel::Instance()->CoinNumber(), 0, true, false));
  bus->DispatchEvent(std::make_shared<DiamondChangeEvent>(DiamondModel::Instance()->DiamondNumber(), 0));
  bus->DispatchEvent(std::make_shared<DebrisChangeEvent>(Debris::Blue, DebrisModel::Instance()->GetValue(Debris::Blue), 0));
  bus->DispatchEvent(std::make_shared<DebrisChangeEvent>(Debris::Red, DebrisModel::Instance()->GetValue(Debris::Red), 0));
  SetVisible(0);
}

void GalleryTopUIController::Start() {
  Setup();
  auto* canvas = gameObject()->GetComponent<engine::Canvas>();
  UIRoot* ui = UIRoot::Instance();
  if (canvas && ui && canvas->sortingOrder >= ui->CanvasOrder()) ui->CanvasOrder(canvas->sortingOrder + 1);
}

void GalleryTopUIController::OnDestroy() {
  auto& list = List();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  if (setUp_ && EventDispatcher::HasInstance()) {
    auto* bus = EventDispatcher::Instance();
    bus->RemoveEventListener("COIN_CHANGED", coinToken_);
    bus->RemoveEventListener("DIAMOND_CHANGED", diamondToken_);
    bus->RemoveEventListener("DEBRIS_CHANGED", debrisToken_);
  }
}

void GalleryTopUIController::SetVisible(int showType) {
  shown_ = showType & 15;
  engine::Transform* root = transform();
  GalleryUi::SetActive(root, "TopUILayout/__Coin", (showType & Coin) != 0);
  GalleryUi::SetActive(root, "TopUILayout/__Debris", (showType & DebrisBlue) != 0);
  GalleryUi::SetActive(root, "TopUILayout/__PuzzleDebris", (showType & DebrisRed) != 0);
  GalleryUi::SetActive(root, "TopUILayout/__Diamonds", (showType & Diamond) != 0);
}

engine::Transform* GalleryTopUIController::GetTargetByType(int showType) const {
  const char* path = nullptr;
  switch (showType) {
    case Coin:
      path = "TopUILayout/__Coin/__CoinIcon";
      break;
    case DebrisBlue:
      path = "TopUILayout/__Debris/DebrisIcon";
      break;
    case DebrisRed:
      path = "TopUILayout/__PuzzleDebris/PuzzleDebrisIcon";
      break;
    case Diamond:
      path = "TopUILayout/__Diamonds/__DiamondsIcon";
      break;
    default:
      return nullptr;
  }
  engine::GameObject* go = GalleryUi::Child(transform(), path);
  return go ? go->transform() : nullptr;
}

void GalleryTopUIController::CheckSortingOrder(engine::Transform* window) {
  if (List().empty() || !window) return;
  auto* windowCanvas = window->gameObject()->GetComponent<engine::Canvas>();
  if (!windowCanvas) return;
  UIRoot* ui = UIRoot::Instance();
  for (GalleryTopUIController* bar : List()) {
    auto* canvas = bar->gameObject()->GetComponent<engine::Canvas>();
    if (!canvas) continue;
    if (windowCanvas->sortingOrder >= canvas->sortingOrder) canvas->sortingOrder = windowCanvas->sortingOrder + 1;
    if (ui && canvas->sortingOrder >= ui->CanvasOrder()) ui->CanvasOrder(canvas->sortingOrder + 1);
  }
}

void GalleryTopUIController::SetVisibleExcept(engine::Transform* tf, bool bActive) {
  for (GalleryTopUIController* bar : List())
    if (bar->transform() != tf) bar->gameObject()->SetActive(bActive);
}

const std::vector<GalleryTopUIController*>& GalleryTopUIController::Instances() { return List(); }

bool GalleryTopUIController::IsInstance(engine::Transform* tf) {
  return std::any_of(List().begin(), List().end(), [tf](auto* bar) { return bar->transform() == tf; });
}

std::string GalleryTopUIController::CountText(int showType) const {
  const char* path = showType == Coin         ? kCoinText
                     : showType == DebrisBlue ? kDebrisText
                     : showType == DebrisRed  ? kRedText
                     : showType == Diamond    ? kDiamondText
                                              : nullptr;
  auto* text = path ? GalleryUi::ChildComponent<engine::Text>(transform(), path) : nullptr;
  return text ? text->text() : std::string();
}

void GalleryTopUIController::OnCoinChanged(BaseEvent& e) {
  auto* coin = dynamic_cast<CoinChangedEvent*>(&e);
  if (!coin || !coin->DisEvent) return;
  if (coin->ChangedNumber > 0)
    if (engine::GameObject* group = GalleryUi::Child(transform(), "TopUILayout/__Coin"))
      if (auto* animator = group->GetComponent<engine::Animator>()) animator->Play("MainUI_Top_coin", 0.f);
  GalleryUi::SetText(transform(), kCoinText, std::to_string(coin->CurrentNumber));
}

void GalleryTopUIController::OnDiamondChanged(BaseEvent& e) {
  if (auto* d = dynamic_cast<DiamondChangeEvent*>(&e))
    GalleryUi::SetText(transform(), kDiamondText, std::to_string(d->CurrentNumber));
}

void GalleryTopUIController::OnDebrisChanged(BaseEvent& e) {
  auto* d = dynamic_cast<DebrisChangeEvent*>(&e);
  if (!d) return;
  if (d->GalleryDebrisType == Debris::Blue)
    GalleryUi::SetText(transform(), kDebrisText, std::to_string(DebrisModel::Instance()->GetValue(Debris::Blue)));
  else if (d->GalleryDebrisType == Debris::Red)
    GalleryUi::SetText(transform(), kRedText, std::to_string(DebrisModel::Instance()->GetValue(Debris::Red)));
}

}  // namespace Corvane
