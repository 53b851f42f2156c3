/*
 * Drives the windows, lobby button and analytics of a racing event in which the player and other
 * racers collect points. State, scores, ranks and rewards live in the one shared model behind
 * Race(); the code here reads it, asks it to claim, and draws the result. The lobby button or the
 * notice opens the ranking window, which builds the lanes, refreshes scores, claims what is due,
 * and then opens a reward window or starts the guide. Claims are made in the model before a reward
 * window opens, so those windows only display. Timers poll the model about once a second and close
 * windows whose state has changed.
 */
#include "activity/express/ExpressCompeteWindows.h"

#include <algorithm>
#include <limits>
#include <any>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "activity/express/ExpressCompeteDefine.h"
#include "account/AccountManager.h"
#include "analytics/GameBIManager.h"
#include "analytics/RMBI.h"
#include "app/CommonUtilsDeferred.h"
#include "app/EventDispatcher.h"
#include "assets/ResourcesManager.h"
#include "assets/VersionManager.h"
#include "config/CommonUtilsLevels.h"
#include "config/LocalizationManager.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/MapTables.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/currency/KeyModel.h"
#include "engine/Application.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/tween/TransformTweens.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "guide/widgets/GuideArrow.h"
#include "guide/widgets/GuideMask.h"
#include "guide/widgets/GuideNpcSay.h"
#include "guide/widgets/GuideWidgetLoad.h"
#include "lobby/buttons/MainUICommonButtonListController.h"
#include "storage/StorageCompetitionRecords.h"
#include "storage/StorageCook.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageManager.h"
#include "ui/CommonUtilsLayout.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "world/ClientMgr.h"
#include "world/LevelModel.h"
#include "world/map/RestaurantController.h"
#include "world/map/RestaurantUtils.h"
#include "world/map/WorldController.h"

// The second argument is the class name without its namespace, while the first must be fully
// qualified because these lines stand outside namespace Corvane.
ENGINE_REGISTER_COMPONENT_AS(Corvane::ExpressCompeteButtonController, ExpressCompeteButtonController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ExpressCompeteCelllSelfController, ExpressCompeteCelllSelfController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ExpressCompeteCellOtherController, ExpressCompeteCellOtherController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ExpressCompeteRankingListMainUIController,
                             ExpressCompeteRankingListMainUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ExpressCompeteTipsController, ExpressCompeteTipsController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ExpressCompeteGetRewardController, ExpressCompeteGetRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ExpressCompeteIllustratetUIController, ExpressCompeteIllustratetUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ExpressCompeteHelpController, ExpressCompeteHelpController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ExpressCompeteGuideUIController, ExpressCompeteGuideUIController);

namespace Corvane {

namespace {

namespace Define = ExpressCompete2021Define;
using BI = RMBI::BiEventRM9;
using Model = ExpressCompete2021ActivityModel;

Model& Race() { return *Model::Instance(); }

// SetText, OnClick and SetActive all accept null, so a widget that the layout lacks is skipped and
// the rest of the window still gets filled.
void SetText(engine::Text* label, std::string text) {
  if (label) label->SetText(std::move(text));
}

// The button's only action becomes `action`.
void OnClick(engine::Button* button, std::function<void()> action) {
  if (!button) return;
  // Lanes set their box handler again on each Refresh. Without the Clear, one press would also run
  // the older handlers, which hold earlier ranks.
  button->onClick.Clear();
  button->onClick.Add(std::move(action));
}

void SetActive(engine::GameObject* go, bool active) {
  if (go) go->SetActive(active);
}

// Gives null when the layout cannot be made, which callers must check. The new object is put at
// its parent's local zero, and the lobby button and the lanes rely on that in their Awake.
engine::GameObject* Instantiate(const char* path, engine::Transform* parent) {
  engine::GameObject* object = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(path, parent ? parent->gameObject() : nullptr);
  if (!object) return nullptr;
  UIRoot::LocalizePlainTexts(object);
  object->transform()->SetLocalPosition({0, 0, 0});
  return object;
}

void DestroyChildren(engine::Transform* parent) {
  if (!parent) return;
  // Runs from the last child to the first because DestroyImmediate shortens the list at once. With
  // three children it removes 2, 1, 0; counting upwards would skip the child that slides into the
  // freed place.
  for (int i = parent->ChildCount() - 1; i >= 0; --i) engine::DestroyImmediate(parent->GetChild(i)->gameObject());
}

// Both the tips bubble and the reward window take their lines from here. Kind 0 reads the second
// number as a place in the ranking, and any other kind reads it as a score reward id, so a caller
// must pass the two as a matching pair.
std::vector<ExpressCompete2021RewardVO> LinesOf(int kind, int rankOrId) {
  return kind == 0 ? Race().GetRankingTipsList(rankOrId) : Race().GetScoreTipsList(rankOrId);
}

// Either condition is enough: a device with a network still counts as offline when the version
// manager runs in offline mode.
bool Offline() {
  return engine::Application::InternetReachability() == engine::NetworkReachability::NotReachable ||
         CorvaneKit::Asset::VersionManager::Instance()->OfflineMode();
}

}  // namespace

// ---- analytics ----

void ExpressCompete2021Activity2021::SendEvent(int action, bool isAuto, const std::string& data1,
                                               const std::string& data2, const std::string& data3) {
  // The event id and the round are filled in here from the model and the storage, so the wrappers
  // below choose only the action, the auto flag and up to three data strings.
  BI::OpsEvent event;
  event.set_event_id(Race().ActivityId);
  event.set_event_type(BI::OPS_EVENT_TYPE_EXPRESSSCOMPLETE2021);
  event.set_event_action(static_cast<BI::OpsEventAction>(action));
  event.set_is_auto(isAuto);
  event.set_round(RoundCount());
  event.set_data1(data1);
  event.set_data2(data2);
  event.set_data3(data3);
  RMBI::SendEvent(event);
}

// The round is the number of entries stored for this event, not a counter of its own. It is 0
// while the storage is not loaded, so an event can still be sent then.
unsigned ExpressCompete2021Activity2021::RoundCount() {
  auto* cook = CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>();
  return cook ? static_cast<unsigned>(cook->ActivityDataNew->ActivityExpressCompete2021.Count()) : 0;
}

// This and GetRankRewards differ only in the reason code. In both, data1 carries the amount and
// data2 the current value, as decimal text.
RMBI::ItemChangeReasonArgs ExpressCompete2021Activity2021::GetRankCumulativeRewards(int amount, int current) {
  RMBI::ItemChangeReasonArgs args(BI::ITEM_CHANGE_REASON_CUMULATIVE_REWARD);
  args.data1 = std::to_string(amount);
  args.data2 = std::to_string(current);
  return args;
}

RMBI::ItemChangeReasonArgs ExpressCompete2021Activity2021::GetRankRewards(int amount, int current) {
  RMBI::ItemChangeReasonArgs args(BI::ITEM_CHANGE_REASON_RANK_REWARD);
  args.data1 = std::to_string(amount);
  args.data2 = std::to_string(current);
  return args;
}

void ExpressCompete2021Activity2021::LevelInfo() { RMBI::SendEvent(GameBIManager::Instance()->LevelInfo); }

ExpressCompete2021ActivityModel& ExpressCompete2021Activity2021::_expressCompete2021ActivityModel() { return Race(); }

ExpressCompete2021ActivityConfigManager& ExpressCompete2021Activity2021::_expressCompete2021ActivityConfigManager() {
  return ExpressCompete2021ActivityConfigManager::instance();
}

void ExpressCompete2021Activity2021::GoToLobbyShowIcon() {
  SendEvent(BI::OPS_EVENT_ACTION_SHOW_ICON, true, Race().ActivityId);
}
void ExpressCompete2021Activity2021::ShowNotice(bool isAuto) { SendEvent(BI::OPS_EVENT_ACTION_POP_EVENT_PROMOTION, isAuto); }
void ExpressCompete2021Activity2021::ClickPlayButtonOnNotice() {
  SendEvent(BI::OPS_EVENT_ACTION_POP_EVENT_PROMOTION_BUTTON, false);
}
// The current rank is read here rather than passed in, so the caller must refresh the ranking
// first. The ranking window passes old rank minus new rank: a climb from 5 to 2 sends "2" as data2
// and "3" as data3, and a fall gives a negative number.
void ExpressCompete2021Activity2021::ShowMain(uint64_t score, int rankChange) {
  SendEvent(BI::OPS_EVENT_ACTION_POP_MAIN, true, std::to_string(score), std::to_string(Race().GetCurRank()),
            std::to_string(rankChange));
}
void ExpressCompete2021Activity2021::ClickGamePlayButton(int levelId) {
  SendEvent(BI::OPS_EVENT_ACTION_POP_LEVEL_PLAY, false, Race().ActivityId, std::to_string(levelId));
}
void ExpressCompete2021Activity2021::PopHelp() { SendEvent(BI::OPS_EVENT_ACTION_POP_HELP, false, Race().ActivityId); }
void ExpressCompete2021Activity2021::CumulativeReward(int rewardId) {
  SendEvent(BI::OPS_EVENT_ACTION_CUMULATIVE_REWARD, false, std::to_string(rewardId));
}
void ExpressCompete2021Activity2021::CumulativeRankReward(int place) {
  SendEvent(BI::OPS_EVENT_ACTION_RANK_REWARD, false, std::to_string(place));
}

// ---- the lobby's controller ----

IMainUIScrollListButton* ExpressCompete2021ActivityController::CreateButton(engine::Transform* parent) {
  // No button in the none state. In the reward state one is made only if the model reports that
  // the player was involved, which the button's own CreateButton marks in the other states.
  const int state = Race().CurrentState();
  if (state == Model::kStateNone) return nullptr;
  if (state == Model::kStateReward && !Race().GetInvolvedActivity()) return nullptr;
  return ExpressCompeteButtonController::CreateButton(parent);
}

ExpressCompete2021ActivityController& ExpressCompete2021ActivityController::Instance() {
  static ExpressCompete2021ActivityController _instance;
  return _instance;
}

UIWindow* ExpressCompete2021ActivityController::OpenNoticeUI(bool) {
  Opened = true;
  return ExpressCompeteIllustratetUIController::OpenNoticeUI(false);
}

UIWindow* ExpressCompete2021ActivityController::OpenMainUI(bool isAuto) {
  return ExpressCompeteRankingListMainUIController::OpenMainUI(isAuto);
}

// Score reward ids that can be claimed are positive; zero or less from the model means that
// nothing is due.
bool ExpressCompete2021ActivityController::CanGetAnyScoreReward() { return Race().TryGetScoreRewardID() > 0; }

void ExpressCompete2021ActivityController::ClaimCurrTurnReward(int rewardId) { Race().GetScoreReward(rewardId); }

namespace {

// Scrolls the lobby to the map in half a second, then runs `then` (which the
// lobby skips when the restaurant is not on the map).
void ScrollThen(WorldController* world, int mapId, std::function<void()> then) {
  world->ScrollToRestaurant(std::to_string(mapId), 0.5f, std::move(then));
}

void OpenStartPanel(int levelId) {
  // The lobby is looked up again instead of being captured, because this runs after the scroll has
  // ended and the controller may have gone by then.
  if (WorldController* w = ClientMgr::Instance()->WorldController) w->AutoOpenLevelStartUI(levelId);
}

// The level the map's restaurant stands at, -1 without one.
int CurrentLevelOfMap(WorldController* world, int mapId) {
  for (const auto& ref : world->RestaurantControllers) {
    RestaurantController* restaurant = ref.Get();
    // Entries whose restaurant no longer exists are passed over. The first restaurant on the map
    // decides the answer, so if its level or static data is missing the result is -1 without
    // looking further.
    if (!restaurant || restaurant->MapId() != mapId) continue;
    auto level = RestaurantUtils::FindLevel(restaurant->restaurantModel);
    return level && level->StaticData ? level->StaticData->LevelId() : -1;
  }
  return -1;
}

}  // namespace

// Chooses where the player should go next, in this order: the way out of this world when a later
// one can be opened, then the level recommended for the event, then the normal next level. Each
// choice has two forms. In the right world the lobby scrolls and then opens the panel; elsewhere
// the same wish is put into the parameters for entering the world. Each path sends one play-button
// event before it navigates.
void ExpressCompete2021ActivityController::TryGoToRecommendLevel() {
  ClientMgr* client = ClientMgr::Instance();
  WorldController* lobby = client->WorldController;
  const int max = client->MaxLevel();
  const int maxMap = CommonUtils::GetMapIdByLevelId(max);
  const int world = client->WorldIdMax();
  int next = CommonUtils::GetNextOneStarLevel(max);
  const int nextMap = CommonUtils::GetMapIdByLevelId(next);
  const int nextWorld = CommonUtils::GetWorldIdByMapId(nextMap);
  // True only when the player stands in the highest world and its lobby exists. The scrolling
  // branches below use the lobby without another null check, so they must stay behind this test.
  const bool inWorld = client->CurrWorldId == world && lobby;
  // The world id is set before `fill` runs, so each caller adds just the one field that says what
  // to do on arrival.
  auto enterWorld = [world](auto fill) {
    ::EnterWorldParm parm;
    parm.WorldId = world;
    fill(parm);
    ClientMgr::Instance()->BeforeEnterWorld(parm);
  };

  if (nextWorld < world) {
    next = max;
  } else if (nextWorld != world && KeyModel::PlayerKeysRecord() >= CommonUtils::KeysProducedBeforeWorld(nextWorld)) {
    // The player can open a later world: lead to the way out of this one.
    ExpressCompete2021Activity2021::ClickGamePlayButton(max);
    if (!inWorld) {
      // A highest level ending in 1 or 2 navigates to the one after it: 121 leads to 122 and 122
      // to 123, while 125 stays 125.
      const int lastDigit = max % 10;
      enterWorld([&](::EnterWorldParm& p) { p.NavigateRecommendLevelID = lastDigit == 1 || lastDigit == 2 ? max + 1 : max; });
      return;
    }
    ScrollThen(lobby, maxMap, [] {
      EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>("CRUISE_GOTO_NEXT_WORLD"));
    });
    return;
  }

  const int rec = CommonUtils::GetExpressCompeteRecommendedNextLevelByWorldID(world, RoundConfigsCache);
  // Level ids start at 1, so anything lower means there is no recommendation and the choice falls
  // through to the ordinary next level.
  if (rec >= 1) {
    ExpressCompete2021Activity2021::ClickGamePlayButton(rec);
    if (!inWorld) return enterWorld([&](::EnterWorldParm& p) { p.AutoOpenLevelId = rec; });
    const int mapOfRec = nextMap == maxMap ? maxMap : CommonUtils::GetMapIdByLevelId(rec);
    return ScrollThen(lobby, mapOfRec, [rec] { OpenStartPanel(rec); });
  }
  ExpressCompete2021Activity2021::ClickGamePlayButton(max);
  if (nextMap == maxMap) {
    if (!inWorld) return enterWorld([&](::EnterWorldParm& p) { p.AutoOpenLevelStartMapID = maxMap; });
    // The level is read when the scroll has finished, not when it is requested, so the panel
    // matches where the restaurant stands at that moment. With no lobby or no such restaurant the
    // value is -1 and no panel opens.
    return ScrollThen(lobby, maxMap, [maxMap] {
      WorldController* w = ClientMgr::Instance()->WorldController;
      if (const int level = w ? CurrentLevelOfMap(w, maxMap) : -1; level >= 0) OpenStartPanel(level);
    });
  }
  if (!inWorld) return enterWorld([&](::EnterWorldParm& p) { p.AutoOpenLevelId = next; });
  ScrollThen(lobby, nextMap, [next] { OpenStartPanel(next); });
}

// ---- the lobby button ----

ExpressCompeteButtonController* ExpressCompeteButtonController::CreateButton(engine::Transform* parent) {
  engine::GameObject* object = Instantiate(Define::PATH_BUTTON, parent);
  if (!object) return nullptr;
  object->SetName("ExpressCompete2021");  // the name the lobby's tools tap
  // In the reward state a score reward still due is claimed at once and reported, without a reward
  // window. In the other states making the button marks the player as involved, which the lobby
  // controller asks for later before it makes a button in the reward state.
  if (Race().CurrentState() == Model::kStateReward) {
    if (const int id = Race().TryGetScoreRewardID(); id > 0) {
      Race().GetScoreReward(id);
      ExpressCompete2021Activity2021::CumulativeReward(id);
    }
  } else {
    Race().SetInvolvedActivity();
  }
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>("ACTIVITY_REFRESH_LEVELCONTROLLER_ACTIVITYICON"));
  return object->AddComponent<ExpressCompeteButtonController>();
}

std::string ExpressCompeteButtonController::Key() { return Race().ActivityId; }

void ExpressCompeteButtonController::Awake() {
  // Made at the local zero of its parent already.
  _view.FindChildren(transform(), false);
  OnClick(_view.RootButton.Get(), [] { ExpressCompeteRankingListMainUIController::OpenMainUI(false); });
  Refresh();
  ExpressCompete2021Activity2021::GoToLobbyShowIcon();
}

void ExpressCompeteButtonController::Update() {
  _timer -= engine::Time::DeltaTime();
  if (_timer > 0) return;
  // Counts down in seconds and starts again at 1, so the state and the remaining time are
  // refreshed about once a second rather than each frame.
  _timer = 1;
  Refresh();
}

void ExpressCompeteButtonController::Refresh() {
  const int state = Race().CurrentState();
  // The event goes out only when the state differs from the last one seen, so the level icons are
  // not told to refresh at each tick.
  if (state != _currentState) {
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>("ACTIVITY_REFRESH_LEVELCONTROLLER_ACTIVITYICON"));
    _currentState = state;
  }
  // Hidden while the race is not shown, shown again once it opens or pays out;
  // the lobby's event list lays itself out again either way.
  const bool shown = gameObject()->ActiveSelf();
  if (state == Model::kStateNone) {
    if (shown) {
      gameObject()->SetActive(false);
      // The layout routine is started on the UI root and not on this button, whose own object has
      // just been switched off.
      if (UIRoot* root = UIRoot::Instance()) root->StartRoutine(CommonUtils::SetActivityLayoutVertical());
    }
    return;
  }
  if (!shown) {
    gameObject()->SetActive(true);
    if (UIRoot* root = UIRoot::Instance()) root->StartRoutine(CommonUtils::SetActivityLayoutVertical());
  }
  SetText(_view.TimerText.Get(), Race().GetLeftTimeStr(Model::kStateNone));
}

// ---- a lane ----

ExpressCompeteCellController::ExpressCompeteCellController(const ExpressCompeteCellController& other)
    : engine::Behaviour(other),
      xPos_min(other.xPos_min),
      xPos_max(other.xPos_max),
      xPos_delta(other.xPos_delta),
      m_entryData(other.m_entryData ? std::make_unique<ExpressCompete2021PlayerEntry>(*other.m_entryData) : nullptr),
      m_maxScore(other.m_maxScore),
      m_minScore(other.m_minScore),
      m_showBox(other.m_showBox) {}

// The copy constructor clones the entry and the score range but leaves playerGrop and
// RewardBoxButton out. A copied lane therefore gets them here, from its own children and not from
// those of the source.
void ExpressCompeteCellController::Awake() {
  // Made at the local zero of its lane target already.
  MutableView().FindChildren(transform(), false);
  playerGrop = view().PlayerGroup;
  RewardBoxButton = view().RewardBoxButton;
}

void ExpressCompeteCellController::UpdateData(const ExpressCompete2021PlayerEntry& entry, uint64_t maxScore,
                                              uint64_t minScore, bool showBox) {
  // Only the player's lane stores its rank in the model. Code that reads GetCurRank after a
  // ranking refresh, such as the rank reward and the analytics, depends on this line having run.
  if (IsSelfCell()) Race().SetRank(entry.m_RankIndex);
  m_entryData = std::make_unique<ExpressCompete2021PlayerEntry>(entry);
  m_maxScore = maxScore;
  m_minScore = minScore;
  m_showBox = showBox;
  Refresh();
}

// Changes the score alone: rank, score range and box visibility stay as the last full update left
// them. Before the first full update there is no entry and the call does nothing.
void ExpressCompeteCellController::UpdateData(uint64_t score) {
  if (!m_entryData) return;
  m_entryData->m_Score = score;
  Refresh();
}

// Places the runner in proportion to its score. The window passes 0 as the minimum, so with a top
// score of 300 a racer at 150 gets half of xPos_delta added to xPos_min, and the leader gets all
// of it. When the maximum is 0 or equals the minimum the runner stays at xPos_min, which also
// avoids a division by zero.
float ExpressCompeteCellController::RunnerTargetX() const {
  const uint64_t score = m_entryData ? m_entryData->m_Score : 0;
  float offset = 0;
  if (m_maxScore != 0 && m_maxScore != m_minScore)
    offset = xPos_delta * static_cast<float>(score) / static_cast<float>(m_maxScore - m_minScore);
  return static_cast<float>(xPos_min) + offset;
}

void ExpressCompeteCellController::Refresh() {
  // Nothing can be drawn before a full update has supplied an entry.
  if (!m_entryData) return;
  const auto& entry = *m_entryData;
  engine::Text* points = view().IntegralNumText.Get();
  if (IsSelfCell()) {
    // The player's lane: the Facebook name when one is bound, else the player id.
    auto* account = CorvaneKit::Account::AccountManager::Instance();
    SetText(view().PlayNameText.Get(),
            account && account->HasBindFacebook() ? Race().GetSubFacebookName() : Race().GetUserID());
  } else {
    SetText(view().PlayNameText.Get(), entry.m_PlayerName);
    SetText(points, std::to_string(entry.m_Score));
  }
  if (points) {
    // The text box is sized from the digits of the final score, since the number counts up inside
    // it afterwards. At font size 30, a score of 1234 gives (30 - 6) * 4 = 96.
    const size_t digits = std::to_string(entry.m_Score).size();
    if (auto* rect = dynamic_cast<engine::RectTransform*>(points->gameObject()->transform()))
      rect->SetSizeWithCurrentAnchors(true, (points->fontSize - 6) * static_cast<float>(digits));
  }
  if (engine::Button* box = RewardBoxButton.Get()) {
    SetActive(box->gameObject(), m_showBox);
    if (m_showBox) {
      const int rank = entry.m_RankIndex;
      // The rank is captured by value and the bubble's anchor as a Ref, so a press that comes
      // later does not use a raw pointer to a node already destroyed.
      engine::Ref<engine::Transform> tip = view().TipGroup;
      OnClick(box, [this, rank, tip] { OnRankBoxClick(rank, tip.Get()); });
    }
  }
  if (engine::Transform* runner = playerGrop.Get()) {
    const engine::Vector3 p = runner->LocalPosition();
    // Each refresh puts the runner back at the start of the lane before the tween, so it runs the
    // whole distance again. Only x changes; y and z keep the values from the layout.
    runner->SetLocalPosition({static_cast<float>(xPos_min), p.y, p.z});
    PlayAnimate(RunnerTargetX());
  }
  // The score is unsigned, so it is capped at the largest int64_t before the cast; a greater value
  // would otherwise come out negative.
  DoNumberJump(points, 0, static_cast<int64_t>(std::min<uint64_t>(entry.m_Score, std::numeric_limits<int64_t>::max())),
               0.6f, "");
}

void ExpressCompeteCellController::PlayAnimate(float x) {
  engine::Transform* runner = playerGrop.Get();
  if (!runner) return;
  // Runs for one second from wherever the runner stands now, because the getter reads its live
  // position. Rounding happens in the setter, so the resting place is a whole number too: a target
  // of 12.4 ends at 12.
  engine::TweenTo<float>(
      runner, [runner] { return runner->LocalPosition().x; },
      [runner](const float& v) {
        engine::Vector3 p = runner->LocalPosition();
        p.x = std::round(v);  // whole units, as the lane art is drawn
        runner->SetLocalPosition(p);
      },
      x, 1.0f);
}

namespace {

engine::Routine NumberJump(engine::Ref<engine::Text> text, int64_t from, int64_t to, float time, std::string suffix) {
  // Thirty steps a second. For 0.6 seconds that makes 18 steps, so counting from 0 to 900 adds 50
  // at a time and shows 450 at step 9. The last step writes `to` itself, because the doubles used
  // in between may not hold a large score exactly.
  const int steps = static_cast<int>(time * 30);
  for (int i = 0; i <= steps; ++i) {
    // The label can be destroyed while the routine waits, so it is tested again after each pause.
    // The Ref parameter makes that test possible; a raw pointer would not show it.
    if (!text) co_return;
    const int64_t shown = i == steps ? to
                                     : static_cast<int64_t>(static_cast<double>(from) +
                                                            (static_cast<double>(to) - static_cast<double>(from)) / steps * i);
    text->SetText(std::to_string(shown) + suffix);
    if (i < steps) co_await engine::WaitForSeconds{time / static_cast<float>(steps)};
  }
}

}  // namespace

void ExpressCompeteCellController::DoNumberJump(engine::Text* text, int64_t from, int64_t to, float time,
                                                std::string suffix) {
  if (!text) return;
  // Less than a thirtieth of a second leaves no steps, and NumberJump would divide by that zero.
  // The final number is written at once instead.
  if (static_cast<int>(time * 30) <= 0) {
    text->SetText(std::to_string(to) + suffix);
    return;
  }
  StartRoutine(NumberJump(text, from, to, time, std::move(suffix)));
}

void ExpressCompeteCellController::OnRankBoxClick(int rank, engine::Transform* node) {
  // Rank boxes and score boxes share one bubble, and a press on a box is ignored while it is open.
  if (ExpressCompeteTipsController::IsOpen()) return;
  ExpressCompeteTipsController::Open(0, rank, node, 0, 10);
}

// ---- the ranking window ----

ExpressCompeteRankingListMainUIController* ExpressCompeteRankingListMainUIController::OpenMainUI(bool isAuto) {
  return UIManager::Instance()->OpenWindow<ExpressCompeteRankingListMainUIController>(
      Define::PATH_RANKING, UIWindowType::PopupTip, {std::any(isAuto)});
}

// The order matters here. Lanes must exist before UpdateData fills them, the claimed list is read
// before the new claim, and UpdateData sets the player's rank before the rank reward is tried.
// Offline, the lanes, the ranking refresh and the rank reward are left out, but the slider, gift
// boxes and score reward still work.
void ExpressCompeteRankingListMainUIController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  OnClick(_view.CloseButton.Get(), [this] { OnBtnClose(); });
  OnClick(_view.OKButton.Get(), [this] { OnOkBtn(); });
  OnClick(_view.HelpButton.Get(), [this] { OnHelpBtn(); });
  // Taken once, so a connection that returns while the window is open does not bring the lanes in
  // until it is opened again.
  offline = Offline();
  if (!offline) {
    for (int lane = 1; lane <= ExpressCompeteRankingListMainUIView::kLanes; ++lane) {
      engine::Transform* target = _view.TargetPositionRank[static_cast<size_t>(lane - 1)].Get();
      engine::GameObject* cell = Instantiate(lane == 1 ? Define::PATH_CELL_SELF : Define::PATH_CELL_OTHER, target);
      if (!cell) continue;
      // Lane 1 belongs to the player and the rest are appended in lane order. UpdateData pairs
      // them by position: entry 0 goes to the player and entry i + 1 to other lane i.
      if (lane == 1) m_PlayerSelf = cell->AddComponent<ExpressCompeteCelllSelfController>();
      else m_PlayerOthers.emplace_back(cell->AddComponent<ExpressCompeteCellOtherController>());
    }
  } else {
    SetActive(_view.RankContent.Get(), false);
    SetActive(_view.NoNetworkGroup.Get(), true);
  }
  // The slider and the gift boxes; no score rows leaves the slider empty.
  const uint64_t maxScore = Race().GetMaxScoreReward();
  // The fill is the share of the highest reward's points, capped at full. With 600 as the top, 150
  // points give 0.25 and 700 give 1. A maximum of 0 is handled first because it would be the
  // divisor.
  if (auto* slider = _view.ProgressSlider.Get())
    slider->SetValue(maxScore == 0 ? 0.0f
                                   : std::min(1.0f, static_cast<float>(Race().GetCurrTurnTotalScore()) /
                                                        static_cast<float>(maxScore)));
  const auto claimed = Race().GetScoreRewardIDs();
  const int claimable = Race().TryGetScoreRewardID();
  const auto scoreRows = Race().Config().RewardsOfType(ExpressCompete2021RewardConfig::kScoreReward);
  engine::GameObject* claimableBox = nullptr;
  // Box i of the gift group stands for score reward i + 2 and shows the
  // points of the i-th score row.
  m_giftGroup = _view.GiftGroup;
  engine::Transform* group = m_giftGroup.Get();
  const int boxes = group ? group->ChildCount() : 0;
  // A different number of boxes is only logged. The loop below follows the real child count, and
  // boxes beyond the score rows simply get no number.
  if (group && boxes != kGiftBoxes)
    engine::Debug::LogError("express race window: the gift group holds " + std::to_string(boxes) + " boxes, not " +
                            std::to_string(kGiftBoxes));
  for (int i = 0; i < boxes; ++i) {
    engine::Transform* box = group->GetChild(i);
    m_giftsBox.emplace_back(box->gameObject());
    const int id = i + kFirstBoxRewardId;
    ExpressCompeteGiftCellView boxView;
    boxView.FindChildren(box, false);
    if (static_cast<size_t>(i) < scoreRows.size())
      SetText(boxView.NumText.Get(), std::to_string(scoreRows[static_cast<size_t>(i)]->RewardLevel()));
    if (std::find(claimed.begin(), claimed.end(), id) != claimed.end())
      if (auto* animator = box->gameObject()->GetComponent<engine::Animator>()) animator->Play(Define::ANIMATION_GIFTBOX_OPEN);
    if (id == claimable) claimableBox = box->gameObject();
    if (auto* button = box->gameObject()->GetComponent<engine::Button>()) {
      button->onClick.Clear();
      // Held as a Ref because the handler outlives this loop and places the bubble at the box when
      // it is pressed.
      engine::Ref<engine::Transform> node = box;
      button->onClick.Add([this, id, node] { OnScoreBoxClick(id, node.Get()); });
    }
  }
  if (!offline) {
    // UpdateData changes the stored rank through the player's lane, so the old value must be read
    // before it and the new one after. Moving from 4 to 2 reports a change of 2.
    const int before = Race().GetCurRank();
    UpdateData();
    const int after = Race().GetCurRank();
    ExpressCompete2021Activity2021::ShowMain(Race().GetCurrTurnTotalScore(), before - after);
  }
  if (claimable > 0) {
    // The reward is granted before the animation starts, so closing the window early does not lose
    // it. The opening animation and the reward window follow only while the activity is open; in
    // other states the claim is made and reported without them.
    Race().GetScoreReward(claimable);
    ExpressCompete2021Activity2021::CumulativeReward(claimable);
    if (Race().IsActivityOpened() && claimableBox) PlayAnimationGitfBox(claimableBox, claimable);
    const auto nowClaimed = Race().GetScoreRewardIDs();
    for (size_t i = 0; i < m_giftsBox.size(); ++i) {
      const int id = static_cast<int>(i) + kFirstBoxRewardId;
      if (std::find(nowClaimed.begin(), nowClaimed.end(), id) == nowClaimed.end() || !m_giftsBox[i]) continue;
      if (auto* animator = m_giftsBox[i]->GetComponent<engine::Animator>()) animator->Play(Define::ANIMATION_GIFTBOX_OPEN);
    }
  } else if (Race().CurrentState() == Model::kStateOpen) {
    // The guide is started only when no score reward was due and the event is open, so it does not
    // compete with a reward window. Closing this window drops the step 5 action, and it is
    // therefore set again at each opening.
    if (auto* group = _view.GuideGroup.Get()) {
      auto& guide = ExpressCompeteGuideController::Instance();
      guide.Init(group);
      guide.SetGuideStep5Action([] {
        UIManager::Instance()->OpenWindow<ExpressCompeteGuideUIController>(Define::PATH_GUIDE, UIWindowType::PopupTip);
      });
    }
  }
  if (!offline && Race().IsActivityInReward()) {
    // Needs the rank that UpdateData has just stored. In the reward phase the progress and button
    // groups also give way to the text that the time is over.
    TryGetRankReward();
    SetActive(_view.ScheduleGroup.Get(), false);
    SetActive(_view.ButtomdGroup.Get(), false);
    SetActive(_view.NotTimeText.Get(), true);
  }
  // Kept as the reference for Update, which closes the window once the model reports another
  // state.
  currentActivityState = Race().CurrentState();
}

// Lets the other racers gain points first, then rebuilds the entries so that ranks and lanes show
// the same scores. Entries and scores are filled side by side, with null racers left out of both,
// so ranks[i] belongs to entry i. The model's list must start with the player, since entry 0 goes
// to the player's lane.
void ExpressCompeteRankingListMainUIController::UpdateData() {
  Race().AllNPCTryGetScore();
  m_playerEntrylist.clear();
  std::vector<uint64_t> scores;
  uint64_t max = 0;
  for (const auto& racer : Race().GetPlayersdata()) {
    if (!racer) continue;
    m_playerEntrylist.emplace_back(*racer, 2);
    scores.push_back(racer->Score());
    max = std::max(max, racer->Score());
  }
  const auto ranks = Model::RanksOf(scores);
  for (size_t i = 0; i < m_playerEntrylist.size(); ++i) m_playerEntrylist[i].m_RankIndex = ranks[i];
  const uint64_t min = 0;
  // While nobody has points no reward box is shown, even on a rank that would earn one.
  auto boxFor = [&](int rank) { return max != 0 && Race().CanGetRankReward(rank); };
  if (!m_playerEntrylist.empty() && m_PlayerSelf)
    m_PlayerSelf->UpdateData(m_playerEntrylist[0], max, min, boxFor(m_playerEntrylist[0].m_RankIndex));
  for (size_t i = 0; i < m_PlayerOthers.size() && i + 1 < m_playerEntrylist.size(); ++i)
    if (m_PlayerOthers[i])
      m_PlayerOthers[i]->UpdateData(m_playerEntrylist[i + 1], max, min, boxFor(m_playerEntrylist[i + 1].m_RankIndex));
}

void ExpressCompeteRankingListMainUIController::TryGetRankReward() {
  const int rank = Race().GetCurRank();
  // Claims at most once: the phase must be right, the reward not yet taken and the rank one that
  // pays. The claim is made and reported before the window opens.
  if (!Race().IsActivityInReward() || Race().HaveGetRankReward() || !Race().CanGetRankReward(rank)) return;
  Race().GetRankReward(rank);
  ExpressCompete2021Activity2021::CumulativeRankReward(rank);
  ExpressCompeteGetRewardController::Open(0, rank);
}

void ExpressCompeteRankingListMainUIController::PlayAnimationGitfBox(engine::GameObject* box, int rewardId) {
  // One second is the fallback when the box has no animator or the clip's length cannot be found,
  // so the reward window still opens.
  float length = 1.0f;
  if (auto* animator = box->GetComponent<engine::Animator>()) {
    animator->Play(Define::ANIMATION_GIFTBOX_OPENING);
    if (auto clip = animator->ClipLength(Define::ANIMATION_GIFTBOX_OPENING)) length = *clip;
  }
  StartRoutine(OpenRewardAfter(length, rewardId));
}

engine::Routine ExpressCompeteRankingListMainUIController::OpenRewardAfter(float seconds, int rewardId) {
  // Waits in real time, so a slowed or paused game clock does not hold the reward back.
  co_await engine::WaitForSecondsRealtime{seconds};
  // Turns the reward id back into a box position: with 2 as the first id, reward 4 is box 2. An id
  // without a box skips the animation but still opens the reward window.
  const int index = rewardId - kFirstBoxRewardId;
  if (index >= 0 && static_cast<size_t>(index) < m_giftsBox.size() && m_giftsBox[static_cast<size_t>(index)])
    if (auto* animator = m_giftsBox[static_cast<size_t>(index)]->GetComponent<engine::Animator>())
      animator->Play(Define::ANIMATION_GIFTBOX_OPEN);
  ExpressCompeteGetRewardController::Open(1, rewardId);
}

void ExpressCompeteRankingListMainUIController::OnScoreBoxClick(int rewardId, engine::Transform* node) {
  if (ExpressCompeteTipsController::IsOpen()) return;
  ExpressCompeteTipsController::Open(1, rewardId, node, 0, 30);
}

void ExpressCompeteRankingListMainUIController::OnBtnClose() { CloseWindowWithinUIMgr(true); }

void ExpressCompeteRankingListMainUIController::OnOkBtn() {
  // This window closes before the move starts, so the level panel or world change does not come up
  // beneath it.
  CloseWindowWithinUIMgr(true);
  ExpressCompete2021ActivityController::Instance().TryGoToRecommendLevel();
}

void ExpressCompeteRankingListMainUIController::OnCloseWindow(bool) {
  ExpressCompeteGuideController::Instance().Release(_view.GuideGroup.Get());
}

void ExpressCompeteRankingListMainUIController::OnHelpBtn() {
  UIManager::Instance()->OpenWindow<ExpressCompeteHelpController>(Define::PATH_HELP, UIWindowType::PopupTip);
}

void ExpressCompeteRankingListMainUIController::Update() {
  _timer -= engine::Time::DeltaTime();
  if (_timer > 0) return;
  _timer = 1;
  SetText(_view.TimeText.Get(), Race().GetLeftTimeStr(Model::kStateNone));
  if (Race().CurrentState() != currentActivityState) CloseWindowWithinUIMgr(true);
}

// ---- the tips bubble ----

ExpressCompeteTipsController* ExpressCompeteTipsController::Open(int kind, int rankOrId, engine::Transform* node,
                                                                 int offsetX, int offsetY) {
  auto* window = UIManager::Instance()->OpenWindow<ExpressCompeteTipsController>(
      Define::PATH_TIPS, UIWindowType::PopupTip, {std::any(kind), std::any(rankOrId)});
  // The window reads its kind and id while it opens, so the lines are already in place when the
  // bubble is moved to the pressed box.
  if (window) window->SetPos(node, offsetX, offsetY);
  return window;
}

bool ExpressCompeteTipsController::IsOpen() {
  auto* window = UIManager::Instance()->GetUIWindow<ExpressCompeteTipsController>(Define::PATH_TIPS);
  return window && window->mIsOpen;
}

void ExpressCompeteTipsController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  Back = _view.Root;
  _RewardsContent = _view.RewardsContent;
}

void ExpressCompeteTipsController::Clear() {
  // The cells are dropped before the objects their views refer to.
  _cellList.clear();
  DestroyChildren(_RewardsContent.Get());
}

int ExpressCompeteTipsController::CellCount() const { return static_cast<int>(_cellList.size()); }

void ExpressCompeteTipsController::OnOpenWindow(const Args& objs) {
  // A window object that is shown again would still carry the flag from its last closing, and then
  // no press could close it.
  closing_ = false;
  Clear();
  int kind = 0, rankOrId = 0;
  if (objs.size() >= 2) {
    // The pointer form of any_cast gives null for a wrong type instead of throwing, so a bad
    // argument leaves the default 0.
    if (const int* v = std::any_cast<int>(&objs[0])) kind = *v;
    if (const int* v = std::any_cast<int>(&objs[1])) rankOrId = *v;
  }
  for (const auto& line : LinesOf(kind, rankOrId))
    if (engine::GameObject* object = Instantiate(Define::PATH_TIPS_CELL, _RewardsContent.Get())) {
      auto cell = std::make_unique<ExpressCompeteRankingListTipsCell>();
      cell->Init(object, line);
      _cellList.push_back(std::move(cell));
    }
}

void ExpressCompeteTipsController::OnCloseWindow(bool) { Clear(); }

// Hangs the bubble under the pressed node for a moment, so the offsets count from that node, then
// returns it to its old parent in the same place on screen. The scale is set to 1 after each move
// because changing parents may alter it. Without a node the bubble stays where the layout has it.
void ExpressCompeteTipsController::SetPos(engine::Transform* node, int offsetX, int offsetY) {
  engine::Transform* back = Back.Get();
  if (!back || !node) return;
  engine::Transform* parent = back->Parent();
  back->SetLocalScale({0, 0, 0});
  back->SetParent(node, true);
  back->SetLocalPosition({static_cast<float>(offsetX), static_cast<float>(offsetY), 0});
  back->SetLocalScale({1, 1, 1});
  back->SetParent(parent, true);
  back->SetLocalScale({1, 1, 1});
}

void ExpressCompeteTipsController::Update() {
  if (closing_ || !engine::Input::GetMouseButtonDown(0)) return;
  // Update and IsRaycastLocationValid can both see the same press. Whichever comes first sets the
  // flag, so only one closing routine runs.
  closing_ = true;
  StartRoutine(DeleyTimeAction());
}

bool ExpressCompeteTipsController::IsRaycastLocationValid(engine::Vector2, engine::Camera*) {
  if (engine::Input::GetMouseButtonDown(0) && !closing_) {
    closing_ = true;
    StartRoutine(DeleyTimeAction());
  }
  return false;  // the press goes on to what lies below
}

engine::Routine ExpressCompeteTipsController::DeleyTimeAction() {
  // Closing waits for the end of the frame, so the bubble is not torn down while the press that
  // closes it is still being handled. Clear runs again when the window closes and then finds
  // nothing left.
  co_await engine::EndOfFrame{};
  Clear();
  CloseWindowWithinUIMgr(true);
}

// ---- the reward window ----

ExpressCompeteGetRewardController* ExpressCompeteGetRewardController::Open(int kind, int rewardId) {
  return UIManager::Instance()->OpenWindow<ExpressCompeteGetRewardController>(
      Define::PATH_GET_REWARD, UIWindowType::PopupTip, {std::any(kind), std::any(rewardId)});
}

void ExpressCompeteGetRewardController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  _contentGroup = _view.ContentsGroup;
  OnClick(_view.ClaimButton.Get(), [this] { OnBtnClaim(); });
  canInteractive = true;
}

int ExpressCompeteGetRewardController::CellCount() const { return static_cast<int>(_cellList.size()); }

void ExpressCompeteGetRewardController::OnOpenWindow(const Args& objs) {
  // Only the cell list is emptied here; the objects of the last showing were destroyed in
  // OnCloseWindow.
  _cellList.clear();
  int kind = 0, id = 0;
  if (objs.size() >= 2) {
    if (const int* v = std::any_cast<int>(&objs[0])) kind = *v;
    if (const int* v = std::any_cast<int>(&objs[1])) id = *v;
  }
  reward_pre = Define::PATH_GET_REWARD_CELL;
  for (const auto& line : LinesOf(kind, id))
    if (engine::GameObject* object = Instantiate(reward_pre, _contentGroup.Get())) {
      auto cell = std::make_unique<ExpressCompeteGetRewardCell>();
      cell->Init(object, line);
      _cellList.push_back(std::move(cell));
    }
}

void ExpressCompeteGetRewardController::OnCloseWindow(bool) {
  DestroyChildren(_contentGroup.Get());
  _cellList.clear();
  canInteractive = true;
}

// ---- reward lines ----

void ExpressCompeteGetRewardCell::Init(engine::GameObject* cell, const ExpressCompete2021RewardVO& rewardVO) {
  if (!cell) return;
  _view.FindChildren(cell->transform(), true);
  _rewardVO = rewardVO;
  RefreshView();
}

void ExpressCompeteGetRewardCell::RefreshView() {
  // The amount as the reward's own text ("5", "1h"), without a prefix.
  CommonUtils::SetRewardIconAndCountAuto(_view.IconImage.Get(), _rewardVO.m_RewardId, _rewardVO.m_RewardAmount,
                                         _view.QuantityText.Get(), false, -1, "");
}

void ExpressCompeteRankingListTipsCell::Init(engine::GameObject* cell, const ExpressCompete2021RewardVO& rewardVO) {
  if (!cell) return;
  _view.FindChildren(cell->transform(), true);
  _rewardVO = rewardVO;
  // Three cases: a head icon hides the image and amount and shows the head group, a general reward
  // takes its text and sprite from the reward table, and any other type keeps the line as laid
  // out.
  if (rewardVO.m_RewardType == ExpressCompete2021RewardType::HeadIcon) {
    if (_view.IconImage) SetActive(_view.IconImage->gameObject(), false);
    if (_view.QuantityText) SetActive(_view.QuantityText->gameObject(), false);
    SetActive(_view.HeadGroup.Get(), true);
    return;
  }
  if (rewardVO.m_RewardType != ExpressCompete2021RewardType::General) return;
  // A row or sprite that cannot be found leaves the line as laid out.
  auto row = GameConfigManager::Instance()->GetRewardConfig(rewardVO.m_RewardId);
  if (!row) return;
  if (LocalizeText* text = _view.QuantityText.Get())
    text->SetText(Config::RewardsConfig::ParseRewardNumText(row.get(), rewardVO.m_RewardAmount));
  if (engine::Image* icon = _view.IconImage.Get())
    if (auto sprite = CorvaneKit::Asset::ResourcesManager::Instance()->GetSprite(row->AtlasPath(), row->Image()))
      icon->SetSprite(sprite);
}

void ExpressCompeteGetRewardController::OnBtnClaim() {
  // Grants nothing, since the reward was claimed before this window opened. The flag makes a
  // second press during closing do nothing, and OnCloseWindow sets it back for the next showing.
  if (!canInteractive) return;
  canInteractive = false;
  CloseWindowWithinUIMgr(true);
}

// ---- the notice ----

ExpressCompeteIllustratetUIController* ExpressCompeteIllustratetUIController::OpenNoticeUI(bool isAuto) {
  return UIManager::Instance()->OpenWindow<ExpressCompeteIllustratetUIController>(
      Define::PATH_NOTICE, UIWindowType::PopupTip, {std::any(isAuto)});
}

void ExpressCompeteIllustratetUIController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  PlayBtn = _view.PlayButton;
  TimeText = _view.TimeText;
  OnClick(_view.CloseButton.Get(), [this] { OnBtnClose(); });
  OnClick(PlayBtn.Get(), [this] { OnPlayBtnClick(); });
  // Remembered so that Update can close the notice when the event moves to another phase while it
  // is open.
  currentActivityState = Race().CurrentState();
  ExpressCompete2021Activity2021::ShowNotice(true);
}

void ExpressCompeteIllustratetUIController::Update() {
  _timer -= engine::Time::DeltaTime();
  if (_timer > 0) return;
  _timer = 1;
  SetText(TimeText.Get(), Race().GetActivityLeftTimeString());
  if (Race().CurrentState() != currentActivityState) CloseWindowWithinUIMgr(true);
}

// Both ways out of the notice lead to the ranking window; only the play button also reports the
// press.
void ExpressCompeteIllustratetUIController::OnPlayBtnClick() {
  CloseWindowWithinUIMgr(true);
  ExpressCompeteRankingListMainUIController::OpenMainUI(true);
  ExpressCompete2021Activity2021::ClickPlayButtonOnNotice();
}

void ExpressCompeteIllustratetUIController::OnBtnClose() {
  CloseWindowWithinUIMgr(true);
  ExpressCompeteRankingListMainUIController::OpenMainUI(true);
}

// ---- help and guide windows ----

void ExpressCompeteHelpController::PrivateAwake() {
  if (auto* button = gameObject()->GetComponent<engine::Button>()) button->onClick.Add([this] { OnCloseBtnClick(); });
  ExpressCompete2021Activity2021::PopHelp();
  // Stays 0 when there is no animator or no "appear" clip, which lets the window be closed after
  // its first Update.
  m_AnimAppearDuration = 0;
  if (auto* animator = gameObject()->GetComponent<engine::Animator>())
    if (auto clip = animator->ClipLength("appear")) m_AnimAppearDuration = *clip;
  isCanClose = false;
  shownFor_ = 0;
}

// The close button answers from the first frame after the appearance.
void ExpressCompeteHelpController::Update() {
  if (isCanClose) return;
  // The test comes before the time is added, so closing is allowed one frame after the duration
  // has been reached. With a clip of 0.5 seconds and frames of 0.25, the first two updates add up
  // to 0.5 and the third allows closing.
  if (shownFor_ >= m_AnimAppearDuration) isCanClose = true;
  shownFor_ += engine::Time::DeltaTime();
}

void ExpressCompeteHelpController::OnCloseBtnClick() {
  if (isCanClose) CloseWindowWithinUIMgr(true);
}

void ExpressCompeteGuideUIController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  OnClick(_view.CloseButton.Get(), [this] { CloseWindowWithinUIMgr(true); });
}

// ---- the guide ----

void ExpressCompeteGuideController::Init(engine::RectTransform* guideGroup) {
  guideTransform = guideGroup;
  Build();
  // Step 0 means the guide has not begun, so it moves on to step 1. Any other value is shown again
  // without advancing, so a guide broken off at step 3 resumes at step 3.
  const int step = Race().GetGuideStep();
  if (step != 0) UpdateStepState(step);
  else ToNextStep();
}

void ExpressCompeteGuideController::Release(engine::Transform* guideGroup) {
  // Acts only for the window whose group the guide is using now. If a newer window has already
  // called Init, the late closing of an older one leaves its guide alone.
  if (!guideGroup || guideTransform.Get() != guideGroup) return;
  HideWidgets();
  guideTransform = nullptr;
  step5CallBack = nullptr;
}

void ExpressCompeteGuideController::Build() {
  // The mask stands for all three widgets, as they are made together. If it has been destroyed the
  // reference is empty and the set is found or loaded again.
  if (GuideMaskComponent) return;
  engine::GameObject* layer = nullptr;
  if (UIRoot* ui = UIRoot::Instance(); ui && ui->mRoot)
    if (engine::Transform* t = ui->mRoot->transform()->Find("GuideRoot")) layer = t->gameObject();
  if (!layer) {
    engine::Debug::LogWarning("express race guide: the UI root has no guide layer; guide not shown");
    return;
  }
  // Made once and kept in the layer for every later ranking window.
  GuideMask* mask = FindOrLoadGuideWidget<GuideMask>(layer, "ExpressCompeteGuideMask", GuideMask::kLayoutPath);
  mask->SetOnTouchMaskEvent([this](GGTouchMaskEnum result, engine::Vector2 canvasPoint, engine::Vector2 screenPoint) {
    OnTouchMaskEvent(result, canvasPoint, screenPoint);
  });
  mask->Hide();
  GuideMaskComponent = mask;
  GuideArrow* hand = FindOrLoadGuideWidget<GuideArrow>(layer, "ExpressCompeteGuideHand", GuideArrow::kLayoutPath);
  hand->Hide();
  m_GuideHand = hand;
  GuideNpcSay* npc = FindOrLoadGuideWidget<GuideNpcSay>(layer, "ExpressCompeteGuideNpc", GuideNpcSay::kLayoutPath);
  npc->Hide();
  npc->transform()->SetLocalScale({m_MaskScale, m_MaskScale, m_MaskScale});
  GuideNpcSayComponent = npc;
}

void ExpressCompeteGuideController::HideWidgets() {
  if (GuideMask* mask = GuideMaskComponent.Get()) mask->Hide();
  if (GuideArrow* hand = m_GuideHand.Get()) hand->Hide();
  if (GuideNpcSay* npc = GuideNpcSayComponent.Get()) npc->Hide();
}

void ExpressCompeteGuideController::ToNextStep() {
  const int step = Race().GetGuideStep() + 1;
  // The step is stored before it is shown, so closing the window in the middle of a step brings
  // back that same step next time.
  Race().SetGuideStep(step);
  UpdateStepState(step);
}

void ExpressCompeteGuideController::OnTouchMaskEvent(GGTouchMaskEnum, engine::Vector2, engine::Vector2) {
  // A touch moves the guide on wherever it lands, since neither the result nor the points are
  // looked at.
  ToNextStep();
}

void ExpressCompeteGuideController::UpdateStepState(int step) {
  shownStep_ = step;
  // Step 5 is the end and has no row. A touch on step 4 stores 5, HideGuide hides the widgets and
  // stores 6, and only then does the action open the guide window. At the next opening Init finds
  // 6, which lies outside 1 to 4, so nothing is drawn.
  if (step == 5) {
    HideGuide();
    if (step5CallBack) step5CallBack();
    return;
  }
  if (step < 1 || step > 4) return;
  const auto& rows = Race().Config().GuideConfigs;
  // Steps count from 1 and rows from 0, so step 3 uses row 2. A short table or an empty row is
  // logged and the step draws nothing.
  if (static_cast<size_t>(step) > rows.size() || !rows[static_cast<size_t>(step - 1)]) {
    engine::Debug::LogWarning("express race guide: no guide row " + std::to_string(step));
    return;
  }
  const ExpressCompete2021GuideConfig& row = *rows[static_cast<size_t>(step - 1)];
  engine::Transform* group = guideTransform.Get();
  // Gives null for an empty name or when the window's group is gone. Mask, hand and speech are
  // each tested on their own, so a row may leave any of them out.
  auto find = [group](const std::string& name) { return group && !name.empty() ? group->Find(name) : nullptr; };

  if (GuideMask* mask = GuideMaskComponent.Get())
    if (auto* target = dynamic_cast<engine::RectTransform*>(find(row.MaskNodeName()))) {
      mask->ChangeTarget(target, row.MaskType() == 1,
                         {row.MaskParm1() * m_MaskScale, row.MaskParm2() * m_MaskScale});
      mask->Show();
    }
  // The hand takes the same scaled first mask parameter as its radius, so mask and hand change
  // size together.
  if (engine::Transform* target = find(row.HandNodeName())) InitArrow(row.ShowHand(), target, row.MaskParm1() * m_MaskScale);
  if (GuideNpcSay* npc = GuideNpcSayComponent.Get()) {
    engine::Transform* head = find(row.HeadNodeName());
    if (!row.TextKey().empty() && head) npc->NpcSayOnPosition(row.TextKey(), head->Position(), m_MaskScale * row.NpcScale());
  }
}

void ExpressCompeteGuideController::InitArrow(bool show, engine::Transform* target, float radius) {
  GuideArrow* hand = m_GuideHand.Get();
  if (!hand) return;
  if (!show || !target) {
    hand->Hide();
    return;
  }
  // Points at the target's world position, because the hand lives in the shared guide layer and
  // not under the ranking window.
  hand->WorldPointTo(target->Position(), radius, true);
  hand->SetCircleVisible(false);
}

void ExpressCompeteGuideController::HideGuide() {
  HideWidgets();
  // Moves the stored step past the one that ended the guide, so that step is not run again when
  // the window is next opened.
  const int step = Race().GetGuideStep() + 1;
  Race().SetGuideStep(step);
  shownStep_ = step;
}

}  // namespace Corvane
