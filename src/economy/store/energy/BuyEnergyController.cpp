/*
 * Runs the buy-energy window, which offers energy for diamonds, a rewarded video, friends or the
 * paid bundle. PrivateAwake finds the nodes, wires the buttons and decides whether the bundle is
 * shown; OnOpenWindow then sets the price and chooses the visible buttons, and Update keeps the
 * refill countdown current. The bundle part is a separate component that reads its widgets through
 * the window's view, so it needs SetWindow before it can show anything. Button and tween callbacks
 * hold a Ref to their object and test it, since they may run after it is gone.
 */
#include "economy/store/energy/BuyEnergyController.h"

#include <string>
#include <utility>

#include "app/AudioManager.h"
#include "app/SceneFsm.h"
#include "config/CommonUtilsLevels.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "config/LocalizedText.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/GameStaticMemberManager.h"
#include "economy/LevelUiSeams.h"
#include "economy/PlayerProgress.h"
#include "economy/currency/EnergyModel.h"
#include "economy/store/StoreUIModel.h"
#include "economy/store/cells/StoreCellArt.h"
#include "economy/store/energy/BuyEnergyBundleConfig.h"
#include "economy/store/energy/BuyEnergyBundleModel.h"
#include "economy/store/window/StoreWindowSeams.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Seam.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "sdk/Utils.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "ui/views/BuyEnergyView.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::BuyEnergyController, BuyEnergyController);

namespace Corvane {

namespace {

constexpr const char* kClickSound = "sfx_button_s";
constexpr const char* kOfflineText = "&key.UI_store_common_offlineerr_text";
constexpr const char* kCountdownPath = "BuyEnergy/UI/coin/Text2";
constexpr const char* kFillPath = "BuyEnergy/UI/coin/Image/Image2";
constexpr const char* kDiamondPricePath = "BuyEnergy/UI/btn3Button/btn3Button/Text2";
constexpr const char* kAnimRootPath = "BuyEnergy";
constexpr const char* kPopupState = "BuyEnergy_popup";
constexpr int kFriendsTabSend = 1, kFriendsTabAsk = 2;
// A zero-based index into the reward lists, so the special cell shows the sixth entry and the
// lists need at least six.
constexpr int kSpecialCell = 5;

// A missing node, or a null root, is logged and gives null. A node that exists but lacks the
// component is not logged here, so callers check the result either way.
template <class C>
C* FindUnder(engine::Transform* root, const std::string& path) {
  engine::Transform* t = root ? root->Find(path) : nullptr;
  if (!t) {
    engine::Debug::LogError("BuyEnergy: the layout lacks \"" + path + "\"");
    return nullptr;
  }
  // A transform is the found node itself, so it is returned directly and not looked up as a
  // component.
  if constexpr (std::is_same_v<C, engine::Transform>) return t;
  else return t->gameObject()->GetComponent<C>();
}

BuyEnergyController::FriendsEntry& Friends() {
  // Built on first use, so an entry can be registered before any window exists. All windows share
  // it.
  static BuyEnergyController::FriendsEntry entry;
  return entry;
}

// Read anew on each call, so the built-in default applies just as long as no global table is
// there.
int RefillSeconds() {
  const auto& global = GameConfigManager::Instance()->GlobalConfig;
  return global ? global->EnergyRefillTime() : EnergyModel::kDefaultEnergyRefillTime;
}

}  // namespace

// ---- the energy bundle ----

void BuyEnergyBundleController::Awake() { config_ = BuyEnergyBundleModel::Instance()->GetConfig(); }

// The window is stored on every call, but the click handler is added once. A second listener would
// run OnBuyClick twice for one click.
void BuyEnergyBundleController::SetWindow(BuyEnergyController* window) {
  window_ = window;
  if (!window || wired_) return;
  if (engine::Button* button = window->View().PriceButton.Get()) {
    // Set only when the button was found, so a later call can still wire it.
    wired_ = true;
    engine::Ref<BuyEnergyBundleController> self = this;
    button->onClick.Add([self] {
      if (auto* bundle = self.Get()) bundle->OnBuyClick();
    });
  }
}

// Depends on config_ from Awake and window_ from SetWindow. Without either, the layout's texts and
// cells stay as they are.
void BuyEnergyBundleController::Start() {
  BuyEnergyController* window = window_.Get();
  if (!window || !config_) return;
  BuyEnergyView& view = window->View();
  if (engine::Text* price = view.__PresentPriceText.Get()) price->SetText(BuyEnergyBundleModel::Instance()->GetPrice());
  const std::vector<int>& ids = config_->RewardItemList();
  const std::vector<int>& counts = config_->RewardItemCountList();
  // Only reports the mismatch; the bounds checks below do the hiding. Five ids or fewer, or fewer
  // amounts than ids, trigger it.
  if (ids.size() <= static_cast<size_t>(kSpecialCell) || counts.size() < ids.size())
    engine::Debug::LogError(std::string(BuyEnergyBundleModel::kLogTitle) + "the bundle lists " +
                            std::to_string(ids.size()) + " rewards and " + std::to_string(counts.size()) +
                            " amounts; the window shows positions 1 to 5, the cells without both stay hidden");
  if (LocalizeText* special = view.__QuantityText.Get())
    special->SetText(static_cast<size_t>(kSpecialCell) < counts.size() ? std::to_string(counts[kSpecialCell]) : "");
  if (LocalizeText* discount = view.__QuantityText1.Get()) discount->SetText(config_->Discount());
  // Starts at 1 because the node names do, and the same number indexes the lists. Entry 0
  // therefore never appears in these cells.
  for (int i = 1; i <= kCellCount; ++i) {
    engine::Transform* cell = transform()->Find("CommoditesGroup/PropsGroup/PropCell" + std::to_string(i));
    // The layout may have fewer cells than kCellCount.
    if (!cell) continue;
    const auto at = static_cast<size_t>(i);
    // Both lists must reach this position before either is read. With 6 ids and 4 amounts, cells 1
    // to 3 can be filled while 4 and 5 get a null reward.
    std::shared_ptr<Config::RewardsConfig> reward =
        at < ids.size() && at < counts.size() ? GameConfigManager::Instance()->GetRewardConfig(ids[at]) : nullptr;
    // Also hides a cell whose id has no reward record, and turns a hidden cell back on when it has
    // one.
    cell->gameObject()->SetActive(reward != nullptr);
    if (!reward) continue;
    if (engine::Transform* q = cell->Find("QuantityText"))
      if (auto* text = q->gameObject()->GetComponent<LocalizeText>()) text->SetText(std::to_string(counts[at]));
    if (engine::Transform* icon = cell->Find("Icon"))
      StoreCellArt::SetSprite(icon->gameObject()->GetComponent<engine::Image>(), CommonUtils::GetRewardSpriteAtlasname(),
                              reward->Image(), true);
  }
}

void BuyEnergyBundleController::OnBuyClick() {
  AudioManager::PlaySound(kClickSound);
  if (!config_) return;
  // The store is asked only with a connection; otherwise the player gets the offline notice and no
  // purchase starts.
  if (StoreUIModel::HasNetwork()) {
    const BIIAPExtra extra = BuyEnergyBundleBI::ClickBuyMonetization();
    StoreUIModel::Instance()->Purchase(config_->ShopItemId(), &extra);
    return;
  }
  NoticeUIData data;
  data.DescString = LocalizationManager::Instance().GetLocalizedString(kOfflineText);
  data.HasCloseButton = false;
  CommonUtils::OpenCommonConfirmWindow(std::move(data));
}

// ---- the window ----

BuyEnergyController::BuyEnergyController() : view_(std::make_unique<BuyEnergyView>()) {}
BuyEnergyController::~BuyEnergyController() = default;

BuyEnergyController* BuyEnergyController::Open(UIWindowType windowType) {
  return UIManager::Instance()->OpenWindow<BuyEnergyController>(kWindowName, windowType);
}

BuyEnergyController* BuyEnergyController::GetUIWindow() {
  // Tested before Instance() so that a lookup without a manager simply yields null.
  if (!UIManager::HasInstance()) return nullptr;
  return UIManager::Instance()->GetUIWindow<BuyEnergyController>(kWindowName);
}

// Does nothing if the window isn't open, which lets the bundle delivery call it wherever the
// purchase was completed.
void BuyEnergyController::Close() {
  if (!UIManager::HasInstance()) return;
  if (UIManager::Instance()->IsWindowOpen(kWindowName)) UIManager::Instance()->CloseWindow(kWindowName, true, false);
}

void BuyEnergyController::PrivateAwake() {
  // Must run before the wiring below, which reads the buttons from the view.
  view_->FindChildren(transform());
  countdownText_ = FindUnder<LocalizeText>(transform(), kCountdownPath);
  fillImage_ = FindUnder<engine::Image>(transform(), kFillPath);
  if (engine::Image* fill = fillImage_.Get()) {
    // The refill progress fills from the left.
    fill->type = engine::ImageType::Filled;
    // Update drives this image through its fill amount, which has a visible effect only on a
    // filled image type.
    fill->fillMethod = engine::FillMethod::Horizontal;
  }
  diamondPriceText_ = FindUnder<LocalizeText>(transform(), kDiamondPricePath);
  animRoot_ = FindUnder<engine::Transform>(transform(), kAnimRootPath);
  engine::Ref<BuyEnergyController> self = this;
  auto wire = [self](engine::Button* button, void (BuyEnergyController::*handler)()) {
    if (!button) return;
    button->onClick.Add([self, handler] {
      if (auto* window = self.Get()) (window->*handler)();
    });
  };
  wire(view_->Btn2Button.Get(), &BuyEnergyController::OnAskClick);
  wire(view_->Btn1Button.Get(), &BuyEnergyController::OnGiveClick);
  wire(view_->VideoButton.Get(), &BuyEnergyController::OnVideoClick);
  wire(view_->btn3Button.Get(), &BuyEnergyController::OnBuyWithDiamondClick);
  wire(view_->closeButton.Get(), &BuyEnergyController::OnCloseClick);
  // Uses the same placement as ShouldShowRV and TryShowRewardedVideo in this class; the three have
  // to stay in step.
  if (engine::Button* video = view_->VideoButton.Get())
    LevelUiServices::Ads().BindRewardedVideoPlacement(video->gameObject(), RewardedVideoPositionEnum::E_AskForEnergy);

  engine::RectTransform* group = view_->__SpecialOfferGroup.Get();
  // A layout without the offer group ends here. Setup that such a layout also needs belongs above
  // this line.
  if (!group) return;
  // The offer is judged here and not in RefreshButtons, so refreshing the buttons neither shows
  // nor hides the bundle.
  if (BuyEnergyBundleModel::Instance()->GetOpenState()) {
    group->gameObject()->SetActive(true);
    if (engine::Animator* animator = view_->Animator.Get()) animator->Play(kPopupState);
    bundle_ = group->gameObject()->GetOrAddComponent<BuyEnergyBundleController>();
    // Follows directly on adding the component, because its Start gives up when no window has been
    // set.
    bundle_->SetWindow(this);
  } else {
    group->gameObject()->SetActive(false);
  }
}

void BuyEnergyController::OnOpenWindow(const Args&) {
  // OnCloseClick leaves this true. Without the reset, a window object that is opened again would
  // ignore its close button.
  closing_ = false;
  CommonUtils::TweenOpen(animRoot_.Get());
  const auto& global = GameConfigManager::Instance()->GlobalConfig;
  const int price = global ? global->EnergyGemPrice() : EnergyModel::kDefaultEnergyGemPrice;
  if (LocalizeText* text = diamondPriceText_.Get()) text->SetText(std::to_string(price));
  RefreshButtons();
}

// The video and give buttons are alternatives: one is shown exactly when the other is hidden.
// Called on opening and after each video, since the energy or the ad's availability may have
// changed.
void BuyEnergyController::RefreshButtons() {
  AudioManager::PlaySound(kClickSound);
  EnergyModel* energy = EnergyModel::Instance();
  // An available ad alone isn't enough: with full or unlimited energy the extra point would be of
  // no use, so the give button is shown.
  videoAllowed_ = LevelUiServices::Ads().ShouldShowRV(RewardedVideoPositionEnum::E_AskForEnergy, true) &&
                  !energy->IsEnergyFull() && !energy->IsEnergyUnlimited();
  if (engine::Button* video = view_->VideoButton.Get()) video->gameObject()->SetActive(videoAllowed_);
  if (engine::Button* give = view_->Btn1Button.Get()) give->gameObject()->SetActive(!videoAllowed_);
}

void BuyEnergyController::Update() {
  EnergyModel* energy = EnergyModel::Instance();
  LocalizeText* text = countdownText_.Get();
  engine::Image* fill = fillImage_.Get();
  // Full energy has no next refill to wait for, so the countdown is hidden, the bar is full and
  // the remaining time isn't asked for.
  if (energy->IsEnergyFull()) {
    if (text) text->gameObject()->SetActive(false);
    if (fill) fill->SetFillAmount(1.0f);
    return;
  }
  const int64_t leftMs = energy->LeftAutoAddEnergyTime();
  // The cast cuts off the fraction: 65999 ms gives 65 seconds.
  const auto seconds = static_cast<int32_t>(static_cast<double>(leftMs) * 0.001);
  if (text) {
    // Undoes the hiding above once energy has been spent while the window is open.
    text->gameObject()->SetActive(true);
    text->SetText(CorvaneKit::Utils::GetTimeString("%mm:%ss", seconds));
  }
  // The bar shows the elapsed share of one refill. With a refill time of 600 seconds and 150000 ms
  // left, it is 1 - 150000 / 600000 = 0.75.
  if (fill) fill->SetFillAmount(1.0f - static_cast<float>(leftMs) / (static_cast<float>(RefillSeconds()) * 1000.0f));
}

void BuyEnergyController::OnBuyWithDiamondClick() {
  AudioManager::PlaySound(kClickSound);
  EnergyModel* energy = EnergyModel::Instance();
  // With full energy the click ends here, so no diamonds are spent and the store doesn't open.
  if (energy->IsEnergyFull()) return;
  // Success closes this window. Any refusal falls through to the store's purchase page, and this
  // window is not closed on that path.
  if (energy->BuyEnergyWithDiamond()) {
    engine::Ref<BuyEnergyController> self = this;
    // The real close waits for the end of the tween, so the closing animation can be seen.
    CommonUtils::TweenClose(animRoot_.Get(), [self] {
      if (auto* window = self.Get()) window->CloseWindowWithinUIMgr(true, false);
    });
    return;
  }
  BIIAPExtra extra;
  extra.placement = CorvaneKit::Network::API::Protocol::BiEventRM9::PLACEMENT_BUY_ENERGY;
  extra.data1 = std::to_string(CommonUtils::GetCurrentLevelId());
  const StoreUIModel::Position position = StoreUIModel::BiDefaultPosition();
  // There is no level to report from the lobby, so -1 is passed; elsewhere it is the last level
  // fought.
  const int levelId = position == StoreUIModel::Position::lobby ? -1 : Economy::LastFightLevelId();
  StoreUIModel::Instance()->OpenStore(UIWindowType::Normal, StoreUIModel::StoreType::Purchase, &extra, position, levelId,
                                      BoostTypeEnum::E_None);
}

void BuyEnergyController::OnVideoClick() {
  AudioManager::PlaySound(kClickSound);
  engine::Ref<BuyEnergyController> self = this;
  LevelUiServices::Ads().TryShowRewardedVideo(
      RewardedVideoPositionEnum::E_AskForEnergy, [self](bool isFinished, std::string) {
        BuyEnergyController* window = self.Get();
        // The reward doesn't depend on the window: a finished video grants its point of energy
        // even if the window has gone in the meantime. Only the button needs the window.
        if (isFinished) {
          if (window)
            if (engine::Button* video = window->view_->VideoButton.Get()) video->gameObject()->SetActive(false);
          RMBI::ItemChangeReasonArgs reason(RMBI::BiEventRM9::ITEM_CHANGE_REASON_ADS);
          reason.data1 = LevelUiServices::Ads().GetAdRewardPlaceId(RewardedVideoPositionEnum::E_AskForEnergy).value_or("");
          EnergyModel::Instance()->AddEnergy(1, reason, GetWay::Free);
        }
        // What follows concerns only the window, so nothing owed to the player is lost by
        // returning.
        if (!window) return;
        // Runs after the energy was added, so the new amount counts. It also settles the video
        // button again, which may reappear if another ad is allowed.
        window->RefreshButtons();
        // On the retry screen the window closes whether or not the video was finished, and without
        // the closing tween.
        if (GameStaticMemberManager::Instance()->IsRetryUINow) window->CloseWindowWithinUIMgr(true, false);
      });
}

void BuyEnergyController::OnAskClick() { OpenFriends(kFriendsTabAsk); }
void BuyEnergyController::OnGiveClick() { OpenFriends(kFriendsTabSend); }

void BuyEnergyController::OpenFriends(int tab) {
  AudioManager::PlaySound(kClickSound);
  const bool lobby = SceneFsm::InWorld();
  const std::string entrance = lobby ? "lobby" : "level";
  // A registered entry handles the whole request. Without one, the tab is dropped and the login is
  // told only where the player came from.
  if (Friends()) {
    Friends()(tab, entrance);
    return;
  }
  engine::WarnSeamUnfilled("BuyEnergyController::SetFriendsEntry", "the Facebook login opens");
  StoreWindowServices::Offers().OpenFacebookLogin(false, entrance);
}

// Replaces the previous entry for all windows; an empty one brings back the login fallback.
void BuyEnergyController::SetFriendsEntry(FriendsEntry entry) { Friends() = std::move(entry); }

void BuyEnergyController::OnCloseClick() {
  AudioManager::PlaySound(kClickSound);
  // The window stays clickable during the tween. A second click would start another tween and
  // could ask for the promotion twice.
  if (closing_) return;
  closing_ = true;
  engine::Ref<BuyEnergyController> self = this;
  CommonUtils::TweenClose(animRoot_.Get(), [self] {
    if (auto* window = self.Get()) window->CloseWindowWithinUIMgr(true, false);
  });
  EnergyModel* energy = EnergyModel::Instance();
  // Asked at once, without waiting for the tween. A player with 0 energy qualifies, but not while
  // energy is unlimited, as the number doesn't matter then.
  if (energy->EnergyNumber() < 1 && !energy->IsEnergyUnlimited()) StoreWindowServices::Offers().TryPopPromotion();
}

}  // namespace Corvane
