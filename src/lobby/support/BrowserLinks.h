#pragma once
// The one way the player services open an address in the system browser:
// only "https://" addresses with a host and no blanks or control characters
// go out; anything else (http, javascript:, file:, a bare word) is refused
// and logged. Addresses come from server texts and settings, so none is
// trusted.
#include <string>
#include <string_view>

namespace Corvane::Support {

bool IsBrowserUrl(std::string_view url);
// Opens `url` when it passes IsBrowserUrl; `what` names the caller in the log.
// True when it was opened.
bool OpenBrowserUrl(const std::string& url, std::string_view what);

}  // namespace Corvane::Support
