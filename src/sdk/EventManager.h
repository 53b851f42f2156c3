#pragma once
// The process-wide SDK event bus. Every SDK event the program raises is
// delivered at once on the raising thread (Trigger); nothing posts to the
// main-thread queue.
#include "sdk/SubjectAggregation.h"

namespace CorvaneKit {

class EventManager : public SubjectAggregation {
 public:
  // Created on first access and kept for the process (a fresh world in tests
  // drops it with its subscribers).
  static EventManager& Instance();
};

}  // namespace CorvaneKit
