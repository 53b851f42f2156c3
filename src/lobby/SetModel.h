#pragma once
// The player's settings kept in the save: music and sounds off, and the
// triple-tap setting (a double tap on the desk needs three taps). Setting an
// audio switch saves it and applies it to the audio facade at once.
// Main thread only.
namespace Corvane {

class SetModel {
 public:
  static bool MusicClose();
  static void MusicClose(bool value);
  static bool SoundClose();
  static void SoundClose(bool value);
  static bool TripleClick();
  static void TripleClick(bool value);
};

}  // namespace Corvane
