/*
 * Builds the mine's shaft as a small world of its own, away from the arena: a block grid, a digger
 * and a camera that draws into a texture instead of onto the screen. RegisterWorldTemplates must
 * come first, because BuildMiningWorld finds the block and preview templates by name and gives
 * them to the grid. The digger shares one animator controller across its tools, and each tool
 * brings a sprite and an override that replaces the digging clip. The world is wired while its
 * root is inactive, and the root is switched on last.
 */
#include <memory>
#include <string>

#include "game/battle/effects/pooled_effect.h"
#include "game/mining/views/mining_block.h"
#include "game/mining/views/mining_camera.h"
#include "game/mining/views/mining_grid.h"
#include "game/mining/views/mining_unit.h"
#include "game/mining/views/mining_world.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_texture.h"
#include "platform/render/sprites.h"
#include "platform/scene/template.h"
#include "scenes/battle/units/parts.h"
#include "scenes/mining/mining_templates.h"

namespace scenes::mining {

using battle::Point;
using battle::Sprite;
using engine::Color;
using engine::Object;
using engine::Vec2;
using engine::Vec3;

namespace {

// Draw order inside the shaft, back to front.
enum Order {
  // Preview and selection lie over the blocks but under the digger. The values without a number
  // count on from 10, which puts the tool (14) over the head (13) and under the right hand (15)
  // that grips it. A new part added among them must keep the last one below kBurst.
  kFloor = 0,
  kBlock = 2,
  kPreview = 4,
  kSelect = 5,
  kFootOrder = 10,
  kBody,
  kHandLeft,
  kHead,
  kTool,
  kHandRight,
  kBurst = 30,
};

constexpr const char* kPreviewCellTemplate = "MiningPreviewCell";
constexpr int kTexturePixels = 1000;
// Half the height the camera shows: ten rows and a thin margin.
constexpr float kCameraHalfHeight = 5.15f;
constexpr Color kShaftGround = Color(0.11f, 0.08f, 0.07f, 1);

// The cell's floor, the block on it and the highlight over it.
void BuildBlock(Object& root) {
  // The floor is a sibling of the visual, not its child, so it still shows when the visual is
  // switched off. The overlay starts hidden, and the component holds it to show it.
  auto& block = root.Add<Games::MiningBlock>();
  Sprite(Point(root, "floor", {0, 0}), "mine_floor", kFloor);
  Object& visual = Point(root, "visualObj", {0, 0});
  block.spriteRenderer = &Sprite(visual, "block_stone", kBlock);
  block.visualObj = &visual;
  Object& overlay = Point(root, "clickOverlay", {0, 0});
  Sprite(overlay, "block_select", kSelect);
  overlay.SetActive(false);
  block.clickOverlay = &overlay;
}

// One burst's look. `id` is the name its template is registered under, and `count` has to stay
// within the 24 particles that BuildBurst allows.
struct BurstLook {
  const char* id;
  const char* sprite;
  Color tint;
  int count;
};

// Chips fly out of a mined block and fade; ore blocks add a shine of their metal.
constexpr BurstLook kBursts[] = {
    {"MiningBlockVfxEmpty", "fx_death_puff", Color(0.62f, 0.62f, 0.68f, 1), 8},
    {"MiningBlockVfxBronze", "fx_coin", Color(1.0f, 0.68f, 0.42f, 1), 10},
    {"MiningBlockVfxSilver", "fx_coin", Color(0.86f, 0.9f, 1.0f, 1), 12},
    {"MiningBlockVfxGold", "fx_coin", Color(1.0f, 0.84f, 0.24f, 1), 14},
};

void BuildBurst(Object& root, const BurstLook& look) {
  // Longer than any chip lives: they all start at time 0 and last 0.6 at most, so none is cut off
  // when the effect's 0.7 are over.
  root.Add<Games::PooledEffect>().lifeTime = 0.7f;
  auto& particles = root.Add<engine::ParticleSystem>();
  auto& settings = particles.Settings();
  settings.looping = false;
  settings.duration = 0.3f;
  // Nothing is emitted over time; the single burst at time 0 releases every chip.
  settings.rateOverTime = 0;
  settings.bursts = {{0, look.count}};
  settings.maxParticles = 24;
  settings.startLifetime = {0.35f, 0.6f};
  settings.startSpeed = {1.6f, 3.2f};
  settings.startSize = {0.16f, 0.3f};
  settings.startRotation = {0, 360};
  settings.startColor = {look.tint, look.tint};
  settings.gravity = {0, -6};
  settings.shape = engine::EmitShape::Circle;
  settings.radius = 0.25f;
  settings.sprite = engine::render::Sprites::Get(look.sprite);
  settings.sizeOverLifetime = engine::Curve(1, 0.3f);
  // White leaves the tint of the start colour as it is, so only the alpha changes over a chip's
  // life.
  settings.colorOverLifetime = engine::Gradient(Color::White(), Color::White().WithAlpha(0));
  particles.SetSortingOrder(kBurst);
}

Vec3 At(Vec2 p) { return {p.x, p.y, 0}; }

// Shared by the clips and BuildDigger, so that a clip that starts at rest starts where the hand
// was placed.
constexpr Vec2 kHandRightRest{0.5f, 0.16f};
constexpr Vec2 kHandLeftRest{-0.5f, 0.16f};

std::shared_ptr<engine::AnimationClip> IdleClip() {
  auto clip = std::make_shared<engine::AnimationClip>("Idle", 0.8f, true);
  // The paths are relative to the animator's object, "visual", and must match the names given in
  // BuildDigger. The body's first and last keys are equal, so the loop has no jump; the hand and
  // the tool have one key each, which holds them still.
  clip->Key("body", "localScale", 0, Vec3{1, 1, 1})
      .Key("body", "localScale", 0.4f, Vec3{1.03f, 0.98f, 1})
      .Key("body", "localScale", 0.8f, Vec3{1, 1, 1})
      .Key("handR", "localPosition", 0, At(kHandRightRest))
      .Key("handR/tool", "localRotation", 0, -20.0f);
  return clip;
}

// A pickaxe hacks at the block in front: the hand lifts the head back and brings it down.
std::shared_ptr<engine::AnimationClip> PickaxeClip(const char* name, float length, float reach) {
  auto clip = std::make_shared<engine::AnimationClip>(name, length, true);
  // The keys scale with `length`. At 0.5 seconds the hand is drawn back until 0.225, strikes by
  // 0.3 as the tool swings from -80 to 40 degrees, and is back at rest at 0.5. `reach` is how far
  // forward the hand is at the strike. Equal first and last keys keep the loop smooth.
  clip->Key("handR", "localPosition", 0, At(kHandRightRest))
      .Key("handR", "localPosition", length * 0.45f, Vec3{0.3f, 0.05f, 0})
      .Key("handR", "localPosition", length * 0.6f, Vec3{0.2f, reach, 0})
      .Key("handR", "localPosition", length, At(kHandRightRest))
      .Key("handR/tool", "localRotation", 0, -60.0f)
      .Key("handR/tool", "localRotation", length * 0.45f, -80.0f)
      .Key("handR/tool", "localRotation", length * 0.6f, 40.0f)
      .Key("handR/tool", "localRotation", length, -60.0f)
      .Key("body", "localScale", 0, Vec3{1, 1, 1})
      .Key("body", "localScale", length * 0.6f, Vec3{1.05f, 0.95f, 1})
      .Key("body", "localScale", length, Vec3{1, 1, 1});
  return clip;
}

// The drill is held out in front with both hands and shakes as it bores.
std::shared_ptr<engine::AnimationClip> DrillClip() {
  auto clip = std::make_shared<engine::AnimationClip>("DigDrill", 0.12f, true);
  // Both hands shift by the same 0.04 and 0.05, so they keep their distance on the drill, about
  // eight shakes a second.
  clip->Key("handR", "localPosition", 0, Vec3{0.18f, 0.5f, 0})
      .Key("handR", "localPosition", 0.06f, Vec3{0.22f, 0.55f, 0})
      .Key("handR", "localPosition", 0.12f, Vec3{0.18f, 0.5f, 0})
      .Key("handL", "localPosition", 0, Vec3{-0.18f, 0.45f, 0})
      .Key("handL", "localPosition", 0.06f, Vec3{-0.14f, 0.5f, 0})
      .Key("handL", "localPosition", 0.12f, Vec3{-0.18f, 0.45f, 0})
      .Key("handR/tool", "localRotation", 0, 40.0f)
      .Key("handR/tool", "localRotation", 0.06f, 46.0f)
      .Key("handR/tool", "localRotation", 0.12f, 40.0f);
  return clip;
}

std::shared_ptr<const engine::AnimatorController> DiggerController() {
  // Built on the first call and shared from then on. It is const, so a tool changes its motion
  // through an override, never in here.
  static const auto controller = [] {
    auto made = std::make_shared<engine::AnimatorController>("Digger");
    made->AddBool("IsDigging");
    made->AddState("Idle", IdleClip()).AddState("Dig", PickaxeClip("Dig", 0.5f, 0.5f));
    // The single flag IsDigging drives both ways: true leads to Dig from any state, false leads
    // from Dig back to Idle.
    made->AddAnyStateTransition("Dig", {{"IsDigging", true}});
    made->AddTransition("Dig", "Idle", {{"IsDigging", false}});
    return std::shared_ptr<const engine::AnimatorController>(made);
  }();
  return controller;
}

std::shared_ptr<const engine::AnimatorOverride> ToolSet(const char* name,
                                                        std::shared_ptr<engine::AnimationClip> dig) {
  auto set = std::make_shared<engine::AnimatorOverride>(name);
  // "Dig" has to match the name used in DiggerController. Idle is not replaced, so every tool
  // shares it.
  set->Replace("Dig", std::move(dig));
  return set;
}

// Seen from above like the hero: orange overalls, a helmet lamp, the tool in the right hand.
Games::MiningUnit& BuildDigger(Object& parent) {
  Object& root = Point(parent, "MiningUnit", {0, 0});
  auto& unit = root.Add<Games::MiningUnit>();
  // The drawn parts hang under "visual", which carries the scale and the animator, so the clips
  // and the scale leave the unit's own transform alone.
  Object& visual = Point(root, "visual", {0, 0});
  visual.GetTransform().SetLocalScale(Vec3{0.78f, 0.78f, 1});
  Sprite(Point(visual, "footL", {-0.2f, 0}), "hero_foot", kFootOrder);
  Sprite(Point(visual, "footR", {0.2f, 0}), "hero_foot", kFootOrder);
  Sprite(Point(visual, "body", {0, 0}), "digger_body", kBody);
  Sprite(Point(visual, "handL", kHandLeftRest), "hero_hand", kHandLeft);
  Sprite(Point(visual, "head", {0, 0.06f}), "digger_head", kHead);
  Object& handRight = Point(visual, "handR", kHandRightRest);
  Sprite(handRight, "hero_hand", kHandRight);
  // A child of the right hand, so it follows the hand's keys and adds its own rotation. The scales
  // multiply: 0.78 x 0.9 is about 0.7.
  Object& tool = Point(handRight, "tool", {0, 0});
  tool.GetTransform().SetLocalScale(Vec3{0.9f, 0.9f, 1});
  unit.weaponMining = &Sprite(tool, "tool_pickaxe_held", kTool);
  auto& animator = visual.Add<engine::Animator>();
  animator.SetController(DiggerController());
  unit.visual = &visual;
  unit.animator = &animator;
  unit.moveSpeed = 4;
  unit.rotateSpeed = 720;
  using Games::MiningToolType;
  namespace sprites = engine::render;
  // Each entry joins a tool with its held sprite and its digging clip. The gold pickaxe strikes
  // faster, 0.36 seconds against 0.5, and reaches further, 0.62 against 0.5.
  unit.miningAniUnits = {
      {MiningToolType::Pickaxe, sprites::Sprites::Get("tool_pickaxe_held"),
       ToolSet("Pickaxe", PickaxeClip("DigPickaxe", 0.5f, 0.5f))},
      {MiningToolType::Drill, sprites::Sprites::Get("tool_drill_held"), ToolSet("Drill", DrillClip())},
      {MiningToolType::GoldPickaxe, sprites::Sprites::Get("tool_gold_pickaxe_held"),
       ToolSet("GoldPickaxe", PickaxeClip("DigGoldPickaxe", 0.36f, 0.62f))},
  };
  return unit;
}

}  // namespace

void RegisterWorldTemplates() {
  engine::Templates::Register(kBlockTemplate, BuildBlock);
  engine::Templates::Register(kPreviewCellTemplate,
                              [](Object& root) { Sprite(root, "block_preview", kPreview); });
  // The lambda keeps its own copy of the look, since it runs later, when the template is built.
  for (const BurstLook& look : kBursts)
    engine::Templates::Register(look.id, [look](Object& root) { BuildBurst(root, look); });
}

Object& BuildMiningWorld() {
  Object& root = Object::Create("MiningWorld");
  root.GetTransform().SetLocalPosition(Vec2{kWorldX, 0});
  // Off while the parts are added and wired, so that nothing in it is active with its pointers
  // still empty.
  root.SetActive(false);
  auto& world = root.Add<Games::MiningWorld>();

  Object& view = Object::Create("MiningView", &root);
  world.miningViewObject = &view;

  Object& gridObject = Object::Create("MiningGrid", &view);
  auto& grid = gridObject.Add<Games::MiningGrid>();
  grid.miningBlockTemplate = engine::Templates::Find(kBlockTemplate);
  grid.viewportShiftDuration = 0.28f;
  Object& blocks = Object::Create("blockRoot", &gridObject);
  grid.blockRoot = &blocks;
  Object& shade = Object::Create("previewShade", &blocks);
  shade.SetActive(false);
  grid.previewShade = &shade;
  grid.previewCellTemplate = engine::Templates::Find(kPreviewCellTemplate);
  world.miningGrid = &grid;

  world.miningUnit = &BuildDigger(view);

  Object& cameraObject = Object::Create("MiningCamera", &view);
  auto& camera = cameraObject.Add<engine::Camera>();
  camera.SetSize(kCameraHalfHeight);
  camera.SetBackground(kShaftGround);
  // With a target texture the camera no longer draws to the screen, so the shaft can be shown
  // inside the popup.
  camera.SetTargetTexture(engine::render::RenderTexture::Create(kTexturePixels, kTexturePixels));
  auto& follow = cameraObject.Add<Games::MiningCamera>();
  follow.targetCamera = &camera;
  // The sprites lie at z 0, so the camera stands back from them along z.
  follow.cameraZOffset = -10;
  follow.smoothTime = 0.35f;
  world.miningCamera = &follow;

  // The view goes off before the root comes on, so the world starts enabled with its blocks,
  // digger and camera inactive.
  view.SetActive(false);
  root.SetActive(true);
  return root;
}

}  // namespace scenes::mining
