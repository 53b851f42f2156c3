/*
 * Sells card packs in a window and plays the bought packs one at a time before a summary. Init
 * stores the pack and the count, SelectWorldId puts in the show for the world, and UpdateContent
 * sets the buttons and the counter. OnBtnOpen buys, fills `_parm` and locks the window;
 * RefreshCardsResult then calls ShowNextPack, which takes the front pack, and a tap starts the
 * routine again until no pack is left and EndPurchase unlocks. `m_IsLock` spans the whole purchase
 * and `m_IsOpening` a single pack, while `_isInAnimationSpeedUpInterval` decides whether a tap
 * speeds up or moves on.
 */
#include "gallery/ui/GalleryCardLotteryResultController.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "assets/ResourcesManager.h"
#include "config/gallery/GalleryConfigManager.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "economy/currency/CoinModel.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "gallery/GalleryEvents.h"
#include "gallery/GalleryGuides.h"
#include "gallery/GalleryUtils.h"
#include "gallery/ui/CardPackageShowGroupWorldController.h"
#include "gallery/ui/GalleryTopUIController.h"
#include "gallery/ui/GalleryUiParts.h"
#include "guide/world/GuideStepEnum.h"
#include "guide/world/WorldGuideManager.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/widgets/ScrollViewScrollToTarget.h"
#include "world/ClientMgr.h"
#include "world/WorldModel.h"

namespace Corvane {

namespace {
constexpr const char* kTopContent = "Root/TopContent";
constexpr const char* kRowAnimator = "Root/GalleryCardLotteryResult";
constexpr const char* kInfoPanel = "Gallery/GalleryCardInformationPanel";

// Null for a child that was not bound, so SetShown and the other callers skip it without a check
// of their own.
engine::GameObject* ObjectOf(const engine::Ref<engine::Transform>& t) { return t.Get() ? t.Get()->gameObject() : nullptr; }
void SetShown(const engine::Ref<engine::Transform>& t, bool shown) {
  if (engine::GameObject* go = ObjectOf(t)) go->SetActive(shown);
}

using State = CardPackageShowGroupWorldController::AnimatorState;

// Adds the bool of each entry: a null world counts 0, because the && stops before the call.
// SelectWorldId offers the world selector only when the sum is above 1.
int UnlockedWorlds() {
  int n = 0;
  for (const auto& [id, world] : ClientMgr::Instance()->WorldModels()) n += world && world->IsUnlocked();
  return n;
}
}  // namespace

// There is no root to search yet, so this only pairs paths with fields; the lookup happens in
// FindChildren. The paths have to match the layout's child names letter for letter, odd spellings
// included.
GalleryCardLotteryResultView::GalleryCardLotteryResultView() {
  const std::string buttons = "Root/ButtonGroup/";
  const std::string get = buttons + "__GetButton";
  const std::string select = "Root/__WorldSelectGroup";
  const std::string scroll = select + "/Root/__ScrollView";
  BindAt("", RectTransform, Image, Canvas);
  BindAt("Root/MiddelGroup/InfotmationButton", InfotmationButtonTransform, InfotmationButtonButton);
  BindAt(buttons + "__SwitchGroup", __SwitchGroupTransform, __SwitchGroupRectTransform);
  BindAt(buttons + "__SwitchGroup/PreviousButton", PreviousButtonTransform, PreviousButtonButton);
  BindAt(buttons + "__SwitchGroup/NextButton", NextButtonTransform, NextButtonButton);
  BindAt(get, __GetButtonTransform, __GetButtonRectTransform, __GetButtonButton, __GetButtonImage);
  BindAt(get + "/__QuantityText", __QuantityTextTransform, __QuantityTextRectTransform, __QuantityTextTextMesh);
  BindAt(get + "/__GetText", __GetTextTransform, __GetTextRectTransform, __GetTextTextMesh);
  BindAt(buttons + "__FreeButton", __FreeButtonTransform, __FreeButtonRectTransform, __FreeButtonButton,
         __FreeButtonImage);
  BindAt("Root/GalleryCardLotteryResult/__CardPackageShowGroup", __CardPackageShowGroupTransform,
         __CardPackageShowGroupRectTransform);
  BindAt(select, __WorldSelectGroupTransform, __WorldSelectGroupRectTransform, __WorldSelectGroupImage,
         __WorldSelectGroupAnimator);
  BindAt(select + "/Root/FoldButton", FoldButtonTransform, FoldButtonButton);
  BindAt(scroll, __ScrollViewTransform, __ScrollViewRectTransform, __ScrollViewScrollRect, __ScrollViewImage);
  BindAt(scroll + "/Viewport", __ScrollViewScrollRectViewport);
  BindAt(scroll + "/Viewport/Content", __ScrollViewScrollRectContent);
  BindAt(scroll + "/Viewport/__Content", __ContentTransform, __ContentRectTransform);
  BindAt("Root/__CloseButton", __CloseButtonTransform, __CloseButtonRectTransform, __CloseButtonButton,
         __CloseButtonImage);
  BindAt("Root/GalleryCardLotterySummary", GalleryCardLotterySummaryTransform);
}

// Binds in two stages: the summary's own view is searched below a transform that the first stage
// finds, so BindAll must run first. The nested call stands left of the &&, so the summary is still
// bound when some other child failed; the result is true only if both stages succeeded.
bool GalleryCardLotteryResultView::FindChildren(engine::Transform* root, bool resetPosition) {
  bool bound = BindAll(root, resetPosition);
  engine::Transform* summary = GalleryCardLotterySummaryTransform.Get();
  if (!summary) return false;
  return GalleryCardLotterySummaryView.FindChildren(summary, false) && bound;
}

void GalleryCardLotteryResultAnimationEvent::RegisterAnimationEvents() {
  // A function-local static runs its initialiser once per process, so opening the window again
  // does not register the "Text" event twice.
  static const bool registered = [] {
    engine::AnimationEvents::Register<GalleryCardLotteryResultAnimationEvent>(
        "Text", &GalleryCardLotteryResultAnimationEvent::Text);
    return true;
  }();
  (void)registered;
}

// PrivateAwake calls this on the row's animator object; without it the clip's event has no window
// to reach and does nothing.
void GalleryCardLotteryResultAnimationEvent::Init(GalleryCardLotteryResultController* controller) {
  _controller = controller;
}

void GalleryCardLotteryResultAnimationEvent::Text() {
  if (auto* window = _controller.Get()) window->Text();
}

// Null while the window is closed; the open check comes first, so GetUIWindow is not asked for a
// window that is not open.
GalleryCardLotteryResultController* GalleryCardLotteryResultController::Get() {
  UIManager* manager = UIManager::Instance();
  return manager->IsWindowOpen(kPath) ? manager->GetUIWindow<GalleryCardLotteryResultController>(kPath) : nullptr;
}

GalleryCardLotteryResultController* GalleryCardLotteryResultController::Open() {
  return UIManager::Instance()->OpenWindow<GalleryCardLotteryResultController>(kPath, UIWindowType::PopupTip);
}

// The order matters in places: the view is bound before anything reads its fields, and
// `worldScroll_` is set before BuildWorldSelector, which adds each toggle to it as a cell.
void GalleryCardLotteryResultController::PrivateAwake() {
  CardPackageShowGroupWorldController::RegisterAnimationEvents();
  GalleryCardLotteryResultAnimationEvent::RegisterAnimationEvents();
  engine::Transform* root = transform();
  view.FindChildren(root, true);
  if (engine::GameObject* top = GalleryUi::Child(root, kTopContent)) {
    topBar_ = GalleryTopUIController::Create(top->transform());
    if (topBar_) topBar_->SetVisible(GalleryTopUIController::Coin | GalleryTopUIController::DebrisBlue);
  }
#ifndef NDEBUG
  if (GalleryUtils::debugLottery) {
    _DebugScrollView = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(kDebugView, gameObject());
    if (engine::GameObject* debug = _DebugScrollView.Get()) {
      _debugText = GalleryUi::ChildComponent<engine::Text>(debug->transform(), "Viewport/Content/Text");
      _debugButton = GalleryUi::ChildComponent<engine::Button>(debug->transform(), "Button");
      // The handler keeps a Ref and looks it up at the press, instead of holding a raw pointer to
      // an object that may be gone by then.
      engine::Ref<engine::GameObject> debugView(debug);
      if (auto* button = _debugButton.Get())
        button->onClick.Add([debugView] {
          if (auto* go = debugView.Get()) go->SetActive(false);
        });
    } else {
      engine::Debug::LogWarning(std::string("card-pack window: no debug view at ") + kDebugView);
    }
  }
#endif
  engine::Ref<GalleryCardLotteryResultController> self(this);
  // Ties a button to a method of this window. A button the layout lacks is skipped, and the
  // handler goes through `self`, so a press after the window is gone does nothing.
  auto bind = [&](const engine::Ref<engine::Button>& button, void (GalleryCardLotteryResultController::*op)()) {
    if (auto* b = button.Get())
      b->onClick.Add([self, op] {
        if (auto* w = self.Get()) (w->*op)();
      });
  };
  // Both buttons lead to the same handler; UpdateContent shows at most one of them, chosen by the
  // price.
  bind(view.__GetButtonButton, &GalleryCardLotteryResultController::OnBtnOpen);
  bind(view.__FreeButtonButton, &GalleryCardLotteryResultController::OnBtnOpen);
  bind(view.PreviousButtonButton, &GalleryCardLotteryResultController::OnDecreaseSelectedIndex);
  bind(view.NextButtonButton, &GalleryCardLotteryResultController::OnIncreaseSelectedIndex);
  bind(view.InfotmationButtonButton, &GalleryCardLotteryResultController::OnInfoClick);
  _closeType = CloseType::None;
  _isInAnimationSpeedUpInterval = false;
  SetOpenButtonsInteractable(true);
  if (engine::GameObject* row = GalleryUi::Child(root, kRowAnimator))
    row->GetOrAddComponent<GalleryCardLotteryResultAnimationEvent>()->Init(this);
  if (engine::GameObject* summary = ObjectOf(view.GalleryCardLotterySummaryTransform)) {
    m_GalleryCardLotterySummaryController = summary->GetOrAddComponent<GalleryCardLotterySummaryController>();
    // Stays hidden until EndPurchase shows it; GuideSwitchCardPackage reads this active state to
    // know whether the summary is still up.
    summary->SetActive(false);
  }
  if (engine::GameObject* scroll = ObjectOf(view.__ScrollViewTransform))
    worldScroll_ = scroll->GetOrAddComponent<ScrollViewScrollToTarget>();
  BuildWorldSelector();
  bind(view.FoldButtonButton, &GalleryCardLotteryResultController::OnFoldButtonClick);
  bind(view.__CloseButtonButton, &GalleryCardLotteryResultController::OnCloseClick);
}

// Covers the two open buttons and the two pack-switch buttons. The close button is not in the
// list: OnCloseClick checks `m_IsLock` itself.
void GalleryCardLotteryResultController::SetOpenButtonsInteractable(bool interactable) {
  for (const auto* button : {&view.__GetButtonButton, &view.__FreeButtonButton, &view.PreviousButtonButton,
                             &view.NextButtonButton})
    if (auto* b = button->Get()) b->interactable = interactable;
}

// Makes one toggle for each pack whose world id is at least 1. The layout is named by the id, so
// world 2 asks for `kToggleFormat` followed by "2SelectToggle". A world whose layout does not load
// is logged and left out, and the rest still appear.
void GalleryCardLotteryResultController::BuildWorldSelector() {
  engine::GameObject* parent = ObjectOf(view.__ContentTransform);
  if (!parent) return;
  auto* group = parent->GetComponent<engine::ToggleGroup>();
  for (const auto& pack : GalleryConfigManager::Instance()->CardBagConfigs) {
    if (!pack || pack->WorldId() < 1) continue;
    const std::string path = kToggleFormat + std::to_string(pack->WorldId()) + "SelectToggle";
    engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(path, parent);
    if (!go) {
      engine::Debug::LogWarning("card-pack window: no world toggle at " + path);
      continue;
    }
    UIRoot::LocalizePlainTexts(go);
    auto* controller = go->GetOrAddComponent<WorldSelectToggleController>();
    if (auto* toggle = go->GetComponent<engine::Toggle>(); toggle && group) toggle->SetGroup(group);
    controller->Init(pack, this);
    // SelectWorldId walks this list to switch on the toggle of the chosen world, so a toggle
    // missing here would never follow the selection.
    m_WorldSelectToggles.emplace_back(controller);
    if (auto* scroll = worldScroll_.Get())
      if (auto* rect = go->GetComponent<engine::RectTransform>()) scroll->AddCells(rect);
  }
  // Made after the loop and kept out of both `m_WorldSelectToggles` and the scroll's cells, so it
  // is never treated as a world that can be selected.
  if (engine::GameObject* soon = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(kComingSoon, parent)) {
    UIRoot::LocalizePlainTexts(soon);
    soon->GetOrAddComponent<WorldCommingSoonController>()->Setup();
  }
}

void GalleryCardLotteryResultController::Update() {
  // The guides start here and not in PrivateAwake because they need to know which open button is
  // shown, and UpdateContent decides that once Init has supplied a pack.
  if (firstFrame_) {
    firstFrame_ = false;
    GalleryTopUIController::CheckSortingOrder(transform());
    engine::Ref<GalleryCardLotteryResultController> self(this);
    // The open button shown: the free one for a guide pack, else the get button.
    engine::GameObject* free = ObjectOf(view.__FreeButtonTransform);
    engine::GameObject* open = free && free->ActiveSelf() ? free : ObjectOf(view.__GetButtonTransform);
    GalleryGuides::Get().StartGuiderOnLotteryBtn(*this, open, [self] {
      if (auto* w = self.Get()) w->OnBtnOpen();
    });
    auto* guides = WorldGuideManager::Instance();
    // EndPurchase starts the same guide after a purchase; this covers a window opened with the
    // free packs already used up and the switch guide still unfinished.
    if (guides->IsFinished(GuideStepEnum::E_GalleryAfterLottery) && GalleryModelManager::Instance()->IsCardBagFreeEnd() &&
        !guides->IsFinished(GuideStepEnum::E_GallerySwitchCardPackage))
      StartRoutine(GuideSwitchCardPackage());
    StartRoutine(CheckShowSelectWorld());
  }
  // Taps are read from the raw input with no test of position, so a tap anywhere on the screen
  // counts.
  if (TappedThisFrame()) OnTap();
}

bool GalleryCardLotteryResultController::TappedThisFrame() const {
  // A touch that began this frame counts, also one that ended within the same
  // frame (a quick tap): its phase already reads "ended", its sample does not.
  const auto& samples = engine::Input::PointerSamples();
  // Touch input takes precedence: while there is a touch or a sample, the answer comes from the
  // samples alone and the mouse is not asked. The test for a running guide applies to the mouse
  // path only.
  if (engine::Input::TouchCount() > 0 || !samples.empty())
    return std::any_of(samples.begin(), samples.end(),
                       [](const engine::PointerSample& p) { return p.phase == engine::TouchPhase::Began; });
  return engine::Input::GetMouseButtonDown(0) && !WorldGuideManager::Instance()->IsRunning;
}

// Guide packs come before the ordinary pack. The front one is the next to be opened, since
// ShowNextPack removes it as it opens, so price and information follow the queue.
std::shared_ptr<Config::CardBagConfig> GalleryCardLotteryResultController::ShownPack() const {
  return m_GuideCardBagConfigList.empty() ? _config : m_GuideCardBagConfigList.front();
}

// The guide list has to be fetched before the two calls at the end, as both choose between guide
// pack and ordinary pack by it. The -1 passed to UpdateContent means that no purchase is running.
void GalleryCardLotteryResultController::Init(std::shared_ptr<Config::CardBagConfig> config, int times, bool clear,
                                              int worldId) {
  _config = std::move(config);
  mBuyTimes = times;
  m_GuideCardBagConfigList = GalleryModelManager::Instance()->GetGuideCardBagConfigList();
  SelectWorldId(worldId, clear);
  UpdateContent(-1, clear);
}

// Makes `worldId` the current world, replacing the opening show if its layout differs. While guide
// packs are queued the argument is overridden: the world becomes 1, the first guide pack is used
// and the selector is hidden. `clear` also puts the show's counter back to `mBuyTimes`.
void GalleryCardLotteryResultController::SelectWorldId(int worldId, bool clear) {
  int world = worldId;
  std::shared_ptr<Config::CardBagConfig> pack;
  if (m_GuideCardBagConfigList.empty()) {
    // A world that sells no pack keeps the pack the window had: no pack would leave nothing to sell.
    if (auto own = GalleryConfigManager::Instance()->GetCardBagConfigByWorldId(worldId)) _config = own;
    pack = _config;
    SetShown(view.__WorldSelectGroupTransform, UnlockedWorlds() > 1);
  } else {
    pack = m_GuideCardBagConfigList.front();
    world = 1;
    SetShown(view.__WorldSelectGroupTransform, false);
  }
  // Worlds are compared by their layout number, not their own id, so two worlds that share a
  // layout keep the show that is already there.
  const int layoutWorld = CardPackageShowGroupWorldController::LayoutWorld(world);
  if (auto* show = m_Show.Get(); show && !show->IsSameWorld(layoutWorld)) {
    engine::Destroy(show->gameObject());
    m_Show = nullptr;
    // The cells were created inside the placeholders of the show just destroyed, so the references
    // to them go with it.
    GalleryCardCellControllers.clear();
  }
  if (!m_Show.Get()) {
    const std::string path = CardPackageShowGroupWorldController::kLayoutFormat + std::to_string(layoutWorld);
    engine::GameObject* parent = ObjectOf(view.__CardPackageShowGroupTransform);
    if (engine::GameObject* go = parent ? CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(path, parent) : nullptr) {
      UIRoot::LocalizePlainTexts(go);
      auto* show = go->GetOrAddComponent<CardPackageShowGroupWorldController>();
      show->SetCardBagConfig(pack);
      show->SetLeftTimes(1);
      show->SetController(this);
      m_Show = show;
    } else {
      engine::Debug::LogWarning("card-pack window: no opening show at " + path);
    }
  }
  if (clear)
    if (auto* show = m_Show.Get()) show->SetLeftTimes(mBuyTimes);
  // Switching a toggle on runs its own handler, which selects the world again
  // (with the switch sound while `m_WorldId` still names the world left).
  const auto toggles = m_WorldSelectToggles;
  // Walks a copy of the list, because SetIsOn can run a handler that enters this method again in
  // the middle of the loop.
  for (const auto& ref : toggles) {
    auto* controller = ref.Get();
    auto* toggle = controller ? controller->gameObject()->GetComponent<engine::Toggle>() : nullptr;
    if (!toggle) continue;
    if (controller->GetWorldId() == world) {
      CheckScrollToWorldSelectGroup(controller->gameObject()->GetComponent<engine::RectTransform>());
      toggle->SetIsOn(true);
    } else {
      toggle->SetIsOn(false);
    }
  }
  m_WorldId = world;
}

// A negative `leftTimes` means idle: an open button is shown and a purchase can start. Zero or
// more means packs are being opened: both open buttons are hidden and the number goes to the
// show's counter. When idle, the counter changes only with `clear`, back to `mBuyTimes`.
void GalleryCardLotteryResultController::UpdateContent(int leftTimes, bool clear) {
  const bool idle = leftTimes < 0;
  const auto pack = ShownPack();
  const int price = pack ? pack->ItemPrice() : 0;
  if (price < 1) {
    SetShown(view.__FreeButtonTransform, idle);
    SetShown(view.__GetButtonTransform, false);
  } else {
    SetShown(view.__FreeButtonTransform, false);
    SetShown(view.__GetButtonTransform, idle);
    // The label carries the price of the whole purchase: a price of 50 with `mBuyTimes` 3 reads
    // "150". The product is taken in long long so that it can't overflow int.
    if (auto* text = view.__QuantityTextTextMesh.Get())
      text->SetText(std::to_string(static_cast<long long>(price) * mBuyTimes));
  }
  if (auto* show = m_Show.Get()) {
    if (!idle)
      show->SetLeftTimes(leftTimes);
    else if (clear)
      show->SetLeftTimes(mBuyTimes);
  }
  // Switching packs is offered only when idle and once the free packs are used up.
  SetShown(view.__SwitchGroupTransform, idle && GalleryModelManager::Instance()->IsCardBagFreeEnd());
}

void GalleryCardLotteryResultController::OnBtnOpen() {
  // Stays set from a successful purchase until EndPurchase, so a second press, or a guide calling
  // this directly, can't buy again over packs still being shown.
  if (m_IsLock) return;
  std::vector<GCLResultParm::Pack> packs;
  const std::size_t n = m_GuideCardBagConfigList.size();
  if (n == 0) {
    if (!_config) return;
    packs = GalleryUtils::BuyCardLottery(_config, mBuyTimes, _config->WorldId());
  } else if (mBuyTimes >= 1) {
    // Adds up the prices of the queued guide packs this purchase will use. With two packs at 0 and
    // 40 the total is 40, so a player with 30 coins gets the out-of-coins window and nothing is
    // drawn. A total of 0 skips the coin check.
    long long total = 0;
    for (std::size_t i = 0; i < std::min<std::size_t>(static_cast<std::size_t>(mBuyTimes), n); ++i)
      total += m_GuideCardBagConfigList[i]->ItemPrice();
    if (total >= 1 && CoinModel::Instance()->CoinNumber() < total) {
      GalleryUtils::OpenOutOfCoins();
      return;
    }
    for (int i = 0; i < mBuyTimes; ++i)
      packs.push_back(GalleryUtils::ClickLottery(static_cast<std::size_t>(i) < n
                                                     ? m_GuideCardBagConfigList[static_cast<std::size_t>(i)]
                                                     : _config));
  }
#ifndef NDEBUG
  if (GalleryUtils::debugLottery)
    if (auto* text = _debugText.Get()) text->SetText(GalleryUtils::_lotteryDebugInfo);
#endif
  // No packs means nothing was bought; leaving before the lock keeps the window ready for another
  // try.
  if (packs.empty()) return;
  // The list is stored twice: ShowNextPack takes packs off `results` until it is empty, while
  // `resultsCopy` stays whole for the summary in EndPurchase.
  _parm = GCLResultParm{packs, packs, false};
  SetOpenButtonsInteractable(false);
  m_IsLock = true;
  StartRoutine(RefreshCardsResult(kNextPackDelay));
  SetShown(view.__FreeButtonTransform, false);
  SetShown(view.__GetButtonTransform, false);
  SetShown(view.__SwitchGroupTransform, false);
  CloseSelectWorldGroup();
}

// One step of the purchase, started by OnBtnOpen and then by the tap that leaves a pack. The
// choice is made after the wait, from what is left: two bought packs take three runs, two that
// show a pack and one that ends the purchase.
engine::Routine GalleryCardLotteryResultController::RefreshCardsResult(double delay) {
  co_await engine::EndOfFrame{};
  co_await engine::WaitForSeconds{delay};
  if (_parm.results.empty())
    EndPurchase();
  else
    ShowNextPack();
}

// Cells are appended in the order of the slots, and OnCardAppear uses its index as a position in
// that list.
void GalleryCardLotteryResultController::InitCard(engine::GameObject* placeholder, const GalleryLotteryModel& model) {
  if (!placeholder) return;
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(GalleryCardCellController::kCellPath, placeholder);
  if (!go) return;
  UIRoot::LocalizePlainTexts(go);
  go->SetActive(true);
  auto* cell = go->GetOrAddComponent<GalleryCardCellController>();
  cell->InitAtLottery(model);
  GalleryCardCellControllers.emplace_back(cell);
}

// Needs at least one pack in `results`, as it takes the front without a check; RefreshCardsResult
// makes sure of that.
void GalleryCardLotteryResultController::ShowNextPack() {
  for (auto& cell : GalleryCardCellControllers)
    if (auto* c = cell.Get()) engine::Destroy(c->gameObject());
  GalleryCardCellControllers.clear();
  // Read before the pack is removed, so the counter includes the one being opened: three packs
  // count 3, 2, 1.
  const int leftTimes = static_cast<int>(_parm.results.size());
  GCLResultParm::Pack pack = std::move(_parm.results.front());
  _parm.results.erase(_parm.results.begin());
  auto* show = m_Show.Get();
  if (show) {
    const auto& slots = show->GetPlaceHolders();
    // Stops at the shorter of the two lists, so a pack with more cards than the show has places
    // leaves the extra cards undrawn.
    for (std::size_t i = 0; i < pack.size() && i < slots.size(); ++i) InitCard(slots[i].Get(), pack[i]);
    show->PlayAnimator(State::Open);
    // The animator may still run at `kFastSpeed` from a tap during the previous pack.
    if (auto* animator = show->GetAnimator()) animator->SetSpeed(1);
  }
  GalleryUi::PlaySound("sfx_cardbag_get");
  // Arms both meanings of a tap: the first speeds the animation up, and once this flag is cleared
  // the next one moves on, as long as `m_IsOpening` is set.
  _isInAnimationSpeedUpInterval = true;
  m_IsOpening = true;
  if (!m_GuideCardBagConfigList.empty()) {
    // Each opened pack uses up one guide pack. When the last leaves, the window returns to the
    // ordinary pack of its world; that call sets the counter to `mBuyTimes`, so the UpdateContent
    // at the end must follow it to restore `leftTimes`.
    m_GuideCardBagConfigList.erase(m_GuideCardBagConfigList.begin());
    if (m_GuideCardBagConfigList.empty()) SelectWorldId(m_WorldId, true);
  }
  // The id is kept so that OnTap can cut the sound short when the player speeds up the opening.
  _sfx_cardbag_open = AudioManager::PlaySound("sfx_cardbag_open");
  UpdateContent(leftTimes, false);
}

// Returns the window to idle: unlocks it, loops the show at normal speed, hands the whole purchase
// to the summary and brings the open button back.
void GalleryCardLotteryResultController::EndPurchase() {
  SetOpenButtonsInteractable(true);
  if (auto* show = m_Show.Get()) {
    show->SetLeftTimes(-1);
    show->PlayAnimator(State::Loop);
    if (auto* animator = show->GetAnimator()) animator->SetSpeed(1);
  }
  m_IsOpening = false;
  m_IsLock = false;
  // The move must come before `_parm` is reset, or the list for the summary would be lost.
  lastPurchase_ = std::move(_parm.resultsCopy);
  _parm = {};
  if (auto* summary = m_GalleryCardLotterySummaryController.Get()) {
    summary->gameObject()->SetActive(true);
    summary->Init(lastPurchase_);
  }
  UpdateContent(-1, true);
  if (GalleryModelManager::Instance()->IsCardBagFreeEnd() &&
      !WorldGuideManager::Instance()->IsFinished(GuideStepEnum::E_GallerySwitchCardPackage))
    StartRoutine(GuideSwitchCardPackage());
  UpdateContent(-1, false);
}

// During the speed-up interval a tap only hurries the animation and stops its sound. The next tap,
// or the first one after the fifth card has appeared, goes on to the next pack. With no pack open
// a tap does nothing.
void GalleryCardLotteryResultController::OnTap() {
  if (_isInAnimationSpeedUpInterval) {
    if (auto* show = m_Show.Get())
      if (auto* animator = show->GetAnimator()) animator->SetSpeed(kFastSpeed);
    AudioManager::StopSoundById(_sfx_cardbag_open);
    _isInAnimationSpeedUpInterval = false;
  } else if (m_IsOpening) {
    // Cleared before the routine starts, so more taps during its delay can't start a second one
    // and skip a pack.
    m_IsOpening = false;
    StartRoutine(RefreshCardsResult(kNextPackDelay));
  }
}

// `index` counts from 0. An index outside the list plays nothing, but the work for the last card
// further down still runs.
void GalleryCardLotteryResultController::OnCardAppear(int index) {
  if (index >= 0 && index < static_cast<int>(GalleryCardCellControllers.size()))
    if (auto* cell = GalleryCardCellControllers[static_cast<std::size_t>(index)].Get()) cell->PlayDebrisAnimation();
  // Index 4 is the fifth card. From there on the opening counts as finished: the guide for
  // repeated cards may start, the speed-up ends and the animator returns to normal speed.
  if (index != 4) return;
  for (const auto& ref : GalleryCardCellControllers)
    if (auto* cell = ref.Get(); cell && cell->doesRepeat) {
      GalleryGuides::Get().StartGuider1stRepeatedCard(*this, cell->RepeatObj());
      // The guide points at one card, so only the first repeated card is used.
      break;
    }
  _isInAnimationSpeedUpInterval = false;
  if (auto* show = m_Show.Get())
    if (auto* animator = show->GetAnimator()) animator->SetSpeed(1);
}

// Called by the "Text" event of the row's animation, so the counter changes at the moment the clip
// chooses.
void GalleryCardLotteryResultController::Text() {
  if (auto* show = m_Show.Get()) show->SetLeftTimes(mBuyTimes);
}

// The list panel owns the choice of pack and is told the current world. Without that panel only
// the sound plays; no animation runs and the selector stays as it is.
void GalleryCardLotteryResultController::OnDecreaseSelectedIndex() {
  GalleryUi::PlaySound("sfx_button_switch_cardbag");
  if (auto* panel = GalleryFunctionsListPanelController::GetUIWindow()) {
    panel->DecreaseSelectedIndex(m_WorldId);
    PlayRowChange();
    CloseSelectWorldGroup();
  }
}

void GalleryCardLotteryResultController::OnIncreaseSelectedIndex() {
  GalleryUi::PlaySound("sfx_button_switch_cardbag");
  if (auto* panel = GalleryFunctionsListPanelController::GetUIWindow()) {
    panel->IncreaseSelectedIndex(m_WorldId);
    PlayRowChange();
    CloseSelectWorldGroup();
  }
}

// Starts the state from 0, so a quick second press replays the change from its beginning.
void GalleryCardLotteryResultController::PlayRowChange() {
  if (engine::GameObject* row = GalleryUi::Child(transform(), kRowAnimator))
    if (auto* animator = row->GetComponent<engine::Animator>()) animator->Play(kRowChangeState, 0.0f);
}

void GalleryCardLotteryResultController::PlayWorldSelect(const char* state) {
  if (auto* animator = view.__WorldSelectGroupAnimator.Get()) animator->Play(state);
}

// Scrolls only if the toggle sticks out of the view on the left or right. With a view from 0 to
// 300, a toggle from 280 to 360 is scrolled to, as 300 is less than 360, while one from 100 to 180
// leaves the list where it is.
void GalleryCardLotteryResultController::CheckScrollToWorldSelectGroup(engine::RectTransform* target) {
  auto* scroll = worldScroll_.Get();
  auto* viewRect = view.__ScrollViewRectTransform.Get();
  if (!scroll || !viewRect || !target) return;
  const auto viewCorners = viewRect->GetWorldCorners();
  const auto targetCorners = target->GetWorldCorners();
  // Corners: bottom-left first, top-right third.
  if (viewCorners[0].x > targetCorners[0].x || viewCorners[2].x < targetCorners[2].x)
    scroll->ScrollTo(target, kScrollSmoothing, kScrollOffset);
}

// Plays the show's closing animation and the sounds; the window itself stays open, as closing it
// is left to OnCloseClick.
void GalleryCardLotteryResultController::OnBtnClose() {
  GalleryUi::PlaySound("sfx_button_s");
  if (auto* show = m_Show.Get()) show->PlayAnimator(State::Close);
  GalleryUi::PlaySound("sfx_cardbag_close");
}

void GalleryCardLotteryResultController::OnBtnNext() {
  OnBtnClose();
  if (!_parm.guide) _closeType = CloseType::Next;
}

void GalleryCardLotteryResultController::OnBtnLottery() {
  OnBtnClose();
  _closeType = CloseType::Lottery;
}

void GalleryCardLotteryResultController::OnFoldButtonClick() {
  // The state is chosen from the flag before it flips: open plays the disappearing, folded the
  // appearing.
  PlayWorldSelect(m_bSelectWorldOpened ? "WorldSelect_disappear" : "WorldSelect_appear");
  m_bSelectWorldOpened = !m_bSelectWorldOpened;
}

void GalleryCardLotteryResultController::CloseSelectWorldGroup() {
  // Without this check a folded selector would play its disappearing animation each time a pack is
  // bought or switched.
  if (!m_bSelectWorldOpened) return;
  PlayWorldSelect("WorldSelect_disappear");
  m_bSelectWorldOpened = false;
}

// Checks every frame until no pack is open and the summary is hidden, so the guide does not point
// at the next button while either covers the moment. Finishing the guide switches the pack as a
// press would and then goes on to CheckSpinGuide.
engine::Routine GalleryCardLotteryResultController::GuideSwitchCardPackage() {
  while (m_IsOpening || (Summary() && Summary()->gameObject()->ActiveSelf())) co_await engine::NextFrame{};
  engine::Ref<GalleryCardLotteryResultController> self(this);
  GalleryGuides::Get().StartGuideSwitchCardPackage(ObjectOf(view.NextButtonTransform), [self] {
    auto* w = self.Get();
    if (!w) return;
    w->OnIncreaseSelectedIndex();
    w->StartRoutine(w->CheckSpinGuide());
  });
}

engine::Routine GalleryCardLotteryResultController::CheckSpinGuide() {
  co_await engine::EndOfFrame{};
  auto* panel = GalleryFunctionsListPanelController::GetUIWindow();
  if (!panel) co_return;
  // The panel is held by a Ref across the close, and after that call the routine uses this local
  // alone and no member of the window.
  engine::Ref<GalleryFunctionsListPanelController> panelRef(panel);
  CloseWindowWithinUIMgr(true, false);
  if (auto* p = panelRef.Get()) p->CheckSpinGuide();
}

// First link of a chain: the guide on the fold button unfolds the selector, CheckInfoGuide then
// points at the information button, and finishing that opens the panel.
engine::Routine GalleryCardLotteryResultController::CheckShowSelectWorld() {
  co_await engine::EndOfFrame{};
  engine::Ref<GalleryCardLotteryResultController> self(this);
  GalleryGuides::Get().TryShowGalleryWorld2CardShopSelectWorld(ObjectOf(view.FoldButtonTransform), [self] {
    auto* w = self.Get();
    if (!w) return;
    w->OnFoldButtonClick();
    w->StartRoutine(w->CheckInfoGuide());
  });
}

engine::Routine GalleryCardLotteryResultController::CheckInfoGuide() {
  co_await engine::EndOfFrame{};
  engine::Ref<GalleryCardLotteryResultController> self(this);
  GalleryGuides::Get().TryShowGalleryWorld2CardShopInfo(ObjectOf(view.InfotmationButtonTransform), [self] {
    if (auto* w = self.Get()) w->OnInfoClick();
  });
}

// The arguments travel as std::any, which gives a value back only under its exact type: a
// shared_ptr to CardBagConfig, then a Transform pointer, which keeps that type even when it is
// null.
void GalleryCardLotteryResultController::OnInfoClick() {
  engine::GameObject* button = ObjectOf(view.InfotmationButtonTransform);
  UIManager::Instance()->OpenWindow(kInfoPanel, UIWindowType::PopupTip,
                                    {std::any(ShownPack()), std::any(button ? button->transform() : nullptr)});
}

void GalleryCardLotteryResultController::OnCloseClick() {
  // Closing is refused during a purchase, so the packs already bought are still shown and reach
  // the summary.
  if (m_IsLock) return;
  CloseWindowWithinUIMgr(true, false);
}

void GalleryCardLotteryResultController::OnCloseWindow(bool destroy) {
  UIWindow::OnCloseWindow(destroy);
  if (auto* panel = GalleryFunctionsListPanelController::GetUIWindow()) panel->SelectedIndex(0);
}

// Announces the end of the window when the object is destroyed, whatever caused it. HasInstance is
// asked first, so nothing is sent when there is no dispatcher.
void GalleryCardLotteryResultController::OnDestroy() {
  if (EventDispatcher::HasInstance())
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>(GalleryEventNames::kLotteryClosed));
}

}  // namespace Corvane
