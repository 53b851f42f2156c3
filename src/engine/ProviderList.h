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
#include <iterator>
#include <memory>
#include <optional>
#include <span>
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
  ProviderList() = default;
  // A copy holds the live providers only, outside any round.
  ProviderList(const ProviderList& other) : providers_(other.Live()) {}
  ProviderList& operator=(const ProviderList& other) {
    if (this != &other) {
      std::vector<T*> live = other.Live();
      if (rounds_ > 0) {
        ClearSlots();
        providers_.insert(providers_.end(), live.begin(), live.end());
      } else {
        providers_ = std::move(live);
      }
    }
    return *this;
  }

  // Null is ignored.
  void Add(T* provider) {
    if (provider && !Contains(provider)) providers_.push_back(provider);
  }
  // During a round the slot is emptied and closed up once the outermost round
  // ends, so the places the round walks stay where they are.
  void Remove(T* provider) {
    if (!provider) return;
    if (rounds_ == 0) {
      std::erase(providers_, provider);
      return;
    }
    for (T*& slot : providers_)
      if (slot == provider) {
        slot = nullptr;
        emptied_ = true;
      }
  }
  void Clear() {
    if (rounds_ == 0)
      providers_.clear();
    else
      ClearSlots();
  }
  bool Empty() const { return Size() == 0; }
  std::size_t Size() const {
    if (!emptied_) return providers_.size();
    return providers_.size() - static_cast<std::size_t>(std::count(providers_.begin(), providers_.end(), nullptr));
  }
  bool Contains(const T* provider) const {
    return provider && std::find(providers_.begin(), providers_.end(), provider) != providers_.end();
  }

  // Calls `ask(provider)` on every provider in order; true when any of them
  // answered. A provider removed during the round is not called any more; one
  // added during it is called from the next round on.
  template <class Ask>
  bool All(Ask&& ask) const {
    bool answered = false;
    Each([&](T& provider) {
      AnswerScope scope;
      ask(provider);
      answered = answered || scope.Answered();
      return false;
    });
    return answered;
  }

  // Asks providers in order until one answers with what `wins` accepts; the
  // later ones are not asked. When providers answered but none won, the
  // first answer given; none when no provider answered.
  template <class Ask, class Wins>
  auto First(Ask&& ask, Wins&& wins) const -> std::optional<std::decay_t<decltype(ask(std::declval<T&>()))>> {
    std::optional<std::decay_t<decltype(ask(std::declval<T&>()))>> first;
    std::optional<std::decay_t<decltype(ask(std::declval<T&>()))>> won;
    Each([&](T& provider) {
      AnswerScope scope;
      auto answer = ask(provider);
      if (!scope.Answered()) return false;
      if (wins(answer)) {
        won = std::move(answer);
        return true;
      }
      if (!first) first = std::move(answer);
      return false;
    });
    return won ? std::move(won) : std::move(first);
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
    Each([&](T& provider) {
      AnswerScope scope;
      auto answer = ask(provider);
      if (!scope.Answered()) return false;
      answered = true;
      start = combine(std::move(start), std::move(answer));
      return false;
    });
    if (!answered) return std::nullopt;
    return start;
  }

 private:
  // Calls `visit(provider)` on the providers there when the round began, in
  // order, skipping those removed since, until it returns true. The list is
  // walked in place: while a round runs, removals only empty slots and
  // additions go past the round's end, so a provider may add or remove
  // providers (or ask the list again) while it is called.
  template <class Visit>
  void Each(Visit&& visit) const {
    const std::size_t count = providers_.size();
    ++rounds_;
    struct End {
      const ProviderList* list;
      ~End() {
        if (--list->rounds_ == 0 && list->emptied_) {
          std::erase(list->providers_, nullptr);
          list->emptied_ = false;
        }
      }
    } end{this};
    for (std::size_t i = 0; i < count; ++i) {
      T* provider = providers_[i];
      if (provider && visit(*provider)) return;
    }
  }
  std::vector<T*> Live() const {
    std::vector<T*> live;
    std::copy_if(providers_.begin(), providers_.end(), std::back_inserter(live), [](T* p) { return p != nullptr; });
    return live;
  }
  void ClearSlots() {
    std::fill(providers_.begin(), providers_.end(), nullptr);
    emptied_ = emptied_ || !providers_.empty();
  }

  // Mutable for the rounds' bookkeeping: the last round to end closes up the
  // slots emptied during it (only a non-const Remove or Clear empties one).
  mutable std::vector<T*> providers_;  // null: removed during a round that still runs
  mutable int rounds_ = 0;             // rounds running now (nested when a provider asks again)
  mutable bool emptied_ = false;       // some slot is null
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
  // The same with the functions of the keys in `first` called first, in that
  // order (a key not in the list is skipped), then the others in list order.
  bool CallOrdered(std::span<const std::string_view> first, Args... args) const {
    if (entries_.empty()) return false;
    auto round = entries_;
    std::stable_sort(round.begin(), round.end(), [&first](const auto& a, const auto& b) {
      auto rank = [&first](const std::string& key) {
        const auto at = std::find(first.begin(), first.end(), std::string_view(key));
        return static_cast<std::size_t>(at - first.begin());
      };
      return rank(a->key) < rank(b->key);
    });
    for (const auto& entry : round) {
      if (std::find(entries_.begin(), entries_.end(), entry) == entries_.end()) continue;
      const Function function = entry->function;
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
