#pragma once
// Holds the device's advertising id. Once per process, before the first
// scene loads, it asks the platform for the id; a successful answer is kept
// for the rest of the process (a failed one changes nothing). After a login
// the account manager copies it into the save's common record when that
// record has none yet.
#include <string>

#include "engine/Singleton.h"

namespace CorvaneKit {

class SystemInfomation : public Manager<SystemInfomation> {
 public:
  // The advertising id; empty until the platform has answered successfully.
  static const std::string& GetADID() { return ADID; }

  // Creates the holder and asks the platform, the first time only. The boot
  // calls it before the first scene loads.
  static void BeforeFirstScene();

 protected:
  void InitImmediately() override;

 private:
  static inline std::string ADID;
  static inline bool asked = false;
};

}  // namespace CorvaneKit
