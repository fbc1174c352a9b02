/*
 * Hands the component's fields to the current attribution client, matched by position, not by
 * name.
 */
#include "platform/services/attribution_startup.h"

#include "platform/services/attribution_client.h"

namespace engine {

void AttributionStartup::Start() {
  AttributionClient::Current().Start({devKey, appId, isDebug, getConversionData});
}

}  // namespace engine
