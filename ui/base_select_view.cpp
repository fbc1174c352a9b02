/*
 * Logs only the first problem a look reports, under its derived class name; later calls are
 * dropped even when their text differs.
 */
#include "ui/base_select_view.h"

#include <string>
#include <typeinfo>

#include "core/kx_logger.h"
#include "platform/scene/class_registry.h"

namespace Korvex::Core::UI {

void BaseSelectView::LogMissingOnce(std::string_view rest) {
  if (_hasLoggedMissingRefs) return;
  _hasLoggedMissingRefs = true;
  KXLogger::Error(engine::SimpleTypeName(typeid(*this)), Name() + std::string(rest));
}

}  // namespace Korvex::Core::UI
