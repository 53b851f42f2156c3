#pragma once
// SDK bus events of the asset check: the game's UI root is to go (raised just
// before the check scene replaces the game), and a confirm dialog with a text.
#include <string>

#include "sdk/Subject.h"

namespace CorvaneKit {

class AssetCheckClearEvent : public Subject<AssetCheckClearEvent> {};

class ConfirmWindowEvent : public Subject<ConfirmWindowEvent> {
 public:
  std::string text;
  ConfirmWindowEvent& Data(std::string message) {
    text = std::move(message);
    return *this;
  }
};

}  // namespace CorvaneKit
