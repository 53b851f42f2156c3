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
#include <cstdint>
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
  bool ContainsKey(const K& key) const { return Find(key) != kNone; }
  bool TryGetValue(const K& key, V& out) const {
    size_t pos = Find(key);
    if (pos == kNone) return false;
    out = entries_[pos].second;
    return true;
  }
  // The indexer get: std::out_of_range for a missing key.
  const V& operator[](const K& key) const {
    size_t pos = Find(key);
    if (pos == kNone) throw std::out_of_range("key not found in storage dictionary: " + detail::KeyToName(key));
    return entries_[pos].second;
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
    size_t pos = Find(key);
    if (pos != kNone) {
      if (detail::SameValue(entries_[pos].second, value)) return;
      entries_[pos].second = std::move(value);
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
    size_t pos = Find(key);
    if (pos == kNone) return false;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(pos));
    Reindex();
    return true;
  }
  void Clear() {
    detail::WarnDeleting();
    entries_.clear();
    slots_.clear();
    Report();
  }

  bool SyncForce() const { return syncForce_; }
  bool SyncForceRemote() const { return syncForceRemote_; }

  void WriteText(detail::TextWriter& out, bool writeNulls) const override {
    out.BeginObject();
    for (auto& [k, v] : entries_) {
      if constexpr (std::is_same_v<K, std::string>) {
        out.Name(k);
      } else {
        char buf[24];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, k);
        out.Name(std::string_view(buf, static_cast<size_t>(end - buf)));
      }
      detail::WriteValue(out, v, writeNulls);
    }
    out.EndObject();
  }
  void ReadJson(const Json& value) override {
    if (!value.is_object()) return detail::LogMismatch(Key(), value);
    entries_.reserve(entries_.size() + value.size());
    Grow(entries_.size() + value.size());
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
      size_t found = Find(k);
      if (found == kNone) Insert(std::move(k), std::move(v));
      else entries_[found].second = std::move(v);
    }
  }
  void Reset() override { Clear(); }

 private:
  // The index: an open-addressing table of positions in `entries_`, kept at
  // most half full, so that a look-up or an insertion allocates nothing per
  // entry and copies no key.
  static constexpr size_t kNone = static_cast<size_t>(-1);
  static constexpr uint32_t kEmptySlot = UINT32_MAX;

  size_t Find(const K& key) const {
    if (slots_.empty()) return kNone;
    const size_t mask = slots_.size() - 1;
    for (size_t i = std::hash<K>{}(key) & mask;; i = (i + 1) & mask) {
      uint32_t pos = slots_[i];
      if (pos == kEmptySlot) return kNone;
      if (entries_[pos].first == key) return pos;
    }
  }
  void Place(size_t pos) {
    const size_t mask = slots_.size() - 1;
    size_t i = std::hash<K>{}(entries_[pos].first) & mask;
    while (slots_[i] != kEmptySlot) i = (i + 1) & mask;
    slots_[i] = static_cast<uint32_t>(pos);
  }
  void Reindex() {
    std::fill(slots_.begin(), slots_.end(), kEmptySlot);
    for (size_t pos = 0; pos < entries_.size(); ++pos) Place(pos);
  }
  // Makes room for `count` entries.
  void Grow(size_t count) {
    if (count * 2 <= slots_.size()) return;
    size_t size = 16;
    while (size < count * 2) size *= 2;
    slots_.assign(size, kEmptySlot);
    for (size_t pos = 0; pos < entries_.size(); ++pos) Place(pos);
  }
  void Insert(K key, V value) {
    Grow(entries_.size() + 1);
    entries_.emplace_back(std::move(key), std::move(value));
    Place(entries_.size() - 1);
  }
  void Report() { ReportStorageChange(syncForce_, syncForceRemote_); }

  std::vector<Entry> entries_;
  std::vector<uint32_t> slots_;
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

  void WriteText(detail::TextWriter& out, bool writeNulls) const override {
    out.BeginArray();
    for (const auto& item : items_) detail::WriteValue<T>(out, item, writeNulls);
    out.EndArray();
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
