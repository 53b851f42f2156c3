/*
 * Builds the lobby's currency bar from its layout and keeps its counters in step with the economy
 * models. Create instantiates the layout and adds the component; Awake finds the children, copies
 * them into the fields inherited from TopUIController, wires the taps and joins the event bus,
 * which OnDestroy leaves again. Coin and diamond texts change only through events. The energy text
 * has two writers: OnEnergyChanged shows the plain count, while Update shows a countdown during
 * unlimited energy or when energy is below 1.
 */
#include "lobby/main/TopUIController.h"

#include <climits>
#include <cstdint>
#include <string>

#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "app/SceneFsm.h"
#include "assets/LoadedAsset.h"
#include "assets/ResourcesManager.h"
#include "config/CommonUtilsLevels.h"
#include "config/LocalizationManager.h"
#include "config/LocalizedText.h"
#include "config/WorldConfig.h"
#include "economy/LevelUiSeams.h"
#include "economy/currency/CoinModel.h"
#include "economy/currency/DiamondModel.h"
#include "economy/currency/EnergyModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "lobby/main/MainUIServices.h"
#include "sdk/Utils.h"
#include "ui/NoticeController.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "ui/CodeGenView.h"
#include "ui/views/TopUIView.h"
#include "world/ClientMgr.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(WorldTopUIController);

namespace {

using CorvaneKit::Asset::LayoutAsset;
using CorvaneKit::Asset::ResourcesManager;

constexpr const char* kUICommonAtlas = "UICommon/UICommon";
// The store's position value for the top bar's diamond counter (`hud`).
constexpr int kStorePositionHud = 0;

// A missing animator is skipped, so the text update that follows in the handlers still happens.
void PlayState(engine::Animator* animator, const char* state) {
  if (animator) animator->Play(state, 0.0f);
}

void SetShown(engine::Component* c, bool shown) {
  if (c) c->gameObject()->SetActive(shown);
}

// "%mm:%ss" of whole seconds; the minutes are not wrapped at an hour.
std::string Countdown(int64_t milliseconds) {
  // Integer division drops the part second: 61,999 ms counts as 61 seconds.
  int64_t seconds = milliseconds / 1000;
  // A deadline already passed shows as zero rather than as a negative time.
  if (seconds < 0) seconds = 0;
  // Capped before the cast below, which would otherwise lose the upper bits of a very long time.
  if (seconds > INT32_MAX) seconds = INT32_MAX;
  return CorvaneKit::Utils::GetTimeString("%mm:%ss", static_cast<int32_t>(seconds));
}

}  // namespace

// A second set of references over the same layout as TopUIView, holding the children this
// controller works with. The paths are relative to the bar's root and must match the node names in
// the layout.
class WorldTopUIController::Bindings : public CodeGenView {
 public:
  engine::Ref<engine::GameObject> CoinUIObj;
  engine::Ref<engine::Button> CoinButton;
  engine::Ref<engine::Animator> AnimatorCoin;
  engine::Ref<engine::Image> CoinImage;
  engine::Ref<LocalizeText> CoinText;
  engine::Ref<engine::Animator> AnimatorDiamond;
  engine::Ref<LocalizeText> DiamondText;
  engine::Ref<engine::Image> DiamondIcon;
  engine::Ref<engine::Button> DiamondButton;
  engine::Ref<engine::GameObject> TopEnergyUIObj;
  engine::Ref<engine::Animator> AnimatorEnergy;
  engine::Ref<LocalizeText> EnergyNumText;
  engine::Ref<engine::Image> ImageEnergyUnlimitedMark;
  engine::Ref<engine::Button> EnergyButton;

  Bindings() {
    // One node can fill several references: its object, its button and its animator all come from
    // this path.
    Bind("TopUILayout/TopCoinUI", CoinUIObj, CoinButton, AnimatorCoin);
    Bind("TopUILayout/TopCoinUI/CoinIcon", CoinImage);
    Bind("TopUILayout/TopCoinUI/CoinText", CoinText);
    Bind("TopUILayout/TopDiamondsUI", AnimatorDiamond);
    Bind("TopUILayout/TopDiamondsUI/DiamondsText", DiamondText);
    Bind("TopUILayout/TopDiamondsUI/DiamondsIcon", DiamondIcon);
    Bind("TopUILayout/TopDiamondsUI/TopDiamondsBT", DiamondButton);
    Bind("TopUILayout/TopEnergyUI", TopEnergyUIObj, AnimatorEnergy);
    Bind("TopUILayout/TopEnergyUI/__EnergyText", EnergyNumText);
    Bind("TopUILayout/TopEnergyUI/Infinite", ImageEnergyUnlimitedMark);
    Bind("TopUILayout/TopEnergyUI/TopEnergyBT", EnergyButton);
  }
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override {
    return BindAll(root, resetPosition);
  }
};

LocalizeText* TopUIController::LocalizedCounter(engine::Text* text) {
  return text ? text->gameObject()->GetOrAddComponent<LocalizeText>() : nullptr;
}

// Both views exist from construction, so View() can be dereferenced before Awake, but their
// children are not bound until then.
WorldTopUIController::WorldTopUIController() : _view(new TopUIView), _bindings(new Bindings) {}

// Must be defined in this file: the header only forward-declares TopUIView and Bindings, and
// deleting them needs the full types.
WorldTopUIController::~WorldTopUIController() {
  delete _view;
  delete _bindings;
}

// Callers must check the result: a null parent, a layout that does not load and a failed
// instantiation each give null.
WorldTopUIController* WorldTopUIController::Create(engine::Transform* parent) {
  if (!parent) {
    engine::Debug::LogError("WorldTopUIController: no parent for the top bar");
    return nullptr;
  }
  auto layout = ResourcesManager::Instance()->LoadResource<LayoutAsset>(kLayout);
  if (!layout) {
    engine::Debug::LogError(std::string("WorldTopUIController: no layout at ") + kLayout);
    return nullptr;
  }
  engine::GameObject* bar = layout->Instantiate(parent->gameObject());
  if (!bar) return nullptr;
  return bar->AddComponent<WorldTopUIController>();
}

// The order matters: children are bound first, because the icon choice, the tap wiring and the
// event handlers below all read those references.
void WorldTopUIController::Awake() {
  engine::Transform* root = transform();
  _view->FindChildren(root, true);
  // Passes false because the bind above has already asked for the position reset on this same
  // root.
  _bindings->FindChildren(root, false);
  const Bindings& b = *_bindings;
  // Copied into the base class's fields so that code holding only a TopUIController can reach the
  // widgets.
  _coinButton = b.CoinButton;
  AnimatorCoin = b.AnimatorCoin;
  CoinImage = b.CoinImage;
  CoinText = b.CoinText;
  AnimatorDiamond = b.AnimatorDiamond;
  DiamondText = b.DiamondText;
  DiamondIcon = b.DiamondIcon;
  DiamondButton = b.DiamondButton;
  TopEnergyUIObj = b.TopEnergyUIObj;
  AnimatorEnergy = b.AnimatorEnergy;
  EnergyNumText = b.EnergyNumText;
  ImageEnergyUnlimitedMark = b.ImageEnergyUnlimitedMark;
  // The base class has no field for this button, so it is kept just long enough to wire its tap.
  engine::Button* energyButton = b.EnergyButton.Get();

  if (CoinImage) {
    auto world = WorldConfigManager::Instance()->GetWorldConfig(ClientMgr::Instance()->CurrWorldId);
    // A sprite that does not load leaves the layout's icon (the atlas logs it).
    if (world && !world->LevelTopCoinImage().empty()) {
      auto layoutIcon = CoinImage->sprite();
      if (!CoinImage->SetSprite(kUICommonAtlas, world->LevelTopCoinImage())) CoinImage->SetSprite(layoutIcon);
    }
  }
  // Matches IsUnlimitedEnergy, which starts false; the first Update with unlimited time left shows
  // the mark.
  SetShown(ImageEnergyUnlimitedMark.Get(), false);

  engine::Ref<WorldTopUIController> self = this;
  auto bind = [&self](engine::Button* button, void (WorldTopUIController::*handler)()) {
    if (!button) return;
    // The inner lambda copies `self`, since the local goes away when Awake returns. The reference
    // is checked again on each tap, so a tap with no bar behind it does nothing.
    button->onClick.Add([self, handler] {
      if (auto* bar = self.Get()) (bar->*handler)();
    });
  };
  bind(_coinButton.Get(), &WorldTopUIController::OnClickCoin);
  bind(DiamondButton.Get(), &WorldTopUIController::OnClickDiamond);
  bind(energyButton, &WorldTopUIController::OnClickEnergy);

  auto* bus = EventDispatcher::Instance();
  bus->AddEventListener("DIAMOND_CHANGED", this, &WorldTopUIController::OnDiamondChanged);
  // Sent after the listener is added, so the bar's own handler fills the text from the model. The
  // change of 0 keeps the gain animation and sound quiet. It goes over the shared bus, so other
  // listeners to this event receive it too.
  bus->DispatchEvent(std::make_shared<DiamondChangeEvent>(DiamondModel::Instance()->DiamondNumber(), 0));
  bus->AddEventListener("COIN_CHANGED", this, &WorldTopUIController::OnCoinChanged);
  bus->DispatchEvent(std::make_shared<CoinChangedEvent>(CoinModel::Instance()->CoinNumber(), 0, true, false));
  bus->AddEventListener("ENERGY_CHANGED", this, &WorldTopUIController::OnEnergyChanged);
  listening_ = true;
}

void WorldTopUIController::OnDestroy() {
  // Nothing is removed if Awake never got as far as listening, and a second call does nothing.
  if (!listening_) return;
  listening_ = false;
  auto* bus = EventDispatcher::Instance();
  bus->RemoveEventListener("DIAMOND_CHANGED", this, &WorldTopUIController::OnDiamondChanged);
  bus->RemoveEventListener("COIN_CHANGED", this, &WorldTopUIController::OnCoinChanged);
  bus->RemoveEventListener("ENERGY_CHANGED", this, &WorldTopUIController::OnEnergyChanged);
}

void WorldTopUIController::SetCoinUIActive(bool value) {
  // Goes through the bindings because the base class has no field for the coin object.
  if (engine::GameObject* coin = _bindings->CoinUIObj.Get()) coin->SetActive(value);
}

// Chooses who writes the energy text each frame. With unlimited time left, the countdown is
// written here and the rest is skipped. Otherwise the text belongs to OnEnergyChanged, unless
// energy is below 1, when the refill countdown takes over.
void WorldTopUIController::Update() {
  EnergyModel* energy = EnergyModel::Instance();
  const int64_t unlimitedLeft = energy->EnergyUnlimitedLeftTime();
  if (unlimitedLeft > 0) {
    // The flag limits this to the frame in which unlimited energy begins; only the text is
    // rewritten every frame.
    if (!IsUnlimitedEnergy) SetShown(ImageEnergyUnlimitedMark.Get(), true);
    IsUnlimitedEnergy = true;
    if (EnergyNumText) EnergyNumText->SetText(Countdown(unlimitedLeft));
    return;
  }
  if (IsUnlimitedEnergy) {
    SetShown(ImageEnergyUnlimitedMark.Get(), false);
    // Runs once, on the frame unlimited energy ends. Without it the last countdown would stay on
    // screen until energy next changed, because nothing else here rewrites a count of 1 or more.
    // The change of 0 means no gain animation.
    EventDispatcher::Instance()->DispatchEvent(
        std::make_shared<EnergyChangedEvent>(energy->IsEnergyUnlimited(), energy->EnergyNumber(), 0));
  }
  IsUnlimitedEnergy = false;
  if (energy->EnergyNumber() < 1) ShowRefillCountdown();
}

void WorldTopUIController::ShowRefillCountdown() {
  // With 95,000 ms to the next refill, the text shows 1 minute 35 seconds.
  if (EnergyNumText) EnergyNumText->SetText(Countdown(EnergyModel::Instance()->LeftAutoAddEnergyTime()));
}

void WorldTopUIController::OnCoinChanged(BaseEvent& e) {
  auto* evt = dynamic_cast<CoinChangedEvent*>(&e);
  // An event with DisEvent false leaves both the text and the animation alone.
  if (!evt || !evt->DisEvent) return;
  // Only a gain animates; spending goes straight to the new number.
  if (evt->ChangedNumber > 0) PlayState(AnimatorCoin.Get(), "MainUI_Top_coin");
  if (CoinText) CoinText->SetText(std::to_string(evt->CurrentNumber));
}

void WorldTopUIController::OnDiamondChanged(BaseEvent& e) {
  auto* evt = dynamic_cast<DiamondChangeEvent*>(&e);
  if (!evt) return;
  if (evt->ChangedNumber > 0) {
    PlayState(AnimatorDiamond.Get(), "MainUI_Top_diamond");
    AudioManager::PlaySound("sfx_gain_diamond");
  }
  if (DiamondText) DiamondText->SetText(std::to_string(evt->CurrentNumber));
}

void WorldTopUIController::OnEnergyChanged(BaseEvent& e) {
  auto* evt = dynamic_cast<EnergyChangedEvent*>(&e);
  // During unlimited energy the text belongs to the countdown in Update, so the event must not
  // overwrite it.
  if (!evt || evt->IsEnergyUnlimited) return;
  if (evt->ChangedNumber > 0) PlayState(AnimatorEnergy.Get(), "MainUI_Top_energy");
  // At 0 the per-frame refill countdown keeps the text.
  if (evt->CurrentNumber < 1) return;
  // Energy 3 with a maximum of 5 reads "3/5". The count is not capped, so 7 would read "7/5".
  if (EnergyNumText)
    EnergyNumText->SetText(std::to_string(evt->CurrentNumber) + "/" +
                           std::to_string(EnergyModel::Instance()->MaxEnergy()));
}

void WorldTopUIController::OnClickCoin() { MainUIServices::Features().OpenGalleryHelp(); }

void WorldTopUIController::OnClickDiamond() {
  AudioManager::PlaySound("sfx_button_s");
  BIIAPExtra extra;
  extra.data1 = std::to_string(CommonUtils::GetCurrentLevelId());
  // The scene machine may not exist yet; the scene then counts as Non and neither placement below
  // is set.
  const SceneType scene = SceneFsm::mInstance ? SceneFsm::mInstance->GetCurrSceneType() : SceneType::Non;
  if (scene == SceneType::World) extra.placement = CorvaneKit::Network::API::Protocol::BiEventRM9::PLACEMENT_LOBBY_DIAMOND_INDICATOR;
  if (scene == SceneType::UpgradeShop) extra.placement = CorvaneKit::Network::API::Protocol::BiEventRM9::PLACEMENT_UPGRADE_DIAMOND_INDICATOR;
  // Opens the store on its purchase tab; `extra` carries the current level and, from the world or
  // upgrade-shop scene, where the tap came from.
  LevelUiServices::Store().OpenStore(ILevelUiStore::Tab::Purchase, false, extra,
                                     static_cast<ILevelUiStore::Position>(kStorePositionHud), -1, BoostTypeEnum::E_None);
}

void WorldTopUIController::OnClickEnergy() {
  // Full energy ends in a notice, so the purchase window opens only when there is room for more.
  if (EnergyModel::Instance()->IsEnergyFull()) {
    NoticeUIData data;
    data.DescString = LocalizationManager::Instance().GetLocalizedString("&key.UI_energy_full_and_no_need_buy_text");
    // `data` is moved into the window and must not be read afterwards.
    CommonUtils::OpenCommonConfirmWindow(std::move(data));
    return;
  }
  MainUIServices::Features().OpenBuyEnergy();
}

}  // namespace Corvane
