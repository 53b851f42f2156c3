#pragma once
// What the event and offer commands share (debug builds only): the number
// readers and the game-progress record fetched at the time of a tap.
//
// Lenient and strict 32-bit readers as DebugInput has them. Duration: an
// unsigned 64-bit count of seconds; empty or other text counts as 0.
#ifndef NDEBUG

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "debug/DebugModel.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"

namespace Corvane::DebugNumbers {

inline std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\f\v";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

template <class T>
std::optional<T> ParseWhole(std::string_view text, bool allowSign) {
  text = Trimmed(text);
  if (allowSign && !text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || (!allowSign && text.front() == '-')) return std::nullopt;
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The menu's own lenient and strict readers.
using DebugInput::Int;
using DebugInput::TryInt;

inline std::uint64_t DurationSeconds(std::string_view text) {
  return ParseWhole<std::uint64_t>(text, true).value_or(0);
}

// Seconds or days as milliseconds, in 64 bits (the counts come from 32-bit inputs).
inline std::int64_t SecondsMs(std::int32_t seconds) { return static_cast<std::int64_t>(seconds) * 1000; }
inline std::int64_t DaysMs(std::int32_t days) { return static_cast<std::int64_t>(days) * 86'400'000; }

}  // namespace Corvane::DebugNumbers

namespace Corvane::DebugCommands {

// The loaded game-progress record, or null before a save is loaded.
inline CorvaneKit::Storage::StorageCook* Cook() {
  return CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>();
}

}  // namespace Corvane::DebugCommands

#endif  // NDEBUG
