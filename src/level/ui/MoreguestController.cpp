/*
 * Runs the offer shown over a paused level before it fails. Init picks the boost from the level's
 * state; the player can then use an owned one, buy one with diamonds, watch a video or close. The
 * first three end in CloseIfApplied, which reads from the level driver's pause flag whether the
 * boost took effect. Closing passes the event hook and a possible warning before the fail windows
 * open. The handlers share LevelCollection, BoostType and currentBoostPrice, so Init has to fill
 * them before a tap is handled.
 */
#include "level/ui/MoreguestController.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "analytics/GameBIManager.h"
#include "analytics/RMBI.h"
#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/MapTables.h"
#include "economy/GameStaticMemberManager.h"
#include "economy/currency/CurrencyTypes.h"
#include "economy/currency/DiamondModel.h"
#include "economy/store/StoreUIModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Seam.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/SceneFsmGame.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/core/LevelSeams.h"
#include "level/helpers/GameHelper.h"
#include "level/ui/LevelAdPlacements.h"
#include "level/ui/MoreguestBundleController.h"
#include "level/ui/MoreguestBundleModel.h"
#include "ui/ExtendMethods.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/effects/CommonUtilsMotion.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::MoreguestController, MoreguestController);

namespace Corvane {

namespace {

using Bi = CorvaneKit::Network::API::Protocol::BiEventRM9;
using EActivityType = CorvaneKit::Storage::EActivityType;

constexpr const char* kClickSound = "sfx_button_s";
constexpr const char* kRefreshBoostStore = "REFRESH_BOOST_STORE";
constexpr const char* kTitlePath = "Moreguest/Title/Title";
constexpr const char* kBuyTextPath = "Moreguest/MinUI/BuyAndOk/Text";
constexpr const char* kVideoTextPath = "Moreguest/MinUI/WatchVideo/Text";
constexpr const char* kBuyBoostPath = "Moreguest/MinUI/BuyAndOk/Boost";
constexpr const char* kVideoBoostPath = "Moreguest/MinUI/WatchVideo/Boost";
constexpr const char* kVideoGroupPath = "Moreguest/MinUI/WatchVideo";
constexpr const char* kOwnedCountPath = "Moreguest/MinUI/BuyAndOk/YouHave_Number/Number";
constexpr const char* kPricePath = "Moreguest/MinUI/BuyAndOk/ButtonBuy/NumberText";
// Node names in the layout, looked up under both Boost groups; they and the names given to
// showIcons in Init have to match the layout letter by letter.
constexpr const char* kIcons[] = {"resurgence", "time", "pepole"};

MoreguestController::EventHooks& Hooks() {
  static MoreguestController::EventHooks hooks;
  return hooks;
}

std::vector<std::string>& OfferPaths() {
  static std::vector<std::string> paths{MoreguestController::kPath};
  return paths;
}

std::string Localized(const std::string& key) { return UIRoot::LocalizePlainText(key); }

// The level id the item-change reasons carry: the event level id on an event level.
std::string ReasonLevelId(const LevelCollection* level) {
  if (!level) return "0";
  return std::to_string(static_cast<int>(level->ActivityType) != 0 ? level->ActivityLevelId : level->LevelId);
}

// Opens a fresh offer window for the level and fills it.
void OpenOffer(LevelCollection* level) {
  auto* offer = UIManager::Instance()->OpenWindow<MoreguestController>(MoreguestController::kPath, UIWindowType::Normal);
  if (!offer) {
    engine::Debug::LogError("MoreguestController: the offer window cannot be opened");
    return;
  }
  offer->Init(level);
}

void OpenLevelFailed(LevelCollection* level) {
  UIManager::Instance()->OpenWindow(MoreguestController::kLevelFailedPath, UIWindowType::Normal);
  if (ILevelEndWindows* windows = SceneFsmGame::Services().endWindows) windows->LevelFailedInit(level);
  else engine::WarnSeamUnfilled("LevelDriverServices.endWindows", "the level-failed window gets no level");
}

// The event fail window, or else the level-failed window.
void GoOnToFail(LevelCollection* level) {
  // True from the hook means the event has taken over and nothing more opens. False and a missing
  // hook both lead to the level-failed window, the latter with a warning.
  const auto& onGameFail = Hooks().onGameFail;
  if (onGameFail) {
    if (onGameFail(level)) return;
  } else {
    engine::WarnSeamUnfilled("ActivityUtils.OnGameFail", "the level-failed window opens");
  }
  OpenLevelFailed(level);
}

}  // namespace

void MoreguestController::SetEventHooks(EventHooks hooks) { Hooks() = std::move(hooks); }

void MoreguestController::AddOfferPath(const std::string& path) {
  auto& paths = OfferPaths();
  // A path added twice is kept once, in its first place, which matters because PlayAnim prefers
  // later entries.
  if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(path);
}

MoreguestController::MoreguestController() : MoreguestController(std::make_unique<MoreguestView>()) {}
// A null view is replaced by a plain one, so the dereference for _view has an object in either
// case. Members initialise in declaration order, so the class has to declare viewStore_ before
// _view.
MoreguestController::MoreguestController(std::unique_ptr<MoreguestView> view)
    : viewStore_(view ? std::move(view) : std::make_unique<MoreguestView>()), _view(*viewStore_) {}
MoreguestController::~MoreguestController() = default;

// ---- window ------------------------------------------------------------------

void MoreguestController::PrivateAwake() {
  _view.FindChildren(gameObject()->transform(), true);
  if (engine::GameObject* node = Node("Moreguest")) mAniNode = node->transform();
  engine::Ref<MoreguestController> self = this;
  // A button the layout lacks is skipped. The listener holds a Ref, so a tap that comes after the
  // window is gone does nothing.
  auto bind = [self](engine::Button* button, void (MoreguestController::*handler)()) {
    if (!button) return;
    button->onClick.Add([self, handler] {
      if (auto* offer = self.Get()) (offer->*handler)();
    });
  };
  bind(_view.closeButton.Get(), &MoreguestController::OnClickClose);
  bind(_view.ButtonOKButton.Get(), &MoreguestController::OnClickOk);
  bind(_view.ButtonBuyButton.Get(), &MoreguestController::OnClickBuy);
  bind(_view.VideoButtonButton.Get(), &MoreguestController::OnClickVideo);
  EventDispatcher::Instance()->AddEventListener(kRefreshBoostStore, this, &MoreguestController::OnBoostValueChanged);
  listening_ = true;
}

void MoreguestController::OnOpenWindow(const Args& /*objs*/) {
  if (mAniNode) CommonUtils::TweenOpen(mAniNode.Get());
}

void MoreguestController::OnDestroy() {
  // Pairs with PrivateAwake: a listener left registered would be called on a destroyed window.
  // HasInstance comes first, so no dispatcher is asked for when it is already gone.
  if (listening_ && EventDispatcher::HasInstance())
    EventDispatcher::Instance()->RemoveEventListener(kRefreshBoostStore, this, &MoreguestController::OnBoostValueChanged);
  listening_ = false;
  UIWindow::OnDestroy();
}

engine::GameObject* MoreguestController::Node(const std::string& path) const {
  // A missing node gives null and the callers here test for it, so a layout without some part
  // still works.
  engine::Transform* found = gameObject()->transform()->Find(path);
  return found ? found->gameObject() : nullptr;
}

engine::Text* MoreguestController::TextAt(const std::string& path) const {
  engine::GameObject* node = Node(path);
  return node ? node->GetComponent<engine::Text>() : nullptr;
}

void MoreguestController::CloseSelf() { CloseWindowWithinUIMgr(true, false); }

// ---- filling -------------------------------------------------------------------

void MoreguestController::Init(Corvane::LevelCollection* level) {
  LevelCollection = level;
  // The window may be filled again for another boost, so the icons in both groups go off first and
  // the chosen one comes on below. Without a level they stay off.
  for (const char* group : {kBuyBoostPath, kVideoBoostPath})
    for (const char* icon : kIcons)
      if (engine::GameObject* node = Node(std::string(group) + "/" + icon)) node->SetActive(false);
  if (!level) {
    engine::Debug::LogError("MoreguestController: opened without a level");
    return;
  }

  auto showIcons = [this](const char* icon) {
    for (const char* group : {kBuyBoostPath, kVideoBoostPath})
      if (engine::GameObject* node = Node(std::string(group) + "/" + icon)) node->SetActive(true);
  };
  auto setText = [this](const char* path, const std::string& text) {
    if (engine::Text* t = TextAt(path)) t->SetText(text);
  };

  // A triggered failure wins over the time limit. Otherwise TimeOut decides: 90 offers more time,
  // 0 offers more customers, and a level without CopyConfig counts as 0.
  const bool triggered = level->LevelResult && level->LevelResult->TriggeredFailedType != GameFailedTypeEnum::E_None;
  const int timeOut = level->CopyConfig ? level->CopyConfig->TimeOut() : 0;
  if (triggered) {
    BoostType = BoostTypeEnum::E_Resurgence;
    showIcons("resurgence");
    setText(kTitlePath, Localized("&key.Game_more_secondchance_title"));
    const std::string tips = Localized("&key.Game_more_secondchance_tips");
    setText(kBuyTextPath, tips);
    setText(kVideoTextPath, tips);
  } else if (timeOut < 1) {
    BoostType = BoostTypeEnum::E_AddCustomer;
    showIcons("pepole");
    setText(kTitlePath, Localized("&key.Game_more_customer_title"));
    const std::string tips = Localized("&key.Game_more_customer_tips");
    setText(kBuyTextPath, ExtendMethods::FormatText(tips, GameCommonConst::C_AddCustomerCountOnce));
    setText(kVideoTextPath, ExtendMethods::FormatText(tips, GameCommonConst::C_AddCustomerCountOnce / 3));
  } else {
    BoostType = BoostTypeEnum::E_AddTime;
    showIcons("time");
    setText(kTitlePath, Localized("&key.Game_more_time_title"));
    // The level's own row: an event may have changed the level's boosts.
    const int duration = GameHelper::GetBoostDuration(*level, BoostTypeEnum::E_AddTime);
    const std::string tips = Localized("&key.Game_more_time_tips");
    setText(kBuyTextPath, ExtendMethods::FormatText(tips, duration));
    // Integer division: a duration of 20 reads 20 for buying and 6 for the video.
    setText(kVideoTextPath, ExtendMethods::FormatText(tips, duration / 3));
  }

  // VideoPosition, like the two calls at the end, depends on the BoostType chosen above, so none
  // of them can move before the branches.
  const RewardedVideoPositionEnum position = VideoPosition();
  if (_view.VideoButtonButton) LevelAdPlacements::BindRewardedVideo(_view.VideoButtonButton->gameObject(), position);
  // The use limit is compared for whichever boost is offered, not only for the second chance. A
  // count equal to the limit still shows the video.
  const bool showVideo = LevelUiServices::Ads().ShouldShowRV(position, true) &&
                         GameStaticMemberManager::Instance()->SecondChanceBoostTime <=
                             GameCommonConst::C_UseSecondChanceVideoLimit;
  if (engine::GameObject* group = Node(kVideoGroupPath)) group->SetActive(showVideo);

  SetBoostCountUI();
  ShowBundle();
}

void MoreguestController::ShowBundle() {
  MoreguestBundleModel* bundles = MoreguestBundleModel::Instance();
  engine::GameObject* propsGroup = _view.PropsGroup.Get();
  if (propsGroup && bundles->GetOpenState(BoostType)) {
    propsGroup->SetActive(true);
    if (_view.Animator) _view.Animator->Play("Moreguest_popup");
    // A window filled again keeps its one bundle component (one buy listener).
    Corvane::MoreguestBundleController* bundle = MoreguestBundleController.Get();
    // A new component fills itself in Start, after SetData below; one that has already started
    // needs the explicit Refresh to show the new row.
    const bool fresh = bundle == nullptr;
    if (fresh) bundle = AddBundleController(propsGroup);
    MoreguestBundleController = bundle;
    bundle->SetData(this, BoostType);
    if (!fresh) bundle->Refresh();
  } else if (propsGroup) {
    propsGroup->SetActive(false);
  }
}

Corvane::MoreguestBundleController* MoreguestController::AddBundleController(engine::GameObject* propsGroup) {
  return propsGroup->AddComponent<Corvane::MoreguestBundleController>();
}

RewardedVideoPositionEnum MoreguestController::VideoPosition() const {
  // Init and OnClickVideo both ask here, so the placement that was checked for showing is the one
  // that plays.
  return BoostType == BoostTypeEnum::E_Resurgence ? RewardedVideoPositionEnum::E_MoreChance
                                                  : RewardedVideoPositionEnum::E_GameBoost;
}

bool MoreguestController::VideoGroupShown() const {
  engine::GameObject* group = Node(kVideoGroupPath);
  return group && group->ActiveSelf();
}

void MoreguestController::SetBoostCountUI() {
  const int owned = GameHelper::GetBoostCount(BoostType);
  // Kept in the member because OnClickBuy charges exactly this value; the price label and the
  // charge thus agree.
  currentBoostPrice = LevelCollection ? GameHelper::GetBoostPriceInGame(*LevelCollection, BoostType) : -1;
  if (engine::Text* count = TextAt(kOwnedCountPath)) count->SetText(std::to_string(owned));
  // OK and Buy exclude each other: owning 2 shows OK, owning 0 shows Buy with its price.
  const bool hasBoost = owned >= 1;
  if (_view.ButtonOKButton) _view.ButtonOKButton->gameObject()->SetActive(hasBoost);
  if (_view.ButtonBuyButton) _view.ButtonBuyButton->gameObject()->SetActive(!hasBoost);
  if (!hasBoost)
    if (engine::Text* price = TextAt(kPricePath)) price->SetText(std::to_string(currentBoostPrice));
}

void MoreguestController::OnBoostValueChanged(BaseEvent& /*event*/) { SetBoostCountUI(); }

void MoreguestController::PlayAnim() {
  if (!UIManager::HasInstance()) return;
  MoreguestController* offer = nullptr;
  // The loop runs through to the end, so with two open offers the one whose path was added last
  // gets the animation.
  for (const std::string& path : OfferPaths()) {
    auto* open = UIManager::Instance()->GetUIWindow<MoreguestController>(path);
    if (open && open->mIsOpen) offer = open;
  }
  if (offer) offer->OnBundleBought();
}

void MoreguestController::OnBundleBought() {
  if (engine::GameObject* boost = Node(kBuyBoostPath)) {
    if (auto* animator = boost->GetComponent<engine::Animator>()) animator->Play("Moreguest_boost");
    else if (auto* player = boost->GetComponent<engine::AnimationPlayer>()) player->Play("Moreguest_boost");
  }
  if (_view.Animator) _view.Animator->Play("Moreguest_return");
  // When the granted rewards include this boost, the count reaches 1 and OK replaces Buy; the
  // boost itself is used only when the player taps OK.
  SetBoostCountUI();
}

// ---- the four ways -------------------------------------------------------------

bool MoreguestController::BoostApplied() const {
  // The level driver resumes the level exactly when it applied the boost.
  const SceneFsmGame* driver = LevelCollection ? LevelCollection->SceneFsmGame : nullptr;
  // Without a driver there is no pause to check and the boost counts as applied, so the window can
  // close.
  return !driver || !driver->IsPause;
}

// Reads the pause flag right after the attempt, so whatever applies the boost has to resume the
// level before this call, not in a later frame. The text in what only goes into the log.
void MoreguestController::CloseIfApplied(const char* what) {
  if (BoostApplied()) {
    CloseSelf();
    return;
  }
  // The paused level must not be left without a window: the offer stays, with
  // its counts refreshed, and the player can try again or give up.
  engine::Debug::LogWarning(std::string("MoreguestController: ") + what +
                            " was not applied; the offer stays open");
  SetBoostCountUI();
}

void MoreguestController::OnClickOk() {
  AudioManager::PlaySound(kClickSound);
  if (GameHelper::GetBoostCount(BoostType) < 1) {
    AudioManager::PlaySound(kClickSound);
    return;
  }
  GameHelper::UseBoost(BoostType);
  CloseIfApplied("the owned boost");
}

void MoreguestController::OnClickBuy() {
  RMBI::ItemChangeReasonArgs reason(Bi::ITEM_CHANGE_REASON_BUY_IN_LEVEL_BOOST);
  reason.data1 = ReasonLevelId(LevelCollection);
  // Order matters: the diamonds are paid first, the boost then enters the stock, and only then can
  // UseBoost work on it, as in OnClickOk. The payment and the boost carry the same reason. When
  // the payment fails nothing is added, and the store opens while the offer stays.
  if (DiamondModel::Instance()->CostDiamond(currentBoostPrice, reason, true)) {
    StoreUIModel* store = StoreUIModel::Instance();
    const int id = static_cast<int>(BoostType);
    store->AddBoostBuyCount(id, 1);
    store->AddBoost(id, 1, GetWay::Exchanged, reason, true);
    GameHelper::UseBoost(BoostType);
    CloseIfApplied("the boost bought with diamonds");
    return;
  }
  AudioManager::PlaySound(kClickSound);
  OpenGiftStore();
}

void MoreguestController::OpenGiftStore() {
  BIIAPExtra extra;
  extra.placement = Bi::PLACEMENT_LEVEL_FAIL;
  const int levelId = LevelCollection ? LevelCollection->LevelId : -1;
  extra.data1 = std::to_string(levelId);
  LevelUiServices::Store().OpenStore(ILevelUiStore::Tab::Giftbag, false, extra, ILevelUiStore::Position::level,
                                     levelId, BoostTypeEnum::E_None);
}

void MoreguestController::OnClickVideo() {
  AudioManager::PlaySound(kClickSound);
  if (BoostType == BoostTypeEnum::E_Resurgence) {
    auto& record = GameBIManager::Instance()->LevelInfo;
    // Counted at the tap, before the video runs, so a video that is broken off counts too.
    record.set_boost_respawn_ad(record.boost_respawn_ad() + 1);
  }
  engine::Ref<MoreguestController> self = this;
  // The boost is fixed at the tap, so the callback applies the one the video was started for even
  // if the window was refilled in between.
  const BoostTypeEnum boost = BoostType;
  Corvane::LevelCollection* level = LevelCollection;
  LevelUiServices::Ads().TryShowRewardedVideo(VideoPosition(), [self, boost, level](bool finished, std::string) {
    MoreguestController* offer = self.Get();
    if (!offer) return;  // the level (and its offer) went while the video played
    if (finished) {
      GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_UseVideoBoost, boost);
      offer->CloseIfApplied("the video boost");
      return;
    }
    // Made before CloseSelf, after which offer may no longer be used; the action holds only the
    // level. A broken-off video thus ends in a newly filled offer, not in a failure.
    auto reopen = offer->ReopenAction(level);
    offer->CloseSelf();
    reopen();
  });
}

void MoreguestController::Continue() { ReopenAction(LevelCollection)(); }

std::function<void()> MoreguestController::ReopenAction(Corvane::LevelCollection* level) {
  return [level] { OpenOffer(level); };
}

// Goes straight to the level-failed window and skips the event hook that GoOnToFail asks first.
void MoreguestController::Failed() { OpenLevelFailed(LevelCollection); }

void MoreguestController::OnClickClose() {
  AudioManager::PlaySound(kClickSound);
  Corvane::LevelCollection* level = LevelCollection;
  // Level and stay action are taken before CloseSelf; nothing after it touches a member of the
  // window.
  auto stay = ReopenAction(level);
  CloseSelf();
  const auto& onClose = Hooks().onClickCloseInMoreguest;
  if (onClose) {
    if (onClose(level)) return;
  } else {
    engine::WarnSeamUnfilled("ActivityUtils.OnClickCloseInMoreguest", "no event quit window opens");
  }
  // A warning may hold the player back: its stay action reopens the offer,
  // its leave action goes on to the fail windows.
  auto leave = [level] { GoOnToFail(level); };
  // The level's own HUD is asked for the warning when there is one; otherwise the event service
  // is, with the same two actions.
  IGameUIController* hud = level ? level->GameUICtr : nullptr;
  const bool warned = hud ? hud->TryWaringBeforeFailing(stay, leave, "fail")
                          : LevelUiServices::Events().TryEventWarning(level, stay, leave, "fail");
  // From here the warning's stay or leave action decides; going on as well would open the fail
  // windows before the player has chosen.
  if (warned) return;
  GoOnToFail(level);
}

}  // namespace Corvane
