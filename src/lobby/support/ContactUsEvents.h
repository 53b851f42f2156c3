#pragma once
// Bus events of the support chat's FAQ; each carries the FAQ entry id (int)
// as its only data.
#include <memory>

#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"

namespace Corvane::ContactUsEvents {

inline constexpr const char* kSelectQuestion = "FAQ_SELECT_QUESTION";       // the player tapped a question
inline constexpr const char* kQuestionServerBack = "FAQ_QUESTION_SERVER_BACK";  // the successor to show

inline void Raise(const char* type, int faqId) {
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>(type, std::vector<std::any>{faqId}));
}

// The entry id an event carries; -1 when it carries none.
inline int FaqIdOf(const BaseEvent& e) {
  if (e.datas.empty()) return -1;
  const int* id = std::any_cast<int>(&e.datas[0]);
  return id ? *id : -1;
}

}  // namespace Corvane::ContactUsEvents
