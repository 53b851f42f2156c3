/*
 * Keeps scored boards in process memory, separate for each Store address, and answers the two
 * leaderboard requests from them. An update is parsed, written through Put and read back through
 * Ranked to find the player's place; a list request only reads. Ranks are not stored: Ranked
 * copies a board and sorts it anew on each call. The boards sit in one static object behind one
 * mutex, which Put and Ranked take themselves.
 */
#include "game_server/Leaderboards.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <mutex>
#include <stdexcept>

#include "game_server/Handlers.h"
#include "protocol/leaderboard_api.proto.h"
#include "protocol/Protocol.h"

namespace Loopback {

namespace P = CorvaneKit::Network::API::Protocol;
using google::protobuf::Message;

namespace {

struct Stored {
  std::uint64_t score = 0;
  std::int64_t updatedAt = 0;
  // Ranked compares this straight after the score and does not look at updatedAt.
  std::uint64_t order = 0;  // breaks ties of equal times
};
using Board = std::map<std::string, Stored, std::less<>>;

// One set of boards per store: servers in one process (tests) stay apart.
struct Boards {
  // Guards both members below. It is not recursive, so code holding it must not call Put or
  // Ranked.
  std::mutex mutex;
  std::map<const Store*, std::map<std::string, Board, std::less<>>> byStore;
  std::uint64_t nextOrder = 0;
};
Boards& All() {
  static Boards boards;
  return boards;
}

template <class T>
const T& As(const Message& message) {
  // Handlers receive the base Message, so the generated type is checked at run time; a mismatch
  // throws instead of giving an Outcome.
  const T* typed = google::protobuf::DynamicCastToGenerated<T>(&message);
  if (!typed) throw std::logic_error("request of an unexpected type: " + message.GetTypeName());
  return *typed;
}

Handlers::Outcome Fail(P::ErrorCode code, std::string text) { return {code, std::move(text), nullptr}; }

template <class T>
Handlers::Outcome Ok(std::unique_ptr<T> reply) {
  return {P::SUCCESS, {}, std::move(reply)};
}

void Fill(P::LeaderboardEntry& out, const LeaderboardRow& row, std::string_view boardId) {
  out.set_leaderboard_entry_id(row.entryId);
  out.set_score(row.score);
  out.set_rank(row.rank);
  // The field is unsigned, so a negative time is raised to 0 first; cast directly, -1 would become
  // a huge number.
  out.set_updated_at(static_cast<std::uint64_t>(std::max<std::int64_t>(row.updatedAt, 0)));
  out.set_leaderboard_id(std::string(boardId));
}

// The pointer leads into `rows` and is valid only while that vector lives unchanged; null when the
// entry is absent.
const LeaderboardRow* FindRow(const std::vector<LeaderboardRow>& rows, std::string_view entryId) {
  for (const LeaderboardRow& row : rows)
    if (row.entryId == entryId) return &row;
  return nullptr;
}

}  // namespace

void Leaderboards::Put(const Store& store, std::string_view boardId, std::string_view entryId, std::uint64_t score,
                       std::int64_t now) {
  Boards& all = All();
  std::lock_guard lock(all.mutex);
  Board& board = all.byStore[&store][std::string(boardId)];
  // Replaces the old entry even when the new score is lower, and takes a fresh order number: if A
  // and B hold 50 with orders 0 and 1, A sending 50 again gets order 2 and falls behind B.
  board[std::string(entryId)] = {score, now, all.nextOrder++};
}

std::vector<LeaderboardRow> Leaderboards::Ranked(const Store& store, std::string_view boardId) {
  std::vector<std::pair<std::string, Stored>> entries;
  {
    Boards& all = All();
    std::lock_guard lock(all.mutex);
    auto boards = all.byStore.find(&store);
    if (boards == all.byStore.end()) return {};
    auto board = boards->second.find(boardId);
    if (board == boards->second.end()) return {};
    // Copied so that the sort runs after the lock is released.
    entries.assign(board->second.begin(), board->second.end());
  }
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    if (a.second.score != b.second.score) return a.second.score > b.second.score;
    return a.second.order < b.second.order;
  });
  std::vector<LeaderboardRow> rows;
  rows.reserve(entries.size());
  for (size_t i = 0; i < entries.size(); ++i)
    rows.push_back({entries[i].first, entries[i].second.score, i + 1, entries[i].second.updatedAt});
  return rows;
}

Handlers::Outcome Handlers::ListLeaderboard(const Message& message, std::uint64_t playerId, std::int64_t) {
  const auto& request = As<P::CListLeaderboard>(message);
  if (playerId == 0) return Fail(P::PARAMETER_ERROR, "login required");
  if (request.leaderboard_id().empty()) return Fail(P::PARAMETER_ERROR, "leaderboard_id is empty");
  const std::vector<LeaderboardRow> rows = Leaderboards::Ranked(store, request.leaderboard_id());
  const std::uint32_t count =
      request.count() == 0 ? Leaderboards::kMaxList : std::min(request.count(), Leaderboards::kMaxList);
  auto reply = std::make_unique<P::SListLeaderboard>();
  // An offset past the end gives an empty page. With 250 rows, offset 240 and count 0, the count
  // becomes 100 and the page is rows 240 to 249.
  const size_t first = std::min<size_t>(request.offset(), rows.size());
  const size_t last = std::min<size_t>(first + count, rows.size());
  // The page is cut from the best-first ranking, so desc only reverses the rows inside it: with
  // first 2 and last 5 it gives rows 4, 3, 2.
  for (size_t i = first; i < last; ++i)
    Fill(*reply->add_leaderboard_entries(), rows[request.desc() ? first + last - 1 - i : i], request.leaderboard_id());
  // Searched in the whole board, so the player's own entry is filled even when it lies outside the
  // page.
  if (const LeaderboardRow* me = FindRow(rows, std::to_string(playerId)))
    Fill(*reply->mutable_me(), *me, request.leaderboard_id());
  return Ok(std::move(reply));
}

Handlers::Outcome Handlers::UpdateLeaderboard(const Message& message, std::uint64_t playerId, std::int64_t now) {
  const auto& request = As<P::CUpdateLeaderboard>(message);
  if (playerId == 0) return Fail(P::PARAMETER_ERROR, "login required");
  if (request.leaderboard_id().empty()) return Fail(P::PARAMETER_ERROR, "leaderboard_id is empty");
  const std::string& text = request.score();
  std::uint64_t score = 0;
  // For an unsigned target from_chars refuses signs and leading spaces and reports overflow in ec;
  // the end check refuses trailing text, as in "12a".
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), score);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size())
    return Fail(P::PARAMETER_ERROR, "score is not a decimal number");
  const std::string me = std::to_string(playerId);
  Leaderboards::Put(store, request.leaderboard_id(), me, score, now);
  auto reply = std::make_unique<P::SUpdateLeaderboard>();
  const std::vector<LeaderboardRow> rows = Leaderboards::Ranked(store, request.leaderboard_id());
  if (const LeaderboardRow* row = FindRow(rows, me)) Fill(*reply->mutable_me(), *row, request.leaderboard_id());
  return Ok(std::move(reply));
}

}  // namespace Loopback
