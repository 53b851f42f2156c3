#pragma once
// The badge tree: red dots that tell the player something waits behind a
// button. Keys are dotted ("menu.set.contact_us" lies under "menu.set", under
// "menu"); features set leaves, every inner node follows from its children,
// and each change is raised on the game event bus as "REDPOINT". Values live in
// memory only; features set their leaves again after every start.
//
//   RedPointCenter::Instance()->Set("mailbox.system", 2);
//   int waiting = RedPointCenter::Instance()->Get("mailbox");
#include <cstdint>
#include <memory>
#include <string>

#include "app/RedPointConfig.h"
#include "engine/Singleton.h"

class RedPointCenter : public Manager<RedPointCenter> {
 public:
  // Builds the table and links the tree, once.
  void Init();
  // Sets a leaf. Unknown keys and inner nodes are refused (logged). A change
  // raises the leaf's event at the end of the frame and each changed
  // ancestor's event at once.
  void Set(const std::string& key, int32_t value = 1);
  // The node's value; 0 for a key not in the table.
  int32_t Get(const std::string& key) const;
  // The node, nullptr for a key not in the table; `created` has no effect.
  Corvane::RedPointConfig* FindKey(const std::string& Key, bool created = false) const;

  // Absent until Init.
  std::shared_ptr<Corvane::RedPointDictionary> RedPointCfgs;

 private:
  void InitCfg();
  // Recomputes the ancestors from `node` up while their values change.
  void Upup(Corvane::RedPointConfig* node);
  // Raises a RedPointEvent on the game event bus.
  static void RaiseRedPoint(int32_t index, int32_t value);
};
