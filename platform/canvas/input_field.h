// Single-line text entry. A tap focuses the field and places the caret; typing inserts at the caret,
// backspace and delete remove one character, the arrows, home and end move the caret. Enter or a press
// elsewhere ends the edit; escape ends it and restores the text it began with. The text shows through a
// display (ITextDisplay), the placeholder while the text is empty, and a blinking caret graphic placed
// in the display's space.
#pragma once

#include <string>
#include <string_view>

#include "platform/canvas/pointer_handlers.h"
#include "platform/scene/component.h"
#include "platform/scene/signal.h"

namespace engine {

class Graphic;
class ITextDisplay;

class InputField : public Component, public IPointerClickHandler, public IKeyboardHandler {
 public:
  const std::string& Text() const { return text_; }
  // Replaces the text (cut to the character limit; malformed UTF-8 dropped) and moves the caret to its end.
  void SetText(std::string_view utf8);
  // Characters (code points) the field holds at most; 0 for no limit.
  int CharacterLimit() const { return limit_; }
  void SetCharacterLimit(int limit);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }

  // The display must be a component implementing ITextDisplay.
  void SetTextDisplay(Component* display);
  void SetPlaceholder(Object* placeholder);
  // A child of the display's object, moved to the caret and blinked while the field is focused.
  void SetCaret(Graphic* caret);
  // Seconds the caret stays on, then off.
  float BlinkPeriod() const { return blinkPeriod_; }
  void SetBlinkPeriod(float seconds) { blinkPeriod_ = seconds; }

  // The caret as a character index, 0 to the character count.
  int CaretPosition() const { return caret_; }
  void SetCaretPosition(int index);
  void MoveCaretToEnd() { SetCaretPosition(CharacterCount()); }
  int CharacterCount() const;
  bool IsFocused() const;
  // Focuses the field for typing, as a tap does.
  void Activate();
  // Ends the edit, as enter does.
  void Deactivate();

  Signal<const std::string&>& OnValueChanged() { return onValueChanged_; }
  Signal<const std::string&>& OnEndEdit() { return onEndEdit_; }

  void OnPointerClick(const PointerEventData& event) override;
  void OnTextInput(std::string_view text) override;
  void OnKey(Key key) override;
  void OnFocusLost() override;

 protected:
  void OnEnable() override { Show(); }
  void OnDisable() override;

 private:
  ITextDisplay* Display() const;
  // Byte offset of a character index.
  size_t ByteAt(int index) const;
  void Show();
  void PlaceCaret();
  void Edited();
  Routine Blink();

  std::string text_;
  std::string textAtFocus_;
  int caret_ = 0;
  int limit_ = 0;
  bool interactable_ = true;
  float blinkPeriod_ = 0.53f;
  Ref<Component> display_;
  Ref<Object> placeholder_;
  Ref<Graphic> caretGraphic_;
  RoutineHandle blink_;
  Signal<const std::string&> onValueChanged_;
  Signal<const std::string&> onEndEdit_;
};

}  // namespace engine
