#pragma once
// Build information from the resource "Settings/AppInfo" (a JSON object with
// the field names below), loaded on first use and kept. A missing or
// malformed resource leaves the defaults (logged).
#include <string>

namespace Corvane {

class AppInfo {
 public:
  static constexpr const char* kPath = "Settings/AppInfo";
  static const AppInfo& Instance();

  std::string JenkinsBuildNumber = "-1";
  std::string GitBranchName;
};

}  // namespace Corvane
