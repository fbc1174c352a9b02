/*
 * Takes objects and components through their life and drives the frame, working on one shared
 * WorldState. A build holds set-up back until EndBuild, which brings the finished tree up through
 * ActivateTree, Awaken and Enable. Enable also lists the component for Start, Update and
 * LateUpdate, and Tick walks those lists between its phase hooks. Disabled components stay listed
 * until the sweep after a pass. Queued destruction and a requested scene load wait until late in
 * Tick, after the update passes and drawing.
 */
#include "platform/scene/world.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>

#include "platform/base/log.h"
#include "platform/scene/routine.h"
#include "platform/scene/template.h"
#include "platform/scene/time.h"

namespace engine {

namespace {
struct WorldState {
  Scene active;
  Scene persistent;
  std::map<std::string, std::function<void()>, std::less<>> scenes;
  std::vector<std::string> sceneOrder;
  // Raw pointers, not owned. An entry turns null when Forget drops its component, so readers check
  // for null.
  std::vector<Component*> updates;
  std::vector<Component*> lates;
  std::vector<Component*> starts;
  bool iteratingUpdates = false;
  std::vector<Ref<Object>> destroyObjects;
  std::vector<Ref<Component>> destroyComponents;
  // A deque keeps a running hook in place when another hook is added during its phase.
  std::array<std::deque<std::function<void()>>, static_cast<size_t>(FramePhase::Count)> hooks;
  std::string pendingScene;
  std::function<void()> pendingLoaded;
  bool loadPending = false;
  // Depth of nested BeginBuild calls; loose roots are set up only when it is back to 0.
  int building = 0;
  std::vector<Ref<Object>> looseRoots;
  bool quitting = false;
};

WorldState& W() {
  // Never destroyed: objects may still be torn down by static destructors of other rows.
  static WorldState* w = new WorldState;
  return *w;
}

void RunHooks(FramePhase phase) {
  auto& hooks = W().hooks[static_cast<size_t>(phase)];
  // The size is read again on each turn, so a hook added during its own phase still runs in that
  // phase.
  for (size_t i = 0; i < hooks.size(); ++i) hooks[i]();
}

template <typename F>
void Guarded(F&& f) {
  // Keeps a failing callback from cutting short the frame or tree walk that called it: the
  // exception is logged and the caller goes on.
  try {
    f();
  } catch (const std::exception& e) {
    Log::Exception(e);
  }
}

void NullOut(std::vector<Component*>& list, Component* c) {
  for (auto& p : list)
    if (p == c) p = nullptr;
}
}  // namespace

// Scene hooks call into these friends of Scene; keep their bodies here.
Scene& World::ActiveScene() { return W().active; }
Scene& World::PersistentScene() {
  auto& p = W().persistent;
  if (p.name_.empty()) p.name_ = "DontDestroyOnLoad";
  return p;
}

void World::RegisterScene(std::string name, std::function<void()> build) {
  auto& w = W();
  // Tested before the name is moved from. Registering a name again replaces its build function but
  // keeps its place in the order.
  if (!w.scenes.contains(name)) w.sceneOrder.push_back(name);
  w.scenes[std::move(name)] = std::move(build);
}

const std::vector<std::string>& World::SceneNames() { return W().sceneOrder; }

bool World::HasScene(std::string_view name) { return W().scenes.find(name) != W().scenes.end(); }

void World::LoadScene(std::string name, std::function<void()> loaded) {
  auto& w = W();
  // Only one request is held: a second call before the load happens replaces both the name and the
  // callback of the first.
  w.pendingScene = std::move(name);
  w.pendingLoaded = std::move(loaded);
  w.loadPending = true;
}

bool World::IsLoadingScene() { return W().loadPending; }

void World::LoadSceneNow(const std::string& name) {
  auto& w = W();
  auto it = w.scenes.find(name);
  if (it == w.scenes.end()) {
    Log::Error("Scene '" + name + "' is not registered");
    return;
  }
  std::string old = w.active.name_;
  // A copy, because DestroyImmediate erases each root from roots_ during the loop. The persistent
  // scene is left alone.
  std::vector<Object*> roots = w.active.roots_;
  for (Object* root : roots) DestroyImmediate(*root);
  if (!old.empty()) SceneUnloaded().Dispatch(old);
  w.active.name_ = name;

  BeginBuild();
  Guarded([&] { it->second(); });
  EndBuild(nullptr);
  // Comes after EndBuild, so listeners find the scene's active objects already set up.
  SceneLoaded().Dispatch(name);
}

bool World::IsBuilding() { return W().building > 0; }
void World::BeginBuild() { ++W().building; }

void World::AddLooseRoot(Object& o) { W().looseRoots.emplace_back(o); }

void World::EndBuild(Object* root) {
  auto& w = W();
  --w.building;
  // A template built inside another build is set up with the enclosing tree.
  if (root && !(root->parent_ && root->parent_->building_)) FinishBuild(*root);
  if (w.building > 0) return;
  std::vector<Ref<Object>> loose;
  // Taken by swap, because set-up code run below may build again and add new loose roots.
  loose.swap(w.looseRoots);
  for (auto& ref : loose)
    if (Object* o = ref.Get(); o && o->building_ && !o->parent_) FinishBuild(*o);
}

void World::FinishBuild(Object& root) {
  // The flags are reset across the whole tree before any Awake runs, because ActivateTree passes
  // over children that are still building or already active.
  root.Walk(true, [](const Object& o) {
    auto& m = const_cast<Object&>(o);
    m.building_ = false;
    m.activeInHierarchy_ = false;
    return true;
  });
  bool parentActive = root.parent_ ? root.parent_->activeInHierarchy_ : true;
  if (parentActive && root.activeSelf_) ActivateTree(root);
}

void World::Awaken(Component& c) {
  if (!c.awoken_) {
    // Set before the call, so Awake runs at most once even if it throws or leads back here.
    c.awoken_ = true;
    Guarded([&] { c.Awake(); });
  }
  // Checked after Awake, which may have disabled or destroyed the component or deactivated its
  // object.
  if (c.enabled_ && !c.enabledCalled_ && !c.destroying_ && c.owner_->activeInHierarchy_) Enable(c);
}

void World::Enable(Component& c) {
  // Set before OnEnable runs, so a component that disables itself there gets its OnDisable.
  c.enabledCalled_ = true;
  auto& w = W();
  // A component disabled and enabled again before the sweep still has its entry; the flag prevents
  // a second one and so a double Update.
  if (c.wantsUpdate_ && !c.inUpdateList_) {
    c.inUpdateList_ = true;
    w.updates.push_back(&c);
  }
  if (c.wantsLateUpdate_ && !c.inLateList_) {
    c.inLateList_ = true;
    w.lates.push_back(&c);
  }
  if (!c.started_ && !c.pendingStart_) {
    c.pendingStart_ = true;
    w.starts.push_back(&c);
  }
  Guarded([&] { c.OnEnable(); });
}

void World::Disable(Component& c) {
  if (!c.enabledCalled_) return;
  // The list entries stay; runList skips the component while the flag is down and then sweeps it
  // out.
  c.enabledCalled_ = false;
  Guarded([&] { c.OnDisable(); });
}

void World::ActivateTree(Object& o) {
  bool parentActive = o.parent_ ? o.parent_->activeInHierarchy_ : true;
  if (!(parentActive && o.activeSelf_)) return;
  o.activeInHierarchy_ = true;
  // Components may add components or children during set-up; walk by index.
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    if (c.destroying_) continue;
    Awaken(c);
    if (!o.activeInHierarchy_) return;  // a component deactivated its own object
  }
  for (size_t i = 0; i < o.children_.size(); ++i) {
    Object* child = o.children_[i];
    // A template still being built under this object is left for its own EndBuild.
    if (child->activeSelf_ && !child->activeInHierarchy_ && !child->building_) ActivateTree(*child);
  }
}

void World::DeactivateTree(Object& o) {
  if (!o.activeInHierarchy_) return;
  // Lowered before any OnDisable runs, so an ActivateTree still looping over this object's
  // components sees it and stops.
  o.activeInHierarchy_ = false;
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    Routines::StopOwnedBy(c);
    Disable(c);
  }
  for (size_t i = 0; i < o.children_.size(); ++i) {
    Object* child = o.children_[i];
    if (child->activeInHierarchy_) DeactivateTree(*child);
  }
}

void World::Register(Component& c) { Awaken(c); }

void World::Forget(Component& c) {
  auto& w = W();
  Routines::StopOwnedBy(c);
  // Entries are nulled, not erased, because runList may be walking the list by index; erasing
  // would shift the next component into a slot already passed and cost it a turn.
  if (c.inUpdateList_) NullOut(w.updates, &c);
  if (c.inLateList_) NullOut(w.lates, &c);
  if (c.pendingStart_) NullOut(w.starts, &c);
  c.inUpdateList_ = c.inLateList_ = c.pendingStart_ = false;
}

void World::QueueDestroy(Object& o) {
  // The flag takes effect at once, so the object counts as being destroyed while it waits for the
  // end of Tick.
  o.destroying_ = true;
  W().destroyObjects.emplace_back(o);
}

void World::QueueDestroy(Component& c) {
  c.destroying_ = true;
  W().destroyComponents.emplace_back(c);
}

namespace {
void NotifyDestroy(Object& o) {
  for (auto& c : o.Components()) {
    Routines::StopOwnedBy(*c);
  }
}
}  // namespace

void World::DestroyImmediate(Object& o) {
  o.destroying_ = true;
  // Deactivating first gives enabled components their OnDisable before OnDestroy. A tree still
  // under build has not been set up, so it skips this.
  if (o.activeInHierarchy_ && !o.building_) DeactivateTree(o);
  // OnDestroy runs children first, for components that were set up.
  std::vector<Object*> order;
  o.Walk(true, [&](const Object& x) {
    order.push_back(const_cast<Object*>(&x));
    return true;
  });
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    NotifyDestroy(**it);
    for (auto& c : (*it)->components_) {
      if (c->awoken_ && !c->destroyedCalled_) {
        // Shared with the component queue in Tick, so OnDestroy runs once whichever path comes
        // first.
        c->destroyedCalled_ = true;
        Guarded([&] { c->OnDestroy(); });
      }
    }
  }
  // Unlinked before the delete, so neither the parent nor the scene's root list keeps a pointer to
  // it.
  if (o.parent_)
    o.parent_->RemoveChild(&o);
  else if (o.scene_)
    std::erase(o.scene_->roots_, &o);
  delete &o;
}

void World::Tick(float delta) {
  auto& w = W();
  Time::Advance(delta);
  RunHooks(FramePhase::Input);
  RunHooks(FramePhase::Completions);

  // Start, for components enabled since the last frame.
  {
    std::vector<Component*> starts;
    // Components enabled by a Start go into the emptied list and get their own Start next frame.
    starts.swap(w.starts);
    for (Component* c : starts) {
      if (!c) continue;
      // Cleared even when Start is skipped below: a component disabled before its first Start is
      // queued again by its next Enable.
      c->pendingStart_ = false;
      if (c->started_ || !c->enabledCalled_ || c->destroying_) continue;
      c->started_ = true;
      Guarded([&] { c->Start(); });
    }
  }

  auto runList = [&](std::vector<Component*>& list, bool late) {
    // The count is fixed up front, so components appended during the pass wait for the next one.
    // Access by index survives the vector growing.
    size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
      Component* c = list[i];
      // A component enabled after the Start step stays listed, but gets no Update until its Start
      // has run next frame.
      if (!c || !c->enabledCalled_ || !c->started_ || c->destroying_) continue;
      Guarded([&] {
        if (late)
          c->LateUpdate();
        else
          c->Update();
      });
    }
    // Drop components that left: disabled, destroyed, or without an override.
    std::erase_if(list, [late](Component* c) {
      if (!c) return true;
      bool keep = c->enabledCalled_ && (late ? c->wantsLateUpdate_ : c->wantsUpdate_);
      // The flag falls together with the entry, so that Enable can list the component again.
      if (!keep) (late ? c->inLateList_ : c->inUpdateList_) = false;
      return !keep;
    });
  };

  runList(w.updates, false);
  // Routines resume after every Update and before LateUpdate, so LateUpdate sees the results of
  // both.
  Routines::RunFrame();
  RunHooks(FramePhase::Tweens);
  RunHooks(FramePhase::AnimatorEvents);
  runList(w.lates, true);
  RunHooks(FramePhase::Layout);
  RunHooks(FramePhase::Draw);
  Routines::RunEndOfFrame();

  // Destruction, in the order it was asked for.
  while (!w.destroyObjects.empty() || !w.destroyComponents.empty()) {
    // Swapping lets an OnDestroy queue more while this batch is walked; the outer loop repeats
    // until both queues are empty. Within a round, components go before objects.
    std::vector<Ref<Component>> components;
    components.swap(w.destroyComponents);
    for (auto& ref : components) {
      Component* c = ref.Get();
      if (!c) continue;
      Object& owner = c->Owner();
      Routines::StopOwnedBy(*c);
      if (owner.activeInHierarchy_) Disable(*c);
      if (c->awoken_ && !c->destroyedCalled_) {
        c->destroyedCalled_ = true;
        Guarded([&] { c->OnDestroy(); });
      }
      // Must come before the erase, which frees the component while the frame lists may still
      // point to it.
      Forget(*c);
      std::erase_if(owner.components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    std::vector<Ref<Object>> objects;
    objects.swap(w.destroyObjects);
    for (auto& ref : objects)
      if (Object* o = ref.Get()) DestroyImmediate(*o);
  }

  if (w.loadPending) {
    // Cleared before loading, so a LoadScene call made while the new scene is being built survives
    // and is carried out next frame.
    w.loadPending = false;
    std::string name = std::move(w.pendingScene);
    auto loaded = std::move(w.pendingLoaded);
    LoadSceneNow(name);
    if (loaded) Guarded(loaded);
  }
  RunHooks(FramePhase::Commit);
}

void World::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
  W().hooks[static_cast<size_t>(phase)].push_back(std::move(hook));
}

Signal<>& World::Quitting() {
  static Signal<> s;
  return s;
}
Signal<bool>& World::PauseChanged() {
  static Signal<bool> s;
  return s;
}
Signal<bool>& World::FocusChanged() {
  static Signal<bool> s;
  return s;
}
Signal<const std::string&>& World::SceneUnloaded() {
  static Signal<const std::string&> s;
  return s;
}
Signal<const std::string&>& World::SceneLoaded() {
  static Signal<const std::string&> s;
  return s;
}

void World::NotifyQuit() {
  auto& w = W();
  if (w.quitting) return;
  // Set before the dispatch, so listeners see IsQuitting as true and a repeated call does nothing.
  w.quitting = true;
  Guarded([] { Quitting().Dispatch(); });
}
bool World::IsQuitting() { return W().quitting; }
void World::NotifyPause(bool paused) {
  Guarded([&] { PauseChanged().Dispatch(paused); });
}
void World::NotifyFocus(bool focused) {
  Guarded([&] { FocusChanged().Dispatch(focused); });
}

void World::DestroyAll() {
  auto& w = W();
  for (Scene* scene : {&w.active, &w.persistent}) {
    // A copy again, as each DestroyImmediate edits roots_. The last root goes first, and the
    // active scene before the persistent one.
    std::vector<Object*> roots = scene->roots_;
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) DestroyImmediate(**it);
  }
  w.destroyObjects.clear();
  w.destroyComponents.clear();
  w.starts.clear();
  w.updates.clear();
  w.lates.clear();
}

size_t World::ObjectCount() {
  size_t n = 0;
  for (Scene* scene : {&W().active, &W().persistent})
    for (Object* root : scene->roots_)
      root->Walk(true, [&](const Object&) {
        ++n;
        return true;
      });
  return n;
}

size_t World::UpdatingCount() {
  size_t n = 0;
  // The list may hold nulls and components disabled since the last sweep; neither is counted.
  for (Component* c : W().updates)
    if (c && c->enabledCalled_) ++n;
  return n;
}

}  // namespace engine
