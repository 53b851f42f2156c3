#include "sdk/GeneralUpdate.h"

namespace CorvaneKit {

void GeneralUpdate::Register(std::function<void()> action) {
  if (action) m_Updates.push_back(std::move(action));
}

void GeneralUpdate::Update() {
  // Walks the live list; each action is copied for its call so that one
  // registering another cannot pull its own storage away.
  for (std::size_t i = 0; i < m_Updates.size(); ++i) {
    std::function<void()> action = m_Updates[i];
    if (action) action();
  }
}

}  // namespace CorvaneKit
