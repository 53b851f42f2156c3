/*
 * Converts the text columns of gallery rows into numbers, prices and staged lists, and gives enum
 * values printable names. The conversions rest on one strict integer parser, ParsePiece, and on
 * Split, which cuts a column at its separators. List columns drop a bad piece and log it, while
 * single values fall back to a default chosen by the caller. The lists are built anew on each
 * call, so the error lines of a bad column repeat.
 */
#include "config/gallery/GalleryConfigRecords.h"

#include <charconv>
#include <climits>
#include <string_view>

#include "engine/Log.h"
#include "sdk/GameLog.h"

namespace Corvane::Config {

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

// Blanks around the digits and a leading sign are accepted.
bool ParsePiece(std::string_view piece, int& out) {
  // std::from_chars takes a minus sign but neither a plus sign nor blanks, so these are removed by
  // hand.
  piece = Trim(piece);
  if (!piece.empty() && piece.front() == '+') {
    piece.remove_prefix(1);
    // Without this test "+-5" would pass as -5.
    if (!piece.empty() && piece.front() == '-') return false;  // one sign at most
  }
  if (piece.empty()) return false;
  const char* end = piece.data() + piece.size();
  auto [ptr, ec] = std::from_chars(piece.data(), end, out);
  // Both tests matter: "12x" stops before the end, and 99999999999 is out of range for int. For
  // "12x" out has already been set to 12, so callers must go by the result.
  return ec == std::errc() && ptr == end;
}

// Gives at least one piece, even for an empty text, and keeps empty ones: "1;;2" has three. The
// pieces are views, so the text must outlive them.
std::vector<std::string_view> Split(std::string_view text, char sep) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (;;) {
    std::size_t at = text.find(sep, start);
    if (at == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

void LogBad(int id, const char* column, const std::string& text) {
  CorvaneKit::GameLog::LogError("RewardConfig Id : " + std::to_string(id) + " " + column + " " + text + " has error !");
}

// Every dropped piece writes its own line, quoting the whole column.
std::vector<std::vector<int>> StageLists(int id, const char* column, const std::string& text) {
  std::vector<std::vector<int>> stages;
  for (std::string_view stage : Split(text, ';')) {
    // The stage is added before its pieces are read, so stage numbers stay aligned even if a stage
    // ends up empty: "5,x;7" gives {5} and {7}.
    auto& list = stages.emplace_back();
    for (std::string_view piece : Split(stage, ',')) {
      int v = 0;
      if (ParsePiece(piece, v))
        list.push_back(v);
      else
        LogBad(id, column, text);
    }
  }
  return stages;
}

}  // namespace

int ParseDecimalText(const std::string& text, int fallback, bool* ok) {
  int v = 0;
  const bool good = ParsePiece(text, v);
  if (ok) *ok = good;
  return good ? v : fallback;
}

// An unreadable price becomes INT_MAX and not 0, so it cannot pass for free.
int CardBagConfig::ItemPrice() const {
  bool ok = false;
  const int price = ParseDecimalText(BagPrice(), INT_MAX, &ok);
  if (!ok) CorvaneKit::GameLog::LogError("CardBagConfig " + std::to_string(CardBagId()) + " BagPrice is no number");
  return price;
}

int RotaryTableConfig::ItemPrice() const {
  bool ok = false;
  const int price = ParseDecimalText(RotaryTablePrice(), INT_MAX, &ok);
  if (!ok)
    CorvaneKit::GameLog::LogError("RotaryTableConfig " + std::to_string(RotaryTableId()) + " RotaryTablePrice is no number");
  return price;
}

// Finds the first card bag slot and returns the reward id at the same position, or an empty text
// if there is none. Both lengths bound the loop, since only remote texts have them compared.
std::string RotaryTableConfig::CardBagID4BI() const {
  const auto& kinds = RotaryTableType();
  const auto& ids = RotaryTableRewardId();
  for (std::size_t i = 0; i < kinds.size() && i < ids.size(); ++i)
    if (kinds[i] == static_cast<int>(Gallery::GalleryRotaryTableType::CardBag)) return std::to_string(ids[i]);
  return {};
}

int RewardConfig::GalleryMapRoom() const { return ParseDecimalText(CookingPlace(), -1); }

// Dropped pieces move the later ones up: "10;x;30" gives {10, 30}.
std::vector<int> RewardConfig::TargetList() const {
  std::vector<int> targets;
  for (std::string_view piece : Split(Target(), ';')) {
    int v = 0;
    if (ParsePiece(piece, v))
      targets.push_back(v);
    else
      LogBad(RewardId(), "Target", Target());
  }
  return targets;
}

// Takes the last target, not the sum: "10;20;30" gives 30.
int RewardConfig::TotalTarget() const {
  auto targets = TargetList();
  return targets.empty() ? 0 : targets.back();
}

std::vector<std::vector<int>> RewardConfig::RewardList() const { return StageLists(RewardId(), "Reward", Reward()); }

std::vector<std::vector<int>> RewardConfig::RewardNumList() const {
  return StageLists(RewardId(), "Rewardnum", Rewardnum());
}

// Names are kept untrimmed, and empty ones stay in place.
std::vector<std::vector<std::string>> RewardConfig::RewardBoxImageList() const {
  std::vector<std::vector<std::string>> stages;
  for (std::string_view stage : Split(RewardBoxImage(), ';')) {
    auto& list = stages.emplace_back();
    for (std::string_view piece : Split(stage, ',')) list.emplace_back(piece);
  }
  return stages;
}

namespace Gallery {

std::string GalleryTypeName(GalleryType t) {
  switch (t) {
    case GalleryType::None:
      return "None";
    case GalleryType::RESTAURANT:
      return "RESTAURANT";
    case GalleryType::NPC:
      return "NPC";
    case GalleryType::ACHIEVEMENT:
      return "ACHIEVEMENT";
    case GalleryType::PUZZLE:
      return "PUZZLE";
    case GalleryType::ACTIVITY:
      return "ACTIVITY";
  }
  // Reached by a number that matches no enumerator.
  return std::to_string(static_cast<int>(t));
}

std::string GalleryShopTypeName(GalleryShopType t) {
  switch (t) {
    case GalleryShopType::None:
      return "None";
    case GalleryShopType::CardBag:
      return "CardBag";
    case GalleryShopType::RotaryTable:
      return "RotaryTable";
    case GalleryShopType::Bingo:
      return "Bingo";
    case GalleryShopType::LinkGame:
      return "LinkGame";
    case GalleryShopType::ExcavateGame:
      return "ExcavateGame";
  }
  return std::to_string(static_cast<int>(t));
}

}  // namespace Gallery

}  // namespace Corvane::Config
