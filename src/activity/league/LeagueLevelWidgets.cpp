/*
 * Shows the league inside levels: the start and completed tags, the counter that customer icons
 * fly to, the result widget with its rank window, and the leave warning. At level end a sequence
 * object opens the widget, flies the served customers to it, lets the bar rise and, if rank or
 * league improved, opens the rank window before refreshing widget and tag. These displays add the
 * served count to the stored score themselves and write nothing back. Routines outlive the objects
 * they touch, so they hold refs and test them after waiting.
 */
#include "activity/league/LeagueLevelWidgets.h"

#include <algorithm>
#include <random>
#include <string>

#include "activity/league/LeadBoardGameController.h"
#include "activity/ui/ActivityUiSupport.h"
#include "app/AtlasUtils.h"
#include "assets/ResourcesManager.h"
#include "config/LeaderBoardConfig.h"
#include "engine/ComponentRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/customers/Customer.h"
#include "level/customers/OrderFrameController.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/UIWindow.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "ui/effects/EffectManager.h"
#include "ui/widgets/FlyTransformEffect.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::LeaderboardGameUIController, LeaderboardGameUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::LeaderboardFloatingObjectController, LeaderboardFloatingObjectController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::LeaderboardRankingIconFlyController, LeaderboardRankingIconFlyController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::LeaderboardDiscontinueWarningController, LeaderboardDiscontinueWarningController);

namespace Corvane {

using CorvaneKit::Asset::ResourcesManager;

namespace {

LeadBoardGameController& League() { return LeadBoardGameController::Instance(); }
LeaderBoardConfigManager& Tables() { return *LeaderBoardConfigManager::Instance(); }
int StoredScore() { return League().Score(); }

void SetText(LocalizeText* text, const std::string& value) {
  if (text) text->SetText(value);
}

// Takes either text component, the localized one first, so a layout may use whichever it likes; a
// node with neither is left alone.
void SetLabel(engine::GameObject* node, const std::string& value) {
  if (!node) return;
  if (auto* localized = node->GetComponent<LocalizeText>())
    localized->SetText(value);
  else if (auto* text = node->GetComponent<engine::Text>())
    text->SetText(value);
}

// An empty sprite name leaves the image as the layout has it.
void SetSprite(engine::Image* image, const std::string& sprite) {
  if (image && !sprite.empty()) AtlasUtils::SetAtlas(image, LeagueLevelWidgets::kAtlas, sprite);
}

// The served-customer number in the leave warning's highlight colour.
std::string ServedCustomerText(int served) {
  std::string text = LeadBoardDefine::STRINTFORMAT_DISCONTINUEWARNING_LEVELSERVICECUSTOMER;
  // The constant must contain "{0}": without it find returns npos and replace throws
  // std::out_of_range.
  text.replace(text.find("{0}"), 3, std::to_string(served));
  return text;
}

// Callers pass 1 to 3; anything other than 1 or 2 falls to the third badge.
const char* Badge(int n) {
  switch (n) {
    case 1:
      return LeadBoardDefine::LEADERBOARD_LEVELRANK_NUM_1;
    case 2:
      return LeadBoardDefine::LEADERBOARD_LEVELRANK_NUM_2;
    default:
      return LeadBoardDefine::LEADERBOARD_LEVELRANK_NUM_3;
  }
}

void SetActive(engine::Component* c, bool active) {
  if (c) c->gameObject()->SetActive(active);
}

// The icon's curve draws from its own generator: a look that must not move
// the level's seeded draws.
float CurveDraw(float from, float to) {
  // The fixed seed and single static generator give the same run of curves each time the program
  // starts.
  static std::minstd_rand generator(20211);
  return std::uniform_real_distribution<float>(from, to)(generator);
}

constexpr float kCustomerFlightSeconds = 0.66f;
// The widget shows this long before the customers fly to it.
constexpr float kWidgetSeconds = 1.0f;
constexpr const char* kCustomerIcon = LeadBoardDefine::LEADERBOARD_ACTIVITY_COIN_ICON;
constexpr const char* kFlyIcon = "UI/Effect/FlyPepole";

// The window holding a node: the nearest window component at or above it.
UIWindow* WindowOf(engine::GameObject* node) {
  for (engine::Transform* t = node ? node->transform() : nullptr; t; t = t->Parent())
    if (auto* window = t->gameObject()->GetComponent<UIWindow>()) return window;
  return nullptr;
}

// Runs the result displays on its own object, which goes with the window.
class LeagueResultSequence : public engine::Behaviour {
 public:
  // The hosting window is still there, enabled and shown (without a window:
  // this sequence's own object).
  bool WindowAlive() const {
    if (!hasWindow_) return IsActiveAndEnabled();
    // A window that has been destroyed leaves the ref empty. hasWindow_ tells that case from never
    // having had a window, which the ref alone cannot do.
    const UIWindow* window = window_.Get();
    return window && window->IsActiveAndEnabled();
  }

  // The widget opens, a second later the served customers fly from the
  // window's points cell to it and the window's next pendant may follow
  // (`shown`); the bar rises when they land.
  engine::Routine Run(engine::Ref<engine::GameObject> pointsCell, engine::Ref<engine::GameObject> tagNode,
                      int sortingOrder, int served, std::function<void()> shown) {
    // OpenResultSequence puts this object under the group, so the parent is the group the widget
    // opens in; the object stands in for it if it has no parent.
    engine::GameObject* group =
        gameObject()->transform()->Parent() ? gameObject()->transform()->Parent()->gameObject() : gameObject();
    window_ = WindowOf(group);
    hasWindow_ = window_.Get() != nullptr;
    engine::Ref<LeaderboardFloatingObjectController> opened =
        LeaderboardFloatingObjectController::Open(group, sortingOrder, false);
    co_await engine::WaitForSeconds{kWidgetSeconds};
    // Read again after the wait, since the widget may have gone within that second.
    LeaderboardFloatingObjectController* widget = opened.Get();
    // With nothing to fly or nowhere to fly to, `shown` is still called; otherwise the window's
    // next pendant would never get its turn.
    if (!widget || served <= 0) {
      if (shown) shown();
      co_return;
    }
    engine::Transform* to = widget->FlyPos.Get();
    if (!to) to = widget->transform();
    engine::GameObject* start = pointsCell ? pointsCell.Get() : group;
    // Both ends are fixed here, so the flight does not follow a widget that moves later.
    const engine::Vector3 from = start->transform()->Position(), at = to->Position();
    engine::Ref<LeagueResultSequence> self = this;
    ui::EffectManager::Instance()->FlyEffectImageToPos(
        {from.x, from.y}, {at.x, at.y}, kCustomerFlightSeconds, served, kCustomerIcon,
        [self, opened, tagNode, served] {
          // The window may have gone or been hidden meanwhile.
          if (!self || !self->WindowAlive() || !opened) return;
          engine::Ref<LeaderboardFloatingObjectController> w = opened;
          // Called back only when the bar filled and the rank or league rose. The routine is
          // started on this object rather than on the widget, so it ends with the sequence.
          opened->UpdateProccess(served, [w, self, tagNode, served](int phase, int total) {
            if (self) self->StartRoutine(self->RankWindow(w, tagNode, served, phase, total));
          });
        },
        true, LeagueLevelWidgets::kAtlas);
    // Called as soon as the flight has started: the next pendant does not wait for the landing or
    // the rank window.
    if (shown) shown();
  }

  // Last leg of the sequence. It waits as long as the rank window shows itself, then refills the
  // widget's bar towards the next rank and, after that, counts the tag's number to the new rank.
  engine::Routine RankWindow(engine::Ref<LeaderboardFloatingObjectController> widget,
                             engine::Ref<engine::GameObject> tagNode, int served, int phase, int total) {
    // The rank window closes itself, also when this window goes first.
    UIManager::Instance()->OpenWindow<LeaderboardRankingIconFlyController>(
        LeagueLevelWidgets::kRankFly, UIWindowType::PopupTip, UIWindow::Args{served});
    // Real time: the pop-up closes on time whatever the time scale.
    co_await engine::WaitForSecondsRealtime{LeaderboardRankingIconFlyController::kShowSeconds};
    // The window may have closed or been hidden during the wait; the widget and the tag are then
    // left as they are.
    if (!WindowAlive()) co_return;
    if (widget) widget->RefreshUI(phase, total, true);
    co_await LeadBoardGameController::TryUpdateLeaderBoardTag(tagNode.Get(), served);
  }

 private:
  engine::Ref<UIWindow> window_;
  bool hasWindow_ = false;
};

ENGINE_REGISTER_COMPONENT_AS(LeagueResultSequence, LeagueResultSequence);

}  // namespace

// ---- tags -------------------------------------------------------------------------------

bool LeadBoardGameController::TryShowLeaderboardStartUITag(engine::Transform* activityNode) {
  // False means the node was not touched. Once these tests pass the node is shown and the answer
  // is true, whether or not the tag layout could be built.
  if (!activityNode || !League().IsNewPlayer() || !League().CanJoinGame()) return false;
  if (engine::GameObject* tag =
          ResourcesManager::Instance()->InstantiateLayout(LeagueLevelWidgets::kStartTag, activityNode->gameObject())) {
    tag->transform()->SetLocalPosition({0, 0, 0});
    tag->transform()->SetLocalScale({1, 1, 1});
  }
  if (!activityNode->gameObject()->ActiveSelf()) activityNode->gameObject()->SetActive(true);
  return true;
}

void LeadBoardGameController::TryShowLeaderBoradTag(engine::GameObject* node, int serverCustomerNum) {
  if (!node || !League().CanShowLeaderBoardTag()) return;
  engine::GameObject* tag = ResourcesManager::Instance()->InstantiateLayout(LeagueLevelWidgets::kTag, node);
  if (!tag) return;
  // TryUpdateLeaderBoardTag finds the tag again by this name, so the two must use the same one.
  tag->SetName(LeagueLevelWidgets::kTagName);
  if (auto* rect = tag->rectTransform()) rect->anchoredPosition = {0, 0};
  int score = StoredScore();
  // A new player's tag starts at the rank of the stored score, because TryUpdateLeaderBoardTag
  // counts it up later. With 40 stored and 5 served, a new player's tag shows the rank for 40,
  // another player's the rank for 45.
  if (!League().IsNewPlayer()) score += serverCustomerNum;  // no later animation for these records
  const int phase = League().CalcualMaxPhaseID(score);
  SetLabel(tag->Find("__NumberText"), std::to_string(League().calculateRankInLeague(phase, score)));
  if (auto row = Tables().GetListConfig(phase); row && tag->Find("UIBG"))
    SetSprite(tag->Find("UIBG")->GetComponent<engine::Image>(), row->Bg3());
}

engine::Routine LeadBoardGameController::TryUpdateLeaderBoardTag(engine::GameObject* node, int serverCustomerNum) {
  engine::GameObject* tag = node ? node->Find(LeagueLevelWidgets::kTagName) : nullptr;
  if (!tag) co_return;
  const int stored = StoredScore();
  const int total = stored + serverCustomerNum;
  const int phase = League().CalcualMaxPhaseID(total);
  // Both ranks are taken in the league the total reaches, not the one the stored score belongs to,
  // so the number runs within a single ranking even when the level lifted the player a league.
  const int from = League().calculateRankInLeague(phase, stored);
  const int to = League().calculateRankInLeague(phase, total);
  if (auto row = Tables().GetListConfig(phase); row && tag->Find("UIBG"))
    SetSprite(tag->Find("UIBG")->GetComponent<engine::Image>(), row->Bg3());
  engine::GameObject* number = tag->Find("__NumberText");
  auto* text = number ? number->GetComponent<LocalizeText>() : nullptr;
  if (!text) co_return;
  co_await CommonUtils::DoNumberJump(text, from, to, kTagCountSeconds, "");
}

void LeagueLevelWidgets::OpenResultSequence(engine::GameObject* group, engine::GameObject* pointsCell,
                                            engine::GameObject* tagNode, int sortingOrder, int served,
                                            std::function<void()> opened) {
  // The rest of the sequence (the bar, the rank window) runs on its own
  // object, which goes with the window.
  if (!group) {
    // Without a group there is nothing to show, but the caller still has to hear that it may go
    // on.
    if (opened) opened();
    return;
  }
  engine::GameObject* host = engine::GameObject::Create("LeagueResultSequence");
  host->transform()->SetParent(group->transform(), false);
  auto* sequence = host->AddComponent<LeagueResultSequence>();
  // Run takes refs by value, so the plain pointers become refs held by the routine itself and can
  // be tested after its waits.
  sequence->StartRoutine(sequence->Run(pointsCell, tagNode, sortingOrder, served, std::move(opened)));
}

// ---- in-level counter -------------------------------------------------------------------

void LeaderboardGameUIController::Awake() {
  view_.FindChildren(transform(), false);
  m_animator = gameObject()->GetComponent<engine::Animator>();
  auto fly = activityui::LoadLayout(kFlyIcon);
  // Stays null when the layout does not load; FlyCandy then counts without an icon.
  prefab_effect = fly ? fly->layout : nullptr;
  SetCount(0);
}

// A new level starts counting from 0 again.
void LeaderboardGameUIController::SetLevelCollection(LevelCollection* level) {
  lc = level;
  SetCount(0);
}

void LeaderboardGameUIController::SetCount(uint64_t count) {
  m_rewardCount = count;
  SetText(view_.QuantityTextTextMesh.Get(), std::to_string(count));
}

// One customer icon flies on a curve from the customer's smile to the counter,
// which counts it on arrival. Without the icon or the customer's marker the
// count still arrives after the flight's time.
void LeaderboardGameUIController::FlyCandy(LevelCollection*, Customer* customer) {
  engine::GameObject* smile =
      customer && customer->OrderController ? customer->OrderController->SmileTS.Get() : nullptr;
  engine::GameObject* icon = smile && prefab_effect ? prefab_effect->Build(gameObject()) : nullptr;
  // The icon is missing when there is no customer, no order frame, no smile node or no loaded
  // layout. The customer must still be counted, so the timed arrival replaces the flight.
  if (!icon) {
    StartRoutine(Arrive());
    return;
  }
  SetSprite(icon->GetComponent<engine::Image>(), kCustomerIcon);
  // The smile gives way to the flying icon, which starts from the same spot.
  smile->SetActive(false);
  const engine::Vector3 from3 = smile->transform()->Position(), to3 = transform()->Position();
  const engine::Vector2 from{from3.x, from3.y}, to{to3.x, to3.y};
  // The bend point lies between 40% behind the start and 20% ahead of it in x, and at 40% to 90%
  // of the way in y. From (0, 0) to (10, 4) that is x from -4 to 2 and y from 1.6 to 3.6, so the
  // icon first climbs and then sweeps across.
  const engine::Vector2 control{from.x + CurveDraw(-0.4f, 0.2f) * (to.x - from.x),
                                from.y + CurveDraw(0.4f, 0.9f) * (to.y - from.y)};
  engine::Ref<LeaderboardGameUIController> self = this;
  engine::Ref<engine::GameObject> flying = icon;
  icon->AddComponent<FlyTransformEffect>()->InitData(from, control, to, kFlightSeconds, 0, [self, flying] {
    if (!flying || !flying->ActiveSelf()) return;  // the end action repeats while the icon is shown
    // Hiding comes before destroying so that a repeated end action fails the test above and one
    // icon adds one customer.
    flying->SetActive(false);
    engine::Destroy(flying.Get());
    // Adds to the count at landing time, not at take-off, so several icons in the air at once each
    // add their own customer.
    if (self) self->SetCount(self->m_rewardCount + 1);
  });
}

engine::Routine LeaderboardGameUIController::Arrive() {
  co_await engine::WaitForSeconds{kFlightSeconds};
  SetCount(m_rewardCount + 1);
}

// ---- result widget ----------------------------------------------------------------------

LeaderboardFloatingObjectController* LeaderboardFloatingObjectController::Open(engine::GameObject* group,
                                                                               int sortingOrder, bool canClick) {
  // Null when there is no group or the layout cannot be built; callers must test the result.
  if (!group) return nullptr;
  engine::GameObject* go = ResourcesManager::Instance()->InstantiateLayout(LeagueLevelWidgets::kFloatingObject, group);
  if (!go) return nullptr;
  auto* controller = go->GetOrAddComponent<LeaderboardFloatingObjectController>();
  controller->SetClickState(canClick);
  if (auto* canvas = go->GetComponent<engine::Canvas>()) canvas->sortingOrder = sortingOrder;
  return controller;
}

void LeaderboardFloatingObjectController::Awake() {
  view.FindChildren(transform(), false);
  FlyPos = view.ProgressTextTransform.Get();
  // The optional icon the layout may carry; hidden until SetImage shows it.
  if (engine::Transform* icon = transform()->Find("Root/ImageIcon")) imageIcon = icon->gameObject()->GetComponent<engine::Image>();
  if (auto* icon = imageIcon.Get()) icon->gameObject()->SetActive(false);
  const int phase = League().CurrentPhaseID();
  const int score = StoredScore();
  // Rank and target come from the stored score alone, so the widget opens on the standing before
  // this level's customers are added.
  currentRank = League().calculateRankInLeague(phase, score);
  nextScore = League().GetNextRankScoreByScoreInLeague(phase, score);
  // This zero remains visible when there is no next score, because RefreshUI then leaves the bar
  // alone; it is also where an animated first fill starts.
  if (auto* slider = view.ProgressGroupSlider.Get()) slider->SetValueWithoutNotify(0);
  RefreshUI(phase, score, false);
}

// Shows the place to aim for, one above currentRank, and not the place held. Rank 6 shows the text
// 5, rank 3 shows the second badge, and rank 1 shows the league's other icon with neither badge
// nor number. It reads currentRank and nextScore, so both must be up to date before the call.
void LeaderboardFloatingObjectController::RefreshUI(int phaseId, int score, bool animationProcessBar) {
  auto row = Tables().GetListConfig(phaseId);
  // A league follows when the table has a row with the next id, so league ids have to be
  // consecutive.
  const bool nextPhase = static_cast<bool>(Tables().GetListConfig(phaseId + 1));
  engine::Image* icon = view.IconImageImage.Get();
  engine::Image* badge = view.RankingNumberImageImage.Get();
  if (currentRank == 1) {
    if (row) SetSprite(icon, row->Bg5());
    SetSprite(badge, Badge(1));
    SetActive(badge, false);
    SetActive(view.RankingTextTextMesh.Get(), false);
    SetActive(view.LockStateTransform.Get(), nextPhase);
    // At the top of the last league the bar is animated even if the caller asked for it to be set
    // at once.
    if (!nextPhase) animationProcessBar = true;
  } else {
    if (row) SetSprite(icon, row->Bg4());
    SetActive(view.LockStateTransform.Get(), false);
    // Ranks 2 to 4 aim at places 1 to 3, the ones that have badges.
    const bool badged = currentRank >= 2 && currentRank <= 4;
    SetActive(badge, badged);
    SetActive(view.RankingTextTextMesh.Get(), !badged);
    if (badged)
      SetSprite(badge, Badge(currentRank - 1));
    else
      SetText(view.RankingTextTextMesh.Get(), std::to_string(currentRank - 1));
  }
  SetText(view.ProgressTextTextMesh.Get(), std::to_string(score) + "/" + std::to_string(nextScore));
  // A next score of 0 means there is no target; stopping here also avoids dividing by zero.
  if (nextScore == 0) return;
  const float rate = static_cast<float>(score) / static_cast<float>(nextScore);
  if (animationProcessBar)
    StartRoutine(MoveBar(rate, nullptr));
  else if (auto* slider = view.ProgressGroupSlider.Get())
    slider->SetValueWithoutNotify(rate);
}

engine::Routine LeaderboardFloatingObjectController::MoveBar(float to, std::function<void()> then) {
  engine::Slider* slider = view.ProgressGroupSlider.Get();
  if (slider) co_await CommonUtils::DoProgressJump(slider, slider->Value(), to, kBarSeconds);
  // Runs even if the layout has no slider, so the steps that depend on the bar's end still happen.
  if (then) then();
}

void LeaderboardFloatingObjectController::SetImage(bool isShow, const std::shared_ptr<engine::Sprite>& sprite) {
  engine::Image* icon = imageIcon.Get();
  if (!icon) return;
  icon->gameObject()->SetActive(isShow);
  // When hiding, the old sprite is kept and `sprite` is not read.
  if (!isShow) return;
  icon->SetSprite(sprite);
  icon->SetNativeSize();
}

// Raises the bar towards the old target first and judges the result when it stops. With 30 stored,
// 15 served and a target of 40 the text reads 45/40 and the rate is 1.125, so rank and target are
// worked out anew; with 5 served the rate is 0.875 and nothing follows.
void LeaderboardFloatingObjectController::UpdateProccess(int serverCustomerCount, LevelUp levelUpCallback) {
  if (!Tables().GetListConfig(League().CurrentPhaseID())) return;
  const int total = StoredScore() + serverCustomerCount;
  SetText(view.ProgressTextTextMesh.Get(), std::to_string(total) + "/" + std::to_string(nextScore));
  // Without a target the callback is never called, so no rank window opens.
  if (nextScore == 0) return;
  const float rate = static_cast<float>(total) / static_cast<float>(nextScore);
  // Remembered before the bar moves, so the decision at its end rests on the rank the animation
  // began with.
  const int rankAtStart = currentRank;
  StartRoutine(MoveBar(rate, [this, rate, total, rankAtStart, levelUpCallback] {
    if (rate < 1) return;
    const int phase = League().CalcualMaxPhaseID(total);
    nextScore = League().GetNextRankScoreByScoreInLeague(phase, total);
    const int rank = League().calculateRankInLeague(phase, total);
    const bool phaseUp = phase > League().CurrentPhaseID();
    // From first place only a new league counts as a rise. From any other place a smaller rank
    // number does too: 5 to 3 goes on, 5 to 5 stops here, and a new league goes on whatever the
    // rank in it.
    if (rankAtStart == 1) {
      currentRank = rank;
      if (!phaseUp) return;
    } else {
      if (!phaseUp && rank >= currentRank) return;
      currentRank = rank;
    }
    // Emptied so that the refresh after the rank window fills the bar from 0 towards the new
    // target.
    if (auto* slider = view.ProgressGroupSlider.Get()) slider->SetValueWithoutNotify(0);
    if (levelUpCallback) levelUpCallback(phase, total);
  }));
}

// ---- rank window ------------------------------------------------------------------------

void LeaderboardRankingIconFlyController::PrivateAwake() { view.FindChildren(transform()); }

void LeaderboardRankingIconFlyController::OnOpenWindow(const Args& objs) {
  int served = 0;
  // The pointer form of any_cast gives null for another type instead of throwing, so a missing or
  // wrong argument counts as 0 served. The opener must pass a plain int.
  if (!objs.empty())
    if (const int* n = std::any_cast<int>(&objs.front())) served = *n;
  ShowUI(served);
  StartRoutine(CloseLater());
}

engine::Routine LeaderboardRankingIconFlyController::CloseLater() {
  co_await engine::WaitForSecondsRealtime{kShowSeconds};  // whatever the time scale
  CloseWindowWithinUIMgr(true);
}

void LeaderboardRankingIconFlyController::ShowUI(int serverCustomerCount) {
  const int total = StoredScore() + serverCustomerCount;
  const int phase = League().CalcualMaxPhaseID(total);
  const int rank = League().calculateRankInLeague(phase, total);
  if (auto row = Tables().GetListConfig(phase)) SetSprite(view.IconImageImage.Get(), row->Bg4());
  // This window shows the rank reached, unlike the widget, which shows the next one up: rank 3
  // gets the third badge here and the second there.
  const bool badged = rank >= 1 && rank <= 3;
  SetActive(view.RankingNumberImageImage.Get(), badged);
  SetActive(view.RankingTextTextMesh.Get(), !badged);
  if (badged)
    SetSprite(view.RankingNumberImageImage.Get(), Badge(rank));
  else
    SetText(view.RankingTextTextMesh.Get(), std::to_string(rank));
}

// ---- leave warning ----------------------------------------------------------------------

bool LeaderboardDiscontinueWarningController::Open(std::function<void()> actionOpenLastWindow,
                                                   std::function<void()> closeWarningCallback, LevelCollection* lc,
                                                   const std::string& failOrQuit) {
  // The warning needs a leaderboard level, a new player who can join and at least one served
  // customer, since otherwise there is nothing to lose. False means no window opened and neither
  // callback will be called from here.
  if (!lc || static_cast<int>(lc->ActivityType) != 1 || !League().IsNewPlayer() || !League().CanJoinGame() ||
      !lc->LevelResult || lc->LevelResult->ServeCustomerCount <= 0)
    return false;
  auto* window = UIManager::Instance()->OpenWindow<LeaderboardDiscontinueWarningController>(
      LeagueLevelWidgets::kWarning, UIWindowType::PopupTip);
  if (!window) return false;
  window->Init(std::move(actionOpenLastWindow), std::move(closeWarningCallback), lc, failOrQuit);
  return true;
}

void LeaderboardDiscontinueWarningController::PrivateAwake() {
  view.FindChildren(transform());
  // Close and exit both go through with leaving; only the warning button leads back to the last
  // window.
  if (auto* b = view.CloseButtonButton.Get()) b->onClick.Add([this] { Leave(false); });
  if (auto* b = view.ExitButtonButton.Get()) b->onClick.Add([this] { Leave(false); });
  if (auto* b = view.WarningButtonButton.Get()) b->onClick.Add([this] { Leave(true); });
}

void LeaderboardDiscontinueWarningController::Init(std::function<void()> actionOpenLastWindow,
                                                   std::function<void()> closeWarningCallback, LevelCollection* lc,
                                                   const std::string& failOrQuit) {
  ActionOpenLastWindow = std::move(actionOpenLastWindow);
  ActionCloseWarningCallback = std::move(closeWarningCallback);
  FailOrQuit = failOrQuit;
  const int served = lc && lc->LevelResult ? lc->LevelResult->ServeCustomerCount : 0;
  SetText(view.NumberTextTextMesh.Get(), ServedCustomerText(served));
  // Customers still needed for the next rank, counting this level's. With a target of 100, 80
  // stored and 5 served it is 15; with 25 served it is -5, and the second text, which takes no
  // number, is used.
  const int missing =
      League().GetNextRankScoreByScoreInLeague(League().CurrentPhaseID(), StoredScore()) - (StoredScore() + served);
  std::string text;
  if (missing < 1) {
    text = UIRoot::LocalizePlainText(LeadBoardDefine::KEY_LACK_DISCONTINUEWARNING_SERVICECUSTOMER2);
  } else {
    text = UIRoot::LocalizePlainText(LeadBoardDefine::KEY_LACK_DISCONTINUEWARNING_SERVICECUSTOMER);
    // A translation without the placeholder is shown as it stands.
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(missing));
  }
  SetText(view.TheRemainingAmountTextTextMesh.Get(), text);
}

void LeaderboardDiscontinueWarningController::Leave(bool back) {
  // The buttons can still be tapped while the close animation runs; the flag lets only the first
  // tap choose what follows.
  if (closing_) return;
  closing_ = true;
  auto action = back ? std::move(ActionOpenLastWindow) : std::move(ActionCloseWarningCallback);
  // Both callbacks are dropped, the unused one too, so the window no longer holds on to whatever
  // they captured.
  ActionOpenLastWindow = ActionCloseWarningCallback = nullptr;
  engine::Ref<LeaderboardDiscontinueWarningController> self = this;
  // The close animation first; the fail, quit or return follows the window.
  CommonUtils::TweenClose(transform(), [self, action = std::move(action)] {
    // The window is closed before the action runs, and the action runs even if the window has
    // already gone, so the player's choice is still carried out.
    if (self) self->CloseWindowWithinUIMgr(true);
    if (action) action();
  });
}

}  // namespace Corvane
