#pragma once
// An ordered list of providers behind one hook, for hooks that several
// features answer at once. Every feature adds itself; none replaces another.
// The list calls its providers in the order they were added; adding one that
// is already there keeps it once, in its first place, and removing one leaves
// the others. Not owned; main thread only.
//
// A provider answers a member by implementing it. Interfaces give their
// members a default that declines (`DeclineAnswer`), so a provider implements
// only what its feature serves and the list can tell "nobody answered" (the
// hook's own default then answers) from an answer that happens to be false.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// Called from an interface's default member: the provider has no answer.
void DeclineAnswer();
template <class T>
T DeclineAnswer(T answer) {
  DeclineAnswer();
  return answer;
}

// Tracks whether the provider member called within its lifetime declined.
// Scopes nest: a provider that asks another list keeps its own answer.
class AnswerScope {
 public:
  AnswerScope();
  ~AnswerScope();
  AnswerScope(const AnswerScope&) = delete;
  AnswerScope& operator=(const AnswerScope&) = delete;
  bool Answered() const;

 private:
  bool outer_;
};

// Wraps `action` so that it runs at most once however many holders call it;
// null stays null.
std::function<void()> RunOnce(std::function<void()> action);

// `answer` when set, else what `fallback()` gives: the hook's own default
// for a question no provider answered.
template <class R, class F>
R OrDefault(std::optional<R> answer, F&& fallback) {
  return answer ? std::move(*answer) : fallback();
}

template <class T>
class ProviderList {
 public:
  // Null is ignored.
  void Add(T* provider) {
    if (provider && !Contains(provider)) providers_.push_back(provider);
  }
  void Remove(T* provider) { std::erase(providers_, provider); }
  void Clear() { providers_.clear(); }
  bool Empty() const { return providers_.empty(); }
  std::size_t Size() const { return providers_.size(); }
  bool Contains(const T* provider) const {
    return std::find(providers_.begin(), providers_.end(), provider) != providers_.end();
  }

  // Calls `ask(provider)` on every provider in order; true when any of them
  // answered. A provider removed during the round is not called any more; one
  // added during it is called from the next round on.
  template <class Ask>
  bool All(Ask&& ask) const {
    bool answered = false;
    for (T* provider : Round()) {
      if (!Contains(provider)) continue;
      AnswerScope scope;
      ask(*provider);
      answered = answered || scope.Answered();
    }
    return answered;
  }

  // Asks providers in order until one answers with what `wins` accepts; the
  // later ones are not asked. When providers answered but none won, the
  // first answer given; none when no provider answered.
  template <class Ask, class Wins>
  auto First(Ask&& ask, Wins&& wins) const -> std::optional<std::decay_t<decltype(ask(std::declval<T&>()))>> {
    std::optional<std::decay_t<decltype(ask(std::declval<T&>()))>> first;
    for (T* provider : Round()) {
      if (!Contains(provider)) continue;
      AnswerScope scope;
      auto answer = ask(*provider);
      if (!scope.Answered()) continue;
      if (wins(answer)) return answer;
      if (!first) first = std::move(answer);
    }
    return first;
  }

  // The first provider answering true wins: "did it open / take over" and
  // "any" questions.
  template <class Ask>
  std::optional<bool> FirstTrue(Ask&& ask) const {
    return First(std::forward<Ask>(ask), [](bool answer) { return answer; });
  }

  // Every provider's answer folded into `start` (sums, lists); none when no
  // provider answered.
  template <class R, class Ask, class Combine>
  std::optional<R> Fold(R start, Ask&& ask, Combine&& combine) const {
    bool answered = false;
    for (T* provider : Round()) {
      if (!Contains(provider)) continue;
      AnswerScope scope;
      auto answer = ask(*provider);
      if (!scope.Answered()) continue;
      answered = true;
      start = combine(std::move(start), std::move(answer));
    }
    if (!answered) return std::nullopt;
    return start;
  }

 private:
  // A copy, so a provider may add or remove providers while it is called.
  std::vector<T*> Round() const { return providers_; }

  std::vector<T*> providers_;
};

// A list of plain functions that are all called in order. Each is added
// under a key naming its owner: adding a key again replaces that function in
// its place, so it still runs once.
template <class... Args>
class FunctionList {
 public:
  using Function = std::function<void(Args...)>;

  // An empty function removes the key.
  void Add(std::string_view key, Function function) {
    if (!function) {
      Remove(key);
      return;
    }
    for (auto& entry : entries_)
      if (entry->key == key) {
        entry->function = std::move(function);
        return;
      }
    entries_.push_back(std::make_shared<Entry>(Entry{std::string(key), std::move(function)}));
  }
  void Remove(std::string_view key) {
    std::erase_if(entries_, [key](const std::shared_ptr<Entry>& entry) { return entry->key == key; });
  }
  void Clear() { entries_.clear(); }
  bool Empty() const { return entries_.empty(); }
  std::size_t Size() const { return entries_.size(); }

  // Calls every function in order; false when the list is empty. A function
  // removed by an earlier one in the same round is not called.
  bool Call(Args... args) const {
    if (entries_.empty()) return false;
    const auto round = entries_;
    for (const auto& entry : round) {
      if (std::find(entries_.begin(), entries_.end(), entry) == entries_.end()) continue;
      const Function function = entry->function;  // it may replace itself while it runs
      function(args...);
    }
    return true;
  }

 private:
  struct Entry {
    std::string key;
    Function function;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace engine
