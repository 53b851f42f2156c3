/*
 * Runs the panel shown before a level: it displays stars and goals, lets the player pick boosts,
 * and then starts the level or restarts the one in play. Init binds the parts to their nodes and
 * has to come before Refresh(level), which builds a new model and passes it to stars, goals,
 * boosts and play button. Those last three keep the model's address, and the play button also
 * reads the boost part's selection in place. A store event refreshes everything and a routine
 * updates the boost timers each second. A watched video grants a boost and presses play after a
 * pause.
 */
#include "world/restaurant/LevelStart2PlayStateView.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>

#include "analytics/GameBIManager.h"
#include "analytics/RMBI.h"
#include "app/AudioManager.h"
#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "app/SceneFsm.h"
#include "assets/ResourcesManager.h"
#include "assets/VersionManager.h"
#include "config/CommonUtilsLevels.h"
#include "config/CommonUtilsTime.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "config/LocalizedText.h"
#include "config/MapTables.h"
#include "config/WorldConfig.h"
#include "economy/GameStaticMemberManager.h"
#include "economy/LevelUiSeams.h"
#include "economy/currency/EnergyModel.h"
#include "economy/store/PropTipController.h"
#include "economy/store/StoreUIModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "storage/StorageCookActivity.h"
#include "ui/CodeGenView.h"
#include "ui/views/LevelPropertyView.h"
#include "ui/CommonUtilsLayout.h"
#include "ui/NoticeController.h"
#include "ui/TipBoxController.h"
#include "ui/UIManager.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "world/BoostModel.h"
#include "world/ClientMgr.h"
#include "world/EnterGameParm.h"
#include "world/LevelModel.h"
#include "world/LevelStartModel.h"
#include "world/UiLoadingController.h"
#include "world/WorldModel.h"
#include "world/WorldSeams.h"
#include "world/restaurant/LevelStart2PlaySeams.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::LevelStart2PlayStateView, LevelStart2PlayStateView);

namespace Corvane {

namespace {

constexpr const char* kCommonAtlas = "UICommon/UICommon";
constexpr const char* kBuyEnergyWindow = "Common/BuyEnergy";
constexpr const char* kNotice3Window = "Common/Notice3";
constexpr const char* kRefreshBoostStore = "REFRESH_BOOST_STORE";
constexpr const char* kCloseLevelProperty = "CLOSE_LEVEL_PROPERY_WINDOW";
constexpr const char* kExpressCompeteIcon = "UI/Activities/ExpressCompete/ExpressCompeteNodeIcon";
// The rewarded-video position of the start panel; its name is the placement.
constexpr auto kLevelStartVideo = static_cast<RewardedVideoPositionEnum>(10);
constexpr const char* kLevelStartPlacement = "E_LevelStart";
constexpr int kSecondTargetGuideStep = 720014;
constexpr int kSecondTargetTutorialId = 20009;
constexpr float kSecondTargetGuideDelay = 0.1f;
// The pause between granting the video's boost and the automatic press of play.
constexpr float kVideoStartSeconds = 4;
constexpr int kPlacementLevelEntry = 4;  // PLACEMENT_LEVEL_ENTRY
constexpr int kLeaderboardActivity = 1;  // OPS_EVENT_TYPE_LEADERBOARD

using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;

// This and the next helpers accept null and pass it on, so a layout that lacks one child loses
// only that piece and the rest of the panel still binds.
engine::Transform* FindIn(engine::Transform* node, const std::string& path) {
  return node ? node->Find(path) : nullptr;
}

engine::GameObject* ObjectIn(engine::Transform* node, const std::string& path) {
  engine::Transform* found = FindIn(node, path);
  return found ? found->gameObject() : nullptr;
}

template <class C>
C* ComponentIn(engine::Transform* node, const std::string& path) {
  engine::GameObject* go = ObjectIn(node, path);
  return go ? go->GetComponent<C>() : nullptr;
}

void Show(engine::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}

void Show(const engine::Ref<engine::GameObject>& go, bool shown) { Show(go.Get(), shown); }

// The object of a bound view field; null when the field is unbound.
template <class C>
engine::GameObject* ObjectOf(const engine::Ref<C>& field) {
  return field ? field->gameObject() : nullptr;
}

void ShowChild(engine::Transform* node, const char* path, bool shown) { Show(ObjectIn(node, path), shown); }

// An unbound reference counts as hidden.
bool ShownSelf(const engine::Ref<engine::GameObject>& go) { return go && go->ActiveSelf(); }

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

// A localized text whose term is cleared, so a later language pass keeps the
// text set by code.
engine::Text* UntermedText(engine::Transform* node, const std::string& path) {
  engine::GameObject* go = ObjectIn(node, path);
  if (!go) return nullptr;
  if (auto* localize = go->GetComponent<LocalizeText>(); localize && !localize->GetTerm().empty()) localize->SetTerm("");
  return go->GetComponent<engine::Text>();
}

bool Contains(const std::vector<BoostTypeEnum>& list, BoostTypeEnum type) {
  return std::find(list.begin(), list.end(), type) != list.end();
}

// Unlimited energy is enough even when the number itself is 0.
bool HasEnergy() {
  EnergyModel* energy = EnergyModel::Instance();
  return energy->EnergyNumber() > 0 || energy->IsEnergyUnlimited();
}

// Gives -1 when the model, its level or the level's row is missing. OnBtnPlay refuses ids below 0,
// and the event icon needs a suggested id above 0, so -1 can match nothing.
int LevelIdOf(const LevelStartModel* m) {
  if (!m || !m->TheLevelModel || !m->TheLevelModel->StaticData) return -1;
  return m->TheLevelModel->StaticData->LevelId();
}

// The map id is stored as text. A missing row or text that is not a plain number gives 0, which
// fails the "greater than 1" test in OnBtnPlay.
int MapIdOf(const LevelStartModel& m) {
  if (!m.TheLevelModel || !m.TheLevelModel->StaticData) return 0;
  const std::string text = m.TheLevelModel->StaticData->MapId();
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that is not a digit without reporting an error, so the
  // end is compared too. Otherwise "12a" would pass as 12.
  if (ec != std::errc{} || end != text.data() + text.size()) return 0;
  return value;
}

// Null when no world is selected or it has no row; callers test it before reading image names.
std::shared_ptr<Config::WorldConfig> CurrentWorldRow() {
  std::shared_ptr<Corvane::WorldModel> world = ClientMgr::Instance()->WorldModel();
  return world ? world->StaticData : nullptr;
}

// The value is formatted into the localized text. A type without a goal text gives an empty
// string.
std::string PassTip(LevelPassType type, int value) {
  const char* key = nullptr;
  switch (type) {
    case LevelPassType::Coin: key = "&key.UI_target_goal_coins"; break;
    case LevelPassType::Dish: key = "&key.UI_target_goal_dishes"; break;
    case LevelPassType::Like: key = "&key.UI_target_goal_likes"; break;
    case LevelPassType::Combocoins: key = "&key.UI_target_goal_combocoins"; break;
    default: return {};
  }
  return LocalizationManager::Instance().GetLocalizedStringWithFormat(key, value);
}

std::string FailedTip(FailedType type) {
  const char* key = nullptr;
  switch (type) {
    case FailedType::Throw: key = "&key.UI_target_goal_no_throw_away"; break;
    case FailedType::Scorch: key = "&key.UI_target_goal_no_burn"; break;
    case FailedType::Angry: key = "&key.UI_target_goal_no_customer_leave"; break;
    default: return {};
  }
  return LocalizationManager::Instance().GetLocalizedString(key);
}

// A sprite of the common atlas on `image`; a missing one leaves the image's
// own look (the atlas logs the miss) instead of a placeholder.
void SetCommonSprite(engine::Image* image, const std::string& name) {
  if (!image || name.empty()) return;
  if (auto sprite = engine::SpriteAtlas::Load(kCommonAtlas)->TryGet(name)) image->SetSprite(std::move(sprite));
  else engine::Debug::LogWarning("LevelStart2PlayStateView: no sprite '" + name + "' in " + kCommonAtlas);
}

// Builds the event's name from prefix and id, so "GAME_EVENT_PLAY_ENTRY_" and level 1021 look up
// "GAME_EVENT_PLAY_ENTRY_1021". Levels without an event of that name fail the parse and send
// nothing.
void SendFunnelEvent(const std::string& prefix, int levelId) {
  BiEventRM9::GameEventType type{};
  if (BiEventRM9::GameEventType_Parse(prefix + std::to_string(levelId), &type))
    RMBI::SendGameEvent(type, std::to_string(levelId));
}

}  // namespace

// ---- stars ----------------------------------------------------------------------

void LevelStars::Build(engine::Transform* informationGroup, LevelPropertyView& view) {
  transform = informationGroup;
  _view = &view;
  TitleText = UntermedText(informationGroup, "TitleText");
  LevelStarStates = ObjectIn(informationGroup, "LevelStarStates");
  LevelGroupExtra = ObjectIn(informationGroup, "LevelExtraGroup");
  Show(LevelStarStates, true);
  Normal = ObjectOf(view.__NormalTransform);
  // These nodes come from the window's bound view fields and not from a path search. An unbound
  // field gives null, which Show and SetText skip.
  for (size_t i = 0; i < NormalGem.size(); ++i) {
    NormalGem[i] = ObjectOf(view.__NormalGemImage[i]);
    NormalText[i] = ObjectOf(view.__NormalTextTextMesh[i]);
    NormalTextText[i] = view.__NormalTextTextMesh[i];
    // The figure is written here; a localized term would write over it.
    if (engine::GameObject* go = NormalText[i].Get())
      if (auto* localize = go->GetComponent<LocalizeText>(); localize && !localize->GetTerm().empty())
        localize->SetTerm("");
    Star[i] = ObjectOf(view.__Star_Transform[i]);
    Key[i] = ObjectOf(view.__KeyTransform[i]);
    ToDoLevelInfoCell[i] = ObjectOf(view.__ToDoLevelInfoCell_Transform[i]);
    DoingLevelInfoCell[i] = ObjectOf(view.__DoingLevelInfoCell_Transform[i]);
  }
}

// The title joins both indices to the localized text: LevelIdx 3 and SubLevelIdx 7 end it with
// "3-7".
void LevelStars::Refresh(const LevelStartModel& m) {
  SetText(TitleText, LocalizationManager::Instance().GetLocalizedString("&key.UI_levelstart_level_empty") +
                         std::to_string(m.LevelIdx) + "-" + std::to_string(m.SubLevelIdx));
  // The basic look is set first because the early returns below leave the panel exactly as it
  // stands at that point.
  Show(Normal, false);
  Show(LevelGroupExtra, false);
  Show(LevelStarStates, true);
  if (!m.TheLevelModel) return;
  const LevelModel& level = *m.TheLevelModel;
  const int s = static_cast<int>(level.LevelState);
  // A level in this state shows the extra group in place of the star row.
  if (level.LevelState == LevelState::Reunlock) {
    Show(LevelGroupExtra, true);
    Show(LevelStarStates, false);
    return;
  }
  // The states are compared by number. Anything outside Normal to Star3 returns here with the gem
  // row still hidden.
  if (s < static_cast<int>(LevelState::Normal) || s > static_cast<int>(LevelState::Star3)) return;
  Show(Normal, true);
  for (int n = 1; n <= 3; ++n) {
    const int i = n - 1;
    const LevelModel::Row row = level.GetSublevelConfig(i);
    // Star n is won once the state's number reaches 3 + n. With s = 5, stars 1 and 2 need 4 and 5
    // and are won, while star 3 needs 6 and stays open. This depends on the numeric values of
    // LevelState, so that enum cannot be reordered freely.
    const bool won = s >= 3 + n;
    Show(NormalGem[i], !won);
    Show(NormalText[i], !won);
    // A star without a row gets an empty text, so a figure from the level shown before does not
    // remain.
    SetText(NormalTextText[i], row ? std::to_string(row->BonusDiamond()) : std::string());
    Show(Star[i], won);
    // The key appears only on a star still to be won whose row has a positive UnlockFragment.
    Show(Key[i], !won && row && row->UnlockFragment() > 0);
    Show(ToDoLevelInfoCell[i], !won);
    Show(DoingLevelInfoCell[i], won);
  }
}

// ---- goals ----------------------------------------------------------------------

void LevelTargets::Build(engine::Transform* gameModeGroup, Corvane::LevelStart2PlayStateView* parent) {
  transform = gameModeGroup;
  _parent = parent;
  TitleText = ComponentIn<engine::Text>(gameModeGroup, "TitleText");
  Text = UntermedText(gameModeGroup, "Targets/Target1/Text");
  Text2 = UntermedText(gameModeGroup, "Targets/Target4/Text");
  Target1 = FindIn(gameModeGroup, "Targets/Target1");
  Target2 = FindIn(gameModeGroup, "Targets/Target2");
  Target3 = FindIn(gameModeGroup, "Targets/Target3");
  Target4 = FindIn(gameModeGroup, "Targets/Target4");
  // The handlers hold a Ref and resolve it at each click; if it yields null, the click does
  // nothing.
  engine::Ref<Corvane::LevelStart2PlayStateView> panel = parent;
  auto bind = [panel](const engine::Ref<engine::Transform>& target, void (LevelTargets::*handler)()) {
    auto* button = target ? target->gameObject()->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    button->onClick.Add([panel, handler] {
      // The panel has a member named like its type, so this calls the chosen handler on the
      // panel's own goals part.
      if (auto* p = panel.Get()) (p->LevelTargets.*handler)();
    });
  };
  bind(Target1, &LevelTargets::OnClickTarget1);
  bind(Target2, &LevelTargets::OnClickTarget2);
  bind(Target3, &LevelTargets::OnClickTarget3);
  bind(Target4, &LevelTargets::OnClickTarget4);
}

void LevelTargets::Refresh(const LevelStartModel& m) {
  // Kept for TipMessage, which reads it when a goal is tapped. The panel calls this right after
  // replacing its model, so the address stays current.
  model = &m;
  SetText(Text, std::to_string(m.LevelPassValue));
  SetText(Text2, std::to_string(m.SecondLevelPassValue));
  // The node numbers do not follow the goal order: 1 and 4 are the first and second pass goal, 2
  // is the fail condition and 3 the global limit. TipMessage uses the same numbers.
  SetPassNode(Target1.Get(), static_cast<int>(m.ThePassType));
  SetPassNode(Target4.Get(), static_cast<int>(m.SecondPassType));
  SetFailedNode(Target2.Get(), static_cast<int>(m.TheFailedType));
  SetGlobalLimitNode(Target3.Get(), static_cast<int>(m.TheGlobalLimitType));
  // Has to follow SetPassNode, which decides whether the second goal's node is shown. A level
  // without a second goal starts no guide.
  if (Target4 && Target4->gameObject()->ActiveSelf() && _parent) _parent->StartTargetGuide(Target4->gameObject());
}

// Switches the node on and its icons off before choosing one, because the same node serves level
// after level and would otherwise keep the last goal's icon. A type without an icon reaches the
// default case, which hides the whole node.
void LevelTargets::SetPassNode(engine::Transform* node, int type) {
  if (!node) return;
  node->gameObject()->SetActive(true);
  for (const char* child : {"Dish", "Like", "Coin", "ComboCoins"}) ShowChild(node, child, false);
  auto icon = [node](const char* child, const std::string& sprite) {
    engine::GameObject* go = ObjectIn(node, child);
    if (!go) return;
    go->SetActive(true);
    SetCommonSprite(go->GetComponent<engine::Image>(), sprite);
  };
  // Without a world row the sprite name is empty, SetCommonSprite returns at once, and the icon is
  // shown with the sprite it already has.
  const std::shared_ptr<Config::WorldConfig> world = CurrentWorldRow();
  switch (static_cast<LevelPassType>(type)) {
    case LevelPassType::Coin: icon("Coin", world ? world->LevelTopCoinImage() : std::string()); break;
    case LevelPassType::Dish: ShowChild(node, "Dish", true); break;
    case LevelPassType::Like: ShowChild(node, "Like", true); break;
    case LevelPassType::Combocoins: icon("ComboCoins", world ? world->ComboCoinIconImage() : std::string()); break;
    default: node->gameObject()->SetActive(false); break;
  }
}

void LevelTargets::SetFailedNode(engine::Transform* node, int type) {
  if (!node) return;
  // Non means the level has no such condition, so the whole node goes. Otherwise the child that
  // matches the type is shown and the other two are hidden.
  if (static_cast<FailedType>(type) == FailedType::Non) {
    node->gameObject()->SetActive(false);
    return;
  }
  node->gameObject()->SetActive(true);
  ShowChild(node, "Angry", static_cast<FailedType>(type) == FailedType::Angry);
  ShowChild(node, "Scorch", static_cast<FailedType>(type) == FailedType::Scorch);
  ShowChild(node, "Throw", static_cast<FailedType>(type) == FailedType::Throw);
}

// A time limit shows the node with its Time child, and a limit on the number of people hides the
// node. Other types change nothing here.
void LevelTargets::SetGlobalLimitNode(engine::Transform* node, int type) {
  if (!node) return;
  if (static_cast<GlobalLimitType>(type) == GlobalLimitType::TimeOut) {
    node->gameObject()->SetActive(true);
    ShowChild(node, "Time", true);
    ShowChild(node, "Pepole", false);
  } else if (static_cast<GlobalLimitType>(type) == GlobalLimitType::PeopleNum) {
    node->gameObject()->SetActive(false);
  }
}

// Target 3 is answered before the model is tested because its text needs no value. The other goals
// give an empty text until the first Refresh has set the model.
std::string LevelTargets::TipMessage(int target) const {
  if (target == 3) return LocalizationManager::Instance().GetLocalizedString("&key.UI_target_goal_times");
  if (!model) return {};
  switch (target) {
    case 1: return PassTip(model->ThePassType, model->LevelPassValue);
    case 4: return PassTip(model->SecondPassType, model->SecondLevelPassValue);
    case 2: return FailedTip(model->TheFailedType);
    default: return {};
  }
}

namespace {
// The goal's tip: the text bubble "Common/TipBox" on the tapped goal node,
// moved in where the goals near the panel's right edge would cut it off.
void ShowGoalTip(engine::Transform* node, const std::string& message) {
  TipBoxController* tip = TipBoxController::Open();
  if (!tip) return;
  tip->ShowTipMsg(message, node, 0, 0);
  tip->KeepBubbleOnScreen();
}
}  // namespace

void LevelTargets::OnClickTarget1() { ShowGoalTip(Target1.Get(), TipMessage(1)); }
void LevelTargets::OnClickTarget2() { ShowGoalTip(Target2.Get(), TipMessage(2)); }
void LevelTargets::OnClickTarget3() { ShowGoalTip(Target3.Get(), TipMessage(3)); }
void LevelTargets::OnClickTarget4() { ShowGoalTip(Target4.Get(), TipMessage(4)); }

// The target is taken by value as a Ref because it is used after a wait. Value parameters are
// copied into the coroutine's frame, and the Ref can be tested again once the routine resumes.
engine::Routine LevelTargets::StartGuideSecondaryTargetWorld(engine::Ref<engine::GameObject> target) {
  ILevelUiGuides& guides = LevelUiServices::Guides();
  // A finished step ends the routine before the wait, so later refreshes cost nothing more than
  // this test.
  if (guides.IsWorldGuideFinished(kSecondTargetGuideStep)) co_return;
  co_await engine::WaitForSeconds{kSecondTargetGuideDelay};
  // The goal's node may have gone during the wait.
  if (!target) co_return;
  WorldGuideData data;
  data.step = kSecondTargetGuideStep;
  data.target = target.Get();
  data.radiusScale = 0.6f;
  data.hasCircle = true;
  data.tutorialId = kSecondTargetTutorialId;
  data.callbackInside = [] {};
  // The guide service is fetched again here and the earlier reference is not reused, since the
  // installed provider can change during the wait.
  LevelUiServices::Guides().TryShowWorldGuide(data, false);
}

// ---- boosts ---------------------------------------------------------------------

void LevelBoost::Build(engine::Transform* slot) {
  transform = slot;
  button = slot ? slot->gameObject()->GetComponent<engine::Button>() : nullptr;
  Boost = ObjectIn(slot, "Boost");
  BoostLock = ObjectIn(slot, "BoostLock");
  NumberImage = ObjectIn(slot, "Number/Image");
  NumberText = UntermedText(slot, "Number/Text");
  TimeText = UntermedText(slot, "UnlimitedState/TimeText");
  Checked = ObjectIn(slot, "checked");
  Recommend = ObjectIn(slot, "Recommend");
  UnlimitedState = ObjectIn(slot, "UnlimitedStateImage");
  UnlimitedStateInTime = ObjectIn(slot, "UnlimitedState");
  UnlimitedStateInTimeBack = ObjectIn(slot, "UnlimitedStateBgGroup");
  Free = ObjectIn(slot, "Free");
  // The same sign SetBoostState writes for a count below 1, so an unfilled slot looks like one
  // with nothing in stock.
  SetText(NumberText, "+");
  Show(Free, false);
}

// Swaps the count for the check mark and changes the look only. OnClickBoost keeps the list of
// selected ids in step with it.
void LevelBoost::OnSelected(bool sel) {
  Show(NumberImage, !sel);
  if (NumberText) NumberText->gameObject()->SetActive(!sel);
  Show(Checked, sel);
}

// The visibility of the Free node is itself the state; there is no separate flag. Hiding that node
// therefore also changes how clicks and refreshes treat the slot.
bool LevelBoost::IsFree() const { return ShownSelf(Free); }

void LevelBoosts::Build(engine::Transform* usePropsGroup) {
  transform = usePropsGroup;
  TitleText = ComponentIn<engine::Text>(usePropsGroup, "TitleText");
  // Init appends one entry per slot to both lists after this, and index k has to mean slot k.
  GuideButtons.clear();
  GuideActions.clear();
  // Slots count from 0 and nodes from 1, so slot 0 binds PropsGroup/Prop1 and slot 3 binds
  // PropsGroup/Prop4.
  for (int k = 0; k < 4; ++k) Boosts[k].Build(FindIn(usePropsGroup, "PropsGroup/Prop" + std::to_string(k + 1)));
  _tipButton = ComponentIn<engine::Button>(usePropsGroup, "Button");
}

bool LevelBoosts::IsSelected(int id) const {
  return std::find(SelectedBoosts.begin(), SelectedBoosts.end(), id) != SelectedBoosts.end();
}

// Counts both kinds of unlimited boost, the lasting and the timed. SetBoostState uses the result
// to drop the recommendation marks.
bool LevelBoosts::AnyUnlimited() const {
  if (!model) return false;
  return std::any_of(model->Boosts.begin(), model->Boosts.end(), [](const BoostModel& b) {
    return b.TheBoostState == BoostState::Unlimited || b.TheBoostState == BoostState::UnlimitedInTime;
  });
}

void LevelBoosts::Refresh(LevelStartModel& m) {
  model = &m;
  const bool anyUnlimited = AnyUnlimited();
  // Bounded by both sizes, so a model with fewer boosts than there are slots leaves the extra
  // slots as they are.
  for (size_t k = 0; k < Boosts.size() && k < m.Boosts.size(); ++k) {
    m.Boosts[k].Refresh(false);
    SetBoostState(Boosts[k], m.Boosts[k], anyUnlimited);
  }
}

// The one-second routine calls this. Only slots with a timed unlimited boost are touched, and
// before the first Refresh there is no model and nothing happens.
void LevelBoosts::UpdateTime() {
  if (!model) return;
  const bool anyUnlimited = AnyUnlimited();
  for (size_t k = 0; k < Boosts.size() && k < model->Boosts.size(); ++k) {
    BoostModel& bm = model->Boosts[k];
    if (bm.TheBoostState != BoostState::UnlimitedInTime) continue;
    const int64_t left = StoreUIModel::Instance()->GetBoostUnlimitedLeftTimeByBoostType(bm.TheBoostType);
    // The time has run out, so the boost's state is read again and the whole slot redrawn. While
    // time remains, rewriting the text is enough.
    if (left < 1) {
      bm.Refresh(false);
      SetBoostState(Boosts[k], bm, anyUnlimited);
    } else {
      SetText(Boosts[k].TimeText, CommonUtils::FormatLongToTimeStr(left, false));
    }
  }
}

void LevelBoosts::SetBoostState(LevelBoost& slot, const BoostModel& bm, bool hasAnyUnlimited) {
  // A ticked boost keeps its look. Without this, a refresh after a store event would clear the
  // check mark while the id stayed in SelectedBoosts.
  if (IsSelected(static_cast<int>(bm.TheBoostType))) return;
  // A count of 3 shows "3"; a count of 0 shows "+".
  SetText(slot.NumberText, bm.Count < 1 ? std::string("+") : std::to_string(bm.Count));
  // One free slot is enough to suppress the recommendation on all slots.
  const bool noFree = std::none_of(Boosts.begin(), Boosts.end(), [](const LevelBoost& b) { return b.IsFree(); });
  // True when this slot is not free. It is passed on as a visibility below, so count and unlimited
  // signs give way to the Free mark.
  const bool unlessFree = !slot.IsFree();
  const bool rec = model && noFree && BoostModel::IsRecommend(static_cast<int>(bm.TheBoostType), *model);
  auto numberText = [&](bool shown) {
    if (slot.NumberText) slot.NumberText->gameObject()->SetActive(shown);
  };
  auto timeText = [&](bool shown) {
    if (slot.TimeText) slot.TimeText->gameObject()->SetActive(shown);
  };
  const bool locked = bm.TheBoostState == BoostState::Locked;
  Show(slot.BoostLock, locked);
  Show(slot.Boost, !locked);
  switch (bm.TheBoostState) {
    case BoostState::Locked:
      Show(slot.NumberImage, false);
      numberText(false);
      Show(slot.Checked, false);
      Show(slot.Recommend, false);
      Show(slot.UnlimitedState, false);
      Show(slot.UnlimitedStateInTime, false);
      Show(slot.UnlimitedStateInTimeBack, false);
      timeText(false);
      break;
    case BoostState::Enough:
    case BoostState::NeedBuy:
      Show(slot.NumberImage, unlessFree);
      if (bm.TheBoostState == BoostState::Enough) numberText(unlessFree);
      Show(slot.Checked, false);
      Show(slot.Recommend, rec);
      Show(slot.UnlimitedState, false);
      Show(slot.UnlimitedStateInTime, false);
      Show(slot.UnlimitedStateInTimeBack, false);
      timeText(false);
      break;
    case BoostState::Unlimited:
      Show(slot.NumberImage, false);
      numberText(false);
      // Shown as checked without an entry in SelectedBoosts. A tap on it gets a notice from
      // OnClickBoost and does not untick it, unless the slot is free.
      Show(slot.Checked, true);
      Show(slot.Recommend, false);
      Show(slot.UnlimitedState, unlessFree);
      Show(slot.UnlimitedStateInTime, false);
      Show(slot.UnlimitedStateInTimeBack, false);
      timeText(false);
      break;
    case BoostState::UnlimitedInTime:
      Show(slot.NumberImage, false);
      numberText(false);
      Show(slot.Checked, false);
      Show(slot.Recommend, false);
      Show(slot.UnlimitedState, unlessFree);
      Show(slot.UnlimitedStateInTime, unlessFree);
      Show(slot.UnlimitedStateInTimeBack, unlessFree);
      // The text lies under the "UnlimitedState" node, so on a free slot it is hidden together
      // with that parent although its own switch is on.
      timeText(true);
      break;
  }
  // Comes last so that it overrides the recommendation set in the switch above.
  if (hasAnyUnlimited) Show(slot.Recommend, false);
}

// The checks run in a fixed order: locked boosts and unlimited ones get a notice, an unticked
// boost is ticked if in stock or sends the player to the store, and a ticked one is unticked.
// isGuide matters only for the store call, where a guide's tap names no particular boost.
void LevelBoosts::OnClickBoost(int index, bool isGuide) {
  if (!model || index < 0 || index >= static_cast<int>(model->Boosts.size()) ||
      index >= static_cast<int>(Boosts.size()))
    return;
  const BoostModel& bm = model->Boosts[index];
  LevelBoost& slot = Boosts[index];
  const bool free = slot.IsFree();
  const int id = static_cast<int>(bm.TheBoostType);
  if (bm.TheBoostState == BoostState::Locked) {
    UIManager::Instance()->OpenWindow(kNotice3Window, UIWindowType::PopupTip,
                                      {bm.StaticData ? bm.StaticData->UnlockLevel() : 0});
    return;
  }
  if ((bm.TheBoostState == BoostState::Unlimited || bm.TheBoostState == BoostState::UnlimitedInTime) && !free) {
    NoticeUIData data;
    data.DescString = LocalizationManager::Instance().GetLocalizedString("&key.UI_winstreak_tip_boost_noneed");
    data.HasCloseButton = false;
    data.HasCancelButton = false;
    CommonUtils::OpenCommonConfirmWindow(std::move(data));
    return;
  }
  if (!IsSelected(id)) {
    // A free slot needs only stock, whatever its state. A free boost that is also Unlimited with a
    // count of 1 skips the notice above and is ticked here.
    if (bm.TheBoostState == BoostState::Enough || (free && StoreUIModel::Instance()->BoostCount(id) > 0)) {
      slot.OnSelected(true);
      SelectedBoosts.push_back(id);
      return;
    }
    const int levelId = LevelIdOf(model);
    BIIAPExtra extra;
    extra.placement = static_cast<decltype(extra.placement)>(kPlacementLevelEntry);
    extra.data1 = std::to_string(levelId);
    extra.data2 = "0";
    // Nothing is ticked on this path; after buying, the player has to tap the boost again.
    LevelUiServices::Store().OpenStore(ILevelUiStore::Tab::Boost, true, extra, ILevelUiStore::Position::lobby, -1,
                                       isGuide ? BoostTypeEnum::E_None : bm.TheBoostType);
    return;
  }
  if (free) return;  // a boost the guide gave cannot be taken back
  slot.OnSelected(false);
  // find cannot return end() here because IsSelected was true for this id. Erasing end() would be
  // undefined.
  SelectedBoosts.erase(std::find(SelectedBoosts.begin(), SelectedBoosts.end(), id));
}

void LevelBoosts::OnTipClick() {
  PropTipController* tip = PropTipController::Open();
  if (tip && _tipButton) tip->Init(_tipButton->transform()->Position());
}

// ---- play button ----------------------------------------------------------------

void LevelPlayButton::Build(engine::Transform* button, std::shared_ptr<EnterRestaurantParm> p) {
  transform = button;
  PlayButton = button ? button->gameObject()->GetComponent<engine::Button>() : nullptr;
  BurronText_Green = ComponentIn<engine::Text>(button, "BurronText_Green");
  // A missing parameter is replaced by an empty object because OnBtnPlay writes the target level
  // through this pointer.
  _enterParm = p ? std::move(p) : std::make_shared<EnterRestaurantParm>();
  if (!PlayButton) {
    engine::Debug::LogError("LevelStart2PlayStateView: the play button has no button; the level cannot start");
    return;
  }
  engine::Ref<Corvane::LevelStart2PlayStateView> panel = LevelStart2PlayStateView;
  PlayButton->onClick.Add([panel] {
    if (auto* p = panel.Get()) p->LevelPlayButton.OnBtnPlay();
  });
}

void LevelPlayButton::Refresh(LevelStartModel& m, std::vector<int>& selectedBoosts) {
  model = &m;
  // Stores the address of the boost part's list, not a copy, so boosts ticked after this refresh
  // still count at play.
  SelectedBoosts = &selectedBoosts;
  if (PlayButton) PlayButton->interactable = true;
  engine::Transform* node = FindIn(transform.Get(), "ActivityNode");
  if (!node) return;
  // Removes the icon of the last refresh; otherwise each refresh would add one more.
  CommonUtils::DestroyAllChildren(node);
  TryShowActivityIcon(node);
}

void LevelPlayButton::TryShowActivityIcon(engine::Transform* node) {
  if (!node) return;
  ILevelStartServices& services = LevelStartServices::Get();
  // The leaderboard's tag has priority. Once it is placed, the node's visibility is left to that
  // service and the race icon is not considered.
  if (services.TryShowLeaderboardStartUITag(node)) return;
  if (!WorldServices::Lobby().NeedCheckActityRecommendedNextLevel()) return;
  const int recommended = services.ActivityRecommendLevel();
  // A suggestion of 1043 shows the icon on level 1043 alone. The test for above 0 rules out the
  // answer that means no suggestion.
  const bool show = recommended > 0 && recommended == LevelIdOf(model);
  if (show) {
    engine::GameObject* icon =
        CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(kExpressCompeteIcon, node->gameObject());
    if (icon) {
      icon->transform()->SetLocalPosition({0, 0, 0});
      icon->transform()->SetLocalScale({1, 1, 1});
    }
  }
  if (node->gameObject()->ActiveSelf() != show) node->gameObject()->SetActive(show);
}

std::vector<BoostTypeEnum> LevelPlayButton::GetActivedBoosts() const {
  std::vector<BoostTypeEnum> list;
  // Before the first Refresh there is no list, and ActivedBoosts gets an empty one.
  if (SelectedBoosts)
    for (int id : *SelectedBoosts) list.push_back(static_cast<BoostTypeEnum>(id));
  return LevelStartModel::ActivedBoosts(model, std::move(list));
}

// Without energy the purchase window opens. With it, either the level in play restarts, the tips
// window takes over, or the scene changes to the game. The guide step and funnel events at the end
// follow all of these except the tips window.
void LevelPlayButton::OnBtnPlay() {
  const int id = LevelIdOf(model);
  if (id < 0) {
    engine::Debug::LogError("LevelStart2PlayStateView: play without a selected level; nothing starts");
    return;
  }
  ILevelStartServices& services = LevelStartServices::Get();
  auto* versions = CorvaneKit::Asset::VersionManager::Instance();
  // LevelIdOf returned an id, which it does only when the model exists, so model can be read
  // without a test from here on.
  if (MapIdOf(*model) > 1 && versions->ProtectMode) versions->EndProtect();
  // Switched off before any work so that a second tap cannot start the level twice. The branches
  // for missing energy and for a missing scene machine switch it on again.
  if (PlayButton) PlayButton->interactable = false;

  if (HasEnergy()) {
    std::vector<BoostTypeEnum> boosts = GetActivedBoosts();
    auto* statics = GameStaticMemberManager::Instance();
    // Boosts with unlimited time left go to the level free, so that none is
    // taken from the inventory.
    auto collectFree = [&] {
      // The list outlives a single press and may already hold the boost a video granted, hence the
      // check for duplicates.
      for (BoostTypeEnum type : boosts)
        if (StoreUIModel::Instance()->GetBoostUnlimitedLeftTimeByBoostType(type) >= 1 && !Contains(_freeBoosts, type))
          _freeBoosts.push_back(type);
    };
    if (statics->IsRetryUINow) {
      // Cleared at once so that the next press of play is not taken for another retry.
      statics->IsRetryUINow = false;
      CommonEvent<>::DispatchEvent(kCloseLevelProperty);
      GameBIManager::Instance()->EnterLevel(id, true);
      collectFree();
      LevelRestart::Run(boosts, _freeBoosts);
    } else {
      // Asked before the entry is recorded: when the tips window opens, neither the play event nor
      // the funnel events below are sent for this press. A boost from a video counts as a boost
      // even if none was ticked.
      if (services.CanOpenLevelTips(id, CommonUtils::GetLevelDifficulty(id), !boosts.empty() || BoostIdByAds >= 1)) {
        _enterParm->targetLevelModel = model->TheLevelModel;
        services.OpenLevelTips(id, _enterParm);
        return;  // the tips window leads on; the play button stays off
      }
      RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_LEVEL_ENTRY_PLAY, std::to_string(id));
      GameBIManager* bi = GameBIManager::Instance();
      bi->EnterLevel(id, false);
      bi->LevelInfo.set_boost_start_show_ad(IsShowAdsPlay);
      // The field is unsigned, so a negative id is raised to 0 first; -1 would otherwise turn into
      // 4294967295.
      bi->LevelInfo.set_boost_id_ad(static_cast<uint32_t>(std::max(BoostIdByAds, 0)));
      bi->LevelInfo.set_boost_use_ad(BoostIdByAds > 0);
      collectFree();

      EnterGameParm parm;
      parm.LevelID = id;
      parm.BoostIds = boosts;
      parm.FreeBoostIds = _freeBoosts;
      // World 2, for example, gets "UI/Common/World2Loading". It is chosen before ChangeScene,
      // which goes to the loading scene first.
      UiLoadingController::SetLoadingPrefab(
          "UI/Common/World" + std::to_string(CommonUtils::GetWorldIdByLevelId(id)) + "Loading", false);
      if (WorldServices::Lobby().NeedCheckActityRecommendedNextLevel()) {
        const int recommended = services.ActivityRecommendLevel();
        // The entry is counted only when the played level is the suggested one, but the suggestion
        // is passed on either way, even when it is 0.
        if (recommended > 0 && recommended == id) services.ExpressCompeteAddEnterGameTimes(id);
        services.SetActivityRecommendLevelID(recommended);
      }
      if (services.LeaderboardIsNewPlayerAndCanJoin())
        parm.ActivityType = static_cast<CorvaneKit::Storage::EActivityType>(kLeaderboardActivity);
      // Read at the moment of the press from the window's marks. One visible mark is enough, and
      // an unbound one counts as hidden.
      parm.HasUnUpgradeCookerFood =
          std::any_of(UpgradeMarks.begin(), UpgradeMarks.end(), [](const auto& mark) { return ShownSelf(mark); });
      if (SceneFsm* fsm = SceneFsm::mInstance.Get()) {
        fsm->ChangeScene(SceneType::Loading, {SceneType::Game, parm});
      } else {
        // Nothing can change the scene: say so and let the player try again.
        engine::Debug::LogError("LevelStart2PlayStateView: no scene state machine; level " + std::to_string(id) +
                                " does not start");
        if (PlayButton) PlayButton->interactable = true;
      }
    }
  } else {
    UIManager::Instance()->OpenWindow(kBuyEnergyWindow, UIWindowType::PopupTip);
    if (PlayButton) PlayButton->interactable = true;
  }

  ILevelUiGuides& guides = LevelUiServices::Guides();
  // For these two levels the level id doubles as the number of the guide step. The step is saved
  // on the first press, including one that ended at the energy window.
  for (int step : {1021, 1031})
    if (id == step && !guides.IsWorldGuideFinished(step)) services.SaveWorldGuideStep(step);
  SendFunnelEvent("GAME_EVENT_PLAY_ENTRY_", id);
  SendFunnelEvent("GAME_EVENT_FTE_TAP_PLAY_ENTRY_", id);
}

// ---- video button ---------------------------------------------------------------

void AdsButton::Build(engine::Transform* watchButton, Corvane::LevelStart2PlayStateView* panel) {
  _levelStart2PlayStateView = panel;
  transform = watchButton;
  _adsButton = watchButton ? watchButton->gameObject()->GetComponent<engine::Button>() : nullptr;
  _buttonEnabled = true;
  if (!_adsButton) {
    engine::Debug::LogError("LevelStart2PlayStateView: the video button has no button");
    return;
  }
  engine::Ref<Corvane::LevelStart2PlayStateView> ref = panel;
  _adsButton->onClick.Add([ref] {
    // The first _adsButton is the panel's pointer to this object, the second is the button inside
    // it. Going through the panel avoids capturing this object, which the panel owns.
    if (auto* p = ref.Get(); p && p->_adsButton) p->_adsButton->OnAdsClick();
  });
  LevelStartServices::Get().BindRewardedVideoPlacement(watchButton->gameObject(), kLevelStartPlacement);
}

// Both buttons change together, so play cannot be tapped while a video runs. The state is also
// kept in _buttonEnabled because OnAdsClick checks it itself, which covers clicks raised from
// code.
void AdsButton::SetButtonsEnabled(bool enabled) {
  if (_adsButton) _adsButton->interactable = enabled;
  if (_levelStart2PlayStateView && _levelStart2PlayStateView->LevelPlayButton.PlayButton)
    _levelStart2PlayStateView->LevelPlayButton.PlayButton->interactable = enabled;
  _buttonEnabled = enabled;
}

void AdsButton::OnAdsClick() {
  if (!_buttonEnabled) return;
  // Energy is checked before the video, so the player does not watch one and then fail to start.
  if (!HasEnergy()) {
    UIManager::Instance()->OpenWindow(kBuyEnergyWindow, UIWindowType::PopupTip);
    return;
  }
  engine::Ref<Corvane::LevelStart2PlayStateView> ref = _levelStart2PlayStateView;
  // A video may end inside the call that starts it.
  auto ended = std::make_shared<bool>(false);
  const bool started =
      LevelUiServices::Ads().TryShowRewardedVideo(kLevelStartVideo, [ref, ended](bool success, std::string) {
        *ended = true;
        auto* panel = ref.Get();
        // The video may end after the panel has gone; there is then nothing left to update.
        if (!panel || !panel->_adsButton) return;
        AdsButton& ads = *panel->_adsButton;
        if (success) {
          // After a success the buttons stay off, because OnAdsFinished leads to an automatic
          // press of play.
          ads.SetButtonsEnabled(false);
          ads.OnAdsFinished();
        } else {
          ads.SetButtonsEnabled(true);
        }
      });
  // If the video has already ended, the callback has set the buttons. Switching them off here
  // would undo what it did after a failed video and leave both unusable.
  if (started && !*ended) SetButtonsEnabled(false);
}

// Grants one boost at random, preferring a type that is not active yet, then shows it and starts
// the countdown to play.
void AdsButton::OnAdsFinished() {
  if (!_levelStart2PlayStateView) return;
  Corvane::LevelPlayButton& play = _levelStart2PlayStateView->LevelPlayButton;
  const std::vector<BoostTypeEnum> active = play.GetActivedBoosts();
  std::vector<BoostTypeEnum> remaining;
  for (BoostTypeEnum type : LevelStartModel::kBoostTypes)
    if (!Contains(active, type)) remaining.push_back(type);
  // Drops what earlier presses collected. Boosts with unlimited time are gathered again when play
  // is pressed.
  play._freeBoosts.clear();
  BoostTypeEnum granted = BoostTypeEnum::E_None;
  // When all types are active, one of them is drawn for display and reporting, and no free boost
  // is added.
  if (remaining.empty()) {
    if (!active.empty()) granted = active[engine::Random::Range(0, static_cast<int>(active.size()))];
  } else {
    granted = remaining[engine::Random::Range(0, static_cast<int>(remaining.size()))];
    play._freeBoosts.push_back(granted);
  }
  play.BoostIdByAds = static_cast<int>(granted);
  if (auto row = StoreUIModel::Instance()->GetBoostConfig(play.BoostIdByAds))
    SetCommonSprite(ComponentIn<engine::Image>(transform.Get(), "ItemGroup/__RewardIcon"), row->Image());
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_LEVEL_PLAY_AD, std::to_string(play.BoostIdByAds));
  if (auto* animator = transform ? transform->gameObject()->GetComponent<engine::Animator>() : nullptr)
    animator->Play("WatchButtonItem_appear", 0.0f);
  AudioManager::PlaySound("sfx_ads_play");
  _levelStart2PlayStateView->StartGameLater();
}

// ---- the panel ------------------------------------------------------------------

LevelStart2PlayStateView::LevelStart2PlayStateView() = default;

// Covers a panel destroyed without OnDestroy having run; listening_ keeps the listener from being
// removed twice. HasInstance is asked first so that Instance() is not called once the dispatcher
// is gone.
LevelStart2PlayStateView::~LevelStart2PlayStateView() {
  if (listening_ && EventDispatcher::HasInstance())
    EventDispatcher::Instance()->RemoveEventListener(kRefreshBoostStore, this,
                                                     &LevelStart2PlayStateView::OnRefreshBoostStoreEvent);
}

// The flag pairs this registration with exactly one removal, in OnDestroy or in the destructor.
void LevelStart2PlayStateView::Awake() {
  if (!listening_) {
    listening_ = true;
    EventDispatcher::Instance()->AddEventListener(kRefreshBoostStore, this,
                                                  &LevelStart2PlayStateView::OnRefreshBoostStoreEvent);
  }
}

void LevelStart2PlayStateView::OnEnable() {
  // Once a second while the panel is shown, the first at once; hiding the
  // panel ends its routines, so showing it again restarts the timer.
  if (!updateTimer_.IsRunning())
    updateTimer_ = StartRoutine([](LevelStart2PlayStateView* panel) -> engine::Routine {
      // The lambda captures nothing and takes the panel as a parameter. Parameters are copied into
      // the coroutine's frame, while captures would live in the temporary lambda, which is gone by
      // the time the routine resumes.
      for (;;) {
        panel->UpdateTime();
        co_await engine::WaitForSeconds{1};
      }
    }(this));
}

void LevelStart2PlayStateView::OnDestroy() {
  if (!listening_) return;
  listening_ = false;
  if (EventDispatcher::HasInstance())
    EventDispatcher::Instance()->RemoveEventListener(kRefreshBoostStore, this,
                                                     &LevelStart2PlayStateView::OnRefreshBoostStoreEvent);
}

// On return to the game both buttons come back on, even if the video's callback has not arrived.
// Gaining focus does the same.
void LevelStart2PlayStateView::OnApplicationPause(bool paused) {
  if (!paused && _adsButton) _adsButton->SetButtonsEnabled(true);
}

void LevelStart2PlayStateView::OnApplicationFocus(bool focused) {
  if (focused && _adsButton) _adsButton->SetButtonsEnabled(true);
}

void LevelStart2PlayStateView::Init(LevelPropertyView& view, std::shared_ptr<EnterRestaurantParm> p) {
  // A second run would add each click handler again, so one tap on a boost would tick it and
  // untick it at once.
  if (initialised_) {
    engine::Debug::LogWarning("LevelStart2PlayStateView: Init runs once; the second call is ignored");
    return;
  }
  initialised_ = true;
  engine::Transform* panel = gameObject()->transform();
  LevelStars.Build(FindIn(panel, "InformationGroup"), view);
  LevelTargets.Build(FindIn(panel, "GameModeGroup"), this);
  LevelBoosts.Build(FindIn(panel, "UsePropsGroup"));
  engine::Ref<LevelStart2PlayStateView> self = this;
  for (int k = 0; k < static_cast<int>(LevelBoosts.Boosts.size()); ++k) {
    LevelBoost& slot = LevelBoosts.Boosts[k];
    if (slot.button)
      slot.button->onClick.Add([self, k] {
        if (auto* s = self.Get()) s->LevelBoosts.OnClickBoost(k, false);
      });
    // Added even when the slot has no button, so that the index in both guide lists still equals
    // the slot number.
    LevelBoosts.GuideButtons.push_back(slot.button);
    // The guide's path differs from a tap only in passing true, which reaches the store call in
    // OnClickBoost.
    LevelBoosts.GuideActions.push_back([self, k] {
      if (auto* s = self.Get()) s->LevelBoosts.OnClickBoost(k, true);
    });
  }
  if (LevelBoosts._tipButton)
    LevelBoosts._tipButton->onClick.Add([self] {
      if (auto* s = self.Get()) s->LevelBoosts.OnTipClick();
    });

  // The video is offered only when the ad service allows it and no boost guide is about to run. If
  // the first answer is no, the second question is not asked.
  const bool offered =
      LevelUiServices::Ads().ShouldShowRV(kLevelStartVideo, true) && !LevelStartServices::Get().BoostGuiderWillGuide();
  engine::Transform* group = view.__NonPaymentButtonGroupTransform.Get();
  // Must precede Build, which copies this reference into the click handler.
  LevelPlayButton.LevelStart2PlayStateView = this;
  LevelPlayButton._view = &view;
  LevelPlayButton.IsShowAdsPlay = offered;
  engine::Transform* anchor = nullptr;
  // There are two layouts, a single play button in the panel or a group with a watch button and
  // its own play button. Only the play button of the chosen layout is bound, and the event hats
  // get a matching anchor.
  if (!offered) {
    ShowChild(panel, "PlayButton", true);
    if (group) group->gameObject()->SetActive(false);
    LevelPlayButton.Build(FindIn(panel, "PlayButton"), p);
    anchor = view.__WinStreakPointPositionTransform.Get();
  } else {
    ShowChild(panel, "PlayButton", false);
    if (group) group->gameObject()->SetActive(true);
    LevelPlayButton.Build(FindIn(group, "PlayButton"), p);
    _adsButton = std::make_unique<AdsButton>();
    _adsButton->Build(FindIn(group, "WatchButton"), this);
    anchor = view.__WinStreakPointPositionTransform1.Get();
  }

  // The window's food and cooker marks (outside the panel), read at play.
  engine::GameObject* marks[] = {ObjectOf(view.__RedPointFoodTransform), ObjectOf(view.__RedPointCookerTransform),
                                 ObjectOf(view.__UpgradeNoticeFoodImage), ObjectOf(view.__UpgradeNoticeCookerImage)};
  // The loop runs to the size of UpgradeMarks, so that array must not grow past the entries listed
  // in marks.
  for (size_t i = 0; i < LevelPlayButton.UpgradeMarks.size(); ++i) LevelPlayButton.UpgradeMarks[i] = marks[i];

  LevelStartServices::Get().CreateLevelHats(anchor);
}

void LevelStart2PlayStateView::Refresh(std::shared_ptr<LevelModel> level) {
  // Rejected before anything changes, so the level shown until now stays in place.
  if (!level || !level->StaticData) {
    engine::Debug::LogError("LevelStart2PlayStateView: a level without a row cannot be shown");
    return;
  }
  // This frees the old model while the parts still hold its address. The Refresh() that follows
  // gives them the new one, so nothing that reads the parts may come between the two.
  _model = std::make_unique<Corvane::LevelStartModel>(std::move(level));
  Refresh();
}

void LevelStart2PlayStateView::Refresh() {
  // A store event can arrive before a level is set; there is nothing to draw then.
  if (!_model) return;
  LevelStars.Refresh(*_model);
  LevelTargets.Refresh(*_model);
  LevelBoosts.Refresh(*_model);
  LevelPlayButton.Refresh(*_model, LevelBoosts.SelectedBoosts);
}

void LevelStart2PlayStateView::TryRefresh() { Refresh(); }

void LevelStart2PlayStateView::SetActive(bool active) { gameObject()->SetActive(active); }

void LevelStart2PlayStateView::UpdateTime() { LevelBoosts.UpdateTime(); }

// Stock or states may have changed. Ticked boosts survive the refresh because SetBoostState skips
// them.
void LevelStart2PlayStateView::OnRefreshBoostStoreEvent(BaseEvent&) { Refresh(); }

// Turning the Free mark on changes behaviour as well: IsFree becomes true, a ticked boost can no
// longer be unticked, and recommendations disappear at the next refresh. Refreshes leave the mark
// on, since SetBoostState does not touch it. An index outside the slots is ignored.
void LevelStart2PlayStateView::ShowBoostFree(int index) {
  if (index < 0 || index >= static_cast<int>(LevelBoosts.Boosts.size())) return;
  LevelBoost& slot = LevelBoosts.Boosts[index];
  Show(slot.Free, true);
  Show(slot.UnlimitedState, false);
  Show(slot.UnlimitedStateInTimeBack, false);
  Show(slot.UnlimitedStateInTime, false);
}

// Applies to all slots regardless of their state. The next refresh works the marks out again for
// boosts that are not ticked.
void LevelStart2PlayStateView::SetRecommendedVisible(bool visible) {
  for (LevelBoost& slot : LevelBoosts.Boosts) Show(slot.Recommend, visible);
}

// Changes text and background together. It lasts until a refresh or a click sets them again.
void LevelStart2PlayStateView::SetBoostNumVisible(int index, bool visible) {
  if (index < 0 || index >= static_cast<int>(LevelBoosts.Boosts.size())) return;
  LevelBoost& slot = LevelBoosts.Boosts[index];
  if (slot.NumberText) slot.NumberText->gameObject()->SetActive(visible);
  Show(slot.NumberImage, visible);
}

engine::Button* LevelStart2PlayStateView::PlayButton() const { return LevelPlayButton.PlayButton.Get(); }

// Calls OnBtnPlay directly and not through the button, so a switched-off button does not stop it.
// The Ref lets the action be kept longer than the panel.
std::function<void()> LevelStart2PlayStateView::PlayAction() {
  engine::Ref<LevelStart2PlayStateView> self = this;
  return [self] {
    if (auto* s = self.Get()) s->LevelPlayButton.OnBtnPlay();
  };
}

void LevelStart2PlayStateView::StartGameLater() {
  // A second call starts the countdown over, so play is pressed once and not twice.
  if (startGame_.IsRunning()) StopRoutine(startGame_);
  startGame_ = StartRoutine([](LevelStart2PlayStateView* panel) -> engine::Routine {
    // The panel is read again after this wait. That relies on the routine belonging to the panel
    // and ending when it is hidden.
    co_await engine::WaitForSeconds{kVideoStartSeconds};
    // The button's own listeners, even though the button is switched off.
    if (engine::Button* button = panel->PlayButton()) button->onClick.Invoke();
  }(this));
}

void LevelStart2PlayStateView::StartTargetGuide(engine::GameObject* target) {
  // Each refresh with a visible second goal comes here. Stopping the earlier routine keeps two
  // delayed guides from running side by side.
  if (guide_.IsRunning()) StopRoutine(guide_);
  guide_ = StartRoutine(LevelTargets::StartGuideSecondaryTargetWorld(target));
}

}  // namespace Corvane
