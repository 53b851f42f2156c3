/*
 * Converts, checks and draws small values for the level events, and keeps a purchase list that
 * lives entirely in one preference string. LevelupText and ReadLevelupText are a matching pair.
 * Both draws add up their weights in 64 bits before narrowing to int. A change to the purchase
 * list reads, edits and rewrites the whole string.
 */
#include "activity/level/LevelEventRules.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

#include "engine/Preferences.h"
#include "engine/Random.h"

namespace Corvane::LevelEventRules {

int32_t Clamp32(int64_t v) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

std::string FloatText(float v) {
  char buf[32];
  // to_chars ignores the locale, so the decimal mark is always a point and the text cannot gain a
  // comma.
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, p) : std::string("0");
}

bool IsPlainName(const std::string& text) {
  // The unsigned char parameter matters: isalnum is undefined for negative char values. An empty
  // text passes, since no character fails.
  return std::all_of(text.begin(), text.end(),
                     [](unsigned char c) { return std::isalnum(c) != 0 || c == '_'; });
}

std::string LevelupText(int level, float progress) { return std::to_string(level) + "," + FloatText(progress); }

bool ReadLevelupText(const std::string& text, int& level, float& progress) {
  const auto comma = text.find(',');
  if (text.empty() || comma == std::string::npos || text.find(',', comma + 1) != std::string::npos) return false;
  int l = 0;
  float p = 0;
  // Each number must end exactly at its boundary: "7,0.5" gives 7 and 0.5, while "7x,0.5" and
  // "7,0.5 " are refused. from_chars also reads "nan" and "inf", hence the isfinite test.
  auto [p1, e1] = std::from_chars(text.data(), text.data() + comma, l);
  auto [p2, e2] = std::from_chars(text.data() + comma + 1, text.data() + text.size(), p);
  if (e1 != std::errc() || e2 != std::errc() || p1 != text.data() + comma || p2 != text.data() + text.size() ||
      !std::isfinite(p))
    return false;
  level = l;
  progress = p;
  return true;
}

int DrawByWeight(const std::vector<int>& weights, size_t n) {
  n = std::min(n, weights.size());
  int64_t total = 0;
  for (size_t i = 0; i < n; ++i) total += std::max(0, weights[i]);
  if (total <= 0 || total > std::numeric_limits<int>::max()) return -1;
  // With weights {2, 0, 3} the total is 5: r of 0 or 1 gives index 0, r of 2 to 4 gives index 2.
  const int r = engine::Random::Range(0, static_cast<int>(total));
  int64_t sum = 0;
  for (size_t i = 0; i < n; ++i) {
    sum += std::max(0, weights[i]);
    if (sum > r) return static_cast<int>(i);
  }
  return -1;
}

int FirstRunningSumAtLeast(const std::vector<int>& weights, size_t n, int64_t r) {
  n = std::min(n, weights.size());
  int64_t sum = 0;
  bool any = false;
  for (size_t i = 0; i < n; ++i) {
    if (weights[i] <= 0) continue;  // a row weighted 0 is never drawn
    any = true;
    sum += weights[i];
    // With weights {2, 0, 3}, r of 0 to 2 gives index 0 and r of 3 or 4 gives index 2. With n = 1,
    // r = 3 finds nothing.
    if (sum >= r) return static_cast<int>(i);
  }
  // All weights 0: the draw is 0 and the first candidate is taken.
  if (!any) {
    int64_t total = 0;
    for (int w : weights) total += std::max(0, w);
    if (total == 0 && n > 0) return 0;
  }
  return -1;
}

int DrawByWeightAtLeast(const std::vector<int>& weights, size_t n) {
  int64_t total = 0;
  for (int w : weights) total += std::max(0, w);
  if (total > std::numeric_limits<int>::max()) return -1;
  const int64_t r = total > 0 ? engine::Random::Range(0, static_cast<int>(total)) : 0;
  return FirstRunningSumAtLeast(weights, n, r);
}

std::pair<int, int> CountRange(const std::vector<int>& count) {
  if (count.empty()) return {1, 1};
  const int a = std::max(count[0], 1);
  const int b = count.size() > 1 ? std::max(count[1], 1) : a;
  // {5, 2} becomes 2 to 5, {3} becomes 3 to 3, and {0} becomes 1 to 1.
  return {std::min(a, b), std::max(a, b)};
}

std::vector<std::pair<int, int>> PendingPurchases::List() const {
  std::vector<std::pair<int, int>> out;
  std::stringstream in(engine::Preferences::GetString(key_));
  std::string item;
  // "9:120,13:44" yields (9, 120) and (13, 44). An item without a colon or with an unreadable id
  // is skipped and the rest still load.
  while (std::getline(in, item, ',')) {
    const auto colon = item.find(':');
    if (colon == std::string::npos) continue;
    int type = 0;
    int id = 0;
    auto [p1, e1] = std::from_chars(item.data(), item.data() + colon, type);
    auto [p2, e2] = std::from_chars(item.data() + colon + 1, item.data() + item.size(), id);
    if (e1 == std::errc() && e2 == std::errc() && p2 == item.data() + item.size()) out.emplace_back(type, id);
  }
  return out;
}

void PendingPurchases::Set(const std::vector<std::pair<int, int>>& items) const {
  std::string text;
  for (const auto& [type, id] : items) text += (text.empty() ? "" : ",") + std::to_string(type) + ":" + std::to_string(id);
  engine::Preferences::SetString(key_, text);
}

void PendingPurchases::Keep(int type, int shopId) const {
  // Appends without looking for duplicates, so the same item bought twice stays two deliveries.
  auto items = List();
  items.emplace_back(type, shopId);
  Set(items);
}

}  // namespace Corvane::LevelEventRules
