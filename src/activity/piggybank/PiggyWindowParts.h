#pragma once
// What the windows of both piggy bank editions share: the small view
// helpers and the notice, the main window's binding, first fill, second
// step, starting gift with its count-up and close, the dialogue's, help's
// and last-chance window's bindings and steps, the purchase reward window's
// binding, opening and close, the level-end fill window's animation relay,
// and the lobby button's binding, creation and counting-up fill. Each edition keeps its own window classes
// (their names, paths and list slots differ); these pieces do the common
// work. Main thread only.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "activity/piggybank/PiggyBankConfig.h"
#include "assets/ResourcesManager.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "engine/Component.h"
#include "engine/Fwd.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "engine/Time.h"
#include "lobby/buttons/MainUIActivityButtonListController.h"
#include "lobby/buttons/MainUIScrollListButton.h"
#include "lobby/main/MainUIController.h"
#include "storage/StoragePiggyCardRecords.h"
#include "ui/BoundView.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/UIWindow.h"
#include "ui/widgets/SkeletonAnimationTriggers.h"

namespace Corvane {
class LevelCollection;
}  // namespace Corvane

namespace Corvane::piggyparts {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value);
void SetShown(const engine::Ref<engine::GameObject>& go, bool shown);
template <class T>
void SetShown(const engine::Ref<T>& component, bool shown) {
  if (auto* c = component.Get()) c->gameObject()->SetActive(shown);
}

// A tap on `button` runs `action` on `owner` while the owner lives.
template <class W, class F>
void OnClick(const engine::Ref<engine::Button>& button, W* owner, F action) {
  if (auto* b = button.Get()) {
    engine::Ref<W> self(owner);
    b->onClick.Add([self, action] {
      if (auto* w = self.Get()) (w->*action)();
    });
  }
}

// A fill counting up over a second: the lobby button's from the fill last
// shown to the piggy's, the main window's through the starting gift.
struct FillCount {
  bool animating = false;
  float elapsed = 0, start = 0, now = 0, end = 0;

  // Starts when the piggy holds more than was shown, and marks it shown.
  template <class Data>
  void Start(Data& data) {
    if (data.DiamondData() <= data.LastDiamondData()) return;
    elapsed = 0;
    animating = true;
    start = now = static_cast<float>(data.LastDiamondData());
    end = static_cast<float>(data.DiamondData());
    data.LastDiamondData = data.DiamondData();
  }
  // One frame of `dt` seconds; true when `now` moved. The count stops in
  // the frame it arrives (`stopOnArrival`) or in the frame after.
  bool Advance(float dt, bool stopOnArrival);
};

// ---- main window ----

// The children of both editions' main window, under "PiggyBankMainUI" (the
// window's animated node); an edition with more children adds them.
class MainBindings : public BoundView {
 public:
  engine::Ref<engine::Button> CloseButton, BuyButton, CanNotBuyButton, HelpButton, PiggyBankButton;
  engine::Ref<engine::Text> MoneyText1, MoneyText2, HasDiamondText, RewardDownText, RewardUpText, TimeText;
  engine::Ref<engine::Animator> PigAnim;
  engine::Ref<engine::Slider> ProgresBar;
  engine::Ref<engine::GameObject> mAniNode, FinishDownTr, FullTextTr;
  MainBindings();
};

// The main window's bar at a fill (see PiggyProgressValue).
void ShowProgress(const engine::Ref<engine::Slider>& bar, int hasProgress, int rewardDown, int needNum);

// What the main window's first fill decided.
struct MainState {
  bool canBuy = false;
  bool full = false;
};
// The main window's first fill at `fill`: both prices, the bar, the
// threshold and capacity with the threshold's mark once the piggy can be
// released (`reached`), the fill, the buy or can't-buy button, the bar or the
// full text, and the piggy's look.
MainState ShowMain(const MainBindings& view, const PiggyBankActivityConfig& config, int fill, bool reached,
                   const std::string& price);

// Where the main window's once-a-second step left it.
enum class Second { Waiting, Passed, Closed };
// The main window's once-a-second step: once the event is over the window
// closes (the queue's run breaks off), else it shows the piggy's time left.
// The second passes when the count reaches 0, or goes below it (`belowZero`).
template <class Model>
Second MainSecond(Model& model, UIWindow& window, const MainBindings& view, float& tickTime, float dt,
                  bool belowZero) {
  tickTime -= dt;
  if (belowZero ? tickTime >= 0 : tickTime > 0) return Second::Waiting;
  tickTime = 1;
  if (!model.IsActivityOpened()) {
    window.CloseWindowWithinUIMgr(true, false);
    return Second::Closed;
  }
  SetText(view.TimeText, model.GetPiggyBankLeftTimeString());
  return Second::Passed;
}

// Reports a piggy's starting gift as an item change.
void ReportGift(const std::string& piggyId, int gift, int fillBefore);

// The main window's starting gift: once per piggy (until its guide state is
// set) the fill rises at once by RewardBegin, capped at RewardUp, and the
// window counts it up from the old fill over a second.
struct GiftCount {
  FillCount count;
  int down = 0, up = 0;

  // Nothing while a count runs; else gives the gift when it is due and lets
  // the edition's lobby button rise.
  template <class Button, class Model>
  void Start(Model& model) {
    if (count.animating) return;
    const auto* config = model.GetConfig();
    auto data = model.GetOneData();
    if (config && data && !data->OldManOpenState()) {
      const int before = data->DiamondData();
      const int after = std::max(before, std::min(before + config->RewardBegin(), config->RewardUp()));
      data->DiamondData = after;
      count.elapsed = 0;
      count.start = count.now = static_cast<float>(before);
      count.end = static_cast<float>(after);
      count.animating = true;
      down = config->RewardDown();
      up = config->RewardUp();
      data->OldManOpenState = true;
      ReportGift(config->Id(), config->RewardBegin(), before);
    }
    if (auto* button = Button::InLobby()) button->StartAnim();
  }
  // One frame: the counted fill and its bar while the count moves.
  void Advance(const MainBindings& view, float dt, bool stopOnArrival);
};

// The piggy's shake sound (its button on the main window).
void PlayShake();

// The common notice: `text` (a key or a finished text), an OK action with
// the label key `okText`, with or without a close button.
void OpenNotice(const std::string& text, std::function<void()> ok = {}, std::optional<std::string> okText = {},
                bool closeButton = true);

// The buy button's sound, then `buy`; without network a notice instead.
void BuyOrTellOffline(const std::function<void()>& buy);

// The can't-buy notice: the diamonds the piggy still lacks; its OK plays
// the close tween of `node`, closes the window (the queue's run breaks off)
// and, on the lobby map, points it at the newest playable level.
void TellMissing(UIWindow& window, engine::Transform* node, int missing);

// The main window's close. With time left it simply closes (the queue goes
// on). Once the piggy's time is up: below RewardDown the piggy starts a new
// life (after a notice when the time-out empties it), else the last-chance
// window opens over this one.
template <class Model, class Warning, class Main>
void CloseMain(Main& window) {
  Model* model = Model::Instance();
  const auto* config = model->GetConfig();
  if (!config || model->GetOneDataEndTime() > 0) {
    window.Close(true);
    return;
  }
  if (model->GetFill() >= config->RewardDown()) {
    Warning::Open();
    return;
  }
  engine::Ref<Main> self(&window);
  auto reset = [self] {
    Model* m = Model::Instance();
    m->CheckActivityEndTimeOut();
    if (auto* w = self.Get()) w->Close(true);
    m->RefreshNowPiggyBank();
  };
  if (!config->IsTimeoutClear())
    reset();
  else
    OpenNotice("&key.UI_piggybank_dump1", reset, std::string("&key.UI_piggybank_regret"), false);
}

// The main window of an edition `Derived` of model `ModelT`, drawn on the
// edition's `BindingsT` (MainBindings or more): the model holds it while it
// lives; help opens `HelpT`, the piggy shakes, the close goes through
// CloseMain (the last-chance window `WarningT`) and the starting gift counts
// up towards the lobby button `ButtonT`. An edition gives the opening, the
// drawing (`ReloadFromData()`), the second's step (`Update()`), the buy and
// can't-buy buttons (`OnBtnBuy()`, `OnBtnCanNotBuy()`) and may add to the
// creation (`OnBound()`).
template <class Derived, class ModelT, class BindingsT, class HelpT, class WarningT, class ButtonT>
class MainWindow : public UIWindow {
 public:
  using Bindings = BindingsT;

  void PrivateAwake() override {
    ModelT* model = ModelT::Instance();
    model->InsWindowUi = &Self();
    model->IsAutoOpenWindow = true;
    view_.FindChildren(transform(), false);
    OnClick(view_.CloseButton, this, &MainWindow::OnBtnClose);
    OnClick(view_.BuyButton, &Self(), &Derived::OnBtnBuy);
    OnClick(view_.CanNotBuyButton, &Self(), &Derived::OnBtnCanNotBuy);
    OnClick(view_.HelpButton, this, &MainWindow::OnHelpBuy);
    OnClick(view_.PiggyBankButton, this, &MainWindow::OnPiggyBankButton);
    Self().OnBound();
  }
  void OnBound() {}
  void RefreshProgressBar(int hasProgress, int rewardDown, int needNum) {
    ShowProgress(view_.ProgresBar, hasProgress, rewardDown, needNum);
  }
  void GiveFreeDiamond() {
    const auto* config = ModelT::Instance()->GetConfig();
    if (config && config->RewardBegin() > 0) StartAnim();
  }
  void StartAnim() { gift_.Start<ButtonT>(*ModelT::Instance()); }
  void OnHelpBuy() { HelpT::Open(); }
  void OnPiggyBankButton() { PlayShake(); }
  void OnBtnClose() { CloseMain<ModelT, WarningT>(Self()); }
  // Closes: `continueQueue` for a plain close.
  void Close(bool continueQueue) { CloseWindowWithinUIMgr(true, continueQueue); }

  const Bindings& View() const { return view_; }
  bool IsAnimating() const { return gift_.count.animating; }

 protected:
  void OnDestroy() override {
    ModelT* model = ModelT::Instance();
    if (model->InsWindowUi.Get() == &Self()) model->InsWindowUi = nullptr;
  }

  Bindings view_;
  float tickTime_ = 0;
  GiftCount gift_;
  std::function<void()> next_;

 private:
  Derived& Self() { return static_cast<Derived&>(*this); }
};

// ---- guide dialogue ----

class LeadBindings : public BoundView {
 public:
  engine::Ref<engine::Text> DescText;
  engine::Ref<engine::Button> DialogButton;
  engine::Ref<engine::GameObject> mAniNode;
  LeadBindings();
};

// The first text of a dialogue page (first meeting, new piggy, end warning,
// event's end); null for another page.
const char* LeadFirstText(int page);

// Closes the dialogue (the queue's run breaks off); in the lobby the map
// then points at the newest playable level.
void CloseLead(UIWindow& window);

// One tap on the guide dialogue. A first meeting runs talk2 and talk3, then
// goes on as a new piggy's page in the same tap; a new piggy's page shows
// talk4 and on the next tap hands out the starting gift through the open
// main window (without a gift it marks the piggy's guide done and closes);
// any other page closes. `show` sets the text, `close` closes the dialogue.
template <class Model>
void LeadTap(Model* model, int& pageType, int& talkIndex, int firstOpen, int newPiggy,
             const std::function<void(const char*)>& show, const std::function<void()>& close) {
  if (pageType == firstOpen) {
    if (talkIndex == 1 || talkIndex == 2) {
      show(talkIndex == 1 ? "&key.UI_piggybank_talk2" : "&key.UI_piggybank_talk3");
      ++talkIndex;
      return;
    }
    if (talkIndex != 3) {
      close();
      return;
    }
    pageType = newPiggy;
    talkIndex = 1;
  }
  if (pageType != newPiggy) {
    close();
    return;
  }
  if (talkIndex == 1) {
    const auto* config = model->GetConfig();
    if (config && config->RewardBegin() > 0) {
      show("&key.UI_piggybank_talk4");
      talkIndex = 2;
      return;
    }
    // Nothing to hand out: the piggy's guide is done.
    if (auto data = model->GetOneData()) data->OldManOpenState = true;
    close();
    return;
  }
  if (auto* main = model->InsWindowUi.Get()) main->GiveFreeDiamond();
  close();
}

// Opens window `W` from its layout (`W::kLayout`) as a pop-up.
template <class W>
W* OpenPopup() {
  return UIManager::Instance()->OpenWindow<W>(W::kLayout, UIWindowType::PopupTip);
}

// The guide dialogue of an edition `Derived` of model `ModelT`: the chef, the
// page's first text and the taps (LeadTap). An edition gives its layout
// (`kLayout`), its page enum with `FirstOpen` and its new piggy's page
// (`kNewPiggyPage`), and when the first text shows (`kTextOnSetData`: as the
// page is set, after `OnPage()`, which may report it; else in Start).
template <class Derived, class ModelT>
class LeadWindow : public UIWindow {
 public:
  using Bindings = LeadBindings;

  static Derived* Open(int page) {
    auto* window = OpenPopup<Derived>();
    if (window) window->SetData(page);
    return window;
  }
  static const char* FirstText(int page) { return LeadFirstText(page); }

  void PrivateAwake() override {
    view_.FindChildren(transform(), false);
    OnClick(view_.DialogButton, this, &LeadWindow::OnTap);
    // The guide is the player's chef, dressed as the season asks.
    ChefAvatar::Init(transform());
  }
  void OnOpenWindow(const Args&) override {}
  void SetData(int pageType) {
    pageType_ = pageType;
    if constexpr (Derived::kTextOnSetData) {
      talkIndex_ = 1;
      Self().OnPage();
      ReloadFromData();
    }
  }
  // Shows the page's first text.
  void ReloadFromData() {
    if (const char* first = FirstText(pageType_)) ShowText(first);
  }
  void OnTap() {
    LeadTap(
        ModelT::Instance(), pageType_, talkIndex_, Derived::FirstOpen, Derived::kNewPiggyPage,
        [this](const char* key) { ShowText(key); }, [this] { Close(); });
  }
  void Close() { CloseLead(*this); }
  int Page() const { return pageType_; }
  const Bindings& View() const { return view_; }
  void OnPage() {}

 protected:
  void Start() override {
    if constexpr (!Derived::kTextOnSetData) ReloadFromData();
  }

 private:
  void ShowText(const char* key) {
    SetText(view_.DescText, key ? LocalizationManager::Instance().GetLocalizedString(key) : std::string());
  }
  Derived& Self() { return static_cast<Derived&>(*this); }

  Bindings view_;
  int talkIndex_ = 1;
  int pageType_ = 0;
};

// ---- help window ----

class HelpBindings : public BoundView {
 public:
  engine::Ref<engine::Text> TimeText;
  engine::Ref<engine::Button> DialogButton;
  engine::Ref<engine::GameObject> mAniNode;
  HelpBindings();
};

// Once a second the event's time left, which can be longer than the piggy's.
template <class Model>
void HelpSecond(Model& model, const HelpBindings& view, float& tickTime, float dt) {
  tickTime -= dt;
  if (tickTime > 0) return;
  tickTime = 1;
  SetText(view.TimeText, model.GetActivityLeftTimeString());
}

// The help window of an edition `Derived` of model `ModelT`: the event's time
// left once a second, closed by its dialogue button. An edition gives its
// layout (`kLayout`) and may add to the creation (`OnBound()`).
template <class Derived, class ModelT>
class HelpWindow : public UIWindow {
 public:
  using Bindings = HelpBindings;

  static Derived* Open() { return OpenPopup<Derived>(); }
  void PrivateAwake() override {
    view_.FindChildren(transform(), false);
    OnClick(view_.DialogButton, this, &HelpWindow::OnClickCloseButton);
    static_cast<Derived&>(*this).OnBound();
  }
  void OnOpenWindow(const Args&) override {}
  void OnCloseWindow(bool) override {}
  void OnReloadWindow() override {}
  void OnClickCloseButton() { CloseWindowWithinUIMgr(true, false); }
  void OnBound() {}
  const Bindings& View() const { return view_; }

 protected:
  void Update() override {
    HelpSecond(*ModelT::Instance(), view_, tickTime_, static_cast<float>(engine::Time::DeltaTime()));
  }

 private:
  Bindings view_;
  float tickTime_ = 0;
};

// ---- last-chance window ----

class WarningBindings : public BoundView {
 public:
  engine::Ref<engine::Text> DescText, MoneyText;
  engine::Ref<engine::Button> BuyButton, CanNotBuyButton;
  engine::Ref<engine::GameObject> mAniNode;
  WarningBindings();
};

// The last-chance text (whether the time-out loses the diamonds) and price.
template <class Model>
void ShowWarning(Model& model, const WarningBindings& view) {
  const auto* config = model.GetConfig();
  SetText(view.DescText, LocalizationManager::Instance().GetLocalizedString(
                             config && config->IsTimeoutClear() ? "&key.UI_piggybank_finalchance"
                                                                : "&key.UI_piggybank_finalchance1"));
  SetText(view.MoneyText, model.GetCurrentPrice());
}

// A cancel on the last-chance window (`clickCloseTimes` counts this one).
// While the event runs the piggy starts a new life, this window and the main
// window close and, when a time-out empties the piggy, a notice says so (with
// the OK text). Once the event is over the first cancel shows the end warning
// and keeps the window; a later one closes both and finishes the event.
template <class Model, class Lead>
void CancelLastChance(Model* model, UIWindow& window, int clickCloseTimes,
                      const std::function<void(const std::string& text, const std::string& okText)>& notice) {
  if (!model->IsActivityOpened()) {
    if (clickCloseTimes == 1) {
      Lead::Open(Lead::EndWarning);
      return;
    }
    if (auto* main = model->InsWindowUi.Get()) main->Close(false);
    window.CloseWindowWithinUIMgr(true, false);
    model->CheckActivityEndTimeOut();
    return;
  }
  const auto* config = model->GetConfig();
  model->RefreshNowPiggyBank();
  const int fill = model->GetFill();
  window.CloseWindowWithinUIMgr(true, false);
  if (auto* main = model->InsWindowUi.Get()) main->Close(false);
  if (config && config->IsTimeoutClear())
    notice(fill < config->RewardDown() ? "&key.UI_piggybank_dump1" : "&key.UI_piggybank_dump",
           "&key.UI_piggybank_regret");
}

// Tweens the last-chance window's animated node open.
void TweenWarningOpen(const WarningBindings& view);

// The last-chance window of an edition `Derived` of model `ModelT`: the text
// and price; buy goes through the open main window, cancel through
// CancelLastChance (whose end warning opens `LeadT`). The model holds the
// window while it lives. An edition gives its layout (`kLayout`) and may
// report the opening, the buy and the cancel (`OnBound()`, `OnBuying()`,
// `OnCancelling()`), each before the step it reports.
template <class Derived, class ModelT, class LeadT>
class WarningWindow : public UIWindow {
 public:
  using Bindings = WarningBindings;

  static Derived* Open() { return OpenPopup<Derived>(); }
  void PrivateAwake() override {
    ModelT::Instance()->InsWarningUi = &Self();
    isPlayDefaultCloseAudio = false;
    view_.FindChildren(transform(), false);
    OnClick(view_.BuyButton, this, &WarningWindow::Buy);
    OnClick(view_.CanNotBuyButton, this, &WarningWindow::Cancel);
    Self().OnBound();
    ReloadFromData();
  }
  void OnOpenWindow(const Args&) override { TweenWarningOpen(view_); }
  void ReloadFromData() { ShowWarning(*ModelT::Instance(), view_); }
  void CloseWindowUI() { CloseWindowWithinUIMgr(true, false); }
  void Buy() {
    Self().OnBuying();
    if (auto* main = ModelT::Instance()->InsWindowUi.Get()) main->OnBtnBuy();
  }
  void Cancel() {
    Self().OnCancelling();
    ++clickCloseTimes_;
    CancelLastChance<ModelT, LeadT>(
        ModelT::Instance(), *this, clickCloseTimes_,
        [](const std::string& text, const std::string& okText) { OpenNotice(text, {}, okText); });
  }
  void OnBound() {}
  void OnBuying() {}
  void OnCancelling() {}
  const Bindings& View() const { return view_; }

 protected:
  void OnDestroy() override {
    ModelT* model = ModelT::Instance();
    if (model->InsWarningUi.Get() == &Self()) model->InsWarningUi = nullptr;
  }

 private:
  Derived& Self() { return static_cast<Derived&>(*this); }

  Bindings view_;
  int clickCloseTimes_ = 0;
};

// ---- purchase reward window ----

class RewardBindings : public BoundView {
 public:
  engine::Ref<engine::Text> NumText;
  engine::Ref<engine::Transform> GemIconTr;
  engine::Ref<engine::Button> CloseButton;
  engine::Ref<engine::GameObject> Root;
  RewardBindings();
};

// Opens the reward window at `path` (Fixed) with the bought row as its argument.
template <class W>
W* OpenRewardWindow(const char* path, const Config::ShopConfig& shopConfig) {
  UIWindow::Args args;
  args.emplace_back(std::make_shared<Config::ShopConfig>(shopConfig));
  return UIManager::Instance()->OpenWindow<W>(path, UIWindowType::Fixed, args);
}

// The opening: the panel's open tween and the bought row of the arguments;
// without one the window closes itself and the answer is null.
std::shared_ptr<Config::ShopConfig> OpenedWithShopRow(UIWindow& window, const RewardBindings& view,
                                                     const UIWindow::Args& objs);

// The button: the window closes, the diamonds fly to the counter, the
// caller's callback runs, then the lobby list rebuilds `listSlot`.
void CloseReward(UIWindow& window, const RewardBindings& view, int gemNum, const std::function<void()>& callback,
                 const std::function<void()>& reloadButton, int listSlot);

// The amount text of the reward window, then its "sfx_piggybank_smash".
void ShowPayout(const RewardBindings& view, int shown);

// The purchase reward window of an edition `Derived` of model `ModelT`, whose
// lobby button is `ButtonT`: its creation closes the edition's main and
// last-chance windows; its opening takes the bought row and shows what the
// piggy pays (plus `Derived::ShownExtra()`, read once); its button flies the
// diamonds and refreshes the lobby list. `Derived` gives its layout (`kLayout`).
template <class Derived, class ModelT, class ButtonT>
class RewardWindow : public UIWindow {
 public:
  using Bindings = RewardBindings;

  static Derived* Open(const Config::ShopConfig& shopConfig) {
    return OpenRewardWindow<Derived>(Derived::kLayout, shopConfig);
  }
  void PrivateAwake() override {
    view_.FindChildren(transform(), false);
    OnClick(view_.CloseButton, this, &RewardWindow::CloseAndFly);
    ModelT* model = ModelT::Instance();
    if (auto* warning = model->InsWarningUi.Get()) warning->CloseWindowUI();
    if (auto* main = model->InsWindowUi.Get()) main->Close(false);
  }
  void OnOpenWindow(const Args& objs) override {
    if (auto shop = OpenedWithShopRow(*this, view_, objs)) ReloadFromData(*shop);
  }
  // Read before the delivery pays and moves on to the next piggy.
  void ReloadFromData(const Config::ShopConfig& shopConfig) {
    ModelT* model = ModelT::Instance();
    gemNum_ = model->PayoutOf(model->GetConfigIdByShopConfigId(shopConfig.Id()));
    ShowPayout(view_, gemNum_ + static_cast<Derived&>(*this).ShownExtra());
  }
  void SetButtonCallback(std::function<void()> callback) { callback_ = std::move(callback); }
  int GemNum() const { return gemNum_; }
  const Bindings& View() const { return view_; }
  // What the amount text adds to the piggy's own payout.
  int ShownExtra() { return 0; }

 protected:
  void CloseAndFly() {
    CloseReward(*this, view_, gemNum_, callback_, &ButtonT::ReloadLobbyButton, static_cast<int>(ButtonT::kSlot));
  }

 private:
  Bindings view_;
  int gemNum_ = 0;
  std::function<void()> callback_;
};

// ---- level-end fill window ----

// The level-end fill window of either edition: made after a won level, it
// drops the win's diamonds into the current piggy, shows "+" and the amount,
// plays the piggy animation (a tap skips to its show-up state until the
// collect part has finished) and closes at the animation's end. However it
// goes, the level-completed window's next step runs once it is destroyed.
// An edition gives the relay type it adds to "Root", the drop (with its own
// rule for when a win drops and which state the animation starts in) and the
// current piggy id for the analytics.
class FillWindow : public UIWindow {
 public:
  static constexpr const char* kShowUpState = "PiggyBank_showup";
  // Where the layout keeps the text, the icon and the animator: under the
  // child "Root" (whose animation events come through a relay), or directly
  // under the window object.
  enum class Arrangement { UnderRoot, OnWindow };
  class Bindings : public BoundView {
   public:
    engine::Ref<engine::Text> NumText;
    engine::Ref<engine::Transform> GemIconTr;
    engine::Ref<engine::GameObject> Root;
    engine::Ref<engine::Button> CloseButton;
    engine::Ref<engine::Animator> Animator;
    explicit Bindings(Arrangement arrangement = Arrangement::UnderRoot);
  };

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void Init(LevelCollection* lc);
  void ReloadFromData();
  void OnAnimationCollectionPlaySound();
  void OnAnimationCollectionFinish();
  void OnAnimationFinish();
  void OnTap();
  // Runs the kept next step once (it outlives the window).
  void ExecuteNextCheck();
  int DiamondNum() const { return diamondNum_; }
  const Bindings& View() const { return view_; }

 protected:
  explicit FillWindow(Arrangement arrangement) : view_(arrangement), arrangement_(arrangement) {}
  void Start() override;
  void OnDestroy() override;
  virtual void AddRelay(engine::GameObject& root) = 0;
  // The piggy's fill now.
  virtual int Fill() = 0;
  // Makes the win's drop (saved at once) and returns the amount dropped.
  virtual int Drop() = 0;
  virtual std::string PiggyId() = 0;

  Bindings view_;

 private:
  Arrangement arrangement_;
  std::function<void()> next_;
  int levelId_ = 0;
  int fillBefore_ = 0;
  int sfxId_ = -1;
  int diamondNum_ = 0;
};

// Opens the fill window at `path` (PopupTip) with `next` as its argument,
// then hands it the won level; the window owns `next` from then on.
template <class W>
W* OpenFillWindow(const char* path, std::function<void()> next, LevelCollection* level) {
  UIWindow::Args args;
  args.emplace_back(std::move(next));
  auto* window = UIManager::Instance()->OpenWindow<W>(path, UIWindowType::PopupTip, args);
  if (window) window->Init(level);
  return window;
}

// Relays the fill layout's animation events from "Root" to the window.
template <class Window>
class AnimationRelay : public engine::Behaviour {
 public:
  engine::Ref<Window> parent;
  void OnAnimationCollectionPlaySound() {
    if (auto* p = parent.Get()) p->OnAnimationCollectionPlaySound();
  }
  void OnAnimationCollectionFinish() {
    if (auto* p = parent.Get()) p->OnAnimationCollectionFinish();
  }
  void OnAnimationFinish() {
    if (auto* p = parent.Get()) p->OnAnimationFinish();
  }
};

// ---- lobby button ----

class ButtonBindings : public BoundView {
 public:
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Slider> ProgresBar;
  engine::Ref<engine::Text> ProgresText;
  engine::Ref<engine::GameObject> Reminder, FullTextTr;
  ButtonBindings();
};

// The button of layout `layout` under `parent`, or null (logged) when it
// cannot be built.
template <class B>
B* CreateButton(const char* layout, engine::Transform* parent, const char* name) {
  engine::GameObject* go = parent ? CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(layout, parent->gameObject()) : nullptr;
  if (!go) {
    engine::Debug::LogError(std::string(name) + ": cannot build " + layout);
    return nullptr;
  }
  UIRoot::LocalizePlainTexts(go);
  return go->AddComponent<B>();
}

// The lobby HUD's button of list slot `slot`, or null.
template <class B>
B* ButtonInLobby(MainUIActivityButtonListController::ButtonType slot) {
  MainUIController* hud = MainUIController::GetUIWindow();
  auto* list = hud ? hud->MainUIActivityButtonListController.Get() : nullptr;
  return list ? dynamic_cast<B*>(list->GetButton(slot)) : nullptr;
}

// "shown/rewardUp" and the bar at the shown fill.
void ShowButtonValue(const ButtonBindings& view, float shown, int rewardUp);

// The fill and its full state on the button, at the fill last shown; false
// (nothing drawn) without a current piggy.
template <class Model>
bool DrawButton(Model& model, const ButtonBindings& view) {
  const auto* config = model.GetConfig();
  auto data = model.GetOneData();
  if (!config || !data) return false;
  const bool full = model.GetRewardDiamondNumber() >= config->RewardUp();
  SetShown(view.Reminder, full);
  SetShown(view.FullTextTr, full);
  SetShown(view.ProgresBar, !full);
  ShowButtonValue(view, static_cast<float>(data->LastDiamondData()), config->RewardUp());
  return true;
}

// Whether the activity scene runs (the piggy buttons show there whatever the
// event's state).
bool InActivityScene();

// The lobby offer list's piggy button of either edition. `Derived` names
// the list slot (`kSlot`), its layout (`kLayout`, `kName`), whether the second tick
// waits for a negative count (`kTickBelowZero`) and whether the count-up stops
// in its arriving frame (`kStopOnArrival`), answers `OnTap()` and may report
// the button's showing while the event is open and its hiding (`OnShown()`,
// `OnHidden()`).
template <class Derived, class ModelT>
class LobbyButton : public MainUIScrollListButton {
 public:
  using Bindings = ButtonBindings;

  static ModelT* Model() { return ModelT::Instance(); }
  // The button built from the edition's layout (`kLayout`, logged as
  // `kName`); none unless the event is open or in its reward period.
  static Derived* Create(engine::Transform* parent) {
    ModelT* model = Model();
    if (!model->IsActivityOpened() && !model->IsActivityInReward()) return nullptr;
    return CreateButton<Derived>(Derived::kLayout, parent, Derived::kName);
  }
  // The lobby HUD's button of this edition, or null.
  static Derived* InLobby() { return ButtonInLobby<Derived>(Derived::kSlot); }
  static void ReloadLobbyButton() {
    if (auto* button = InLobby()) button->ReloadFromData();
  }

  std::string Key() override { return Derived::Model()->ActivityId; }
  // First in the list once the piggy is full.
  bool IsTop() override {
    const auto* config = Derived::Model()->GetConfig();
    return config && Derived::Model()->GetFill() >= config->RewardUp();
  }
  void ReloadFromData() {
    reloaded_ = true;
    const bool drawn = DrawButton(*Derived::Model(), view_);
    Self().SetRootNodeActive();
    if (drawn) StartAnim();
  }
  void StartAnim() {
    if (auto data = Derived::Model()->GetOneData()) fill_.Start(*data);
  }
  // Shown in the activity scene and while the event is open or in its reward
  // period; answers whether it is shown.
  bool SetRootNodeActive() {
    ModelT* model = Derived::Model();
    const bool shown = InActivityScene() || model->IsActivityOpened() || model->IsActivityInReward();
    ShowRootNode(shown);
    if (!shown) Self().OnHidden();
    return shown;
  }
  void OnShown() {}
  void OnHidden() {}
  const Bindings& View() const { return view_; }
  bool IsAnimating() const { return fill_.animating; }

  // The button's own root, shown or hidden as a whole.
  engine::Ref<engine::Transform> RootNode;

 protected:
  void Awake() override {
    RootNode = transform();
    view_.FindChildren(transform(), false);
    OnClick(view_.Button, &Self(), &Derived::OnTap);
    ModelT* model = Derived::Model();
    if (model->IsActivityOpened() || model->IsActivityInReward()) ReloadFromData();
  }
  void OnEnable() override {
    if (Derived::Model()->IsActivityOpened()) Self().OnShown();
  }
  void Update() override {
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    tickTime_ -= dt;
    if (Derived::kTickBelowZero ? tickTime_ < 0 : tickTime_ <= 0) {
      tickTime_ = 1;
      if (Self().SetRootNodeActive() && !reloaded_) ReloadFromData();
    }
    if (!fill_.Advance(dt, Derived::kStopOnArrival)) return;
    const auto* config = Derived::Model()->GetConfig();
    ShowButtonValue(view_, fill_.now, config ? config->RewardUp() : 0);
  }

  // Shows or hides the whole button; answers `shown`.
  bool ShowRootNode(bool shown) {
    if (auto* root = RootNode.Get(); root && root->gameObject()->ActiveSelf() != shown)
      root->gameObject()->SetActive(shown);
    return shown;
  }
  Bindings view_;

 private:
  Derived& Self() { return static_cast<Derived&>(*this); }

  float tickTime_ = 0;
  bool reloaded_ = false;
  FillCount fill_;
};

}  // namespace Corvane::piggyparts
