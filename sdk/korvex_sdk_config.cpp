/*
 * Binds the configuration class to the shared resource-asset loader, which finds it by
 * ResourcePath and holds the cache that ClearCache empties.
 */
#include "sdk/korvex_sdk_config.h"

#include "core/config_assets.h"
#include "sdk/resource_asset.h"

namespace Korvex::SDK {

KX_CONFIG_ASSET(KorvexSdkConfig);

KorvexSdkConfig* KorvexSdkConfig::Instance() {
  // The Vietnamese message says the asset was not found and that 'Save Configuration' under
  // Korvex/SDK/Setup creates it.
  return ResourceAsset<KorvexSdkConfig>::Instance(ResourcePath,
                                                  "Không tìm thấy KorvexSdkConfig. Mở menu Korvex/SDK/Setup "
                                                  "rồi bấm 'Save Configuration' để tạo asset tại "
                                                  "Resources/KorvexSDK/KorvexSdkConfig.asset");
}

void KorvexSdkConfig::ClearCache() { ResourceAsset<KorvexSdkConfig>::ClearCache(); }

}  // namespace Korvex::SDK
