#pragma once
// Tracked containers inside save records. They behave as the map and list they
// wrap, but every mutating operation reports a change to the save manager
// (local version +1, and the immediate local save or upload the container was
// built to ask for). Removals report before they remove; only the two indexer
// setters compare first and report nothing for an equal value. Reading a save
// into a container reports nothing.
//
// Record values are held by shared_ptr: records are objects with identity, and
// storing a different object with equal fields is a change.
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "storage/StorageBase.h"

namespace CorvaneKit::Storage {

namespace detail {
void WarnDeleting();
void WarnReordering();

template <class K>
std::string KeyToName(const K& key) {
  if constexpr (std::is_same_v<K, std::string>) return key;
  else return std::to_string(key);
}

template <class K>
bool NameToKey(const std::string& name, K& out) {
  if constexpr (std::is_same_v<K, std::string>) {
    out = name;
    return true;
  } else {
    if (name.empty()) return false;
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(name.c_str(), &end, 10);
    if (*end != '\0' || errno != 0 || v < std::numeric_limits<K>::min() || v > std::numeric_limits<K>::max())
      return false;
    out = static_cast<K>(v);
    return true;
  }
}
}  // namespace detail

// An insertion-ordered map from K (int or string) to V.
template <class K, class V>
class StorageDictionary : public StorageMember {
 public:
  using Entry = std::pair<K, V>;

  // As a member of a record.
  StorageDictionary(StorageBase* owner, const char* key, bool syncForce = false, bool syncForceRemote = false)
      : StorageMember(owner, key), syncForce_(syncForce), syncForceRemote_(syncForceRemote) {}
  // Stand-alone (not persisted by any record).
  explicit StorageDictionary(bool syncForce = false, bool syncForceRemote = false)
      : StorageDictionary(nullptr, "", syncForce, syncForceRemote) {}

  // Reads; they report nothing.
  int Count() const { return static_cast<int>(entries_.size()); }
  bool ContainsKey(const K& key) const { return index_.count(key) > 0; }
  bool TryGetValue(const K& key, V& out) const {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    out = entries_[it->second].second;
    return true;
  }
  // The indexer get: std::out_of_range for a missing key.
  const V& operator[](const K& key) const {
    auto it = index_.find(key);
    if (it == index_.end()) throw std::out_of_range("key not found in storage dictionary: " + detail::KeyToName(key));
    return entries_[it->second].second;
  }
  std::vector<K> Keys() const {
    std::vector<K> keys;
    keys.reserve(entries_.size());
    for (auto& e : entries_) keys.push_back(e.first);
    return keys;
  }
  std::vector<V> Values() const {
    std::vector<V> values;
    values.reserve(entries_.size());
    for (auto& e : entries_) values.push_back(e.second);
    return values;
  }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  // The indexer set: adds or replaces; an equal value changes nothing.
  void Set(const K& key, V value) {
    auto it = index_.find(key);
    if (it != index_.end()) {
      if (detail::SameValue(entries_[it->second].second, value)) return;
      entries_[it->second].second = std::move(value);
    } else {
      Insert(key, std::move(value));
    }
    Report();
  }
  // Adds a new entry; std::invalid_argument (and no change) for a key already present.
  void Add(const K& key, V value) {
    if (ContainsKey(key))
      throw std::invalid_argument("key already in storage dictionary: " + detail::KeyToName(key));
    Insert(key, std::move(value));
    Report();
  }
  // Reports a change, then removes; true when the key was there.
  bool Remove(const K& key) {
    detail::WarnDeleting();
    Report();
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    size_t pos = it->second;
    index_.erase(it);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(pos));
    for (size_t i = pos; i < entries_.size(); ++i) index_[entries_[i].first] = i;
    return true;
  }
  void Clear() {
    detail::WarnDeleting();
    entries_.clear();
    index_.clear();
    Report();
  }

  bool SyncForce() const { return syncForce_; }
  bool SyncForceRemote() const { return syncForceRemote_; }

  bool WriteJson(Json& out, bool writeNulls) const override {
    out = Json::object();
    detail::ReserveMembers(out, entries_.size());
    for (auto& [k, v] : entries_) detail::AppendMember(out, detail::KeyToName(k), detail::ValueToJson(v, writeNulls));
    return true;
  }
  void ReadJson(const Json& value) override {
    if (!value.is_object()) return detail::LogMismatch(Key(), value);
    for (auto it = value.begin(); it != value.end(); ++it) {
      K k;
      V v{};
      if (it.value().is_null()) continue;
      if (!detail::NameToKey(it.key(), k)) {
        detail::LogMismatch(Key(), it.value());
        continue;
      }
      if (!detail::ValueFromJson(it.value(), v)) {
        detail::LogUnread<V>(Key(), it.value());
        continue;
      }
      auto found = index_.find(k);
      if (found != index_.end()) entries_[found->second].second = std::move(v);
      else Insert(k, std::move(v));
    }
  }
  void Reset() override { Clear(); }

 private:
  void Insert(const K& key, V value) {
    index_[key] = entries_.size();
    entries_.emplace_back(key, std::move(value));
  }
  void Report() { ReportStorageChange(syncForce_, syncForceRemote_); }

  std::vector<Entry> entries_;
  std::unordered_map<K, size_t> index_;
  bool syncForce_;
  bool syncForceRemote_;
};

template <class T>
class StorageList : public StorageMember {
 public:
  using const_reference = typename std::vector<T>::const_reference;

  StorageList(StorageBase* owner, const char* key, bool syncForce = false, bool syncForceRemote = false)
      : StorageMember(owner, key), syncForce_(syncForce), syncForceRemote_(syncForceRemote) {}
  explicit StorageList(bool syncForce = false, bool syncForceRemote = false)
      : StorageList(nullptr, "", syncForce, syncForceRemote) {}

  // Reads; they report nothing.
  int Count() const { return static_cast<int>(items_.size()); }
  // The indexer get: std::out_of_range outside 0..Count()-1.
  const_reference operator[](int index) const { return items_.at(CheckIndex(index)); }
  bool Contains(const T& item) const { return IndexOf(item) >= 0; }
  int IndexOf(const T& item) const {
    for (size_t i = 0; i < items_.size(); ++i)
      if (detail::SameValue<T>(items_[i], item)) return static_cast<int>(i);
    return -1;
  }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  const std::vector<T>& Items() const { return items_; }
  template <class F>
  auto ConvertAll(F converter) const {
    std::vector<std::invoke_result_t<F, const T&>> out;
    out.reserve(items_.size());
    for (const auto& item : items_) out.push_back(converter(item));
    return out;
  }

  // The indexer set: an equal value changes nothing.
  void Set(int index, T value) {
    size_t i = CheckIndex(index);
    if (detail::SameValue<T>(items_[i], value)) return;
    items_[i] = std::move(value);
    Report();
  }
  void Add(T item) {
    items_.push_back(std::move(item));
    Report();
  }
  template <class Range>
  void AddRange(const Range& items) {
    items_.insert(items_.end(), std::begin(items), std::end(items));
    Report();
  }
  void Insert(int index, T item) {
    items_.insert(items_.begin() + CheckInsertIndex(index), std::move(item));
    Report();
  }
  template <class Range>
  void InsertRange(int index, const Range& items) {
    items_.insert(items_.begin() + CheckInsertIndex(index), std::begin(items), std::end(items));
    Report();
  }
  void Clear() {
    detail::WarnDeleting();
    items_.clear();
    Report();
  }
  // Reports a change, then removes the first equal element.
  bool Remove(const T& item) {
    detail::WarnDeleting();
    Report();
    int i = IndexOf(item);
    if (i < 0) return false;
    items_.erase(items_.begin() + i);
    return true;
  }
  // Reports a change, then removes every accepted element; returns how many.
  template <class Pred>
  int RemoveAll(Pred predicate) {
    detail::WarnDeleting();
    Report();
    auto it = std::remove_if(items_.begin(), items_.end(), predicate);
    int removed = static_cast<int>(items_.end() - it);
    items_.erase(it, items_.end());
    return removed;
  }
  void RemoveAt(int index) {
    detail::WarnDeleting();
    items_.erase(items_.begin() + CheckIndex(index));
    Report();
  }
  void RemoveRange(int index, int count) {
    detail::WarnDeleting();
    if (index < 0 || count < 0 || static_cast<size_t>(index) + static_cast<size_t>(count) > items_.size())
      throw std::out_of_range("range outside storage list");
    items_.erase(items_.begin() + index, items_.begin() + index + count);
    Report();
  }
  void Reverse() {
    detail::WarnReordering();
    std::reverse(items_.begin(), items_.end());
    Report();
  }
  // `comparison` answers negative, zero or positive, like a three-way compare.
  void Sort(const std::function<int(const T&, const T&)>& comparison) {
    detail::WarnReordering();
    std::stable_sort(items_.begin(), items_.end(), [&](const T& a, const T& b) { return comparison(a, b) < 0; });
    Report();
  }

  bool SyncForce() const { return syncForce_; }
  bool SyncForceRemote() const { return syncForceRemote_; }

  bool WriteJson(Json& out, bool writeNulls) const override {
    out = Json::array();
    out.get_ref<Json::array_t&>().reserve(items_.size());
    for (const auto& item : items_) out.push_back(detail::ValueToJson<T>(item, writeNulls));
    return true;
  }
  // Replaces the content with the array's elements, reporting nothing.
  void ReadJson(const Json& value) override {
    if (!value.is_array()) return detail::LogMismatch(Key(), value);
    items_.clear();
    for (const auto& element : value) {
      T item{};
      if (detail::ValueFromJson(element, item)) items_.push_back(std::move(item));
      else detail::LogUnread<T>(Key(), element);
    }
  }
  void Reset() override { Clear(); }

 private:
  size_t CheckIndex(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= items_.size()) throw std::out_of_range("index outside storage list");
    return static_cast<size_t>(index);
  }
  size_t CheckInsertIndex(int index) const {
    if (index < 0 || static_cast<size_t>(index) > items_.size()) throw std::out_of_range("index outside storage list");
    return static_cast<size_t>(index);
  }
  void Report() { ReportStorageChange(syncForce_, syncForceRemote_); }

  std::vector<T> items_;
  bool syncForce_;
  bool syncForceRemote_;
};

// Shorthands for containers of records.
template <class K, class R>
using StorageRecordDictionary = StorageDictionary<K, std::shared_ptr<R>>;
template <class R>
using StorageRecordList = StorageList<std::shared_ptr<R>>;

}  // namespace CorvaneKit::Storage
