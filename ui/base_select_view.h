// A select look: turns a button's selected flag into one visual change. The game's own looks derive
// from BaseSelectView; ISelectView is what a composite look drives.
#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace Korvex::Core::UI {

class ISelectView {
 public:
  virtual ~ISelectView() = default;
  virtual bool IsSelected() const = 0;
  virtual void SetIsSelected(bool selected) = 0;
  virtual void ChangeSelect(bool isSelected) = 0;
};

class BaseSelectView : public engine::Component, public ISelectView {
 public:
  bool IsSelected() const override { return isSelected_; }
  void SetIsSelected(bool selected) override { isSelected_ = selected; }
  // Stores the flag in IsSelected, then shows it.
  void ChangeSelect(bool isSelected) override = 0;

 protected:
  // Logs "{object name}{rest}" under the look's class name, once in the look's life.
  void LogMissingOnce(std::string_view rest);

 private:
  bool isSelected_ = false;
  bool _hasLoggedMissingRefs = false;
};

}  // namespace Korvex::Core::UI
