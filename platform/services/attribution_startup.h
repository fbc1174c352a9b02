// The attribution client's start-up component: placed in the scene set-up, it holds the client's settings
// and starts the client with them on its first frame, so that whoever configures it in set-up is in time.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace engine {

class AttributionStartup : public Component {
 public:
  std::string devKey;
  std::string appId;
  bool isDebug = false;
  bool getConversionData = false;

 protected:
  void Start() override;
};

}  // namespace engine
