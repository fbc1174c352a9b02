#include "sdk/admob_banner_ad.h"

#include <cstdio>
#include <utility>

#include "platform/base/random.h"
#include "sdk/main_thread_dispatcher.h"

namespace Korvex::SDK {

namespace {
// A random identifier in the standard 36-character form, lower-case hexadecimal.
std::string NewRequestId() {
  uint32_t words[4];
  for (uint32_t& word : words) word = engine::Random::NextUInt();
  words[1] = (words[1] & 0xFFFF0FFFu) | 0x00004000u;  // version 4
  words[2] = (words[2] & 0x3FFFFFFFu) | 0x80000000u;  // variant 10
  char text[37];
  std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%04x%08x", words[0], words[1] >> 16,
                words[1] & 0xFFFFu, words[2] >> 16, words[2] & 0xFFFFu, words[3]);
  return text;
}
}  // namespace

AdmobBannerAd::AdmobBannerAd(AdUnitConfig config)
    : BaseAdFormat(std::move(config), AdUnitType::Banner, "Admob") {}

engine::AdSize AdmobBannerAd::SizeOf(BannerSize size) {
  switch (size) {
    case BannerSize::Banner: return engine::AdSize::Banner();
    case BannerSize::Large: return {320, 100, false};
    case BannerSize::Adaptive: return engine::AdSize::AnchoredAdaptive();
    case BannerSize::MediumRectangle: return engine::AdSize::MediumRectangle();
    case BannerSize::Leaderboard: return engine::AdSize::Leaderboard();
  }
  return {320, 100, false};
}

engine::AdPosition AdmobBannerAd::PositionOf(CollapsibleBannerPlacement collapsible) {
  return collapsible == CollapsibleBannerPlacement::Top ? engine::AdPosition::Top
                                                        : engine::AdPosition::Bottom;
}

engine::AdRequest AdmobBannerAd::RequestFor(const AdUnitIdEntry& entry) {
  engine::AdRequest request;
  if (entry.CollapsiblePlacement == CollapsibleBannerPlacement::None) return request;
  request.extras.emplace_back(
      "collapsible", entry.CollapsiblePlacement == CollapsibleBannerPlacement::Top ? "top" : "bottom");
  request.extras.emplace_back("collapsible_request_id", NewRequestId());
  return request;
}

void AdmobBannerAd::Load(const std::string& where) { LoadByFloor(where, EcpmFloor::All); }

bool AdmobBannerAd::IsAvailable(const std::string& where) {
  auto it = isLoaded_.find(UnitAt(where, EcpmFloor::All));
  return it != isLoaded_.end() && it->second;
}

void AdmobBannerAd::RequestAdInternal(const std::string& unitId, const std::string& where, EcpmFloor floor) {
  const AdUnitIdEntry entry = config_.GetEntry(AdUnitType::Banner, where, floor);
  engine::Ref<AdmobBannerAd> self(this);
  MainThreadDispatcher::Enqueue([self, unitId, where, floor, entry] {
    AdmobBannerAd* format = self.Get();
    if (!format) return;
    if (auto old = format->banners_.find(unitId); old != format->banners_.end() && old->second)
      old->second->Destroy();
    format->isLoaded_[unitId] = false;
    std::shared_ptr<engine::BannerView> view = engine::AdsClient::Current().CreateBannerView(
        unitId, SizeOf(entry.BannerSize), PositionOf(entry.CollapsiblePlacement));
    format->banners_[unitId] = view;
    view->Hide();
    view->OnLoaded = [self, unitId, where] {
      MainThreadDispatcher::Enqueue([self, unitId, where] {
        AdmobBannerAd* loaded = self.Get();
        if (!loaded) return;
        if (auto held = loaded->banners_.find(unitId); held != loaded->banners_.end() && held->second)
          held->second->Hide();
        loaded->isLoaded_[unitId] = true;
        loaded->HandleLoadSuccess(unitId, where);
      });
    };
    view->OnLoadFailed = [self, unitId, where, floor](const engine::AdError& error) {
      MainThreadDispatcher::Enqueue([self, unitId, where, floor, message = error.message] {
        AdmobBannerAd* failed = self.Get();
        if (!failed) return;
        failed->isLoaded_[unitId] = false;
        failed->pendingShow_.erase(unitId);
        if (auto held = failed->banners_.find(unitId); held != failed->banners_.end()) {
          if (held->second) held->second->Destroy();
          failed->banners_.erase(held);
        }
        failed->HandleLoadFailed(unitId, where, floor, message);
      });
    };
    view->OnPaid = [self, unitId, where](const engine::AdValue& value) {
      if (AdmobBannerAd* paid = self.Get())
        paid->TrackRevenue(unitId, where, "Banner", MicrosToAmount(value.micros));
    };
    view->LoadAd(RequestFor(entry));
  });
}

void AdmobBannerAd::Show(const std::string& where) {
  engine::Ref<AdmobBannerAd> self(this);
  MainThreadDispatcher::Enqueue([self, where] {
    AdmobBannerAd* format = self.Get();
    if (!format) return;
    const std::string unit = format->UnitAt(where, EcpmFloor::All);
    if (unit.empty()) return;
    auto view = format->banners_.find(unit);
    if (format->isLoaded_[unit] && view != format->banners_.end() && view->second) {
      format->pendingShow_.erase(unit);
      format->NotifyAdDisplayed(where);
      view->second->Show();
      return;
    }
    if (format->pendingShow_.insert(unit).second) format->Load(where);
  });
}

void AdmobBannerAd::Hide(const std::string& where) {
  const std::string unit = UnitAt(where, EcpmFloor::All);
  engine::Ref<AdmobBannerAd> self(this);
  MainThreadDispatcher::Enqueue([self, unit] {
    AdmobBannerAd* format = self.Get();
    if (!format) return;
    if (auto view = format->banners_.find(unit); view != format->banners_.end() && view->second)
      view->second->Hide();
  });
}

}  // namespace Korvex::SDK
