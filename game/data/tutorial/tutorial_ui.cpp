/*
 * Forwards showing and hiding of the mark to the shared MonoExtension helpers.
 */
#include "game/data/tutorial/tutorial_ui.h"

#include "core/mono_extension.h"

namespace Games::Scripts::Tutorial {

void TutorialUI::Show() { Korvex::Core::MonoExtension::Show(this); }

void TutorialUI::Hide() { Korvex::Core::MonoExtension::Hide(this); }

}  // namespace Games::Scripts::Tutorial
