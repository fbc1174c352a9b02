#include "scenes/scenes.h"

#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_scaler.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text/text.h"
#include "platform/content/content.h"
#include "platform/render/sprites.h"
#include "platform/render/text/fonts.h"
#include "platform/scene/world.h"

namespace scenes {
using namespace engine;
void RegisterAll() {
  render::Fonts::Add("Baloo", (Content::BakedDir() / "fonts/baloo2-extrabold.ttf").string());
  World::RegisterScene("Kit", [] {
    Object& c = Object::CreateUI("Canvas");
    c.Add<Canvas>();
    c.Add<CanvasScaler>();
    Object& bg = Object::CreateUI("bg", &c);
    bg.Rect()->Stretch();
    bg.Add<Image>().SetColor(Color::Hex("#1E2240"));
    Object& b = Object::CreateUI("okButton", &c);
    b.Rect()->SetSizeDelta({400, 140});
    auto& img = b.Add<Image>();
    img.SetSprite(render::Sprites::Get("button_go"));
    img.SetType(ImageType::Sliced);
    auto& button = b.Add<Button>();
    Object& l = Object::CreateUI("label", &b);
    l.Rect()->Stretch();
    auto& t = l.Add<Text>();
    t.SetValue("Tap me");
    t.SetFontSize(56);
    t.SetAlignment(TextAlign::Center);
    t.SetOutline(Color::Hex("#14162B"), 4);
    Ref<Text> tr(t);
    static int n = 0;
    button.OnClick().Add([tr] {
      if (tr) tr->SetValue("Tapped " + std::to_string(++n));
    });
  });
}
const char* FirstScene() { return "Kit"; }
const char* MainScene() { return "Kit"; }
}  // namespace scenes
