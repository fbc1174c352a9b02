/*
 * Edits UTF-8 text by character index and mirrors it to a display, a placeholder and a caret
 * graphic. The caret and the limit count characters, which are turned into byte offsets when the
 * string is changed; this relies on the text holding only whole characters. Typing and deleting
 * finish in Edited(), which refreshes the view before listeners hear of the change. Ending an edit
 * goes through Focus, whose call to OnFocusLost() stops the blink and reports the final text.
 */
#include "platform/canvas/input_field.h"

#include <cmath>

#include "platform/canvas/canvas_group.h"
#include "platform/canvas/focus.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/text_display.h"
#include "platform/scene/object.h"

namespace engine {

namespace {
// In UTF-8, each byte of a character after its first has the form 10xxxxxx.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Whole, well-formed characters only, without control characters: typed and set text never holds half
// a character, so the caret always sits between characters.
std::string ValidUtf8(std::string_view in) {
  std::string out;
  size_t i = 0;
  while (i < in.size()) {
    auto byte = static_cast<unsigned char>(in[i]);
    // The first byte tells the length: 0xC3 >> 5 is 6, so two bytes. A stray continuation byte
    // matches no case and gets 0.
    size_t length = byte < 0x80           ? 1
                    : (byte >> 5) == 0x6  ? 2
                    : (byte >> 4) == 0xE  ? 3
                    : (byte >> 3) == 0x1E ? 4
                                          : 0;
    bool ok = length > 0 && i + length <= in.size();
    for (size_t k = 1; ok && k < length; ++k) ok = IsContinuation(in[i + k]);
    if (ok && (byte < 0x20 || byte == 0x7F)) ok = false;
    if (ok) out.append(in.substr(i, length));
    // After a bad byte only that byte is skipped, so a good character right behind it is kept.
    i += ok ? length : 1;
  }
  return out;
}

// The byte offset of a character index (the end when the text is shorter).
size_t ByteOf(std::string_view s, int index) {
  // For the characters a, é, b, index 2 steps over 1 byte and then 2, giving offset 3.
  size_t i = 0;
  for (int n = 0; i < s.size() && n < index; ++n) {
    ++i;
    while (i < s.size() && IsContinuation(s[i])) ++i;
  }
  return i;
}

int CountCharacters(std::string_view s) {
  int n = 0;
  for (char c : s)
    if (!IsContinuation(c)) ++n;
  return n;
}
}  // namespace

ITextDisplay* InputField::Display() const { return dynamic_cast<ITextDisplay*>(display_.Get()); }

int InputField::CharacterCount() const { return CountCharacters(text_); }

size_t InputField::ByteAt(int index) const { return ByteOf(text_, index); }

void InputField::SetText(std::string_view utf8) {
  std::string text = ValidUtf8(utf8);
  // The offset never exceeds the size, so this can only shorten the text, and it cuts between
  // characters.
  if (limit_ > 0) text.resize(ByteOf(text, limit_));
  bool changed = text != text_;
  text_ = std::move(text);
  caret_ = CharacterCount();
  Show();
  if (changed) onValueChanged_.Dispatch(text_);
}

void InputField::SetCharacterLimit(int limit) {
  limit_ = std::max(limit, 0);
  // SetText() copies its input before assigning, so the field's own text can be passed; the cut is
  // reported as a change.
  if (limit_ > 0 && CharacterCount() > limit_) SetText(text_);
}

void InputField::SetTextDisplay(Component* display) {
  display_ = display;
  Show();
}

void InputField::SetPlaceholder(Object* placeholder) {
  placeholder_ = placeholder;
  Show();
}

void InputField::SetCaret(Graphic* caret) {
  caretGraphic_ = caret;
  Show();
}

void InputField::SetCaretPosition(int index) {
  caret_ = std::clamp(index, 0, CharacterCount());
  PlaceCaret();
}

bool InputField::IsFocused() const { return Focus::Current() == this; }

void InputField::Activate() {
  if (IsFocused() || !IsActiveAndEnabled()) return;
  // Kept so that escape can restore it.
  textAtFocus_ = text_;
  Focus::Set(this);
  // Show() reads IsFocused() to decide on the caret, so it has to follow the change of focus.
  Show();
  StopRoutine(blink_);
  blink_ = StartRoutine(Blink());
}

void InputField::Deactivate() {
  if (IsFocused()) Focus::Set(nullptr);
}

void InputField::OnFocusLost() {
  // The blink stops first, or it could turn the caret on again after Show() has hidden it.
  StopRoutine(blink_);
  Show();
  onEndEdit_.Dispatch(text_);
}

void InputField::OnDisable() { Deactivate(); }

void InputField::OnPointerClick(const PointerEventData& event) {
  if (!interactable_ || !CanvasGroup::AllowsInteraction(Owner())) return;
  Activate();
  // The caret goes to the character boundary nearest the tap.
  ITextDisplay* display = Display();
  RectTransform* rect = display_ ? display_->Rect() : nullptr;
  if (!display || !rect) return;
  // CaretX() is compared in the display's local space, so the tap is converted to it.
  float x = rect->InverseTransformPoint(event.position).x;
  int best = 0;
  float bestDistance = INFINITY;
  // There is one more boundary than characters. A tie keeps the earlier one: boundaries 0, 10, 20
  // and a tap at 15 give index 1.
  for (int i = 0, n = CharacterCount(); i <= n; ++i) {
    float d = std::abs(display->CaretX(i) - x);
    if (d < bestDistance) bestDistance = d, best = i;
  }
  SetCaretPosition(best);
}

void InputField::OnTextInput(std::string_view typed) {
  std::string text = ValidUtf8(typed);
  int count = CharacterCount();
  size_t i = 0;
  bool changed = false;
  // Typing past the limit keeps the front of the input: with limit 5 and 4 characters present,
  // only the first typed one goes in.
  while (i < text.size() && (limit_ == 0 || count < limit_)) {
    size_t length = 1;
    while (i + length < text.size() && IsContinuation(text[i + length])) ++length;
    text_.insert(ByteAt(caret_), text, i, length);
    ++caret_;
    ++count;
    i += length;
    changed = true;
  }
  // One notification covers the whole input, and none is sent if nothing fitted.
  if (changed) Edited();
}

void InputField::OnKey(Key key) {
  int count = CharacterCount();
  switch (key) {
    case Key::Backspace:
      if (caret_ == 0) return;
      // Offsets are measured before the erase: in a, é with the caret at 2, this removes 3 - 1 = 2
      // bytes from offset 1.
      text_.erase(ByteAt(caret_ - 1), ByteAt(caret_) - ByteAt(caret_ - 1));
      --caret_;
      Edited();
      return;
    case Key::Delete:
      if (caret_ >= count) return;
      text_.erase(ByteAt(caret_), ByteAt(caret_ + 1) - ByteAt(caret_));
      Edited();
      return;
    // SetCaretPosition() clamps, so a step past either end leaves the caret where it is.
    case Key::Left: SetCaretPosition(caret_ - 1); break;
    case Key::Right: SetCaretPosition(caret_ + 1); break;
    case Key::Home: SetCaretPosition(0); break;
    case Key::End: SetCaretPosition(count); break;
    case Key::Enter: Deactivate(); return;
    case Key::Escape:
      if (text_ != textAtFocus_) {
        text_ = textAtFocus_;
        // The restored text may be shorter than the edited one, so the caret is pulled back to its
        // end if needed.
        caret_ = std::min(caret_, CharacterCount());
        Edited();
      }
      Deactivate();
      return;
    case Key::F12: return;  // a tool's shortcut, not an edit
  }
  // Moving the caret shows it at once, whatever the blink.
  if (IsFocused()) {
    StopRoutine(blink_);
    blink_ = StartRoutine(Blink());
  }
}

void InputField::Edited() {
  Show();
  if (IsFocused()) {
    StopRoutine(blink_);
    blink_ = StartRoutine(Blink());
  }
  onValueChanged_.Dispatch(text_);
}

void InputField::Show() {
  // The display gets the text first, since PlaceCaret() below asks it for a position within that
  // text.
  if (ITextDisplay* display = Display()) display->SetText(text_);
  if (Object* placeholder = placeholder_.Get()) placeholder->SetActive(text_.empty());
  if (Graphic* caret = caretGraphic_.Get()) caret->SetEnabled(IsFocused());
  PlaceCaret();
}

void InputField::PlaceCaret() {
  ITextDisplay* display = Display();
  Graphic* caret = caretGraphic_.Get();
  RectTransform* rect = caret ? caret->Rect() : nullptr;
  if (!display || !rect) return;
  rect->SetPivotLocalPosition({display->CaretX(caret_), rect->LocalPosition().y});
}

// Starts with the caret on, so a restart shows it for a full period. The loop runs until
// StopRoutine() ends it, and the graphic is looked up again after each wait because it may be gone
// by then.
Routine InputField::Blink() {
  for (;;) {
    if (Graphic* caret = caretGraphic_.Get()) caret->SetEnabled(true);
    co_await WaitUnscaled(blinkPeriod_);
    if (Graphic* caret = caretGraphic_.Get()) caret->SetEnabled(false);
    co_await WaitUnscaled(blinkPeriod_);
  }
}

}  // namespace engine
