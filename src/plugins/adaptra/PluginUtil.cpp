/*
 * Splits and joins delimited text, maps a fraction onto an integer range, strips four-byte UTF-8
 * characters and owns the list of object pools. The text and number functions keep no state.
 * ObjectPool::Get registers each new pool in that list, and Shrink and PoolCount work on it.
 */
#include "plugins/adaptra/PluginUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Log.h"
#include "plugins/adaptra/Constants.h"
#include "plugins/adaptra/ObjectPool.h"

namespace Adaptra {
namespace {

// Text with n delimiters gives n + 1 parts: with ',' as delimiter, "a,,b" gives "a", "" and "b",
// and "a," gives "a" and "".
std::vector<std::string> Split(std::string_view text, char delimiter) {
  std::vector<std::string> out;
  if (text.empty()) return out;
  for (;;) {
    const auto at = text.find(delimiter);
    out.emplace_back(text.substr(0, at));
    if (at == std::string_view::npos) break;
    text.remove_prefix(at + 1);
  }
  return out;
}

}  // namespace

std::vector<std::string> Util::DecodeEngineMessage(std::string_view msg) {
  return Split(msg, Constants::kEngineMessageDelimiter);
}

std::vector<std::string> Util::DecodeStructString(std::string_view str) { return Split(str, Constants::kStructDelimiter); }

// Nothing is escaped, so a field must not contain the delimiter.
std::string Util::EncodeStructString(const std::vector<std::string>& str) {
  std::string out;
  for (std::size_t i = 0; i < str.size(); ++i) {
    if (i) out += Constants::kStructDelimiter;
    out += str[i];
  }
  return out;
}

int Util::Float01MapToInteger(float value01, int a_include, int b_include) {
  const int lo = std::min(a_include, b_include);
  const int hi = std::max(a_include, b_include);
  // A value that is not a number maps to the lower bound; the sum is formed
  // in double so an extreme value cannot overflow the integer.
  if (std::isnan(value01)) return lo;
  // The range is taken in double because hi - lo can overflow an int. Bounds 10 and 0 with 0.25
  // give 2.5, rounded up to 3.
  const float product = static_cast<float>(static_cast<double>(hi) - lo) * value01;
  const double sum = static_cast<double>(lo) + std::ceil(static_cast<double>(product));
  // Both limits are checked before the cast, since converting a double outside the int range is
  // undefined.
  if (sum >= hi) return hi;
  if (sum <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

std::string Util::RemoveEmojiFromString(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead >= 0xF0 && lead <= 0xF7) {
      // A four-byte sequence (outside the basic plane): skip it and its continuation bytes.
      std::size_t n = 1;
      while (n < 4 && i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
      // The count stops at the first byte that is not a continuation, so a cut-off sequence does
      // not swallow the character after it.
      i += n;
      continue;
    }
    out += text[i++];
  }
  return out;
}

namespace {
// Owns the pools, while ObjectPool::Get keeps plain pointers to them, so entries must not be
// removed. Growing the vector moves only the owning pointers, not the pools.
std::vector<std::unique_ptr<IObjectPool>>& AllPools() {
  static std::vector<std::unique_ptr<IObjectPool>> pools;
  return pools;
}
}  // namespace

void ObjectPool::Register(std::unique_ptr<IObjectPool> pool) { AllPools().push_back(std::move(pool)); }

void ObjectPool::Shrink() {
  engine::Debug::Log("ObjectPool.Shrink");
  for (auto& pool : AllPools()) pool->Shrink();
}

std::size_t ObjectPool::PoolCount() { return AllPools().size(); }

}  // namespace Adaptra
