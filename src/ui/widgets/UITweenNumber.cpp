/*
 * Counts a number label between two values with an int tween whose steps rewrite the label's text.
 * The Create overloads end in the general one, which reuses or adds the counter on the chosen
 * object, stores the settings and plays at once only if the component has already started;
 * otherwise Start does it. Kill, Complete and Finished clear m_tween before they run the user's
 * callback, so the counter no longer reports a running count by then. m_now holds the last number
 * shown, which lets a new format repaint it.
 */
#include "ui/widgets/UITweenNumber.h"

#include <charconv>

#include "config/LocalizedText.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/Object.h"

ENGINE_REGISTER_COMPONENT(UITweenNumber);

// Copies the format in one pass, replacing the index and undoubling braces: "{{{0}}}" with "7"
// gives "{7}". On false, out may hold the part built so far, so a caller must not show it.
bool FormatOneArgument(const std::string& format, const std::string& arg, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (c == '{') {
      if (i + 1 < format.size() && format[i + 1] == '{') {
        out += '{';
        ++i;
        continue;
      }
      std::size_t close = format.find('}', i);
      if (close == std::string::npos) return false;
      // Only the exact text 0 between the braces passes; "{}", "{1}" and "{0:N0}" all fail.
      std::string inner = format.substr(i + 1, close - i - 1);
      // An alignment or format part after the index is not supported.
      if (inner != "0") return false;
      out += arg;
      i = close;
    } else if (c == '}') {
      if (i + 1 < format.size() && format[i + 1] == '}') {
        out += '}';
        ++i;
        continue;
      }
      return false;
    } else {
      out += c;
    }
  }
  return true;
}

UITweenNumber* UITweenNumber::Create(engine::RectTransform* target, int to, float duration, bool autoPlay,
                                     Callback onComplete) {
  // The 0 is only a filler: with currentAsFrom true, Play reads the start from the label and
  // ignores from.
  return Create(target, nullptr, nullptr, nullptr, 0, to, duration, true, autoPlay, std::move(onComplete));
}
UITweenNumber* UITweenNumber::Create(engine::Text* text, int to, float duration, bool autoPlay, Callback onComplete) {
  return Create(nullptr, text, nullptr, nullptr, 0, to, duration, true, autoPlay, std::move(onComplete));
}
UITweenNumber* UITweenNumber::Create(Corvane::LocalizeText* localText, int to, float duration, bool autoPlay,
                                     Callback onComplete) {
  return Create(nullptr, nullptr, localText, nullptr, 0, to, duration, true, autoPlay, std::move(onComplete));
}
UITweenNumber* UITweenNumber::Create(Corvane::LocalizedTextField* textMesh, int to, float duration, bool autoPlay,
                                     Callback onComplete) {
  return Create(nullptr, nullptr, nullptr, textMesh, 0, to, duration, true, autoPlay, std::move(onComplete));
}
UITweenNumber* UITweenNumber::Create(engine::RectTransform* target, int from, int to, float duration, bool autoPlay,
                                     Callback onComplete) {
  return Create(target, nullptr, nullptr, nullptr, from, to, duration, false, autoPlay, std::move(onComplete));
}
UITweenNumber* UITweenNumber::Create(engine::Text* text, int from, int to, float duration, bool autoPlay,
                                     Callback onComplete) {
  return Create(nullptr, text, nullptr, nullptr, from, to, duration, false, autoPlay, std::move(onComplete));
}
UITweenNumber* UITweenNumber::Create(Corvane::LocalizeText* localText, int from, int to, float duration,
                                     bool autoPlay, Callback onComplete) {
  return Create(nullptr, nullptr, localText, nullptr, from, to, duration, false, autoPlay, std::move(onComplete));
}
UITweenNumber* UITweenNumber::Create(Corvane::LocalizedTextField* textMesh, int from, int to, float duration,
                                     bool autoPlay, Callback onComplete) {
  return Create(nullptr, nullptr, nullptr, textMesh, from, to, duration, false, autoPlay, std::move(onComplete));
}

UITweenNumber* UITweenNumber::Create(engine::RectTransform* target, engine::Text* text,
                                     Corvane::LocalizeText* localText, Corvane::LocalizedTextField* textMesh,
                                     int from, int to, float duration, bool currentAsFrom, bool autoPlay,
                                     Callback onComplete) {
  // A given target decides where the counter lives even when a label on another object comes with
  // it; that label is still the one written to.
  engine::GameObject* go = target      ? target->gameObject()
                           : text      ? text->gameObject()
                           : localText ? localText->gameObject()
                           : textMesh  ? textMesh->gameObject()
                                       : nullptr;
  if (!go) return nullptr;
  UITweenNumber* counter = go->GetComponent<UITweenNumber>();
  if (!counter) counter = go->AddComponent<UITweenNumber>();
  // The label is stored before Initialize, which searches the object only when none is set.
  if (text) {
    counter->m_text = text;
  } else if (localText) {
    counter->m_localText = localText;
  } else if (textMesh) {
    counter->m_textMesh = textMesh;
  }
  if (!counter->Initialize()) {
    engine::Destroy(counter);
    return nullptr;
  }
  counter->currentAsFrom = currentAsFrom;
  counter->from = from;
  counter->to = to;
  counter->duration = duration;
  counter->onComplete = std::move(onComplete);
  counter->autoPlay = autoPlay;
  // Before Start has run, playing is left to Start, which reads the settings stored here.
  if (autoPlay && counter->m_started) counter->Play();
  return counter;
}

// The flag is set only on success, so a call that found no label can be repeated after one has
// been added. The rectangle is fetched ahead of the early return because the callbacks receive it.
bool UITweenNumber::Initialize() {
  if (!m_rc) m_rc = gameObject()->rectTransform();
  if (m_initialized) return true;
  if (!m_text && !m_localText && !m_textMesh) {
    if (auto* t = gameObject()->GetComponent<engine::Text>())
      m_text = t;
    else if (auto* l = gameObject()->GetComponent<Corvane::LocalizeText>())
      m_localText = l;
    else if (auto* f = gameObject()->GetComponent<Corvane::LocalizedTextField>())
      m_textMesh = f;
  }
  if (!m_text && !m_localText && !m_textMesh) {
    engine::Debug::LogError("UITweenNumber: no text component found on " + gameObject()->Name());
    return false;
  }
  m_initialized = true;
  return true;
}

UITweenNumber* UITweenNumber::SetFormatter(std::string format) {
  m_format = std::move(format);
  // Repaints a count under way; when none runs, the new format first appears with the next Play.
  if (m_tween.Alive()) Show(m_now);
  return this;
}

void UITweenNumber::Start() {
  m_started = true;
  if (Initialize() && autoPlay) Play();
}

void UITweenNumber::OnDestroy() { Kill(false); }

void UITweenNumber::Play() {
  if (!m_initialized) return;
  Kill(false);
  // The start is read after the old count is stopped, so a re-targeted label goes on from the
  // number on screen: "12/50" with to 20 counts from 12 to 20. Show then writes the whole text, so
  // "/50" stays only if the format supplies it, as "{0}/50" does.
  int start = currentAsFrom ? ShownNumber() : from;
  Show(start);
  // The tween's callbacks hold this reference rather than a bare pointer and check it on each
  // step, as the component may be gone by then.
  engine::Ref<UITweenNumber> self(this);
  m_tween = engine::TweenFromTo<int>(this, start, to, duration, [self](const int& n) {
              if (UITweenNumber* c = self.Get()) c->Show(n);
            }).WhenDone([self] {
    if (UITweenNumber* c = self.Get()) c->Finished();
  });
}

void UITweenNumber::Finished() {
  m_tween = {};
  if (onComplete) onComplete(m_rc.Get());
}

// Stops without moving to the end value. With no count running nothing happens, and the callback
// is not called even when asked for.
void UITweenNumber::Kill(bool callback) {
  if (!m_tween.Alive()) return;
  engine::Tween t = m_tween;
  m_tween = {};
  t.Kill(false);
  if (callback && onComplete) onComplete(m_rc.Get());
}

void UITweenNumber::Complete(bool callback) {
  if (!m_tween.Alive()) return;
  engine::Tween t = m_tween;
  m_tween = {};
  // Copied before onComplete is moved away below, since it is called last, once the end value is
  // shown.
  Callback keep = callback ? onComplete : Callback{};
  // Finishing runs the done callback, which must not call back a second time.
  Callback saved = std::move(onComplete);
  // A moved-from std::function has an unspecified state, so it is emptied explicitly for Finished
  // to skip it.
  onComplete = {};
  t.Kill(true);
  onComplete = std::move(saved);
  // Sets the end value directly, so the label is right whatever the last tween step wrote.
  Show(to);
  if (keep) keep(m_rc.Get());
}

void UITweenNumber::Show(int n) {
  m_now = n;
  std::string plain = std::to_string(n);
  std::string shown;
  // A failed format may leave half a text in shown; the plain number overwrites it.
  if (m_format.empty() || !FormatOneArgument(m_format, plain, shown)) shown = plain;
  if (engine::Text* label = m_text.Get())
    label->SetText(std::move(shown));
  else if (Corvane::LocalizeText* local = m_localText.Get())
    local->SetText(shown);
  else if (Corvane::LocalizedTextField* field = m_textMesh.Get())
    field->SetText(shown);
}

// Reads back the number before the first slash: " +12 / 50" gives 12. Without a label or a
// readable number it is 0.
int UITweenNumber::ShownNumber() const {
  std::string s;
  if (const engine::Text* label = m_text.Get())
    s = label->text();
  else if (const Corvane::LocalizeText* local = m_localText.Get())
    s = local->cachedText();
  else if (const Corvane::LocalizedTextField* field = m_textMesh.Get())
    s = field->GetText();
  else
    return 0;
  s = s.substr(0, s.find('/'));
  std::size_t b = s.find_first_not_of(" \t\r\n");
  std::size_t e = s.find_last_not_of(" \t\r\n");
  if (b == std::string::npos) return 0;
  s = s.substr(b, e - b + 1);
  // std::from_chars takes a minus sign but not a plus.
  if (!s.empty() && s[0] == '+') s.erase(0, 1);
  int value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The whole remaining text must be a number that fits an int, so "12a", "1,200" and "Lv 5" count
  // as 0.
  if (ec != std::errc() || end != s.data() + s.size()) return 0;
  return value;
}
