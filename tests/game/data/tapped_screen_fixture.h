// A screen's tests on a 1080 x 1920 canvas: the test's own tables with the shipped popup list, the overlay
// templates, a popup holder over the view, and taps through the real input path.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/canvas/canvas.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/screen.h"
#include "platform/scene/world.h"
#include "scenes/framework/overlay_templates.h"
#include "scenes/kit/kit.h"
#include "tests/game/data/equipment_test_content.h"
#include "tests/scenes/kit/kit_fixture.h"
#include "ui/object_finder.h"
#include "ui/ui_popup.h"

namespace Games::tests {

class TappedScreenTest : public EquipmentContentTest {
 protected:
  // Loads `tables` beside the shipped popup list and registers the overlay templates.
  void OpenContent(const std::map<std::string, std::string>& tables) {
    EquipmentContentTest::SetUp();
    engine::Screen::SetSize(1080, 1920);
    const std::filesystem::path data = dataHome_ / "content/resources/Data";
    std::filesystem::create_directories(data);
    std::filesystem::copy_file(Korvex::Core::tests::RepoContentDir() / "resources/Data/PopupData.json",
                               data / "PopupData.json");
    LoadTables(tables);
  }
  static void RegisterOverlays() {
    Korvex::Core::UI::UIPopup<>::ResetStaticState();
    scenes::RegisterOverlayTemplates();
  }
  // Lays the popup holder over what the canvas holds so far.
  static void AddPopupHolder(engine::Object& canvas) {
    engine::Object& popups = engine::Object::CreateUI("PopupHolder", &canvas);
    popups.Rect()->Stretch();
    engine::Object& framework = engine::Object::CreateUI("UIFramework", &canvas);
    framework.SetActive(false);
    framework.Add<Korvex::Core::UI::ObjectFinder>().objects.push_back(
        {Korvex::Core::UI::ObjectID::PopupHolder, &popups});
    framework.SetActive(true);
  }
  void TearDown() override {
    engine::World::DestroyAll();
    EquipmentContentTest::TearDown();
  }

  static void Run(float seconds) {
    for (float t = 0; t < seconds; t += 1 / 60.0f) engine::World::Tick(1 / 60.0f);
  }
  static void Tap(const engine::Object& o) {
    const engine::Vec2 at = engine::Canvas::All().front()->CanvasToScreen(engine::EventSystem::CenterOf(o));
    for (engine::PointerKind kind : {engine::PointerKind::Down, engine::PointerKind::Up}) {
      engine::InputFrame frame;
      frame.pointer.push_back({kind, at, 0, 0});
      engine::EventSystem::Queue(frame);
      Frames(1);
    }
  }
  // The first object, inactive ones included, whose path ends with `path`.
  static engine::Object* Find(std::string_view path) { return scenes::kit::testing::FindByPath(path); }
  static bool IsShown(std::string_view path) {
    engine::Object* o = Find(path);
    return o && o->ActiveInHierarchy();
  }
  static std::string TextOf(std::string_view path) {
    engine::Object* o = Find(path);
    engine::Text* text = o ? o->Get<engine::Text>() : nullptr;
    return text ? text->Value() : "<none>";
  }
};

}  // namespace Games::tests
