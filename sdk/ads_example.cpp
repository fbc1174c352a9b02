/*
 * Builds the panel in code and turns its button presses into ad manager calls. Build stacks rows
 * through Column, which tracks the running height that finally sizes the scrolled content. Presses
 * and ad results come back through SetStatus or ChangeLevel, which change the stored state and let
 * Refresh copy it into the two labels. Callbacks hold a Ref to the panel, since an ad can end
 * after the panel is gone.
 */
#include "sdk/ads_example.h"

#include <ctime>
#include <functional>
#include <memory>

#include <fmt/format.h>

#include "platform/base/clock.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_mask.h"
#include "platform/canvas/screen.h"
#include "platform/canvas/scroll_rect.h"
#include "platform/canvas/text/text.h"
#include "platform/render/sprites.h"
#include "platform/scene/object.h"
#include "sdk/ad_capping_manager.h"
#include "sdk/ad_conditions.h"
#include "sdk/ads_manager.h"
#include "sdk/runtime_collapsible_ui.h"

namespace Korvex::SDK {

namespace {
constexpr float kWidth = 380;
constexpr float kTextSize = 28;

// Lays rows out from the top of the content, in screen pixels.
class Column {
 public:
  explicit Column(engine::Object& content) : content_(content) {}

  // Anchored to the top edge at full width, so a width delta of 0 means as wide as the content.
  // The offset is negative because UI y grows upwards. After the 44-pixel title, y_ is 44, the
  // 90-pixel status row sits at -44 and the next row at -134.
  engine::Object& Row(std::string name, float height) {
    engine::Object& row = engine::Object::CreateUI(std::move(name), &content_);
    engine::RectTransform* rect = row.Rect();
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetAnchoredPosition({0, -y_});
    rect->SetSizeDelta({0, height});
    y_ += height;
    return row;
  }
  void Space(float height) { y_ += height; }
  engine::Text& Label(std::string name, std::string text, float height, bool wrap = false) {
    engine::Object& row = Row(std::move(name), height);
    auto& label = row.Add<engine::Text>();
    label.SetValue(text);
    label.SetFontSize(kTextSize);
    label.SetWrap(wrap);
    label.SetColor(engine::Color::White());
    // Text must not take the touch, or it would stand in the way of the scroll area behind it.
    label.SetRaycastTarget(false);
    return label;
  }
  void Box(std::string name, std::string text) {
    engine::Object& row = Row(std::move(name), 44);
    auto& back = row.Add<engine::Image>();
    back.SetSprite(engine::render::Sprites::White());
    back.SetColor(engine::Color::Hex("#262B52"));
    engine::Object& label = engine::Object::CreateUI("label", &row);
    label.Rect()->Stretch();
    auto& t = label.Add<engine::Text>();
    t.SetValue(text);
    t.SetFontSize(kTextSize);
    t.SetAlignment(engine::TextAlign::Center);
    t.SetRaycastTarget(false);
  }
  // A button across `span` of the row's width starting at `from`.
  engine::Button& ButtonIn(engine::Object& row, std::string name, std::string text, float from, float span) {
    engine::Object& object = engine::Object::CreateUI(std::move(name), &row);
    // The anchors are fractions of the row. In a 380-pixel row, from 0.5 with span 0.5 covers 190
    // pixels, and the -4 size delta leaves a 186-pixel button with a gap to its neighbour.
    object.Rect()->SetAnchors({from, 0}, {from + span, 1});
    object.Rect()->SetSizeDelta({-4, -4});
    auto& image = object.Add<engine::Image>();
    image.SetSprite(engine::render::Sprites::White());
    image.SetColor(engine::Color::Hex("#3FA9F5"));
    auto& button = object.Add<engine::Button>();
    engine::Object& label = engine::Object::CreateUI("label", &object);
    label.Rect()->Stretch();
    auto& t = label.Add<engine::Text>();
    t.SetValue(text);
    t.SetFontSize(kTextSize);
    t.SetAlignment(engine::TextAlign::Center);
    t.SetRaycastTarget(false);
    return button;
  }
  engine::Button& FullButton(std::string name, std::string text, float height) {
    return ButtonIn(Row(name + "Row", height), std::move(name), std::move(text), 0, 1);
  }
  float Height() const { return y_; }

 private:
  engine::Object& content_;
  float y_ = 0;
};

std::string LocalClock() {
  const std::time_t now = static_cast<std::time_t>(engine::Clock::UnixSeconds());
  std::tm local{};
  localtime_r(&now, &local);
  // Zero-padded to two digits, so 9:05:03 prints as "09:05:03".
  return fmt::format("{:02}:{:02}:{:02}", local.tm_hour, local.tm_min, local.tm_sec);
}
}  // namespace

void AdsExample::SetStatus(const std::string& text) {
  // Replaces the previous text; no history is kept.
  _statusLog = "[" + LocalClock() + "] " + text;
  Refresh();
}

void AdsExample::Awake() { Build(); }

void AdsExample::Start() {
  if (AdCappingManager* capping = AdCappingManager::Instance())
    capping->SetCappingLimit(AdUnitType::Interstitial, 15, 0);
  // Each Start makes a new condition object, and AddCondition recognises duplicates by pointer, so
  // equal settings do not merge.
  if (AdsManager* ads = AdsManager::Instance())
    ads->AddCondition(std::make_shared<CappingTimeCondition>(AdUnitType::Interstitial, 60, 60));
}

void AdsExample::ChangeLevel(int delta) {
  // The level never drops below 1: at level 1, a delta of -1 gives max(1, 0) = 1.
  _currentLevel = std::max(1, _currentLevel + delta);
  Refresh();
}

// Safe before Build has made the labels: the empty Refs are skipped and the stored state is shown
// by the next call.
void AdsExample::Refresh() {
  if (engine::Text* status = status_.Get()) status->SetValue("<b>Trạng thái:</b> " + _statusLog);
  if (engine::Text* level = level_.Get())
    level->SetValue(fmt::format("Mô phỏng Level hiện tại: {}", _currentLevel));
}

void AdsExample::Build() {
  engine::Object& canvasObject = engine::Object::CreateUI("AdsExampleCanvas", &Owner());
  canvasObject.Add<engine::Canvas>().SetSortingOrder(31000);
  engine::Object& area = engine::Object::CreateUI("area", &canvasObject);
  area.Rect()->SetAnchors({0, 1}, {0, 1});
  area.Rect()->SetPivot({0, 1});
  area.Rect()->SetAnchoredPosition({20, -20});
  // The 40 pixels are the 20 above the panel plus an equal margin below it, so a 1080-pixel screen
  // gives a height of 1040.
  area.Rect()->SetSizeDelta({kWidth, static_cast<float>(engine::Screen::Height()) - 40});
  area.Add<engine::Image>().SetColor(engine::Color::Hex("#14162BCC"));
  area.Add<engine::RectMask>();
  engine::Object& content = engine::Object::CreateUI("content", &area);
  // Just the width is settled here; the height follows once the rows have been laid out.
  content.Rect()->SetAnchors({0, 1}, {1, 1});
  content.Rect()->SetPivot({0.5f, 1});
  auto& scroll = area.Add<engine::ScrollRect>();
  scroll.SetHorizontal(false);
  scroll.SetContent(content.Rect());
  scroll.SetViewport(area.Rect());

  engine::Ref<AdsExample> self(this);
  // Every button's call goes through the ad manager that exists when it is pressed.
  auto on = [self](engine::Button& button, std::function<void(AdsExample&, AdsManager&)> action) {
    // A press does nothing when the panel or the ad manager is gone, so the actions can take both
    // by reference.
    button.OnClick().Add(&button, [self, action] {
      AdsExample* example = self.Get();
      AdsManager* ads = AdsManager::Instance();
      if (example && ads) action(*example, *ads);
    });
  };
  // Keeps the bare pointer until the ad finishes, so text must outlive the call. String literals
  // do.
  auto report = [self](const char* text) {
    return [self, text] {
      if (AdsExample* example = self.Get()) example->SetStatus(text);
    };
  };

  Column column(content);
  column.Box("title", "--- KORVEX SDK ADS DEMO ---");
  status_ = column.Label("status", "", 90, true);
  level_ = column.Label("level", "", 40);
  engine::Object& levels = column.Row("levels", 30);
  column.ButtonIn(levels, "levelDownButton", "Level -1", 0, 0.5f).OnClick().Add(this, [self] {
    if (self) self->ChangeLevel(-1);
  });
  column.ButtonIn(levels, "levelUpButton", "Level +1", 0.5f, 0.5f).OnClick().Add(this, [self] {
    if (self) self->ChangeLevel(1);
  });
  column.Space(15);
  column.Box("setup", "1. Khởi tạo Hệ thống");

  column.Space(10);
  column.Box("bannerSection", "2. Quảng cáo Banner");
  on(column.FullButton("showBannerButton", "Show Standard Banner ('main')", 30),
     [](AdsExample& e, AdsManager& ads) {
       // The status is written before the show call because the manager can answer within that
       // call; written afterwards, it would overwrite the result. The other show buttons keep the
       // same order.
       e.SetStatus("Yêu cầu hiển thị Banner tiêu chuẩn...");
       ads.ShowBanner("main");
     });
  on(column.FullButton("hideBannerButton", "Hide Banner", 30), [](AdsExample& e, AdsManager& ads) {
    e.SetStatus("Đang ẩn Banner vị trí 'main'...");
    ads.HideBanner("main");
  });

  column.Space(10);
  column.Box("interstitialSection", "3. Quảng cáo Xen Kẽ (Interstitial)");
  on(column.FullButton("showInterstitialButton", "Show Interstitial (Có check Rule)", 35),
     [report](AdsExample& e, AdsManager& ads) {
       e.SetStatus("Đang kiểm tra Capping/Level và gọi Interstitial...");
       // Takes the simulated level at the moment of the press; later level changes do not affect
       // this request.
       ads.ShowInterstitial(
           "end_game_revive", e._currentLevel, report("Interstitial đã xem xong hoặc được đóng thành công!"),
           report("Interstitial thất bại (Chưa load xong, hoặc bị chặn bởi Capping Time/Level)."));
     });

  column.Space(10);
  column.Box("rewardedSection", "4. Quảng cáo Nhận Quà (Rewarded)");
  on(column.FullButton("showRewardedButton", "Show Rewarded Video", 35),
     [report](AdsExample& e, AdsManager& ads) {
       e.SetStatus("Đang mở quảng cáo video nhận thưởng...");
       ads.ShowRewardedVideo("claim_double_gold", e._currentLevel,
                             report("Thành công! Người chơi đã xem xong video. Tặng quà: +100 Gold!"),
                             report("Thất bại! Video chưa sẵn sàng hoặc người chơi tắt giữa chừng."));
     });

  column.Space(10);
  column.Box("appOpenSection", "5. Quảng cáo Mở App (App Open)");
  on(column.FullButton("showAppOpenButton", "Show App Open Ad", 35),
     [report](AdsExample& e, AdsManager& ads) {
       e.SetStatus("Yêu cầu hiển thị App Open Ad...");
       ads.ShowAppOpenAds("resume_app", report("Đã đóng App Open Ad -> Tiếp tục game."),
                          report("App Open Ad chưa sẵn sàng hoặc đã hết hạn (4 tiếng)."));
     });

  column.Space(10);
  column.Box("nativeSection", "6. Native Ad");
  on(column.FullButton("showNativeButton", "Show Native Ad", 35), [report](AdsExample& e, AdsManager& ads) {
    e.SetStatus("Yêu cầu hiển thị Native Ad...");
    ads.ShowNativeAd("native_menu", report("Đã hiển thị Native Ad thành công."),
                     report("Hiển thị Native Ad lỗi hoặc chưa tải xong."));
  });
  on(column.FullButton("hideNativeButton", "Hide Native Ad", 30), [](AdsExample& e, AdsManager& ads) {
    e.SetStatus("Đang ẩn Native Ad...");
    // The manager ignores this placement and hides the native ad of every live network.
    ads.HideNativeAd("native_menu");
  });
  // Bypasses the on helper, so this button works without an ad manager.
  column.FullButton("showNativeBannerUiButton", "Show Native Banner UI", 30).OnClick().Add(this, [] {
    RuntimeCollapsibleUI::Create([] {});
  });
  column.Space(30);
  // Must follow the last row, since rows added later would lie outside the scroll range. The rows
  // and gaps above add up to 823 pixels, so a 680-pixel viewport scrolls by 143.
  content.Rect()->SetSizeDelta({0, column.Height()});
  // Fills both labels, which were created with empty text.
  Refresh();
}

}  // namespace Korvex::SDK
