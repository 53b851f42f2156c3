#pragma once
// AB-test values kept enciphered in the preferences under "ABTEST_<key>".
#include <string>

#include "engine/Singleton.h"

namespace CorvaneKit::Network::ABTest {

class ABTestManager : public Manager<ABTestManager> {
 public:
  static constexpr const char* ABTEST_CONFIG_PREFIX = "ABTEST_";

  // Called after login; there is nothing to prepare.
  void Init() {}
  // The value stored under the key; the empty text when it is absent, empty
  // or does not decipher.
  std::string GetConfig(const std::string& key) const;
};

}  // namespace CorvaneKit::Network::ABTest
