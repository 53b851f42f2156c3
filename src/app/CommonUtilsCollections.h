#pragma once
// Generic collection and parsing helpers: summing into and merging
// dictionaries, deep copies of configuration records, first and last items,
// a typed component of a named child, cutting a list into groups, parsing a
// text into a primitive type and shuffling a list. Main thread.
#include <array>
#include <cstdint>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/ExtensionsNumberStyles.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"

namespace CommonUtils {

// The entry of `key` grows by `value` (32-bit wrap-around), or is `value`.
template <class Dict, class K>
void AddWithMerge(Dict& dic, const K& key, int32_t value) {
  auto it = dic.find(key);
  if (it == dic.end()) {
    dic.emplace(key, value);
  } else {
    it->second = static_cast<int32_t>(static_cast<uint32_t>(it->second) + static_cast<uint32_t>(value));
  }
}

// `first` receives the entries of `second` whose keys it lacks (first wins);
// nothing when either is absent.
template <class Dict>
void Merge(Dict* first, const Dict* second) {
  if (!first || !second) return;
  for (const auto& [key, value] : *second)
    if (first->find(key) == first->end()) first->emplace(key, value);
}
template <class Dict>
void Merge(Dict& first, const Dict& second) {
  Merge(&first, &second);
}

namespace detail {

template <class T> struct IsSharedPtr : std::false_type {};
template <class U> struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {};
template <class T> struct IsUniquePtr : std::false_type {};
template <class U> struct IsUniquePtr<std::unique_ptr<U>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class U> struct IsOptional<std::optional<U>> : std::true_type {};
template <class T> struct IsPair : std::false_type {};
template <class A, class B> struct IsPair<std::pair<A, B>> : std::true_type {};
template <class T> struct IsSequence : std::false_type {};
template <class U, class A> struct IsSequence<std::vector<U, A>> : std::true_type {};
template <class U, class A> struct IsSequence<std::deque<U, A>> : std::true_type {};
template <class U, class A> struct IsSequence<std::list<U, A>> : std::true_type {};
template <class T> struct IsMap : std::false_type {};
template <class K, class V, class C, class A> struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A> struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};
template <class T> struct IsArray : std::false_type {};
template <class U, size_t N> struct IsArray<std::array<U, N>> : std::true_type {};

// Fields of an aggregate record, found without help from the record: the
// field count is the most initialisers its braces take, and structured
// bindings give the fields themselves.
inline constexpr size_t kMaxFields = 32;

struct AnyField {
  template <class T>
  operator T&() const&&;  // only ever named in unevaluated checks
};

template <class T, size_t... I>
constexpr bool BracesTake(std::index_sequence<I...>) {
  return requires { T{(static_cast<void>(I), AnyField{})...}; };
}

template <class T, size_t N = 0>
constexpr size_t FieldCount() {
  if constexpr (N <= kMaxFields && BracesTake<T>(std::make_index_sequence<N + 1>{}))
    return FieldCount<T, N + 1>();
  else
    return N;
}

// References to the N fields of `v`, in declaration order.
template <size_t N, class T>
auto Tie(const T& v) {
  if constexpr (N == 0) {
    return std::tuple<>();
  } else if constexpr (N == 1) {
    auto& [f0] = v;
    return std::tie(f0);
  } else if constexpr (N == 2) {
    auto& [f0, f1] = v;
    return std::tie(f0, f1);
  } else if constexpr (N == 3) {
    auto& [f0, f1, f2] = v;
    return std::tie(f0, f1, f2);
  } else if constexpr (N == 4) {
    auto& [f0, f1, f2, f3] = v;
    return std::tie(f0, f1, f2, f3);
  } else if constexpr (N == 5) {
    auto& [f0, f1, f2, f3, f4] = v;
    return std::tie(f0, f1, f2, f3, f4);
  } else if constexpr (N == 6) {
    auto& [f0, f1, f2, f3, f4, f5] = v;
    return std::tie(f0, f1, f2, f3, f4, f5);
  } else if constexpr (N == 7) {
    auto& [f0, f1, f2, f3, f4, f5, f6] = v;
    return std::tie(f0, f1, f2, f3, f4, f5, f6);
  } else if constexpr (N == 8) {
    auto& [f0, f1, f2, f3, f4, f5, f6, f7] = v;
    return std::tie(f0, f1, f2, f3, f4, f5, f6, f7);
  } else if constexpr (N == 9) {
    auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8] = v;
    return std::tie(f0, f1, f2, f3, f4, f5, f6, f7, f8);
  } else if constexpr (N == 10) {
    auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9] = v;
    return std::tie(f0, f1, f2, f3, f4, f5, f6, f7, f8, f9);
  } else if constexpr (N == 11) {
    auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10] = v;
    return std::tie(f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10);
  } else if constexpr (N == 12) {
    auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11] = v;
    return std::tie(f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11);
  } else if constexpr (N == 13) {
    auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12] = v;
    return std::tie(f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12);
  } else if constexpr (N == 14) {
    auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13] = v;
    return std::tie(f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13);
  } else if constexpr (N == 15) {
    auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14] = v;
    return std::tie(f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14);
  } else if constexpr (N == 16) {
    auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15] = v;
    return std::tie(f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15);
  } else if constexpr (N == 17) {
    auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16] = v;
    return std::tie(f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16);
  } else if constexpr (N == 18) {
    auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17] = v;
    return std::tie(f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17);
  } else if constexpr (N == 19) {
    auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18] = v;
    return std::tie(f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18);
  } else if constexpr (N == 20) {
    auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19] = v;
    return std::tie(f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19);
  } else if constexpr (N == 21) {
    auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20] = v;
    return std::tie(f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20);
  } else if constexpr (N == 22) {
    auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21] = v;
    return std::tie(f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21);
  } else if constexpr (N == 23) {
    auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22] = v;
    return std::tie(f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22);
  } else if constexpr (N == 24) {
    auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23] = v;
    return std::tie(f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23);
  } else if constexpr (N == 25) {
    auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24] = v;
    return std::tie(f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24);
  } else if constexpr (N == 26) {
    auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25] = v;
    return std::tie(f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25);
  } else if constexpr (N == 27) {
    auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26] = v;
    return std::tie(f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26);
  } else if constexpr (N == 28) {
    auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27] = v;
    return std::tie(f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27);
  } else if constexpr (N == 29) {
    auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28] = v;
    return std::tie(f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28);
  } else if constexpr (N == 30) {
    auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29] = v;
    return std::tie(f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29);
  } else if constexpr (N == 31) {
    auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30] = v;
    return std::tie(f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30);
  } else if constexpr (N == 32) {
    auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31] = v;
    return std::tie(f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31);
  }
}

// Objects of the source already copied, so shared references stay shared.
using CloneMemo = std::unordered_map<const void*, std::shared_ptr<void>>;

template <class T>
T Clone(const T& value, CloneMemo& memo) {
  if constexpr (IsSharedPtr<T>::value) {
    using U = typename T::element_type;
    static_assert(!std::is_polymorphic_v<U> || std::is_final_v<U>, "DeepClone would slice a polymorphic record");
    if (!value) return nullptr;
    if (auto seen = memo.find(value.get()); seen != memo.end()) return std::static_pointer_cast<U>(seen->second);
    auto copy = std::make_shared<std::remove_const_t<U>>(Clone(*value, memo));
    memo.emplace(value.get(), copy);
    return copy;
  } else if constexpr (IsUniquePtr<T>::value) {
    using U = typename T::element_type;
    static_assert(!std::is_polymorphic_v<U> || std::is_final_v<U>, "DeepClone would slice a polymorphic record");
    return value ? std::make_unique<U>(Clone(*value, memo)) : nullptr;
  } else if constexpr (IsOptional<T>::value) {
    return value ? T(Clone(*value, memo)) : T();
  } else if constexpr (IsPair<T>::value) {
    return T(Clone(value.first, memo), Clone(value.second, memo));
  } else if constexpr (IsSequence<T>::value) {
    T out;
    for (const auto& item : value) out.push_back(Clone(item, memo));
    return out;
  } else if constexpr (IsMap<T>::value) {
    T out;
    for (const auto& [key, item] : value) out.emplace(key, Clone(item, memo));
    return out;
  } else if constexpr (IsArray<T>::value) {
    T out{};
    for (size_t i = 0; i < value.size(); ++i) out[i] = Clone(value[i], memo);
    return out;
  } else if constexpr (std::is_class_v<T> && std::is_aggregate_v<T>) {
    constexpr size_t count = FieldCount<T>();
    static_assert(count <= kMaxFields, "DeepClone copies records of at most 32 fields");
    return std::apply([&](const auto&... field) { return T{Clone(field, memo)...}; }, Tie<count>(value));
  } else {
    // Scalars, texts and classes with their own copy constructor.
    static_assert(!std::is_pointer_v<T>, "DeepClone cannot copy what a raw pointer refers to");
    static_assert(std::is_copy_constructible_v<T>, "DeepClone needs a copyable type");
    return T(value);
  }
}

}  // namespace detail

// An independent deep copy: nested records, lists, maps and pointed-to
// records are copied, references shared inside `obj` stay shared inside the
// copy, absent ones stay absent. Aggregate records (up to 32 fields, no base
// classes or C arrays) are copied field by field; any other class is copied
// by its copy constructor, which must then copy deeply itself. A type that
// cannot be copied this way does not compile.
template <class T>
T DeepClone(const T& obj) {
  detail::CloneMemo memo;
  return detail::Clone(obj, memo);
}

// The first / last item, or the item type's default for an empty list.
template <class List>
typename List::value_type First(const List& list) {
  return list.empty() ? typename List::value_type{} : *list.begin();
}
template <class List>
typename List::value_type Last(const List& list) {
  return list.empty() ? typename List::value_type{} : *std::prev(list.end());
}

// The T component of the descendant at the slash-separated path `key`;
// nullptr when there is no such child or component.
template <class T>
T* GetItem(engine::Transform* transform, std::string_view key) {
  if (!transform || !transform->gameObject()) return nullptr;
  engine::GameObject* child = transform->gameObject()->Find(key);
  return child ? child->GetComponent<T>() : nullptr;
}
template <class T>
T* GetItem(engine::Component* script, std::string_view key) {
  return script ? GetItem<T>(script->transform(), key) : nullptr;
}

// The items in order, in groups of `stepLength` (the last holds the rest). A
// step below 1 counts as 1.
template <class T>
std::vector<std::vector<T>> ListToStepLengthList(const std::vector<T>& list, int32_t stepLength) {
  const size_t step = stepLength < 1 ? 1 : static_cast<size_t>(stepLength);
  std::vector<std::vector<T>> result;
  std::vector<T> group;
  for (const T& item : list) {
    if (group.size() >= step) result.push_back(std::move(group)), group = {};
    group.push_back(item);
  }
  if (!group.empty()) result.push_back(std::move(group));
  return result;
}

// The text as a T, or T's default (0, false, '\0') when it does not parse:
// booleans are true or false in any case; integers take blanks around, a
// leading sign and digits, and must fit T; floats also take thousands
// separators, a decimal point and an exponent ("1,5" reads 15).
template <class T>
T Parse(std::string_view s) {
  namespace nt = app::numtext;
  if constexpr (std::is_same_v<T, bool>) {
    return nt::ParseBool(s).value_or(false);
  } else if constexpr (std::is_same_v<T, char>) {
    return s.size() == 1 ? s[0] : '\0';
  } else if constexpr (std::is_integral_v<T>) {
    return nt::ParseInteger<T>(s, nt::Integer).value_or(0);
  } else if constexpr (std::is_same_v<T, float>) {
    return nt::ParseFloat(s, nt::Float | nt::AllowThousands).value_or(0.f);
  } else if constexpr (std::is_same_v<T, double>) {
    return nt::ParseDouble(s, nt::Float | nt::AllowThousands).value_or(0.0);
  } else {
    return T{};
  }
}

// Fisher-Yates shuffle in place, drawn from the cryptographic source (never
// the gameplay generator). Lists of up to 255 items draw one byte per step,
// rejecting bytes that would bias the remainder; longer lists draw 32-bit
// values the same unbiased way.
template <class List>
void Shuffle(List& list) {
  size_t n = list.size();
  while (n > 1) {
    size_t k;
    if (n <= 255) {
      const unsigned limit = static_cast<unsigned>(n * (255 / n));
      uint8_t b;
      do engine::CryptoRandom::Fill(&b, 1);
      while (b >= limit);
      k = b % n;
    } else {
      k = engine::CryptoRandom::Below(static_cast<uint32_t>(n));
    }
    --n;
    using std::swap;
    swap(list[k], list[n]);
  }
}

}  // namespace CommonUtils
