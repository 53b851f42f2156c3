#pragma once
// One node of the badge tree, and the key -> node table that keeps the order
// in which keys were added.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Corvane {

class RedPointConfig;

// A dictionary of badge nodes in insertion order.
class RedPointDictionary {
 public:
  using Entry = std::pair<std::string, std::shared_ptr<RedPointConfig>>;

  // Adds or replaces the node of `key`; a new key goes last.
  void Add(const std::string& key, std::shared_ptr<RedPointConfig> node) {
    if (auto it = index.find(key); it != index.end()) {
      entries[it->second].second = std::move(node);
      return;
    }
    index.emplace(key, entries.size());
    entries.emplace_back(key, std::move(node));
  }
  RedPointConfig* Find(const std::string& key) const {
    auto it = index.find(key);
    return it == index.end() ? nullptr : entries[it->second].second.get();
  }
  bool ContainsKey(const std::string& key) const { return index.count(key) != 0; }
  std::size_t Count() const { return entries.size(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }

 private:
  std::vector<Entry> entries;
  std::unordered_map<std::string, std::size_t> index;
};

class RedPointConfig {
 public:
  bool Leaf = true;          // no children; only leaves take values from features
  bool IsSumValue = true;    // value = sum of the children's values; else 1 when any child is above 0
  RedPointConfig* Parent = nullptr;
  RedPointDictionary Children;  // the nodes directly below, in the order they were linked
  std::string Key;              // the dotted key
  int32_t Value = 0;            // 0: no badge
  int32_t Index = 0;            // position in the table; badge events carry it
};

}  // namespace Corvane
