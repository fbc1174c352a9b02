// The kit's plain pieces: texts, sprites, nine-slice panels, counters, the red dot, the lock, scroll lists
// and the screen canvas. Each takes the parent, the object's name and its placement, and returns what the
// caller wires.
#pragma once

#include <string>
#include <string_view>

#include "platform/canvas/image.h"
#include "platform/canvas/scroll_rect.h"
#include "platform/canvas/shiny_reflect.h"
#include "platform/canvas/text/text.h"
#include "platform/scene/object.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/text_style.h"

namespace scenes::kit {

// The root of a screen: a canvas scaled from 1080 x 1920 design units, painted on `ground` when it is not
// clear, with a child "SafeArea" fitted to the screen's safe area. Returns the safe area, where widgets go.
engine::Object& ScreenCanvas(std::string name, engine::Color ground = engine::Color::Clear());
// A picture behind a screen: `sprite` stretched over the whole canvas of the safe area `screen` (made by
// ScreenCanvas), notch included, under everything else on it. It does not take taps.
engine::Image& Backdrop(engine::Object& screen, std::string_view sprite);

// A one-line text in the kit style (it shrinks to fit, down to the smallest size).
engine::Text& Label(engine::Object& parent, std::string name, std::string_view text, const Placement& at,
                    float size = kBodyTextSize);
engine::Text& Title(engine::Object& parent, std::string name, std::string_view text, const Placement& at);
// A sprite kept in proportion; it does not take taps.
engine::Image& Icon(engine::Object& parent, std::string name, std::string_view sprite, const Placement& at);

// Rounded nine-slice boxes: a raised panel, and the sunken inset that sits in one.
engine::Object& Panel(engine::Object& parent, std::string name, Vec2 size);
engine::Object& Panel(engine::Object& parent, std::string name, const Placement& at);
engine::Object& Inset(engine::Object& parent, std::string name, const Placement& at);

// A counter: an icon overlapping the left end of a pill, and the number. Returns the number's text.
engine::Text& Pill(engine::Object& parent, std::string name, std::string_view icon, std::string_view value,
                   const Placement& at);

// The "something new here" dot, on the parent's top right corner unless placed.
engine::Object& RedDot(engine::Object& parent, std::string name = "redDot");
engine::Object& RedDot(engine::Object& parent, std::string name, const Placement& at);
// Darkens the parent and shows a padlock on it. Taps on it go to the parent, so a locked button can still
// say what unlocks it.
engine::Object& Lock(engine::Object& parent, std::string name = "lock");

// A light band that sweeps over the parent, inside its rectangle less `inset`, while the returned
// component is enabled. It starts disabled; a select look switches it.
engine::ShinyReflect& Shine(engine::Object& parent, float inset = 10);

// A vertical list in a sunken inset that scrolls by drag and by wheel. Rows go under the scroll rect's
// content, top down, `spacing` apart; give each row a height (its rect or a LayoutElement).
engine::ScrollRect& ScrollList(engine::Object& parent, std::string name, const Placement& at,
                               float spacing = 16);

}  // namespace scenes::kit
