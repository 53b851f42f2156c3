#pragma once
// What receives the platform's answer to the tracking-consent question: a
// component of the engine object whose name the request gave. Both answers
// arrive on the main thread; the message is the platform's text.
#include <string>

class IATTResponsor {
 public:
  virtual ~IATTResponsor() = default;
  virtual void OnATTAccepted(const std::string& message) = 0;
  virtual void OnATTRefused(const std::string& message) = 0;
};
