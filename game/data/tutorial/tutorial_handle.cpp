/*
 * Ties the mark and the click listener to one question, whether the tutorial should show now,
 * asked again on each refresh. The prerequisite variant overrides that question, and also
 * refreshes when a tutorial it waits for raises OnComplete.
 */
#include "game/data/tutorial/tutorial_handle.h"

#include <algorithm>

namespace Games::Scripts::Tutorial {

bool TutorialHandle::ShouldShowTutorial() const { return tutorialData && !tutorialData->IsComplete(); }

void TutorialHandle::RefreshTutorialView() {
  if (ShouldShowTutorial()) {
    ShowTutorial();
    StartListenClick();
  } else {
    HideTutorial();
    StopListenClick();
  }
}

void TutorialHandle::HandleButtonClick() {
  if (!tutorialData || tutorialData->IsComplete()) return;
  // OnComplete is raised inside this call, so handles waiting on this tutorial refresh before its
  // own mark is hidden.
  tutorialData->SetComplete();
  HideTutorial();
  StopListenClick();
}

void TutorialHandle::ShowTutorial() {
  if (TutorialUI* mark = tutorialUI.Get()) mark->Show();
}

void TutorialHandle::HideTutorial() {
  if (TutorialUI* mark = tutorialUI.Get()) mark->Hide();
}

void TutorialHandle::StartListenClick() {
  engine::Button* target = button.Get();
  // A refresh can come while already listening; the flag keeps the handler from being added twice.
  if (_isListening || !target) return;
  target->OnClick().Add(this, &TutorialHandle::HandleButtonClick);
  _isListening = true;
}

void TutorialHandle::StopListenClick() {
  engine::Button* target = button.Get();
  if (!_isListening || !target) return;
  target->OnClick().Remove(this, &TutorialHandle::HandleButtonClick);
  _isListening = false;
}

bool TutorialPrerequisiteHandle::ShouldShowTutorial() const {
  return TutorialHandle::ShouldShowTutorial() && AreRequiredTutorialsComplete();
}

bool TutorialPrerequisiteHandle::AreRequiredTutorialsComplete() const {
  // std::all_of is true for an empty range, so the empty list needs its own answer.
  if (requiredCompletedTutorials.empty()) return false;
  // A null entry counts as incomplete and keeps the mark hidden.
  return std::all_of(requiredCompletedTutorials.begin(), requiredCompletedTutorials.end(),
                     [](const TutorialData* required) { return required && required->IsComplete(); });
}

bool TutorialPrerequisiteHandle::IsRequiredTutorial(const TutorialData& completed) const {
  // Compares addresses, which relies on Of handing out one object per type.
  return std::find(requiredCompletedTutorials.begin(), requiredCompletedTutorials.end(), &completed) !=
         requiredCompletedTutorials.end();
}

void TutorialPrerequisiteHandle::OnEnable() {
  TutorialData::OnComplete.Add(this, &TutorialPrerequisiteHandle::OnTutorialComplete);
  RefreshTutorialView();
}

void TutorialPrerequisiteHandle::OnDisable() {
  TutorialData::OnComplete.Remove(this, &TutorialPrerequisiteHandle::OnTutorialComplete);
  StopListenClick();
}

void TutorialPrerequisiteHandle::OnTutorialComplete(TutorialData& completed) {
  if (IsRequiredTutorial(completed)) RefreshTutorialView();
}

}  // namespace Games::Scripts::Tutorial
