#include "lobby/support/BrowserLinks.h"

#include "config/CommonUtilsTime.h"
#include "engine/Log.h"

namespace Corvane::Support {

bool IsBrowserUrl(std::string_view url) {
  constexpr std::string_view kScheme = "https://";
  if (url.size() <= kScheme.size()) return false;
  for (std::size_t i = 0; i < kScheme.size(); ++i) {
    char c = url[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != kScheme[i]) return false;
  }
  for (const char ch : url) {
    const auto c = static_cast<unsigned char>(ch);
    if (c <= 0x20 || c == 0x7f || c == '"' || c == '<' || c == '>' || c == '\\') return false;
  }
  const std::string_view rest = url.substr(kScheme.size());
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  // A host is needed; user information ("a@b") would hide the real one.
  return !authority.empty() && authority.find('@') == std::string_view::npos && authority.front() != ':';
}

bool OpenBrowserUrl(const std::string& url, std::string_view what) {
  if (!IsBrowserUrl(url)) {
    engine::Debug::LogWarning(std::string("[support] ") + std::string(what) +
                              ": refused to open an address that is not https: \"" + url + "\"");
    return false;
  }
  CommonUtils::OpenURL(url);
  return true;
}

}  // namespace Corvane::Support
