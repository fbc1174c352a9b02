/*
 * Checks the life of a toast: shown, resting, rising, then returned to its pool. The set-up
 * registers an item template and an active Toast that uses it; the tests then call the static Show
 * and Close and look at the live items through ToastItem::Instances. Positions and alpha are read
 * after exact numbers of 1/64 s steps, so the timings depend on the fixture's step.
 */
#include <string>

#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text/text.h"
#include "platform/scene/template.h"
#include "tests/ui/ui_fixture.h"
#include "ui/lock_button.h"
#include "ui/toast.h"
#include "ui/toast_item.h"

using namespace Korvex::Core::UI;
using engine::Object;

namespace {
class Toasts : public tests::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    // Held by reference, not copied, because prefabItem keeps its address after SetUp returns.
    const engine::Template& item = engine::Templates::RegisterUI("TestToast", [](Object& root) {
      auto& toast = root.Add<ToastItem>();
      Object& label = Object::CreateUI("text", &root);
      toast.toastTxt = &label.Add<engine::Text>();
    });
    Object& holder = Element("ToastHolder");
    Object& o = Element("Toast");
    // Inactive while the fields are filled, so the template and the holder are set before
    // activation.
    o.SetActive(false);
    auto& toast = o.Add<Toast>();
    toast.prefabItem = &item;
    toast.contentHolder = &holder;
    o.SetActive(true);
  }

  // Null unless exactly one toast is live, so callers check it before use.
  static ToastItem* Shown() {
    const auto& items = ToastItem::Instances();
    return items.size() == 1 ? items[0].Get() : nullptr;
  }
  static float Y(const ToastItem& item) { return item.Rect()->AnchoredPosition().y; }
  // The template sets toastTxt but not group, so this relies on the item having filled it.
  static float Alpha(const ToastItem& item) { return item.group->Alpha(); }
  static std::string Text(const ToastItem& item) { return item.toastTxt->Value(); }
};
}  // namespace

TEST_F(Toasts, ANewToastReplacesTheOneShownAtOnce) {
  Toast::Show("first");
  Toast::Show("second <sprite index=0>");
  ASSERT_EQ(ToastItem::Instances().size(), 1u);
  ToastItem& item = *Shown();
  // The markup comes back as plain characters, unchanged.
  EXPECT_EQ(Text(item), "second <sprite index=0>");
  EXPECT_EQ(Y(item), -100);
  EXPECT_EQ(Alpha(item), 0);
  Frames(0.25f);
  EXPECT_EQ(Y(item), 0);
  EXPECT_EQ(Alpha(item), 1);
}

TEST_F(Toasts, AToastRestsAtItsHeightThenRisesAndGoesBackToThePool) {
  Toast::Show("x", 2, 300);
  // Still usable after the toast has gone, since the item is put in the pool and not destroyed.
  ToastItem* item = Shown();
  ASSERT_NE(item, nullptr);
  Frames(0.25f);
  EXPECT_EQ(Y(*item), 300);
  Frames(1.9f);  // 2.15 s after the call: still resting
  EXPECT_EQ(Y(*item), 300);
  EXPECT_EQ(Alpha(*item), 1);
  Frames(0.140625f);  // 2.296875 s: rising
  EXPECT_TRUE(item->Owner().ActiveSelf());
  EXPECT_GT(Y(*item), 300);
  Frame();  // 2.3 s passed
  // The rise ends 50 above the resting height: 300 + 50.
  EXPECT_EQ(Y(*item), 350);
  EXPECT_FALSE(item->Owner().ActiveSelf());
  EXPECT_EQ(item->Owner().Parent()->Name(), "TestToast_Pool");
  EXPECT_TRUE(ToastItem::Instances().empty());
}

TEST_F(Toasts, ClosingRemovesTheToastAndTheNextStartsAfresh) {
  Toast::Show("one");
  Frames(0.5f);
  Toast::Close();
  // No frame has run since Close, so the removal is immediate.
  EXPECT_TRUE(ToastItem::Instances().empty());
  Toast::Show("two");
  ToastItem* item = Shown();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(Y(*item), -100);
  Frames(1.7f);
  EXPECT_TRUE(ToastItem::Instances().empty());
}

TEST_F(Toasts, ALockButtonAnswersComingSoon) {
  Object& o = Element("Locked");
  o.Rect()->SetSizeDelta({200, 120});
  o.Add<engine::Image>();
  auto& lock = o.Add<LockButton>();
  lock.myBtn = &o.Add<engine::Button>();
  // myBtn is set only after the component was added to an active object; one frame passes with it
  // in place before the tap.
  Frame();
  Tap({0, 0});
  ASSERT_NE(Shown(), nullptr);
  EXPECT_EQ(Text(*Shown()), "Coming soon!!!");
}

TEST_F(Toasts, NothingIsShownOrMadeWhileQuitting) {
  engine::World::DestroyAll();
  engine::World::NotifyQuit();
  // Counted after everything was destroyed, so any object that Show or Close made would raise the
  // number.
  size_t objects = engine::World::ObjectCount();
  Toast::Show("bye");
  Toast::Close();
  EXPECT_EQ(engine::World::ObjectCount(), objects);
  EXPECT_TRUE(errors.empty());
}
