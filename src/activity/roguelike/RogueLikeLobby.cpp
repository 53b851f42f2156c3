/*
 * Drives the lobby side of the roguelike activity: the entry button, the gallery button, the main
 * window and the small windows around it. The controllers keep little state of their own and read
 * phase, remaining time and purchase status from the shared activity model, mostly on a one-second
 * clock. Windows are opened and looked up by a key made of the activity's folder and a layout
 * name. Golden coupon purchases start in one shared function, and their result comes back as a
 * refresh event, which makes the main window recheck its buy button and the offer close itself.
 * Nodes have to be bound before handlers are attached, because the handlers are wired to the bound
 * nodes.
 */
#include "activity/roguelike/RogueLikeLobby.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "activity/roguelike/RogueLikeActivityModel.h"
#include "activity/roguelike/RogueLikeBook.h"
#include "activity/roguelike/RogueLikeConfig.h"
#include "activity/roguelike/RogueLikeEvents.h"
#include "activity/roguelike/RogueLikeGuide.h"
#include "activity/roguelike/RogueLikePuzzleBuy.h"
#include "activity/roguelike/RogueLikeSceneBI.h"
#include "activity/roguelike/RogueLikeSceneUi.h"
#include "activity/roguelike/RogueLikeStage.h"
#include "activity/roguelike/RogueLikeTop.h"
#include "app/AudioManager.h"
#include "app/SceneFsm.h"
#include "app/scenes/SceneParms.h"
#include "config/CommonUtilsTime.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "economy/LevelUiSeams.h"
#include "economy/store/StoreUIModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "guide/world/GuideStepEnum.h"
#include "guide/world/WorldGuideManager.h"
#include "lobby/buttons/MainUIButtonListEvents.h"
#include "lobby/buttons/MainUICommonButtonListController.h"
#include "lobby/main/MainUIController.h"
#include "storage/StorageRogueLikeRecords.h"
#include "ui/UIManager.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "ui/views/MainUIView.h"
#include "ui/widgets/RedPointController.h"
#include "world/ClientMgr.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeButtonController, RogueLikeButtonController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeGalleryButtonController, RogueLikeGalleryButtonController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeMainUIController, RogueLikeMainUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeDiamondKeyController, RogueLikeDiamondKeyController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeDiamondKeyCellController, RogueLikeDiamondKeyCellController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeFixedGetRewardController, RogueLikeFixedGetRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeHelpController, RogueLikeHelpController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeGiveUpController, RogueLikeGiveUpController);

namespace Corvane {

namespace ui = roguelike_ui;

namespace {

// Dereferences the singleton without a null check, so the activity model has to exist before any
// code here runs.
RogueLikeActivityModel& M() { return *RogueLikeActivityModel::Instance(); }
Config::RogueLike::RogueLikeConfigManager& Cfg() { return Config::RogueLike::RogueLikeConfigManager::Instance(); }

// The folder and layout are joined as they stand, with no separator added. With an empty folder
// nothing is opened and the caller gets null, so a result from any Open() built on this must be
// checked before use.
template <class T>
T* OpenAs(const char* layout, UIWindowType type) {
  const std::string folder = ui::Folder();
  if (folder.empty()) return nullptr;
  return UIManager::Instance()->OpenWindow<T>(folder + layout, type);
}

// Builds the same key as OpenAs, so a window is found only while the folder is the one it was
// opened under.
template <class T>
T* Lookup(const char* layout) {
  const std::string folder = ui::Folder();
  return folder.empty() ? nullptr : UIManager::Instance()->GetUIWindow<T>(folder + layout);
}

// The click handler holds a Ref instead of a raw pointer, so a click that arrives after the window
// is gone does nothing.
template <class W>
void Bind(W* w, std::string_view path, void (W::*fn)()) {
  engine::Ref<W> self(w);
  ui::OnClick(w->gameObject(), path, [self, fn] {
    if (W* window = self.Get()) (window->*fn)();
  });
}


// Tweens the window's bound node out, then closes the window; without the node at once.
void TweenCloseThenClose(UIWindow* w, engine::Transform* node) {
  // The tween ends some time after this call returns, and the window may have been closed by other
  // means by then. The Ref turns that late callback into a no-op.
  engine::Ref<UIWindow> self(w);
  auto close = [self] {
    if (UIWindow* window = self.Get()) window->CloseWindowWithinUIMgr(true, false);
  };
  if (node) CommonUtils::TweenClose(node, close);
  else close();
}

// Gives an empty string when there is no activity configuration, so the price labels go blank
// instead of showing a wrong price.
std::string CouponPrice() {
  auto cfg = Cfg().ActivityConfig();
  return cfg ? StoreUIModel::Instance()->GetPrice(cfg->KeyShopItem()) : std::string();
}

std::string LeftTimeText() {
  return CommonUtils::FormatLongToTimeStr(static_cast<int64_t>(M().GetActivityLeftTime()), false);
}

// Also false when there is no scene state machine yet, so callers need no null check of their own.
bool InScene(SceneType type) { return SceneFsm::mInstance && SceneFsm::mInstance->GetCurrSceneType() == type; }

}  // namespace

// The sound plays before the checks, so a refused click is still heard. The sale requires
// IsActivityOpened(), whereas the lobby buttons also accept IsActivityInReward(); being in the
// reward phase is not enough to buy. The function does not report success: windows learn of a
// purchase through BuyGoldenCouponRefreshUIEvent.
void BuyGoldenCoupon() {
  AudioManager::PlaySound("sfx_button_s");
  if (!M().IsActivityOpened() || ui::BlockedOffline()) return;
  auto cfg = Cfg().ActivityConfig();
  if (!cfg) {
    engine::Debug::LogWarning("RogueLike: no activity configuration; the golden coupon is not sold");
    return;
  }
  BIIAPExtra extra = RogueLikeSceneBI::ClickBuyGoldenCouponMonetization();
  StoreUIModel::Instance()->Purchase(cfg->KeyShopItem(), &extra);
}

// ---- the lobby's event button ------------------------------------------------------------

RogueLikeButtonController* RogueLikeButtonController::Create(engine::Transform* parent) {
  // Null is a normal result here: it means no parent, an activity that is neither opened nor in
  // its reward phase, or a layout that could not be instantiated.
  if (!parent || !(M().IsActivityOpened() || M().IsActivityInReward())) return nullptr;
  engine::GameObject* go = ui::Instantiate(kLayout, parent->gameObject());
  return go ? go->GetOrAddComponent<RogueLikeButtonController>() : nullptr;
}

RogueLikeButtonView::RogueLikeButtonView() {
  // Paths are relative to the transform handed to FindChildren in Awake and must match the
  // layout's node names exactly, underscores included.
  Bind("__RogueLikeButton", Button);
  Bind("__RogueLikeButton/__IconImage", IconImage);
  Bind("__RogueLikeButton/__TimerText", TimerText);
  Bind("__RogueLikeReminder", Reminder);
}

RogueLikeGalleryButtonView::RogueLikeGalleryButtonView() {
  Bind("__DownloadState", DownloadState);
  Bind("__DownloadState/__ImageProgress", ImageProgress);
  Bind("__DownloadState/__TextProgress", TextProgress);
  Bind("__DownloadState/__Button", DownloadButton);
}

// The activity id is part of the key, so buttons of two different activities do not share one. An
// id of "7" gives "RogueLike 7".
std::string RogueLikeButtonController::Key() { return "RogueLike " + M().ActivityId; }

void RogueLikeButtonController::Awake() {
  view_.FindChildren(transform(), false);  // a missing child is logged with its path
  ui::Wire(this, view_.Button.Get(), &RogueLikeButtonController::OnButtonClick);
}

// Fills the timer at once; otherwise the label would keep the layout's text until the first full
// second has passed.
void RogueLikeButtonController::Start() {
  UpdateTimeStr();
  RogueLikeSceneBI::ShowIcon();
}

void RogueLikeButtonController::Update() {
  clock_ += engine::Time::DeltaTime();
  if (clock_ < 1.f) return;
  // Subtracting one second instead of zeroing keeps the remainder, so the refreshes do not drift:
  // a clock of 1.03 continues from 0.03. After a long frame of 3.2 seconds the label is refreshed
  // in three consecutive frames until the clock is below one again.
  clock_ -= 1.f;
  UpdateTimeStr();
}

// The reward phase is tested first, so its countdown wins if both phases report true. When neither
// holds, the button asks the common button list to remove it; it does not destroy itself.
void RogueLikeButtonController::UpdateTimeStr() {
  if (removed_) return;
  if (M().IsActivityInReward()) {
    ui::SetText(view_.TimerText.Get(), M().GetActivityRewardLeftTimeString());
  } else if (M().IsActivityOpened()) {
    ui::SetText(view_.TimerText.Get(), LeftTimeText());
  } else {
    // Set before the event is dispatched and never cleared here, so the removal request goes out
    // once even if Update keeps running afterwards.
    removed_ = true;
    EventDispatcher::Instance()->DispatchEvent(
        std::make_shared<RemoveButtonFromCommonListEvent>(static_cast<int>(MainUICommonButtonListController::ButtonType::RogueLike)));
  }
}

void RogueLikeButtonController::OnButtonClick() {
  // Clicks in any scene other than the world are ignored, for instance while a scene change is
  // under way.
  if (InScene(SceneType::World)) M().EnterActivityScene();
}

// The guide gets the same handler as a real click, so finishing the guide step and pressing the
// button lead to the same place. The button object may be null if the node was not bound. The
// result is the guide model's answer on whether it started.
bool RogueLikeButtonController::TryShowGuide() {
  engine::GameObject* button = view_.Button ? view_.Button->gameObject() : nullptr;
  engine::Ref<RogueLikeButtonController> self(this);
  return RogueLikeActivityGuideModel::StartGuideMainIconInWorld(button, [self] {
    if (auto* b = self.Get()) b->OnButtonClick();
  });
}

// ---- the album button -------------------------------------------------------------------

RogueLikeGalleryButtonController* RogueLikeGalleryButtonController::Create(engine::Transform* parent) {
  if (!parent || !(M().IsActivityOpened() || M().IsActivityInReward())) return nullptr;
  auto type = Cfg().ActivityType();
  // An activity type without a gallery type has no gallery, so no button is made for it.
  if (!type || type->ActivityGalleryType().empty()) return nullptr;
  engine::GameObject* go = ui::Instantiate(kLayout, parent->gameObject());
  return go ? go->GetOrAddComponent<RogueLikeGalleryButtonController>() : nullptr;
}

std::string RogueLikeGalleryButtonController::Key() { return "RogueLikeGalleryButton " + M().ActivityId; }

void RogueLikeGalleryButtonController::Awake() {
  view_.FindChildren(transform(), false);  // a missing child is logged with its path
  ui::Wire(this, view_.Button.Get(), &RogueLikeGalleryButtonController::OnClick);
  engine::Ref<RogueLikeGalleryButtonController> self(this);
  // The resources are checked again before drawing, so the panel shows the state as it stands
  // after the finished download. A button without a model has nothing to download and ignores the
  // event.
  token_ = EventDispatcher::Instance()->AddEventListener("DOWNLOAD_FINISH", std::function<void(BaseEvent&)>([self](BaseEvent&) {
                                                           auto* b = self.Get();
                                                           if (!b || !b->model_) return;
                                                           b->model_->CheckRes();
                                                           b->ShowDownloadState();
                                                         }));
  auto type = Cfg().ActivityType();
  // model_ is set for the download type alone. Everywhere else in this class a null model_
  // therefore means that the gallery can be opened without a download.
  if (type && type->ActivityGalleryType() == kDownloadType) {
    model_ = M().GetGalleryActivityModel();
    ShowDownloadState();
  }
  UpdateInfo();
}

void RogueLikeGalleryButtonController::OnDestroy() {
  // The token is needed to remove exactly this listener, and it is reset so that a second call
  // finds nothing to remove.
  if (token_) EventDispatcher::Instance()->RemoveEventListener("DOWNLOAD_FINISH", *token_);
  token_.reset();
}

void RogueLikeGalleryButtonController::UpdateInfo() {
  ui::SetText(view_.TimerText.Get(), M().GetGalleryInfo());
}

// NotDownloaded shows the panel with its button, Downloading shows the panel without it, and
// Downloaded or -1 hides the panel. Any other state leaves the display as it was.
void RogueLikeGalleryButtonController::ShowDownloadState() {
  if (!model_) return;
  const int state = model_->State;
  if (state == GalleryActivityModel::NotDownloaded || state == GalleryActivityModel::Downloading) {
    ui::Show(view_.DownloadState.Get(), true);
    ui::Show(view_.DownloadButton.Get(), state == GalleryActivityModel::NotDownloaded);
    // The cast cuts off the fraction: a fill of 0.456 reads 45%, and 0.999 still reads 99%, so
    // 100% does not appear before the fill reaches one.
    ui::SetText(view_.TextProgress.Get(), std::to_string(static_cast<int>(model_->FillAmount * 100)) + "%");
    if (engine::Image* image = view_.ImageProgress.Get()) image->SetFillAmount(model_->FillAmount);
  } else if (state == GalleryActivityModel::Downloaded || state == -1) {
    ui::Show(view_.DownloadState.Get(), false);
  }
}

void RogueLikeGalleryButtonController::Update() {
  clock_ += engine::Time::DeltaTime();
  // The first frame refreshes at once through started_. The clock is reduced only if it has
  // reached a second, otherwise that first pass would push it below zero and delay the next
  // refresh.
  if (!started_ || clock_ >= 1.f) {
    started_ = true;
    if (clock_ >= 1.f) clock_ -= 1.f;
    UpdateInfo();
  }
  if (!model_) return;
  if (model_->State == GalleryActivityModel::Downloading) {
    downloadStateFlag_ = true;
    // While downloading, the progress is redrawn every frame, not once a second.
    ShowDownloadState();
  } else if (downloadStateFlag_) {
    // The flag remembers that the previous frames were downloading. It grants one last redraw
    // after the state changes, which hides the panel on success or brings the download button back
    // if the state returned to NotDownloaded.
    downloadStateFlag_ = false;
    ShowDownloadState();
  }
}

void RogueLikeGalleryButtonController::OnClick() {
  if (!model_) {
    OpenRogueLikePuzzleBuy();
    return;
  }
  switch (model_->State) {
    case GalleryActivityModel::NotDownloaded:
      model_->DownloadRes();
      // Redraws right away, so the panel follows whatever state the request left behind without
      // waiting for Update.
      ShowDownloadState();
      break;
    case GalleryActivityModel::Downloaded:
    case -1:
      OpenRogueLikePuzzleBuy();
      break;
    // Covers a download in progress: further clicks neither start it again nor open the gallery.
    default:
      break;
  }
}

// ---- the main window --------------------------------------------------------------------

RogueLikeMainUIController* RogueLikeMainUIController::Open() {
  return OpenAs<RogueLikeMainUIController>(kLayout, UIWindowType::Fixed);
}

RogueLikeMainUIController* RogueLikeMainUIController::Get() { return Lookup<RogueLikeMainUIController>(kLayout); }

RogueLikeMainUIController::View::View() {
  Bind("PlayButtonGroup/PlayButton", PlayButton);
  Bind("ReturnButtonGroup/ReturnButton", ReturnButton);
  Bind("StageRewardButtonGroup/StageRewardButton", StageRewardButton);
  Bind("StageRewardButtonGroup/__RedPoint", RedPoint);
  Bind("InformationButton", InformationButton);
  Bind("__SliderGroup", SliderGroup);
  Bind("__SliderGroup/__TimeSliderText", TimeSliderText);
}
bool RogueLikeMainUIController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

// Nodes are bound first, since every handler below is attached to a bound node. The two audio
// flags are cleared before the window is shown.
void RogueLikeMainUIController::PrivateAwake() {
  isPlayDefaultOpenAudio = false;
  isPlayDefaultCloseAudio = false;
  _view.FindChildren(transform(), true);
  ui::OnClick(_view.PlayButton.Get(), [] {
    RogueLikeSceneBI::RoguelikePopKeyPurchase();
    RogueLikeDiamondKeyController::Open();
  });
  ui::Wire(this, _view.ReturnButton.Get(), &RogueLikeMainUIController::OnReturnClick);
  ui::OnClick(_view.StageRewardButton.Get(), [] { RogueLikeStageRewardController::Open(); });
  ui::OnClick(_view.InformationButton.Get(), [] { RogueLikeHelpController::Open(); });
  if (engine::GameObject* badge = _view.RedPoint.Get())
    badge->GetOrAddComponent<RedPointController>()->SetData("RogueLikeStageButton");
  M().ResetStageButtonRedPoint();
  engine::Ref<RogueLikeMainUIController> self(this);
  // The refresh event is raised when the coupon's reward window is quit. Rechecking the purchase
  // status then hides the buy button without reopening this window.
  token_ = EventDispatcher::Instance()->AddEventListener(BuyGoldenCouponRefreshUIEvent::kName,
                                                         std::function<void(BaseEvent&)>([self](BaseEvent&) {
                                                           if (auto* w = self.Get()) w->RefreshCouponButton();
                                                         }));
  if (_view.PlayButton) {
    // The price label is looked up beneath the play button because it is not among the view's
    // bindings. If it is missing, priceText_ stays unset.
    if (engine::GameObject* tag = ui::Find(_view.PlayButton->gameObject(), "ImagePriceTag/__PriceText"))
      priceText_ = tag->GetComponent<engine::Text>();
  }
  ui::SetText(priceText_.Get(), CouponPrice());
  RogueLikeActivityGuideModel::StartGuideReservation();
}

void RogueLikeMainUIController::OnDestroy() {
  if (token_) EventDispatcher::Instance()->RemoveEventListener(BuyGoldenCouponRefreshUIEvent::kName, *token_);
  token_.reset();
}

// Check comes last because it may start a guide that points at this window, so button visibility
// and timer are settled by then.
void RogueLikeMainUIController::Start() {
  RefreshCouponButton();
  UpdateTimeStr();
  Check();
}

void RogueLikeMainUIController::Update() {
  clock_ += engine::Time::DeltaTime();
  if (clock_ < 1.f) return;
  clock_ -= 1.f;
  UpdateTimeStr();
}

void RogueLikeMainUIController::RefreshCouponButton() {
  // The buy button shows only while the coupon is unbought and the activity is open.
  if (_view.PlayButton) ui::Show(_view.PlayButton->gameObject(), !M().IsBoughtGold() && M().IsActivityOpened());
}

void RogueLikeMainUIController::UpdateTimeStr() {
  if (M().IsActivityInReward()) {
    ui::SetText(_view.TimeSliderText.Get(), M().GetActivityRewardLeftTimeString());
    // Repeated with each refresh, so the buy button also disappears when the activity passes into
    // its reward phase while this window is open. The other branch does not show it again; that is
    // left to RefreshCouponButton.
    if (_view.PlayButton) ui::Show(_view.PlayButton->gameObject(), false);
  } else {
    ui::SetText(_view.TimeSliderText.Get(), LeftTimeText());
  }
}

// At most one thing claims the player's attention on entry. A guide that starts ends the check,
// and until the level-dot step is finished neither the infinite guide nor any automatic popup
// follows.
void RogueLikeMainUIController::Check() {
  if (RogueLikeActivityGuideModel::StartGuideMainUi()) return;
  if (!WorldGuideManager::Instance()->IsFinished(GuideStepEnum::E_RogueLikeLevelDot)) return;
  if (RogueLikeActivityGuideModel::StartGuideInfinite()) return;
  StartRoutine(CheckAtEndOfFrame());
}

engine::Routine RogueLikeMainUIController::CheckAtEndOfFrame() {
  // Waits out the current frame, so the popups below open after the other windows and components
  // have had their update.
  co_await engine::EndOfFrame{};
  // Ordered by priority, with one outcome per visit: a stage reward comes first, then an
  // interstitial ad, and the play popup is tried only if neither took place.
  if (M().TryOpenGetStageRewardWindow())
    RogueLikeStageRewardController::Open();
  else if (!CheckShowAds())
    M().TryPopPlay();
  // Runs whichever branch was taken above, and hides the main UI's world selection button while
  // this window is in use. Both the main window and the node may be absent.
  if (MainUIController* main = MainUIController::GetUIWindow())
    if (engine::Transform* t = main->View().ChooseTheWorldButtonTransform.Get()) t->gameObject()->SetActive(false);
}

// Returns true once an ad has been requested, which tells the caller to skip the play popup. A
// running guide blocks ads, and so does arriving without having just won a level; the ad service
// has the final say.
bool RogueLikeMainUIController::CheckShowAds() {
  if (WorldGuideManager::Instance()->IsRunning) return false;
  ClientMgr* client = ClientMgr::Instance();
  if (!client->IsLastLevelSuccess()) return false;
  if (!client->IsFinishLevelJustNow()) return false;
  ILevelAds& ads = LevelUiServices::Ads();
  if (!ads.ShouldShowInterstitial(InterstitialEnumeration::E_ReturnChooseScene, false)) return false;
  ads.TryShowInterstitial(InterstitialEnumeration::E_ReturnChooseScene);
  return true;
}

void RogueLikeMainUIController::OnApplicationPause(bool paused) {
  // Acts on resume, not on going to the background, so the ad meets a player who has come back.
  if (!paused) LevelUiServices::Ads().TryShowInterstitial(InterstitialEnumeration::E_Background);
}

void RogueLikeMainUIController::OnReturnClick() {
  SceneFsm* fsm = SceneFsm::mInstance.Get();
  if (!fsm) return;
  EnterWorldParm parm;
  parm.WorldId = ClientMgr::Instance()->CurrWorldId;
  // The world is reached through the loading scene, which receives the target scene and its
  // parameters. The world id is read at the moment of the click.
  fsm->ChangeScene(SceneType::Loading, {SceneType::World, std::any(parm)});
}

// ---- the golden coupon offer ------------------------------------------------------------

RogueLikeDiamondKeyController* RogueLikeDiamondKeyController::Open() {
  return OpenAs<RogueLikeDiamondKeyController>(kLayout, UIWindowType::PopupTip);
}

RogueLikeDiamondKeyController* RogueLikeDiamondKeyController::Get() {
  return Lookup<RogueLikeDiamondKeyController>(kLayout);
}

// Sums the golden track over all reward rows, one entry per reward id in order of first
// appearance. Rows with ids {1, 2} and counts {5, 10}, then id {1} with count {3}, give (1, 8),
// (2, 10). Without a reward list the result is empty.
std::vector<std::pair<int, int>> RogueLikeDiamondKeyController::GoldenTrackTotals() {
  std::vector<std::pair<int, int>> totals;
  // Maps a reward id to its index in totals. An index stays valid when the vector grows, while a
  // pointer or iterator into it would not.
  std::map<int, std::size_t> at;
  if (!Cfg().RewardsList) return totals;
  for (const auto& row : *Cfg().RewardsList) {
    if (!row) continue;
    const std::vector<int>& ids = row->KeyReward();
    const std::vector<int>& counts = row->KeyRewardCount();
    for (std::size_t i = 0; i < ids.size(); ++i) {
      // The count list may be shorter than the id list. An id without a count still gets an entry,
      // with an amount of 0.
      const int amount = i < counts.size() ? counts[i] : 0;
      auto it = at.find(ids[i]);
      if (it == at.end()) {
        at.emplace(ids[i], totals.size());
        totals.emplace_back(ids[i], amount);
      } else {
        totals[it->second].second += amount;
      }
    }
  }
  return totals;
}

RogueLikeDiamondKeyController::View::View() {
  const std::string special = "ROOT/MiddleGroup/SpecialBonusGroup/SpecialPropCell1/";
  Bind("ROOT", ROOT);
  Bind("ROOT/TitleGroup/CloseButton", CloseButton);
  Bind("ROOT/MiddleGroup/__PropGroup", PropGroup);
  Bind(special + "IconImage/__NumText", CapText);
  Bind(special + "__DescribeText", CapDescribeText);
  Bind("ROOT/BottomGroup/OkButton", OkButton);
  Bind("ROOT/BottomGroup/OkButton/__PriceText", PriceText);
}
bool RogueLikeDiamondKeyController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void RogueLikeDiamondKeyController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  ui::Wire(this, _view.CloseButton.Get(), &RogueLikeDiamondKeyController::OnCloseClick);
  ui::Wire(this, _view.OkButton.Get(), &RogueLikeDiamondKeyController::OnBuyClick);
  RogueLikeSceneBI::ShowGoldenCoupon();
}

void RogueLikeDiamondKeyController::OnOpenWindow(const Args& /*args*/) {
  if (_view.ROOT) CommonUtils::TweenOpen(_view.ROOT.Get());
  // The opening tween plays on every call, but the listener is added once; a second one would run
  // the close handler twice for one event and leave the first token lost.
  if (token_) return;
  engine::Ref<RogueLikeDiamondKeyController> self(this);
  token_ = EventDispatcher::Instance()->AddEventListener(BuyGoldenCouponRefreshUIEvent::kName,
                                                         std::function<void(BaseEvent&)>([self](BaseEvent&) {
                                                           // Uses the same path as the close button, so a
                                                           // completed purchase also ends with the closing
                                                           // tween.
                                                           if (auto* w = self.Get()) w->OnCloseClick();
                                                         }));
}

RogueLikeDiamondKeyCellView::RogueLikeDiamondKeyCellView() {
  Bind("__IconImage", IconImage);
  Bind("__NumText", NumText);
}

RogueLikeDiamondKeyCellController* RogueLikeDiamondKeyCellController::Create(engine::Transform* parent) {
  engine::GameObject* go = parent ? ui::Instantiate(kLayout, parent->gameObject()) : nullptr;
  return go ? go->GetOrAddComponent<RogueLikeDiamondKeyCellController>() : nullptr;
}

void RogueLikeDiamondKeyCellController::Awake() { _view.FindChildren(transform(), true); }

void RogueLikeDiamondKeyCellController::SetData(int rewardId, int amount) {
  // With no reward configuration for the id, the plain number is shown and the icon keeps the
  // layout's sprite.
  auto reward = GameConfigManager::Instance()->GetRewardConfig(rewardId);
  ui::SetText(_view.NumText.Get(),
              reward ? Config::RewardsConfig::ParseRewardNumText(reward.get(), amount) : std::to_string(amount));
  if (reward) ui::SetSprite(_view.IconImage.Get(), reward->MaxAtlasPath(), reward->MaxImage());
}

void RogueLikeDiamondKeyController::Start() {
  engine::GameObject* group = _view.PropGroup.Get();
  for (const auto& [id, total] : GoldenTrackTotals()) {
    RogueLikeDiamondKeyCellController* cell =
        group ? RogueLikeDiamondKeyCellController::Create(group->transform()) : nullptr;
    // Also covers a missing group node, since the cell is null then. Only the loop ends; the cap
    // and price texts below are still filled in.
    if (!cell) break;
    cell->SetData(id, total);
  }
  const std::string cap = std::to_string(M().EnergyLimit_NotCur());
  ui::SetText(_view.CapText.Get(), cap);
  ui::SetText(_view.CapDescribeText.Get(), ui::LocFormat("UI_roguelike_diamondkey_specialbouns_desc1", cap));
  ui::SetText(_view.PriceText.Get(), CouponPrice());
}

void RogueLikeDiamondKeyController::Update() {
  // Checked every frame, so the offer goes away as soon as the activity stops being open. This
  // path skips the closing tween.
  if (!M().IsActivityOpened()) CloseWindowWithinUIMgr(true, false);
}

void RogueLikeDiamondKeyController::OnDestroy() {
  if (token_) EventDispatcher::Instance()->RemoveEventListener(BuyGoldenCouponRefreshUIEvent::kName, *token_);
  token_.reset();
}

// Starting a purchase does not close the offer. It stays until the refresh event arrives or the
// player closes it, so a cancelled purchase returns here.
void RogueLikeDiamondKeyController::OnBuyClick() { BuyGoldenCoupon(); }

void RogueLikeDiamondKeyController::OnClickBuffBook() {
  RogueLikeBuffBookController::Open(RogueLikeBuffBookController::ToggleType::Active);
}

void RogueLikeDiamondKeyController::OnCloseClick() { TweenCloseThenClose(this, _view.ROOT.Get()); }

// ---- the coupon's reward window, the rules and the give-up confirmation ------------------

RogueLikeFixedGetRewardController* RogueLikeFixedGetRewardController::Open() {
  return OpenAs<RogueLikeFixedGetRewardController>(kLayout, UIWindowType::PopupTip);
}

RogueLikeFixedGetRewardController* RogueLikeFixedGetRewardController::Get() {
  return Lookup<RogueLikeFixedGetRewardController>(kLayout);
}

RogueLikeFixedGetRewardController::View::View() { Bind("Root/QuitButton", QuitButton); }
bool RogueLikeFixedGetRewardController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void RogueLikeFixedGetRewardController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  engine::Ref<RogueLikeFixedGetRewardController> self(this);
  ui::OnClick(_view.QuitButton.Get(), [self] {
    // Sent before this window closes, and not tied to the Ref, so listeners are told in any case.
    // The main window rechecks its buy button and an open offer closes itself.
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<BuyGoldenCouponRefreshUIEvent>());
    if (auto* w = self.Get()) w->CloseWindowWithinUIMgr(true, false);
  });
}

RogueLikeHelpController* RogueLikeHelpController::Open() {
  return OpenAs<RogueLikeHelpController>(kLayout, UIWindowType::PopupTip);
}

RogueLikeHelpController* RogueLikeHelpController::Get() { return Lookup<RogueLikeHelpController>(kLayout); }

RogueLikeHelpController::View::View() {
  Bind("", Button);
  Bind("ROOT", ROOT);
  Bind("ROOT/MiddleGroup/ImageBuff/__DescribeText", BuffDescribeText);
  Bind("ROOT/MiddleGroup/ImageMiddle/__DescribeText", MiddleDescribeText);
  Bind("ROOT/MiddleGroup/RGroup/__DescriptionText", RightDescriptionText);
  Bind("ROOT/__BottomGroup", BottomGroup);
  Bind("ROOT/__BottomGroup/__DescribeText", BottomDescribeText);
  Bind("ROOT/__BottomGroup/__BottomText", BottomText);
}
bool RogueLikeHelpController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void RogueLikeHelpController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  engine::Ref<RogueLikeHelpController> self(this);
  ui::OnClick(_view.Button.Get(), [self] {
    if (auto* w = self.Get()) w->CloseWindowWithinUIMgr(true, false);
  });
  RogueLikeSceneBI::PopHelp();
}

RogueLikeGiveUpController* RogueLikeGiveUpController::Open() {
  return OpenAs<RogueLikeGiveUpController>(kLayout, UIWindowType::PopupTip);
}

RogueLikeGiveUpController::View::View() {
  Bind("notice/Title/close", close);
  Bind("notice/ButtonObject/MapButton", MapButton);
  Bind("notice/ButtonObject/RetryButton", RetryButton);
}
bool RogueLikeGiveUpController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void RogueLikeGiveUpController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  engine::Ref<RogueLikeGiveUpController> self(this);
  // Shared by the close and map buttons: both dismiss the window without calling onCloseAction_,
  // so whoever set the callback hears of a confirmation but not of a cancel.
  auto close = [self] {
    if (auto* w = self.Get()) w->CloseWindowWithinUIMgr(true, false);
  };
  ui::OnClick(_view.close.Get(), close);
  ui::OnClick(_view.MapButton.Get(), close);
  ui::Wire(this, _view.RetryButton.Get(), &RogueLikeGiveUpController::OnConfirm);
}

void RogueLikeGiveUpController::OnConfirm() {
  // The callback may close windows (this one's owner among them): keep it.
  std::function<void()> action = onCloseAction_;
  // The callback is optional. Without one, confirming simply closes the window.
  if (action) action();
  CloseWindowWithinUIMgr(true, false);
}

}  // namespace Corvane
