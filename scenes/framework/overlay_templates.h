// The framework's overlay templates: the toast item, the loading spinner and the loading iris, each
// registered under the name of its main component ("ToastItem", "LoadingItem", "LoadingItemCutoutMask").
// The scene that places Toast and Loading hands them these templates.
#pragma once

namespace engine {
class Object;
}

namespace scenes {

// A rounded panel pill around one line of outlined text; it takes no taps.
void BuildToastItem(engine::Object& root);
// A dimmed full-screen cover that takes the taps, with a panel card holding a ring of gold dots that
// spins.
void BuildLoadingItem(engine::Object& root);
// A full-screen dark cover with a round hole, for scene changes.
void BuildLoadingItemCutoutMask(engine::Object& root);

void RegisterOverlayTemplates();

}  // namespace scenes
