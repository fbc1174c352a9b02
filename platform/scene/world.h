// The scenes and the frame. One scene is active; a second one holds the objects that survive scene loads.
// A frame runs, in order: input, content and service completions, start, update, routines, tweens,
// animator events, late update, layout, draw, end-of-frame routines, destruction, scene loads, save commit.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/object.h"
#include "platform/scene/signal.h"

namespace engine {

class Scene {
 public:
  const std::string& Name() const { return name_; }
  const std::vector<Object*>& Roots() const { return roots_; }

 private:
  friend class World;
  friend class Object;
  std::string name_;
  std::vector<Object*> roots_;
};

// The phases that systems outside the scene hook into; the others belong to the scene itself.
enum class FramePhase { Input, Completions, Tweens, AnimatorEvents, Layout, Draw, Commit, Count };

class World {
 public:
  static Scene& ActiveScene();
  static Scene& PersistentScene();

  // A scene is a build function that places its root objects.
  static void RegisterScene(std::string name, std::function<void()> build);
  static bool HasScene(std::string_view name);
  // The registered scenes in the order of registration: the build list that scene indexes count in.
  static const std::vector<std::string>& SceneNames();
  // Replaces every scene but the persistent one, after this frame's destruction. Set-up of the new scene's
  // objects runs once all of them are built. Calls `loaded` when done.
  static void LoadScene(std::string name, std::function<void()> loaded = {});
  // The same, at once; for start-up and tests.
  static void LoadSceneNow(const std::string& name);
  static bool IsLoadingScene();

  // The first component of type T (or a subclass) on an active object of the loaded scenes, or null.
  template <typename T>
  static T* FindFirst() {
    T* found = nullptr;
    for (Scene* scene : {&ActiveScene(), &PersistentScene()}) {
      for (Object* root : scene->roots_) {
        if (root->IsDestroying()) continue;
        found = root->GetInChildren<T>(false);
        if (found) return found;
      }
    }
    return nullptr;
  }
  // Every active object's components of type T.
  template <typename T>
  static std::vector<T*> FindAll() {
    std::vector<T*> out;
    for (Scene* scene : {&ActiveScene(), &PersistentScene()})
      for (Object* root : scene->roots_) {
        auto part = root->GetAllInChildren<T>(false);
        out.insert(out.end(), part.begin(), part.end());
      }
    return out;
  }

  // Runs one frame of `delta` seconds (clamped after a stall).
  static void Tick(float delta);
  static void AddPhaseHook(FramePhase phase, std::function<void()> hook);

  // The application's notifications.
  static Signal<>& Quitting();
  static Signal<bool>& PauseChanged();  // true when the application goes to the background
  static Signal<bool>& FocusChanged();  // true when focus returns
  static Signal<const std::string&>& SceneUnloaded();
  static Signal<const std::string&>& SceneLoaded();
  // Raises the quit notification once; the app then commits and tears down.
  static void NotifyQuit();
  static bool IsQuitting();
  static void NotifyPause(bool paused);
  static void NotifyFocus(bool focused);

  // Destroys every object of every scene at once, without a scene load; the end of a run or of a test.
  static void DestroyAll();
  // Destroys an object or component now, with its notifications. For tools and tests.
  static void DestroyImmediate(Object& object);

  // Objects instantiated or built during template or scene building wait for set-up until it ends.
  static bool IsBuilding();
  static void BeginBuild();
  // Ends a build; `root` is the instantiated tree's root, or null for a scene.
  static void EndBuild(Object* root);

  static size_t ObjectCount();
  static size_t UpdatingCount();

 private:
  friend class Object;
  friend class Component;
  static void Register(Component& c);
  static void Forget(Component& c);
  static void QueueDestroy(Object& o);
  static void QueueDestroy(Component& c);
  static void AddLooseRoot(Object& o);
  static void FinishBuild(Object& root);
  static void ActivateTree(Object& o);
  static void DeactivateTree(Object& o);
  static void Awaken(Component& c);
  static void Enable(Component& c);
  static void Disable(Component& c);
};

}  // namespace engine
