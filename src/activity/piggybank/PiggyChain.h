#pragma once
// The chain of piggies both piggy bank editions walk: which piggies pass
// their open test, and which piggy of the player's segment comes next. The
// editions keep their own save records, with the same chain fields.
#include <algorithm>
#include <cstdint>
#include <string>

#include "activity/ActivityModel.h"
#include "activity/piggybank/PiggyBankConfig.h"

namespace Corvane::piggychain {

// Where a piggy's life that starts at `now` ends: its LiveTime later, never
// past the event's end. A piggy missing from the configuration lives 0 s.
inline int64_t LifetimeEnd(const PiggyBankActivityConfig* config, int64_t now, uint64_t eventEnd) {
  return std::min<int64_t>(now + (config ? config->LiveTimeMs() : 0), static_cast<int64_t>(eventEnd));
}

// Marks every piggy whose open test passes as open in the record.
template <class Record>
void CheckAllOpenState(Record& record, PiggyBankConfigTables& configs, const std::string& logPrefix) {
  for (const std::string& id : configs.GetPiggyBankActivityConfigIDs()) {
    const PiggyBankActivityConfig* config = configs.GetConfig(id);
    if (!config || config->Id() != id) continue;
    if (ActivityModel::Instance()->CheckOpenType(config->OpenType(), config->OpenTypeParam(),
                                                 logPrefix + id + " open test: ", true))
      record.OpenState.Set(id, true);
  }
}

// With no current piggy, takes the first open one at the head of the
// segment's list; else drops the current piggy's data and moves to the next
// piggy of the list, or marks the chain finished when that one is missing or
// not open. False when the segment has no list.
template <class Record>
bool SelectNextConfigId(Record& record, PiggyBankConfigTables& configs) {
  auto isOpen = [&](const std::string& id) {
    bool open = false;
    return record.OpenState.TryGetValue(id, open) && open;
  };
  if (record.NowDataId().empty()) {
    const PiggyListConfig* first = configs.GetPiggyListConfig();
    if (!first) return false;
    std::string chosen;
    for (const std::string& id : configs.GetPiggyBankActivityConfigIDs())
      if (isOpen(id)) {
        chosen = id;
        break;
      }
    record.NowDataId = chosen;
    record.NowPiggyListId = first->Id();
    return true;
  }
  record.AllPiggyBankData.Remove(record.NowDataId());
  const PiggyListConfig* current = configs.GetPiggyListConfig(record.NowPiggyListId());
  if (!current) current = configs.GetPiggyListConfig();
  const PiggyListConfig* next = configs.GetPiggyListConfig(current ? current->NextPiggyId() : 0);
  if (!next || !isOpen(std::to_string(next->PiggyConfigId()))) {
    record.IsFinishAll = true;
    return true;
  }
  record.NowDataId = std::to_string(next->PiggyConfigId());
  record.NowPiggyListId = next->Id();
  return true;
}

}  // namespace Corvane::piggychain
