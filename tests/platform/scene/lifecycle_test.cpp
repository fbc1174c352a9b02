/*
 * Checks when component hooks run and which objects live on, with a component that writes its tag
 * and the hook's name to a shared journal. Take hands over the journal and empties it, so a
 * comparison covers only what happened since the previous Take. World::Tick moves the frames on,
 * and deferred work such as Destroy and LoadScene is checked after a tick.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/template.h"
#include "platform/scene/world.h"

using namespace engine;

namespace {
std::vector<std::string> journal;

class Probe : public Component {
 public:
  explicit Probe(std::string tag) : tag_(std::move(tag)) {}
  void Awake() override { journal.push_back(tag_ + ".Awake"); }
  void OnEnable() override { journal.push_back(tag_ + ".OnEnable"); }
  void Start() override { journal.push_back(tag_ + ".Start"); }
  void Update() override { journal.push_back(tag_ + ".Update"); }
  void OnDisable() override { journal.push_back(tag_ + ".OnDisable"); }
  void OnDestroy() override { journal.push_back(tag_ + ".OnDestroy"); }

 private:
  std::string tag_;
};

// Finds its sibling during Awake: the template's whole tree exists before set-up runs.
class FindsSibling : public Component {
 public:
  void Awake() override { found = Owner().Parent()->Find("late") != nullptr; }
  bool found = false;
};

// Overrides no hook, so the world has no reason to update it.
class Quiet : public Component {};

std::vector<std::string> Take() {
  auto out = journal;
  journal.clear();
  return out;
}
}  // namespace

// Awake and OnEnable run as soon as the component is added, while Start waits for the first tick.
// Start runs once: after the object is switched off and on again, only OnEnable and Update follow.
TEST(Lifecycle, HooksRunInFrameOrder) {
  Object& o = Object::Create("probe");
  o.Add<Probe>("p");
  EXPECT_EQ(Take(), (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
  World::Tick(1 / 60.f);
  EXPECT_EQ(Take(), (std::vector<std::string>{"p.Start", "p.Update"}));
  o.SetActive(false);
  World::Tick(1 / 60.f);
  EXPECT_EQ(Take(), (std::vector<std::string>{"p.OnDisable"}));
  o.SetActive(true);
  World::Tick(1 / 60.f);
  EXPECT_EQ(Take(), (std::vector<std::string>{"p.OnEnable", "p.Update"}));
  // The reference o is no longer usable once the object is gone, so the Ref is what can be asked
  // afterwards.
  Ref<Object> ref(o);
  o.Destroy();
  EXPECT_TRUE(ref);  // destruction waits for the end of the frame
  World::Tick(1 / 60.f);
  EXPECT_FALSE(ref);
  // An object marked for destruction still gets its Update in that frame, and OnDisable comes
  // before OnDestroy.
  EXPECT_EQ(Take(), (std::vector<std::string>{"p.Update", "p.OnDisable", "p.OnDestroy"}));
}

// early is created before late, so its Awake can see late only if set-up is held back until the
// builder function has returned.
TEST(Lifecycle, TemplateTreeIsCompleteBeforeSetUp) {
  const Template& t = Templates::Register("pair", [](Object& root) {
    Object::Create("early", &root).Add<FindsSibling>();
    Object::Create("late", &root);
  });
  Object& root = Instantiate(t);
  EXPECT_TRUE(root.Find("early")->Get<FindsSibling>()->found);
  EXPECT_EQ(root.SourceTemplate(), &t);
  EXPECT_EQ(root.Name(), "pair");
}

TEST(Lifecycle, InactiveObjectWaitsForFirstActivation) {
  const Template& t = Templates::Register("sleeper", [](Object& root) {
    Object& child = Object::Create("child", &root);
    child.Add<Probe>("c");
    // Switched off while the template is still being built, so even Awake is held back until the
    // first activation.
    child.SetActive(false);
  });
  Object& root = Instantiate(t);
  EXPECT_TRUE(Take().empty());
  root.Find("child")->SetActive(true);
  EXPECT_EQ(Take(), (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
}

TEST(Lifecycle, ComponentsWithoutUpdateStayOutOfTheUpdateList) {
  for (int i = 0; i < 10; ++i) Object::Create("quiet").Add<Quiet>();
  Object::Create("busy").Add<Probe>("b");
  World::Tick(1 / 60.f);
  World::Tick(1 / 60.f);
  EXPECT_EQ(World::UpdatingCount(), 1u);
}

TEST(Lifecycle, FindFirstSkipsInactiveObjects) {
  Object& hidden = Object::Create("hidden");
  hidden.Add<Quiet>();
  hidden.SetActive(false);
  // hidden still carries a Quiet, so the null comes from the object being inactive.
  EXPECT_EQ(World::FindFirst<Quiet>(), nullptr);
  Object& shown = Object::Create("shown");
  Quiet& q = shown.Add<Quiet>();
  EXPECT_EQ(World::FindFirst<Quiet>(), &q);
}

TEST(Lifecycle, SceneLoadKeepsPersistentObjects) {
  World::RegisterScene("A", [] { Object::Create("inA").Add<Probe>("a"); });
  World::RegisterScene("B", [] { Object::Create("inB"); });
  World::LoadSceneNow("A");
  Object& keeper = Object::Create("keeper");
  // Moves keeper out of scene A's fate: after the switch it is the one persistent root, beside B's
  // one root.
  keeper.DontDestroyOnLoad();
  std::vector<std::string> unloaded;
  World::SceneUnloaded().Add([&](const std::string& name) { unloaded.push_back(name); });
  // Drops what loading A wrote, so the journal covers only the switch to B.
  Take();
  World::LoadScene("B");
  World::Tick(1 / 60.f);
  EXPECT_EQ(unloaded, std::vector<std::string>{"A"});
  EXPECT_EQ(World::ActiveScene().Name(), "B");
  ASSERT_EQ(World::ActiveScene().Roots().size(), 1u);
  EXPECT_EQ(World::PersistentScene().Roots().size(), 1u);
  auto j = Take();
  // Only the last entry is compared, which leaves open what else a did during that tick.
  EXPECT_EQ(j.back(), "a.OnDestroy");
}
