/*
 * Parses the texts typed into the debug menu and turns the registered tab providers into its
 * catalogue. Register fills a process-wide list; Init runs the providers in that order and stores
 * the results, and Tab then searches the stored results, not the list. A provider registered after
 * the catalogue is built therefore gets no tab.
 */
#include "debug/DebugModel.h"

#ifndef NDEBUG

#include <charconv>
#include <cmath>
#include <exception>
#include <system_error>

#include "engine/Log.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"

namespace Corvane {
namespace {

struct Registered {
  std::string caption;
  DebugTabs::Provider provider;
};

std::vector<Registered>& Providers() {
  // Built on first use, so registration does not depend on the order in which static objects of
  // different source files are initialised.
  static std::vector<Registered> providers;
  return providers;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

namespace DebugInput {

std::int32_t StrictInt(std::string_view text) {
  std::int32_t value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  if (!text.empty() && *first == '+') ++first;  // a leading plus, as the platform's parser allows
  // from_chars skips no blanks and stops at the first character it cannot use, so the end check
  // rejects "12a" and " 12". 2147483648 is rejected through the error code, as it does not fit 32
  // bits.
  const auto [end, error] = std::from_chars(first, last, value);
  if (text.empty() || error != std::errc() || end != last)
    throw DebugInputError("not a whole number: " + Quoted(text));
  return value;
}

float StrictFloat(std::string_view text) {
  float value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  if (!text.empty() && *first == '+') ++first;
  const auto [end, error] = std::from_chars(first, last, value);
  // from_chars accepts "inf" and "nan", hence the separate check for a finite value.
  if (text.empty() || error != std::errc() || end != last || !std::isfinite(value))
    throw DebugInputError("not a number: " + Quoted(text));
  return value;
}

std::optional<std::int32_t> TryInt(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  const auto begin = text.find_first_not_of(kBlanks);
  // Blank or empty text ends here, so at least one character is left when the sign is read below.
  // For " +7 " the trim leaves "+7", the plus is skipped and the result is 7.
  if (begin == std::string_view::npos) return std::nullopt;
  text = text.substr(begin, text.find_last_not_of(kBlanks) - begin + 1);
  const char* first = text.data();
  const char* last = first + text.size();
  // One sign: from_chars takes a minus only, so a plus is skipped here.
  if (*first == '+' && last - first > 1 && first[1] != '-' && first[1] != '+') ++first;
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last) return std::nullopt;
  return value;
}

std::int32_t Int(std::string_view text) {
  if (const auto value = TryInt(text)) return *value;
  throw DebugInputError("not a whole number: " + Quoted(text));
}

}  // namespace DebugInput

void DebugTabs::Register(std::string caption, Provider provider) {
  for (const Registered& entry : Providers()) {
    if (entry.caption == caption) {
      engine::Debug::LogError("DebugTabs: the tab " + Quoted(caption) + " is registered already; the first is kept");
      return;
    }
  }
  Providers().push_back({std::move(caption), std::move(provider)});
}

bool DebugTabs::Has(const std::string& caption) {
  for (const Registered& entry : Providers())
    if (entry.caption == caption) return true;
  return false;
}

void DebugTabs::ClearForTests() { Providers().clear(); }

void DebugModel::InitImmediately() {
  cookStorage = CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>();
}

void DebugModel::Init() {
  // Calls made before anything is registered leave the catalogue empty, and a later call can still
  // fill it.
  if (!_tabCfgs.empty()) return;
  for (const Registered& entry : Providers()) {
    DebugTabCfg tab;
    try {
      // An empty provider yields an empty tab; calling it would throw.
      if (entry.provider) tab.Cfg = entry.provider(*this);
    } catch (const std::exception& error) {
      // One broken tab keeps its place, empty; the others are made.
      engine::Debug::LogException(error, "debug tab " + Quoted(entry.caption));
      tab.Cfg.clear();
    }
    _tabCfgs.emplace_back(entry.caption, std::move(tab));
  }
}

const DebugTabCfg* DebugModel::Tab(const std::string& caption) const {
  // The result points into the vector, which Init does not touch again once it has entries.
  for (const auto& [key, tab] : _tabCfgs)
    if (key == caption) return &tab;
  return nullptr;
}

}  // namespace Corvane

#endif  // NDEBUG
