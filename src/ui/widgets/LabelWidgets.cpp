/*
 * Implements two independent label helpers. The loading bar one resets its slider and text on
 * disable. The font one translates its label in Start, then Update refits the size in fixed steps
 * until a delayed call clears needUpdate.
 */
#include "ui/widgets/LabelWidgets.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "config/LocalizationManager.h"
#include "config/LocalizedText.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/Object.h"

ENGINE_REGISTER_COMPONENT(SliderZero);
ENGINE_REGISTER_COMPONENT(BMFontScale);

void SliderZero::Deserialize(const nlohmann::json& fields) {
  Behaviour::Deserialize(fields);
  // Only hands links_ a setter for each field; Awake resolves them against this object.
  links_.Read(fields, "m_Slider", [this](engine::GameObject* go) { m_Slider = go->GetComponent<engine::Slider>(); });
  links_.Read(fields, "m_Text", [this](engine::GameObject* go) { m_Text = go->GetComponent<Corvane::LocalizeText>(); });
}

void SliderZero::Awake() { links_.Resolve(gameObject()); }

void SliderZero::OnDisable() {
  // Either reference may be empty, so the bar and the text are reset independently.
  if (engine::Slider* s = m_Slider.Get()) s->SetValue(0);
  if (Corvane::LocalizeText* t = m_Text.Get())
    t->SetText(Corvane::LocalizationManager::Instance().Format("&key.UI_loading_progress_text", std::string("0.0")));
}

void BMFontScale::Deserialize(const nlohmann::json& fields) {
  Behaviour::Deserialize(fields);
  // Anything but an integer is ignored and the default stays; even 12.0 doesn't count.
  if (auto it = fields.find("min_size"); it != fields.end() && it->is_number_integer()) min_size = it->get<int>();
  if (auto it = fields.find("max_size"); it != fields.end() && it->is_number_integer()) max_size = it->get<int>();
}

void BMFontScale::OnEnable() {
  mText = gameObject()->GetComponent<engine::Text>();
  mRectTr = gameObject()->rectTransform();
}

void BMFontScale::Start() {
  engine::Text* label = mText.Get();
  if (label) {
    // Taken before any fitting, as Fit uses it as the upper limit for max_size.
    fontOriginSize = static_cast<int>(label->fontSize);
    std::string key = label->text();
    std::size_t b = key.find_first_not_of(" \t\r\n");
    // Trims the key before the lookup: two spaces, "play" and a newline give b = 2 and length 5 -
    // 2 + 1 = 4. A blank label gives an empty key.
    key = b == std::string::npos ? std::string() : key.substr(b, key.find_last_not_of(" \t\r\n") - b + 1);
    label->SetText(Corvane::LocalizationManager::Instance().GetLocalizedString(key));
  }
  // The delayed call holds a reference, not a bare pointer, so it does nothing once the component
  // is gone.
  engine::Ref<BMFontScale> self(this);
  engine::CallAfter(3, [self] {
    if (BMFontScale* f = self.Get()) f->needUpdate = false;
  }).BindTo(this);
}

void BMFontScale::Update() {
  stepTime_ += engine::Time::DeltaTime();
  // A frame of 0.05 s runs two steps and keeps about 0.01 s. Time is used up even when no fit is
  // needed, so steps don't pile up.
  while (stepTime_ >= kFixedStep) {
    stepTime_ -= kFixedStep;
    if (needUpdate) Fit();
  }
}

// Needs Start to have run: with fontOriginSize still 0, max_size would be lowered to min_size and
// stay there.
void BMFontScale::Fit() {
  engine::Text* label = mText.Get();
  engine::RectTransform* rect = mRectTr.Get();
  if (!label || !rect) return;
  if (min_size < 0) min_size = 0;
  // With limits 10 and 40, an original size of 24 lowers the maximum to 24, while an original size
  // of 8 gives 10, as the minimum wins. This keeps the bounds valid for clamp.
  if (max_size > fontOriginSize || max_size < min_size) max_size = std::max(min_size, std::min(max_size, fontOriginSize));
  int size = std::clamp(static_cast<int>(label->fontSize), min_size, max_size);
  label->fontSize = static_cast<float>(size);
  // Shrinks until the text fits, then grows until it fills the height. Growing can overshoot by
  // one: if 26 fits and 27 doesn't, it stops at 27 and the last line returns to 26.
  float height = rect->Size().y;
  while (label->PreferredHeight() > height && size > min_size) label->fontSize = static_cast<float>(--size);
  while (label->PreferredHeight() < height && size < max_size) label->fontSize = static_cast<float>(++size);
  // Stepping back never goes below the smallest size.
  if (label->PreferredHeight() > height && size > min_size) label->fontSize = static_cast<float>(--size);
}
