/*
 * Keeps a tree of counters in which only leaves are written and inner nodes are derived. Init
 * takes the key table from the model and InitCfg links each node to its parent; until then lookups
 * find nothing. Set stores a leaf's value, then Upup walks the Parent links, recomputing each
 * ancestor from its children and sending events by node index.
 */
#include "app/RedPointCenter.h"

#include <string_view>
#include <vector>

#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "app/RedPointCfgModel.h"
#include "sdk/DebugUtil.h"
#include "engine/Routine.h"

using Corvane::RedPointConfig;
using CorvaneKit::DebugUtil;

namespace {

std::vector<std::string_view> SplitKey(std::string_view key) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  // A key without a dot gives one part, and empty parts are kept: "a..b" splits into "a", "" and
  // "b".
  for (size_t dot; (dot = key.find('.', start)) != std::string_view::npos; start = dot + 1)
    parts.push_back(key.substr(start, dot - start));
  parts.push_back(key.substr(start));
  return parts;
}

// The leaf's own event goes out once the frame has ended.
engine::Routine RaiseAtEndOfFrame(void (*raise)(int32_t, int32_t), int32_t index, int32_t value) {
  co_await engine::EndOfFrame{};
  raise(index, value);
}

}  // namespace

void RedPointCenter::Init() {
  if (RedPointCfgs) return;
  Corvane::RedPointCfgModel* model = Corvane::RedPointCfgModel::Instance();
  model->Init();
  RedPointCfgs = model->Cfg;
  InitCfg();
}

void RedPointCenter::InitCfg() {
  int32_t counter = 0;
  for (const auto& [key, node] : *RedPointCfgs) {
    node->Key = key;
    node->Value = 0;
    node->Index = counter++;
    // Clearing the children here makes the table's order matter: a parent visited after its child
    // would lose the link made earlier.
    node->Children = {};
    const std::vector<std::string_view> parts = SplitKey(key);
    if (parts.size() < 2) continue;  // a root
    // Hang the node under its nearest existing ancestor.
    RedPointConfig* ancestor = RedPointCfgs->Find(std::string(parts[0]));
    std::string prefix(parts[0]);
    // For "menu.set.contact_us" the walk starts at "menu", moves on to "menu.set" and links the
    // full key there. Prefixes missing from the table are skipped.
    for (size_t i = 1; i < parts.size(); ++i) {
      prefix += '.';
      prefix += parts[i];
      RedPointConfig* current = RedPointCfgs->Find(prefix);
      if (!current) continue;
      if (prefix != key || current->Parent) {
        ancestor = current;
      } else if (ancestor) {
        current->Parent = ancestor;
        ancestor->Leaf = false;
        ancestor->Children.Add(key, node);
      }
    }
  }
}

void RedPointCenter::Set(const std::string& key, int32_t value) {
  RedPointConfig* node = FindKey(key);
  if (!node) {
    DebugUtil::LogError("红点中心: 不存在红点Key: " + key);
    return;
  }
  if (!node->Leaf) {
    DebugUtil::LogError("红点中心: 该key不是叶子节点(leaf=true为叶子节点)不能调用set方法：" + key);
    return;
  }
  if (node->Value == value) return;
  node->Value = value;
  // The value is stored already, so Get sees it at once, while the event carries this call's value
  // even if another Set follows in the same frame.
  StartRoutine(RaiseAtEndOfFrame(&RedPointCenter::RaiseRedPoint, node->Index, value));
  DebugUtil::Log("红点中心: 修改红点 " + key + ",值为: " + std::to_string(value));
  Upup(node->Parent);
}

void RedPointCenter::Upup(RedPointConfig* node) {
  for (; node && !node->Key.empty(); node = node->Parent) {
    int32_t sum = 0;
    // Adding as unsigned makes an overflow wrap instead of being undefined behaviour.
    for (const auto& [childKey, child] : node->Children)
      sum = static_cast<int32_t>(static_cast<uint32_t>(sum) + static_cast<uint32_t>(child->Value));
    const int32_t next = node->IsSumValue ? sum : (sum > 0 ? 1 : 0);
    // An unchanged node cannot change anything above it, so the walk ends here.
    if (next == node->Value) return;
    node->Value = next;
    RaiseRedPoint(node->Index, next);
  }
}

int32_t RedPointCenter::Get(const std::string& key) const {
  const RedPointConfig* node = FindKey(key);
  return node ? node->Value : 0;
}

RedPointConfig* RedPointCenter::FindKey(const std::string& Key, bool /*created*/) const {
  return RedPointCfgs ? RedPointCfgs->Find(Key) : nullptr;
}

void RedPointCenter::RaiseRedPoint(int32_t index, int32_t value) {
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<RedPointEvent>(index, value));
}
