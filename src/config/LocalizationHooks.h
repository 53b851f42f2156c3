#pragma once
// The filter every localized text passes through before "%NAME" is filled:
// the event albums fill their placeholders ("{GalleryActivityName}", ...)
// in the asked language. Set by the feature that owns them (null clears it);
// unset, texts pass unchanged and the first text with a placeholder warns.
#include <functional>
#include <string>
#include <string_view>

namespace Corvane {

using LocalizedTextFilter = std::function<std::string(const std::string& text, std::string_view code)>;
void SetGalleryActivityTextFilter(LocalizedTextFilter filter);

}  // namespace Corvane
