/*
 * Listens to a button's click while the component is enabled and, on a click, resolves the stored
 * name to a screen class and has UIScreen open it.
 */
#include "ui/button_open_screen.h"

#include "platform/scene/object.h"
#include "platform/text/ascii_text.h"
#include "ui/ui_screen.h"

namespace Korvex::Core::UI {

const engine::ClassInfo* ScreenClassCache::Resolve(std::string_view name) {
  if (engine::AsciiText::IsBlank(name)) return nullptr;
  if (auto cached = classes_.find(name); cached != classes_.end()) return cached->second;
  const engine::ClassInfo* found = engine::ClassRegistry::Find(name);
  const engine::ClassInfo& base = UIScreen<>::BaseClass();
  // Only an exact name match counts; the base itself, a class with no `add` and one outside the
  // screen family all become null.
  if (found && (found->name != name || found == &base || !found->add || !found->DerivesFrom(base)))
    found = nullptr;
  // A miss is stored as null, so a class registered later under that name stays unfound.
  classes_.emplace(std::string(name), found);
  return found;
}

void ButtonOpenScreen::OnEnable() {
  if (!btn) btn = Owner().GetInChildren<engine::Button>(true);
  if (engine::Button* button = btn.Get()) button->OnClick().Add(this, &ButtonOpenScreen::Open);
}

void ButtonOpenScreen::OnDisable() {
  if (engine::Button* button = btn.Get()) button->OnClick().Remove(this, &ButtonOpenScreen::Open);
}

void ButtonOpenScreen::Open() {
  if (const engine::ClassInfo* type = ScreenTypeCache.Resolve(screenTypeName))
    UIScreen<>::OpenScreenByTypeAsync(type, rememberInHistory);
}

}  // namespace Korvex::Core::UI
