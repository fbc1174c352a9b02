#include <string>
#include <vector>

#include "platform/canvas/input_field.h"
#include "platform/canvas/text_display.h"
#include "tests/platform/canvas/canvas_fixture.h"

using namespace engine;

namespace {
// Shows text as fixed-width characters of 20 units from the rectangle's left edge.
class FixedWidthText : public Component, public ITextDisplay {
 public:
  void SetText(std::string_view utf8) override { shown = utf8; }
  float CaretX(int charIndex) override { return Rect()->LocalRect().x + 20.0f * charIndex; }
  std::string shown;
};

class CanvasInputField : public engine::testing::CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    Object& o = Box("nickname", {0, 0}, {400, 100});
    field = &o.Add<InputField>();
    Object& text = Object::CreateUI("text", &o);
    text.Rect()->Stretch();
    display = &text.Add<FixedWidthText>();
    Object& caret = Box("caret", {0, 0}, {4, 60}, &text);
    caret.Get<Image>()->SetRaycastTarget(false);
    placeholder = &Object::CreateUI("placeholder", &o);
    field->SetTextDisplay(display);
    field->SetCaret(caret.Get<Image>());
    field->SetPlaceholder(placeholder);
    field->OnValueChanged().Add([this](const std::string& t) { changes.push_back(t); });
    field->OnEndEdit().Add([this](const std::string& t) { ends.push_back(t); });
    caretImage = caret.Get<Image>();
  }
  void Type(std::string text, std::vector<Key> keys = {}) {
    InputFrame frame;
    frame.text = std::move(text);
    frame.keys = std::move(keys);
    EventSystem::Queue(frame);
    Frame();
  }
  float CaretX() const { return caretImage->Owner().GetTransform().LocalPosition().x; }

  InputField* field = nullptr;
  FixedWidthText* display = nullptr;
  Object* placeholder = nullptr;
  Image* caretImage = nullptr;
  std::vector<std::string> changes, ends;
};
}  // namespace

TEST_F(CanvasInputField, EditsWholeCharactersOfMultiByteText) {
  EXPECT_TRUE(placeholder->ActiveSelf());
  EXPECT_FALSE(caretImage->Enabled());
  Tap({150, 0});  // focus; the caret goes to the end of the (empty) text
  ASSERT_TRUE(field->IsFocused());
  EXPECT_TRUE(caretImage->Enabled());

  Type("Việt");  // "ệ" is three bytes
  EXPECT_EQ(field->Text(), "Việt");
  EXPECT_EQ(field->CharacterCount(), 4);
  EXPECT_EQ(field->CaretPosition(), 4);
  EXPECT_EQ(display->shown, "Việt");
  EXPECT_FALSE(placeholder->ActiveSelf());
  EXPECT_EQ(CaretX(), -200 + 80);

  struct Step {
    std::string text;
    std::vector<Key> keys;
    std::string expected;
    int caret;
  } steps[] = {
      {"", {Key::Left, Key::Left, Key::Backspace}, "Vệt", 1},  // removes the "i" before the caret
      {"", {Key::Delete}, "Vt", 1},                            // removes the three bytes of "ệ"
      {"ữ", {}, "Vữt", 2},
      {"", {Key::Home, Key::Delete, Key::End, Key::Backspace}, "ữ", 1},
      {"", {Key::Right, Key::Backspace, Key::Backspace}, "", 0},  // stops at the start
      {"a\nb\x01", {}, "ab", 2},                                  // control characters are not text
      {"c\xE1\xBB", {}, "abc", 3},                                // a cut-off character is dropped
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.expected);
    Type(s.text, s.keys);
    EXPECT_EQ(field->Text(), s.expected);
    EXPECT_EQ(field->CaretPosition(), s.caret);
    EXPECT_EQ(display->shown, s.expected);
  }
  EXPECT_FALSE(placeholder->ActiveSelf());
  EXPECT_EQ(changes.back(), "abc");
  EXPECT_TRUE(ends.empty());
  Type("", {Key::Enter});
  EXPECT_FALSE(field->IsFocused());
  EXPECT_FALSE(caretImage->Enabled());
  EXPECT_EQ(ends, std::vector<std::string>{"abc"});
}

TEST_F(CanvasInputField, CharacterLimitCountsCharactersNotBytes) {
  field->SetCharacterLimit(5);
  field->SetText("ĐặngVăn");
  EXPECT_EQ(field->Text(), "ĐặngV");
  EXPECT_EQ(field->CaretPosition(), 5);
  field->Activate();
  Type("x");
  EXPECT_EQ(field->Text(), "ĐặngV");
  Type("", {Key::Backspace});
  Type("ếé");  // only one more fits
  EXPECT_EQ(field->Text(), "Đặngế");
}

TEST_F(CanvasInputField, TapsPlaceTheCaretAndPressesElsewhereEndTheEdit) {
  field->SetText("abcdef");
  Tap({-200 + 47, 0});  // nearest the boundary after the second character (40)
  EXPECT_TRUE(field->IsFocused());
  EXPECT_EQ(field->CaretPosition(), 2);
  // The caret blinks while focused, on unscaled time.
  bool sawOff = false;
  for (int i = 0; i < 60; ++i) {
    Frame();
    sawOff = sawOff || !caretImage->Enabled();
  }
  EXPECT_TRUE(sawOff);
  Type("X");
  EXPECT_EQ(field->Text(), "abXcdef");
  EXPECT_TRUE(caretImage->Enabled());  // typing shows the caret at once
  Tap({0, 500});                       // a press outside the field
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(ends, std::vector<std::string>{"abXcdef"});
  Type("ignored");
  EXPECT_EQ(field->Text(), "abXcdef");

  // Escape restores the text the edit began with.
  field->Activate();
  Type("zz", {Key::Escape});
  EXPECT_EQ(field->Text(), "abXcdef");
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(ends.size(), 2u);
}
