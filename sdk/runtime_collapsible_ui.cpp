/*
 * Builds a toggleable strip along the bottom of the screen and keeps its height matched to the
 * current screen. Create assembles the object tree and hands the component references to the parts
 * it later changes. RecomputeHeight does the resizing, with the arithmetic kept apart in
 * PanelHeight; it runs on creation, on showing, on a click and from Update. Each use looks the
 * parts up again, so a vanished canvas or panel makes it do nothing.
 */
#include "sdk/runtime_collapsible_ui.h"

#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_scaler.h"
#include "platform/canvas/image.h"
#include "platform/canvas/screen.h"
#include "platform/canvas/text/text.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"

namespace Korvex::SDK {

namespace {
const engine::Color kPanel{0.1f, 0.1f, 0.1f, 1};
}  // namespace

RuntimeCollapsibleUI& RuntimeCollapsibleUI::Create(std::function<void()> onToggle) {
  engine::Object& root = engine::Object::CreateUI(RootName);
  root.DontDestroyOnLoad();
  auto& canvas = root.Add<engine::Canvas>();
  canvas.SetSortingOrder(32000);
  auto& scaler = root.Add<engine::CanvasScaler>();
  scaler.SetReferenceResolution({1080, 1920});
  scaler.SetMatchWidthOrHeight(0.5f);

  engine::Object& panel = engine::Object::CreateUI("Bg_Panel", &root);
  // Anchored to both bottom corners with a bottom pivot: a width delta of 0 means full width, and
  // the height grows upward.
  panel.Rect()->SetAnchors({0, 0}, {1, 0});
  panel.Rect()->SetPivot({0.5f, 0});
  panel.Rect()->SetAnchoredPosition({0, 0});
  panel.Rect()->SetSizeDelta({0, 0});
  panel.Add<engine::Image>().SetColor(kPanel);

  engine::Object& toggle = engine::Object::CreateUI("Btn_Toggle", &panel);
  toggle.Rect()->SetAnchors({1, 1}, {1, 1});
  // The button's bottom right corner sits on the panel's top right corner, so the button stands
  // above the panel, not inside it.
  toggle.Rect()->SetPivot({1, 0});
  toggle.Rect()->SetSizeDelta({80, 60});
  toggle.Rect()->SetAnchoredPosition({0, 0});
  toggle.Add<engine::Image>().SetColor(kPanel);
  auto& button = toggle.Add<engine::Button>();

  engine::Object& arrow = engine::Object::CreateUI("Txt_Arrow", &toggle);
  arrow.Rect()->Stretch();
  auto& text = arrow.Add<engine::Text>();
  text.SetValue("▼");
  text.SetAlignment(engine::TextAlign::Center);
  text.SetColor({0.7f, 0.7f, 0.7f, 1});
  text.SetFontSize(24);
  text.SetRaycastTarget(false);

  auto& ui = root.Add<RuntimeCollapsibleUI>();
  ui._onToggleCallback = std::move(onToggle);
  ui._bgRect = panel;
  ui._arrowText = text;
  ui._canvas = canvas;
  engine::Ref<RuntimeCollapsibleUI> self(ui);
  // The listener holds a reference and tests it, so a click after the component is gone does
  // nothing.
  button.OnClick().Add(&ui, [self] {
    if (self) self->OnClicked();
  });
  // RecomputeHeight divides by the canvas scale factor, so the canvas is refreshed first.
  canvas.Refresh();
  ui.RecomputeHeight();
  return ui;
}

void RuntimeCollapsibleUI::SetVisible(bool isVisible) {
  Owner().SetActive(isVisible);
  if (isVisible) RecomputeHeight();
}

float RuntimeCollapsibleUI::PanelHeight(int screenWidth, float dpi, float bottomInset, float canvasScale) {
  // With 1080 pixels, unknown dpi, no inset and canvas scale 1: 1080 / 1.77 + 110 + 20 is about
  // 740, plus the header 800. At 320 dpi the width is 540 dp, giving about 870 pixels and a height
  // of 930.
  if (dpi <= 0) dpi = 160;
  const float scale = dpi / 160;
  const float widthDp = static_cast<float>(screenWidth) / scale;
  const float pixels = bottomInset + scale * (widthDp / 1.77f + 110 + EXTRA_PADDING_DP);
  return pixels / canvasScale + HEADER_HEIGHT;
}

void RuntimeCollapsibleUI::RecomputeHeight() {
  engine::Canvas* canvas = _canvas.Get();
  engine::Object* panel = _bgRect.Get();
  if (!canvas || !panel) return;
  if (engine::Text* arrow = _arrowText.Get()) arrow->SetValue("▼");
  // The window reports no density, so it counts as 160 dpi.
  const engine::Rect safe = engine::Screen::SafeArea();
  const float bottomInset = static_cast<float>(engine::Screen::Height()) - safe.YMax();
  panel->Rect()->SetSizeDelta(
      {0, PanelHeight(engine::Screen::Width(), 0, bottomInset, canvas->ScaleFactor())});
}

void RuntimeCollapsibleUI::Update() {
  if (engine::Time::FrameCount() % 30 == 0) RecomputeHeight();
}

void RuntimeCollapsibleUI::OnClicked() {
  // The height is brought up to date before the callback runs.
  RecomputeHeight();
  if (_onToggleCallback) _onToggleCallback();
}

}  // namespace Korvex::SDK
