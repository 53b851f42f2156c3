/*
 * Copies, searches, filters and prints sequences through static templates that keep no caller data
 * between calls. Pointer parameters are the ones that accept null; a reference parameter needs a
 * real sequence. Short forms build on fuller ones: the array appends start from ToList,
 * two-argument Select supplies an identity selector, and ToStringEx without a converter streams
 * each element. Returned containers own copies of the elements, though copied handles such as
 * shared_ptr still lead to the same objects.
 */
#pragma once
// Small generic operations on arrays (vectors), lists and any sequence. Each
// walks its input once, in order, and builds a new result, except
// ListExtensions::Append, which fills the list it is given. A missing input
// (null pointer) reads as an empty sequence.
#include <cstddef>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <vector>

namespace Adaptra {

struct ArrayExtensions {
  template <class T>
  static std::vector<T> ToList(const std::vector<T>* array) {
    return array ? *array : std::vector<T>{};
  }
  template <class T>
  static std::vector<T> Append(const std::vector<T>* array, T element) {
    std::vector<T> out = ToList(array);
    out.push_back(std::move(element));
    return out;
  }
  template <class T, class Range>
  static std::vector<T> AppendEnumerable(const std::vector<T>* array, const Range& collection) {
    // The copy is complete before the loop starts, so `collection` may be the source array itself:
    // {1, 2} appended to itself gives {1, 2, 1, 2}.
    std::vector<T> out = ToList(array);
    for (const auto& e : collection) out.push_back(e);
    return out;
  }
  template <class T>
  static T GetWithDefault(const std::vector<T>* array, long long index, T def) {
    // The index is signed so that a negative one is rejected before the cast to size_t, which
    // would turn -1 into a huge number. With three elements, index 2 reads the last and index 3
    // returns `def`.
    if (!array || index < 0 || index >= static_cast<long long>(array->size())) return def;
    return (*array)[static_cast<std::size_t>(index)];
  }
};

struct IEnumerableExtensions {
  template <class T>
  using JudgeDelegate = std::function<bool(const T&)>;
  template <class T, class TResult>
  using SelectorDelegate = std::function<TResult(const T&)>;
  template <class T>
  using ToStringDelegate = std::function<std::string(const T&)>;
  template <class T>
  using CompareDelegate = std::function<int(const T&, const T&)>;

  template <class Range, class E>
  static bool CheckContains(const Range& collection, const E& e) {
    for (const auto& x : collection)
      if (x == e) return true;
    return false;
  }
  // Position of the first element equal to `element`, or of the first for
  // which `condition` holds; -1 when none (or for an empty condition).
  template <class Range, class E>
    requires(!std::is_invocable_v<const E&, const typename Range::value_type&>)
  static long long IndexOfEx(const Range& collection, const E& element) {
    // This overload drops out when `element` can be called with a sequence element, which leaves
    // lambdas to the predicate form. For {4, 7, 7} and 7 the result is 1.
    long long i = 0;
    for (const auto& x : collection) {
      if (x == element) return i;
      ++i;
    }
    return -1;
  }
  // type_identity_t keeps the condition out of template deduction, so a plain lambda converts to
  // the std::function type that Range fixes.
  template <class Range>
  static long long IndexOfEx(const Range& collection,
                             const std::type_identity_t<JudgeDelegate<typename Range::value_type>>& condition) {
    if (!condition) return -1;
    long long i = 0;
    for (const auto& x : collection) {
      if (condition(x)) return i;
      ++i;
    }
    return -1;
  }
  template <class Range, class T = typename Range::value_type>
  static std::vector<T> Select(const Range& collection, const std::type_identity_t<JudgeDelegate<T>>& judger) {
    static const SelectorDelegate<T, T> itself = [](const T& x) { return x; };
    return Select<Range, T, T>(collection, judger, itself);
  }
  // TResult cannot be deduced, so callers name it after Range, as in Select<std::vector<int>,
  // std::string>(...). An empty judger keeps every element; the selector must not be empty once an
  // element is kept.
  template <class Range, class TResult, class T = typename Range::value_type>
  static std::vector<TResult> Select(const Range& collection, const std::type_identity_t<JudgeDelegate<T>>& judger,
                                     const std::type_identity_t<SelectorDelegate<T, TResult>>& selector) {
    std::vector<TResult> out;
    for (const auto& x : collection)
      if (!judger || judger(x)) out.push_back(selector(x));
    return out;
  }
  template <class Range, class T = typename Range::value_type>
  static std::vector<T> ToListEx(const Range& collection) {
    return std::vector<T>(std::begin(collection), std::end(collection));
  }
  template <class Range, class T = typename Range::value_type>
  static std::vector<T> ToArrayEx(const Range& collection) {
    return ToListEx(collection);
  }
  // Duplicates collapse and the input order is lost: {3, 3, 5} gives a set of two. T needs
  // std::hash and equality.
  template <class Range, class T = typename Range::value_type>
  static std::unordered_set<T> ToHashSet(const Range* collection) {
    std::unordered_set<T> out;
    if (collection)
      for (const auto& x : *collection) out.insert(x);
    return out;
  }
  // "<name> = {\n" then "\t<element>,\n" per element, then "}".
  template <class Range>
  static std::string ToStringEx(const Range* collection, std::string_view name) {
    return ToStringEx<Range>(collection, name, [](const typename Range::value_type& x) {
      std::ostringstream s;
      s << x;
      return s.str();
    });
  }
  template <class Range>
  static std::string ToStringEx(const Range* collection, std::string_view name,
                                const ToStringDelegate<typename Range::value_type>& toString) {
    std::string out(name);
    // Null and empty inputs print alike: the name "ids" gives "ids = {\n}". The last element keeps
    // its trailing comma.
    out += " = {\n";
    if (collection)
      for (const auto& x : *collection) {
        out += '\t';
        out += toString(x);
        out += ",\n";
      }
    out += "}";
    return out;
  }
};

struct ListExtensions {
  // Appends `him` to `self` and returns it.
  template <class T, class Range>
  static std::vector<T>& Append(std::vector<T>& self, const Range& him) {
    // `him` must not be `self`, because push_back invalidates the iterators this loop would be
    // using.
    for (const auto& x : him) self.push_back(x);
    return self;
  }
  // The null-list form: a new list filled with `him`.
  template <class Range, class T = typename Range::value_type>
  static std::vector<T> Append(std::nullptr_t, const Range& him) {
    std::vector<T> out;
    // Append returns a reference to the local `out`; the by-value return type copies the vector
    // before `out` is destroyed.
    return Append(out, him);
  }
};

}  // namespace Adaptra
