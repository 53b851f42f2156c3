#pragma once
// Counts a number label from one value to another ("12/50" style progress
// texts count their first number). One count at a time per label; creating
// again on the same object re-targets the counter. The count is killed,
// without its callback, when the object is destroyed.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine
namespace Corvane {
class LocalizeText;
class LocalizedTextField;
}  // namespace Corvane

class UITweenNumber : public engine::Behaviour {
 public:
  using Callback = std::function<void(engine::RectTransform*)>;

  bool autoPlay = true;
  int from = 0;
  int to = 0;
  float duration = 0.3f;
  bool currentAsFrom = false;
  Callback onComplete;

  // The label is a plain text, a localized text component (shown as given,
  // not looked up) or a rich text field; with a rectangle, the first of
  // these found on its object.
  // From the number the label shows now.
  static UITweenNumber* Create(engine::RectTransform* target, int to, float duration = 0.3f, bool autoPlay = true,
                               Callback onComplete = {});
  static UITweenNumber* Create(engine::Text* text, int to, float duration = 0.3f, bool autoPlay = true,
                               Callback onComplete = {});
  static UITweenNumber* Create(Corvane::LocalizeText* localText, int to, float duration = 0.3f, bool autoPlay = true,
                               Callback onComplete = {});
  static UITweenNumber* Create(Corvane::LocalizedTextField* textMesh, int to, float duration = 0.3f,
                               bool autoPlay = true, Callback onComplete = {});
  // From `from`.
  static UITweenNumber* Create(engine::RectTransform* target, int from, int to, float duration = 0.3f,
                               bool autoPlay = true, Callback onComplete = {});
  static UITweenNumber* Create(engine::Text* text, int from, int to, float duration = 0.3f, bool autoPlay = true,
                               Callback onComplete = {});
  static UITweenNumber* Create(Corvane::LocalizeText* localText, int from, int to, float duration = 0.3f,
                               bool autoPlay = true, Callback onComplete = {});
  static UITweenNumber* Create(Corvane::LocalizedTextField* textMesh, int from, int to, float duration = 0.3f,
                               bool autoPlay = true, Callback onComplete = {});
  // The general form: the target is `target`, else the object of the first
  // label given. Null when there is no object or no label (logged).
  static UITweenNumber* Create(engine::RectTransform* target, engine::Text* text, Corvane::LocalizeText* localText,
                               Corvane::LocalizedTextField* textMesh, int from, int to, float duration,
                               bool currentAsFrom, bool autoPlay, Callback onComplete);

  // "{0}" stands for the number; an unusable format shows the plain number.
  UITweenNumber* SetFormatter(std::string format);
  void Play();
  void Kill(bool callback = false);
  void Complete(bool callback = true);
  bool Initialize();

  int Now() const { return m_now; }
  bool Counting() const { return m_tween.Alive(); }

  void Start() override;
  void OnDestroy() override;

 private:
  void Show(int n);
  int ShownNumber() const;
  void Finished();

  int m_now = 0;
  std::string m_format;
  engine::Ref<engine::Text> m_text;
  engine::Ref<Corvane::LocalizedTextField> m_textMesh;
  engine::Ref<Corvane::LocalizeText> m_localText;
  engine::Tween m_tween;
  engine::Ref<engine::RectTransform> m_rc;
  bool m_started = false;
  bool m_initialized = false;
};

// Applies a "{0}"-style format with one argument ("{{" and "}}" are braces);
// false when the format uses another argument or is malformed.
bool FormatOneArgument(const std::string& format, const std::string& arg, std::string& out);
