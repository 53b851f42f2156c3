/*
 * Runs the player's stay in the league on top of one saved record: joining, scoring, ranking
 * against generated opponents, claiming rewards, daily tasks and the choice of lobby notice.
 * CanJoinGame is the entry point: it starts or resumes the league, hooks up the score listener and
 * builds the live tasks, and the lobby calls go through it. Served customers then raise the saved
 * score, from which phase, rank and due rewards are worked out on demand instead of being stored.
 * Live task objects mirror the saved task progress and have to be disposed before they are
 * dropped. Time comes from the server clock in milliseconds.
 */
#include "activity/league/LeadBoardGameController.h"

#include <algorithm>
#include <random>

#include "account/AccountManager.h"
#include "activity/league/LeaderBoardActivityBI.h"
#include "activity/league/LeaderBoardModel.h"
#include "activity/league/LeaderBoardTask.h"
#include "app/GameEvents.h"
#include "config/CommonUtilsTime.h"
#include "config/LeaderBoardConfig.h"
#include "config/OpponentNames.h"
#include "economy/CommonUtilsRewards.h"
#include "engine/Log.h"
#include "net/APIManager.h"
#include "sdk/Utils.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageLeaderboardRecords.h"
#include "storage/StorageManager.h"

namespace Corvane {

namespace {

using CorvaneKit::Storage::StorageLeaderBoard;
using CorvaneKit::Storage::StorageManager;

LeaderBoardConfigManager& Tables() { return *LeaderBoardConfigManager::Instance(); }

RMBI::ItemChangeReasonArgs ClaimReason() {
  return RMBI::ItemChangeReasonArgs(RMBI::BiEventRM9::ITEM_CHANGE_REASON_CLAIM_EVENT_REWARD);
}

// One generator for the whole process, seeded on first use, so successive draws continue a single
// sequence.
std::mt19937& Rng() {
  static std::mt19937 rng{std::random_device{}()};
  return rng;
}

}  // namespace

// The listener's callback holds a raw this, so it must be unregistered before the object goes
// away.
LeadBoardGameController::~LeadBoardGameController() {
  DisposeTasks();
  RemoveEventListener();
}

CorvaneKit::Storage::StorageCook* LeadBoardGameController::Cook() {
  return StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>();
}

// Null while the cook storage is not available. Callers check the result themselves and fall back
// to 0, false or an empty list. The pointer refers into the storage and is not owned.
StorageLeaderBoard* LeadBoardGameController::Record() {
  auto* cook = Cook();
  return cook ? &cook->LeaderboardData.Get() : nullptr;
}

uint64_t LeadBoardGameController::ServerNow() {
  return CorvaneKit::Network::API::APIManager::Instance()->GetServerTime();
}

// Milliseconds since the join stamp. The values are unsigned, so the comparison has to come before
// the subtraction, which would otherwise wrap to a huge number.
uint64_t LeadBoardGameController::Elapsed() const {
  auto* record = Record();
  if (!record) return 0;
  const uint64_t now = ServerNow();
  // A server clock behind the join stamp is a clock fault, not the end of the league.
  return now < record->InvolvedTime() ? 0 : now - record->InvolvedTime();
}

// The end is inclusive: with a live time of 1000 ms the league still runs at 1000 and is over at
// 1001. A negative live time is raised to 0 before the cast, since as an unsigned number it would
// keep the league running practically forever.
bool LeadBoardGameController::IsRunning() const {
  auto* record = Record();
  if (!record || record->InvolvedInActivityID() != kJoined) return false;
  return Elapsed() <= static_cast<uint64_t>(std::max<int64_t>(0, Tables().LiveTimeMs()));
}

// ---- joining and life --------------------------------------------------------------------

void LeadBoardGameController::InitTask() {
  // Both flags are cleared first, because CanJoinGame refuses at once when isFinished_ is set and
  // skips its setup when init_ is set.
  init_ = false;
  isFinished_ = false;
  CanJoinGame();
}

// Despite the question in its name this changes state: it joins a new player, resumes a joined one
// or closes a league whose time is over. True means the league can be used now, which includes the
// time after its end while a champion reward is unclaimed.
bool LeadBoardGameController::CanJoinGame() {
  if (isFinished_) return false;
  auto* record = Record();
  auto* cook = Cook();
  LeaderBoardConfigManager& tables = Tables();
  // The table rows are dereferenced below, so nothing may go on before they are loaded.
  if (!record || !cook || !tables.IsLoaded()) return false;
  if (!IsRunning()) {
    const int maxLevel = cook->MaxLevel();
    // A non-empty ID means the player joined or finished before, so the league is entered once per
    // record. The level limits apply to new entries only; a player who outgrows them while the
    // league runs stays in.
    if (!record->InvolvedInActivityID().empty() || maxLevel < tables.ActivityConfig->UnlockLevel() ||
        maxLevel > tables.ActivityConfig->LimitLevel()) {
      if (record->InvolvedInActivityID() == kJoined) {
        if (GetAnyReward() > 0) return true;  // the time is over but a champion reward waits
        FinishedAcitivity();
        RemoveEventListener();
      }
      return false;
    }
    if (init_) return true;
    // The record must be filled before the calls below: CreatePhasePlayers reads the phase's rows,
    // while RefreshTask derives the day from the join time and does nothing while the version is
    // below kVersion.
    record->InvolvedInActivityID = kJoined;
    record->InvolvedTime = ServerNow();
    record->CurrentPhaseID = tables.ListConfigs->front()->Id();
    record->LastShowNoticeTime = 0;
    record->Version = kVersion;
    RemoveEventListener();
    AddEventListener();
    CreatePhasePlayers(record->CurrentPhaseID());
    DisposeTasks();
    RefreshTask();
    init_ = true;
    return true;
  }
  if (init_) return true;
  RemoveEventListener();
  AddEventListener();
  // The player joined earlier and this object has not been set up yet. A record of another version
  // gets its score listener back but no tasks.
  if (record->Version() == kVersion) {
    DisposeTasks();
    RefreshTask();
  }
  init_ = true;
  return true;
}

bool LeadBoardGameController::IsNewPlayer() const {
  auto* record = Record();
  return record && record->Version() > 1;
}

// Tasks need a record version of at least 3; IsNewPlayer above needs at least 2.
bool LeadBoardGameController::UseTask() const {
  auto* record = Record();
  return record && record->Version() > 2;
}

bool LeadBoardGameController::CanShowLeaderBoardTag() const { return IsRunning(); }

// Returns 0 while the league runs, 2 when its time has just run out with a champion reward due,
// and 1 in the other cases. The check that finds the time over also stores kFinished, so 2 comes
// back once and the next call gives 1.
int LeadBoardGameController::CheckOver() {
  auto* record = Record();
  if (!record) return 1;
  if (record->InvolvedInActivityID().empty()) {
    LeaderBoardActivityBI::LeagueTimeEnd();
    return 1;
  }
  if (record->InvolvedInActivityID() == kFinished) return 1;
  if (IsRunning()) return 0;
  const bool due = GetAnyReward() > 0;
  if (record->InvolvedInActivityID() == kJoined) {
    record->InvolvedInActivityID = kFinished;
    LeaderBoardActivityBI::LeagueTimeEnd();
  }
  return due ? 2 : 1;
}

void LeadBoardGameController::FinishedAcitivity() {
  // Set even without a record, so that CanJoinGame refuses until InitTask clears it. The check
  // below keeps the end event from being reported again for a league already marked finished.
  isFinished_ = true;
  auto* record = Record();
  if (!record || record->InvolvedInActivityID() == kFinished) return;
  record->InvolvedInActivityID = kFinished;
  LeaderBoardActivityBI::LeagueTimeEnd();
}

std::string LeadBoardGameController::GetActivityLeftTimeString() const {
  auto* record = Record();
  if (!record) return CommonUtils::FormatLongToTimeStr(0, false);
  // Signed arithmetic, so that a moment past the end gives a negative rest, which is shown as 0.
  const int64_t end = static_cast<int64_t>(record->InvolvedTime()) + Tables().LiveTimeMs();
  const int64_t left = end - static_cast<int64_t>(ServerNow());
  return CommonUtils::FormatLongToTimeStr(std::max<int64_t>(0, left), false);
}

bool LeadBoardGameController::InSameDay(uint64_t date1, uint64_t date2) {
  // The stamps are in milliseconds and the day comparison takes seconds.
  return CommonUtils::IsSameDay(static_cast<int64_t>(date1 / 1000), static_cast<int64_t>(date2 / 1000));
}

std::string LeadBoardGameController::GetActivityUseTimeString() const { return std::to_string(Elapsed() / 1000); }

// ---- score --------------------------------------------------------------------------------

void LeadBoardGameController::AddEventListener() {
  // The flag allows one registration at a time; a second one would count each served customer
  // twice.
  if (isListener_) return;
  isListener_ = true;
  scoreToken_ = EventDispatcher::Instance()->AddEventListener(
      "SERVE_CUSTOMER", std::function<void(BaseEvent&)>([this](BaseEvent& e) { OnValueChange(e); }));
}

void LeadBoardGameController::RemoveEventListener() {
  if (!isListener_) return;
  isListener_ = false;
  if (EventDispatcher::HasInstance()) EventDispatcher::Instance()->RemoveEventListener("SERVE_CUSTOMER", scoreToken_);
}

// Only successful servings with a positive count score. LastScore is left alone, which is how
// CheckNewScore later notices the gain.
void LeadBoardGameController::OnValueChange(BaseEvent& e) {
  auto* served = dynamic_cast<ServeCustomerEvent*>(&e);
  auto* record = Record();
  if (!served || !record || !served->IsSucessful || served->CustomerCount <= 0) return;
  record->Score = record->Score() + served->CustomerCount;
}

// Gives the current score and returns true once per change, because it also stores that score as
// LastScore. CurrentPhasePlayers lists the player with LastScore, so the list shows the old score
// until this has run.
bool LeadBoardGameController::CheckNewScore(int& score) {
  auto* record = Record();
  if (!record) {
    score = 0;
    return false;
  }
  score = record->Score();
  if (record->Score() == record->LastScore()) return false;
  record->LastScore = record->Score();
  return true;
}

int LeadBoardGameController::Score() const {
  auto* record = Record();
  return record ? record->Score() : 0;
}

// ---- phases and ranks ---------------------------------------------------------------------

int LeadBoardGameController::CurrentPhaseID() const {
  auto* record = Record();
  return record ? record->CurrentPhaseID() : 0;
}

// The highest phase whose Schedule the score reaches, at least 1. The loop stops at the first
// phase out of reach and so needs rising schedules: with 0, 50 and 120 for phases 1 to 3, a score
// of 60 gives 2.
int LeadBoardGameController::CalcualMaxPhaseID(int score) const {
  int result = 1;
  for (const auto& [id, row] : Tables().DicListConfigs) {
    if (row->Schedule() > score) break;
    result = id;
  }
  return result;
}

int LeadBoardGameController::CalcualMaxPhaseID() const { return CalcualMaxPhaseID(Score()); }

// The 1-based place among the phase's opponents, 0 for an unknown phase. An opponent with an equal
// score stays ahead. Against 30, 20 and 10 a score of 20 is third, 21 is second and 5 is fourth.
int LeadBoardGameController::calculateRankInLeague(int phaseID, int score) const {
  if (!Tables().GetListConfig(phaseID)) return 0;
  auto rows = Tables().GetPhaseDataConfig(phaseID);
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a->GuestNumber() > b->GuestNumber(); });
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i]->GuestNumber() < score) return static_cast<int>(i) + 1;
  return static_cast<int>(rows.size()) + 1;
}

// The score needed to gain the next place: one more than the nearest opponent not yet beaten. The
// rows are walked from the back without sorting, so the table must list the highest opponent
// first. With 30, 20 and 10 a score of 20 gives 21. Above all opponents the target is the next
// phase's Schedule, or 31 in the last phase.
int LeadBoardGameController::GetNextRankScoreByScoreInLeague(int phaseID, int checkScore) const {
  const auto rows = Tables().GetPhaseDataConfig(phaseID);
  for (auto it = rows.rbegin(); it != rows.rend(); ++it)
    if ((*it)->GuestNumber() >= checkScore) return (*it)->GuestNumber() + 1;
  if (auto next = Tables().GetListConfig(phaseID + 1)) return next->Schedule();
  if (rows.empty()) return checkScore;
  return rows.front()->GuestNumber() + 1;
}

// The first phase, up to maxPhaseID, whose champion reward is unclaimed and earned, or -1. Claimed
// phases are skipped and the first unclaimed one decides, so rewards come in phase order. Its top
// opponent must be beaten outright: against 80, a score of 80 gives -1 and 81 gives the phase.
int LeadBoardGameController::GetRewardPhaseID(int maxPhaseID) const {
  auto* record = Record();
  if (!record || !Tables().ListConfigs) return -1;
  for (const auto& row : *Tables().ListConfigs) {
    if (row->Id() > maxPhaseID) return -1;
    if (record->GetRewardsPhase.Contains(row->Id())) continue;
    const auto rows = Tables().GetPhaseDataConfig(row->Id());
    if (rows.empty()) return -1;
    int top = rows.front()->GuestNumber();
    for (const auto& r : rows) top = std::max(top, r->GuestNumber());
    return top < record->Score() ? row->Id() : -1;
  }
  return -1;
}

// Returns a phase ID, not a count, and -1 for none, so callers must compare with 0 and not use it
// as a bool.
int LeadBoardGameController::GetAnyReward() const {
  if (!Tables().ListConfigs || Tables().ListConfigs->empty()) return -1;
  return GetRewardPhaseID(Tables().ListConfigs->back()->Id());
}

bool LeadBoardGameController::HasGotReward(int phaseId) const {
  auto* record = Record();
  return record && record->GetRewardsPhase.Contains(phaseId);
}

// Records the claim and does not pay anything out. Claiming the last phase's reward ends the
// league, even if time is left.
void LeadBoardGameController::SetGotPhaseReward(int rewardPhaseID) {
  auto* record = Record();
  if (!record) return;
  if (!record->GetRewardsPhase.Contains(rewardPhaseID)) record->GetRewardsPhase.Add(rewardPhaseID);
  if (Tables().ListConfigs && !Tables().ListConfigs->empty() && Tables().ListConfigs->back()->Id() == rewardPhaseID)
    FinishedAcitivity();
}

// A phase missing from the table cannot be unlocked, which makes WillUnlockLeague false in the
// last phase.
bool LeadBoardGameController::CanUnlockPhase(int checkPhaseId) const {
  auto row = Tables().GetListConfig(checkPhaseId);
  return row && Score() >= row->Schedule();
}

bool LeadBoardGameController::WillUnlockLeague() const { return CanUnlockPhase(CurrentPhaseID() + 1); }

bool LeadBoardGameController::IsInLastPhaseNo1() const {
  if (!Tables().ListConfigs || Tables().ListConfigs->empty()) return false;
  const int last = Tables().ListConfigs->back()->Id();
  return CalcualMaxPhaseID() == last && calculateRankInLeague(last, Score()) == 1;
}

// Follows the table's order instead of adding 1 to the ID; -1 after the last phase or for an
// unknown one.
int LeadBoardGameController::GetNextPhaseID(int currentPhaseID) const {
  const auto& list = Tables().DicListConfigs;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].first == currentPhaseID) return i + 1 < list.size() ? list[i + 1].first : -1;
  return -1;
}

// The event carries the phase just left, taken as the one numbered directly below. The opponents
// are not redrawn here; the stored names stay those of the earlier phase until CreatePhasePlayers
// runs.
void LeadBoardGameController::SetMinePhaseID(int phaseID) {
  auto* record = Record();
  if (!record) return;
  record->CurrentPhaseID = phaseID;
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<LeaderBoardPassLeagueEvent>(phaseID - 1));
}

void LeadBoardGameController::SetFinishedPhase(int finishedPhase) {
  auto* record = Record();
  if (record && !record->FinishedPhaseIDs.Contains(finishedPhase)) record->FinishedPhaseIDs.Add(finishedPhase);
}

bool LeadBoardGameController::IsFinishedLeauge(int phaseId) const {
  auto* record = Record();
  return record && record->FinishedPhaseIDs.Contains(phaseId);
}

bool LeadBoardGameController::IsInLeaderBoardLeauge(int phaseId) const { return CurrentPhaseID() == phaseId; }

std::vector<LeaderboardRewardVO> LeadBoardGameController::GetRankingTipsRewardList(int phaseID) const {
  std::vector<LeaderboardRewardVO> out;
  auto row = Tables().GetListConfig(phaseID);
  if (!row) return out;
  const auto& ids = row->RewardIdList();
  const auto& counts = row->RewardCountList();
  // The two lists are paired by position; an ID without a count is listed with 0.
  for (std::size_t i = 0; i < ids.size(); ++i) out.push_back({0, ids[i], i < counts.size() ? counts[i] : 0});
  return out;
}

std::vector<LeaderboardRewardVO> LeadBoardGameController::GetProccessRewardTipsRewardList(int giftIndex) const {
  std::vector<LeaderboardRewardVO> out;
  const auto& boxes = Tables().RewardConfigs;
  if (!boxes || giftIndex < 0 || giftIndex >= static_cast<int>(boxes->size())) return out;
  const auto& box = *(*boxes)[static_cast<std::size_t>(giftIndex)];
  for (std::size_t i = 0; i < box.Reward().size(); ++i)
    out.push_back({0, box.Reward()[i], i < box.RewardCount().size() ? box.RewardCount()[i] : 0});
  return out;
}

// ---- opponents ----------------------------------------------------------------------------

void LeadBoardGameController::CreatePhasePlayers(int phaseID) {
  auto* record = Record();
  if (!record) return;
  const auto rows = Tables().GetPhaseDataConfig(phaseID);
  // The outgoing opponents have to be added to the used names before the list is cleared below, or
  // they could be drawn again in the next phase.
  record->UsedPlayerNames.AddRange(record->OtherPlayersName.Items());
  std::vector<std::string> candidates;
  for (const std::string& entry : OpponentNames::Players()) {
    std::string name = OpponentNames::DisplayName(entry);
    if (!record->UsedPlayerNames.Contains(name)) candidates.push_back(std::move(name));
  }
  std::vector<std::string> drawn;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (candidates.empty()) {
      // Every name was given already: later opponents share names of earlier phases.
      engine::Debug::LogWarning("LeadBoardGameController: the opponent names ran out in phase " +
                                std::to_string(phaseID) + "; names are given again");
      // The refill leaves out the names drawn in this call, so one phase does not show a name
      // twice. Numbered names appear only when the whole table is used up within a phase: with 3
      // names and 5 opponents the fourth becomes "Player 4".
      for (const std::string& entry : OpponentNames::Players()) candidates.push_back(OpponentNames::DisplayName(entry));
      for (const std::string& name : drawn) std::erase(candidates, name);
      if (candidates.empty()) candidates.push_back("Player " + std::to_string(i + 1));
    }
    std::uniform_int_distribution<std::size_t> pick(0, candidates.size() - 1);
    const std::size_t index = pick(Rng());
    drawn.push_back(candidates[index]);
    // Removing the drawn entry makes this a draw without replacement.
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
  }
  record->OtherPlayersName.Clear();
  record->OtherPlayersName.AddRange(drawn);
}

// Names and scores are stored apart, names in the record and scores in the table, and are paired
// by index. The result is sorted from the highest score down and includes the player.
std::vector<LeadBoardGameController::LeaderPlayer> LeadBoardGameController::CurrentPhasePlayers() const {
  std::vector<LeaderPlayer> players;
  auto* record = Record();
  if (!record) return players;
  const auto rows = Tables().GetPhaseDataConfig(record->CurrentPhaseID());
  const auto& names = record->OtherPlayersName.Items();
  if (names.size() != rows.size())
    engine::Debug::LogWarning("LeadBoardGameController: phase " + std::to_string(record->CurrentPhaseID()) + " has " +
                              std::to_string(rows.size()) + " opponents and " + std::to_string(names.size()) +
                              " names; only the paired ones are listed");
  for (std::size_t i = 0; i < names.size() && i < rows.size(); ++i)
    players.push_back({0, names[i], rows[i]->GuestNumber(), false});
  bool facebook = false;
  if (auto* account = CorvaneKit::Account::AccountManager::Instance()) facebook = account->HasBindFacebook();
  // The player is added last and the sort is stable, so on a tie the player stands below the
  // opponent, as in calculateRankInLeague.
  players.push_back({0, facebook ? GetSubFacebookName() : GetUserID(), record->LastScore(), true});
  std::stable_sort(players.begin(), players.end(),
                   [](const LeaderPlayer& a, const LeaderPlayer& b) { return a.Score > b.Score; });
  return players;
}

std::string LeadBoardGameController::GetUserID() const {
  return CorvaneKit::Utils::PlayerIdToString(LeaderBoardModel::GetPlayerID());
}

// Counts characters as UTF-8 code points, so a cut never splits one.
std::string LeadBoardGameController::ShortenName(const std::string& name) {
  auto isLead = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; };
  size_t chars = 0, cut = name.size();
  for (size_t i = 0; i < name.size(); ++i) {
    if (!isLead(name[i])) continue;
    // The cut is noted when the character at the limit begins, but used only if one more follows.
    if (chars == MAX_PLAYER_NAME_LENGTH - 1) cut = i;
    if (++chars > MAX_PLAYER_NAME_LENGTH) return name.substr(0, cut) + ".";
  }
  return name;
}

std::string LeadBoardGameController::GetSubFacebookName() const {
  return ShortenName(LeaderBoardModel::GetFaceBookName());
}

// ---- lobby --------------------------------------------------------------------------------

LeadBoardGameController::Windows& LeadBoardGameController::GetWindows() {
  // Shared by all callers and built on first use. A hook may be empty, so each is tested before it
  // is called.
  static Windows windows;
  return windows;
}

void LeadBoardGameController::OpenMainWindow(bool isAuto) {
  if (GetWindows().openMain)
    GetWindows().openMain();
  else
    engine::Debug::LogWarning("LeadBoardGameController: no main window is installed");
  LeaderBoardActivityBI::ShowLeague(isAuto ? 1 : 0);
}

// The champion notice goes before the promotion notice, and the main window is the fallback. A
// notice receives the opening of the main window as a callback.
void LeadBoardGameController::OpenChosenNotice() {
  Windows& w = GetWindows();
  auto main = [] { OpenMainWindow(false); };
  if (IsInLastPhaseNo1() && w.openChampion)
    w.openChampion(main);
  else if (WillUnlockLeague() && w.openPromotion)
    w.openPromotion(main);
  else
    main();
}

// Opens at most one window and returns whether this lobby visit was used. The order is the
// first-time notice, a due champion reward, a promotion, then task rewards. Since CanJoinGame runs
// first, this call can itself join the player.
bool LeadBoardGameController::TryOpenNotice() {
  if (!CanJoinGame()) return false;
  auto* record = Record();
  Windows& w = GetWindows();
  // Joining resets this stamp to 0, so the introduction comes once per league. It is stamped
  // before the window opens.
  if (record->LastShowNoticeTime() == 0) {
    record->LastShowNoticeTime = ServerNow();
    if (w.openNotice) w.openNotice();
    return true;
  }
  auto main = [] { OpenMainWindow(true); };
  const int r = GetAnyReward();
  if (r >= 1) {
    if (IsInLastPhaseNo1() && w.openChampion)
      w.openChampion(main);
    else if (!WillUnlockLeague() || !w.openPromotion)
      main();
    else
      w.openPromotion(main);
    return true;
  }
  if (WillUnlockLeague()) {
    if (w.openPromotion)
      w.openPromotion(main);
    else
      main();
    return true;
  }
  if (UseTask() && ShouldTopTaskReward()) {
    main();
    return true;
  }
  return false;
}

// ---- tasks --------------------------------------------------------------------------------

void LeadBoardGameController::DisposeTasks() {
  // Dispose runs while the objects still exist; clearing the map then destroys them.
  for (auto& [id, task] : currentTask_) task->Dispose();
  currentTask_.clear();
}

// Brings the saved offers and the live tasks in line with the league's current day. It can run
// again at any time: tasks that already have an object keep it.
void LeadBoardGameController::RefreshTask() {
  auto* record = Record();
  if (!record || record->Version() < kVersion) return;
  const uint64_t elapsed = Elapsed();
  // Day 1 lasts up to and including 24 hours after joining, so 30 hours gives day 2. After the
  // third day d stays 0: no task is offered or cleared any more, but those still in the record
  // keep working.
  int d = 0;
  if (elapsed <= day)
    d = 1;
  else if (elapsed <= 2 * day)
    d = 2;
  else if (elapsed <= 3 * day)
    d = 3;
  bool changed = false;
  if (d > 0) {
    for (const auto& row : Tables().GetTaskConfigsBefore(d)) {
      const int id = row->Id();
      const bool offered = record->TaskProccess.ContainsKey(id);
      const bool taken = record->TaskFinishedIDs.Contains(id);
      if (!offered && !taken) {
        record->TaskProccess.Set(id, 0);
        changed = true;
      } else if (taken && row->Set() < d && offered) {
        record->TaskProccess.Remove(id);
        if (auto it = currentTask_.find(id); it != currentTask_.end()) {
          it->second->Dispose();
          currentTask_.erase(it);
        }
        changed = true;
      }
    }
  }
  for (int id : record->TaskProccess.Keys()) {
    if (currentTask_.count(id)) continue;
    auto row = Tables().GetTaskConfigByTaskID(id);
    if (!row) continue;  // a task the table no longer holds keeps its progress and is not shown
    currentTask_.emplace(id, CreateLeaderBoardTask(row, GetTaskProccess(id)));
  }
  // Init runs on kept tasks as well as new ones, so it has to bear repeated calls. The change
  // callback comes last, when the map is settled.
  for (auto& [id, task] : currentTask_) task->Init();
  if (changed && OnTaskDicChange) OnTaskDicChange();
}

// Tasks with a reward to claim come first, then running ones, then the rest, each group by ID. The
// pointers belong to currentTask_ and are valid only until their task is removed or disposed.
std::vector<LeaderBoardTask*> LeadBoardGameController::SortedTasks() const {
  std::vector<LeaderBoardTask*> tasks;
  for (const auto& [id, task] : currentTask_) tasks.push_back(task.get());
  auto order = [](int state) {
    return state == LeaderBoardTask::kComplete ? 0 : state == LeaderBoardTask::kRunning ? 1 : 2;
  };
  std::stable_sort(tasks.begin(), tasks.end(), [&](const LeaderBoardTask* a, const LeaderBoardTask* b) {
    return order(a->State) != order(b->State) ? order(a->State) < order(b->State) : a->TaskId < b->TaskId;
  });
  return tasks;
}

bool LeadBoardGameController::IsReceiveRewardTask(int taskId) const {
  auto* record = Record();
  return record && record->TaskFinishedIDs.Contains(taskId);
}

int LeadBoardGameController::GetTaskProccess(int taskId) const {
  auto* record = Record();
  int value = 0;
  if (record) record->TaskProccess.TryGetValue(taskId, value);
  return value;
}

// Adds num to the saved progress, though the name says set, and caps it at the task's Count: 8
// plus 5 with a Count of 10 stores 10. The sum is formed in 64 bits so that it cannot overflow
// before the cap. False for a task that is not offered.
bool LeadBoardGameController::SetTaskProccess(int taskId, int num, const Config::LeaderBoardTaskConfig& config) {
  auto* record = Record();
  if (!record || !record->TaskProccess.ContainsKey(taskId)) return false;
  const int64_t sum = static_cast<int64_t>(record->TaskProccess[taskId]) + num;
  record->TaskProccess.Set(taskId, static_cast<int>(std::min<int64_t>(sum, config.Count())));
  return true;
}

void LeadBoardGameController::RemoveTaskById(int taskID) {
  auto* record = Record();
  if (!record || !record->TaskProccess.ContainsKey(taskID)) return;
  // Unlike the clearing in RefreshTask this also forgets the claim, so the task can be offered
  // again from the start.
  if (record->TaskFinishedIDs.Contains(taskID)) record->TaskFinishedIDs.Remove(taskID);
  record->TaskProccess.Remove(taskID);
  if (auto it = currentTask_.find(taskID); it != currentTask_.end()) {
    it->second->Dispose();
    currentTask_.erase(it);
  }
}

// Stage progress counts claimed tasks plus those in the complete state. The stored value only
// rises here: with 3 claimed and 1 complete a stored 2 becomes 4, while a stored 5 stays.
void LeadBoardGameController::CheckTaskStageProccessRewardProccess() {
  auto* record = Record();
  if (!record) return;
  int count = record->TaskFinishedIDs.Count();
  for (const auto& [id, task] : currentTask_)
    if (task->State == LeaderBoardTask::kComplete) ++count;
  if (record->TaskStageRewardScore() < count) record->TaskStageRewardScore = count;
}

// The share of the last box's Schedule, with the count brought up to date first: 6 of 12 gives
// 0.5. It is not capped and passes 1 once the score exceeds that Schedule.
float LeadBoardGameController::GetTaskProccessRewardProccess() {
  CheckTaskStageProccessRewardProccess();
  auto* record = Record();
  const auto& boxes = Tables().RewardConfigs;
  if (!record || !boxes || boxes->empty() || boxes->back()->Schedule() <= 0) return 0;
  return static_cast<float>(record->TaskStageRewardScore()) / static_cast<float>(boxes->back()->Schedule());
}

void LeadBoardGameController::AddTaskStageProccessRewardProccess(int add) {
  if (auto* record = Record()) record->TaskStageRewardScore = record->TaskStageRewardScore() + add;
}

// True for an unopened stage box within reach or a complete task not yet claimed. The stage score
// is read as stored and is not recounted here.
bool LeadBoardGameController::HasAnyTaskReward() const {
  auto* record = Record();
  if (!record) return false;
  if (const auto& boxes = Tables().RewardConfigs)
    for (const auto& box : *boxes)
      if (record->TaskStageRewardScore() >= box->Schedule() && !record->TaskStageRewardReceivedIDs.Contains(box->Id()))
        return true;
  for (const auto& [id, task] : currentTask_)
    if (task->State == LeaderBoardTask::kComplete && !record->TaskFinishedIDs.Contains(id)) return true;
  return false;
}

bool LeadBoardGameController::ShouldTopTaskReward() const { return !HasTopTaskReward && HasAnyTaskReward(); }

bool LeadBoardGameController::TryGetTaskProccessReward(
    int giftBoxIndex, const std::function<void(const std::map<int, int>&)>& gotReward) {
  auto* record = Record();
  const auto& boxes = Tables().RewardConfigs;
  if (!record || !boxes || giftBoxIndex < 0 || giftBoxIndex >= static_cast<int>(boxes->size())) return false;
  const auto& box = *(*boxes)[static_cast<std::size_t>(giftBoxIndex)];
  if (record->TaskStageRewardScore() < box.Schedule() || record->TaskStageRewardReceivedIDs.Contains(box.Id()))
    return false;
  // Marked as received before anything is paid, so a repeated call, even from the callback, pays
  // nothing more.
  record->TaskStageRewardReceivedIDs.Add(box.Id());
  std::map<int, int> rewards;
  for (std::size_t i = 0; i < box.Reward().size(); ++i) {
    const int amount = i < box.RewardCount().size() ? box.RewardCount()[i] : 0;
    // An ID listed twice is summed for the callback but paid entry by entry: 10 and 20 of one ID
    // are two payments and one total of 30. The check for a positive amount keeps a negative count
    // from turning into a huge unsigned one.
    rewards[box.Reward()[i]] += amount;
    if (amount > 0)
      CommonUtils::AddRewardById(box.Reward()[i], static_cast<uint32_t>(amount), ClaimReason(), nullptr, true,
                                 GetWay::Free);
  }
  if (gotReward) gotReward(rewards);
  LeaderBoardActivityBI::ReceiveStageReward(box.Id());
  return true;
}

bool LeadBoardGameController::TryGetTaskReward(int taskId, const std::function<void(int, int)>& gotReward) {
  auto* record = Record();
  auto row = Tables().GetTaskConfigByTaskID(taskId);
  if (!record || !row || record->TaskFinishedIDs.Contains(taskId)) return false;
  // The claim is recorded before the task is refreshed and the reward is given, so a second call
  // for the same task returns false.
  record->TaskFinishedIDs.Add(taskId);
  if (auto it = currentTask_.find(taskId); it != currentTask_.end()) it->second->RefreshProccess(false);
  // Only the first reward of the row is used; an empty list gives ID 0 and amount 0.
  const int id = row->Reward().empty() ? 0 : row->Reward().front();
  const int amount = row->RewardCount().empty() ? 0 : row->RewardCount().front();
  if (id == kScoreRewardId) {
    // League points go straight into the score, so they count for rank and phase like served
    // customers and show up in CheckNewScore.
    record->Score = record->Score() + amount;
  } else if (id == kItemRewardId && amount > 0) {
    CommonUtils::AddRewardById(kItemRewardId, static_cast<uint32_t>(amount), ClaimReason(), nullptr, true,
                               GetWay::Free);
  }
  LeaderBoardActivityBI::ReceiveTaskReward(taskId);
  if (gotReward) gotReward(id, amount);
  return true;
}

#ifndef NDEBUG
// Drops the listener and the live tasks but leaves the saved record, so the next CanJoinGame of a
// running league builds them again from the stored progress.
void LeadBoardGameController::Debug_ClearCurrentTask() {
  RemoveEventListener();
  DisposeTasks();
  init_ = false;
}
#endif

}  // namespace Corvane
