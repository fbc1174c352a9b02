// A sound definition: the clips of one sound, its category, its own volume and whether it loops. It is a
// configuration asset, a table in the content catalogue; its `name` is the name the audio manager finds it
// by:
//   {"name": "ButtonClick", "category": "Ui", "clipRefs": ["audio/button_click.wav"], "volume": 0.8}
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/audio_category.h"
#include "platform/audio/audio_clip.h"
#include "platform/content/handle.h"
#include "platform/json/json_codec.h"

namespace Korvex::Core {

// A sound clip of the content service: a catalogue identifier or a file path under the content folder
// ("audio/button_click.wav"). It is usable when its key is not empty.
class AudioClipReference {
 public:
  AudioClipReference() = default;
  explicit AudioClipReference(std::string key) : key_(std::move(key)) {}

  const std::string& RuntimeKey() const { return key_; }
  bool RuntimeKeyIsValid() const { return !key_.empty(); }
  // Loads the clip on a later frame; an unusable reference gives an invalid handle.
  engine::Handle<engine::AudioClip> LoadAssetAsync() const;

 private:
  std::string key_;
};

struct AudioIdentity {
  std::string name;
  std::vector<AudioClipReference> clipRefs;
  AudioCategory category = AudioCategory::Sfx;
  float volume = 1;
  // Used for sounds; music always loops.
  bool isLoop = false;
};
BOOST_DESCRIBE_STRUCT(AudioIdentity, (), (name, clipRefs, category, volume, isLoop))

}  // namespace Korvex::Core

template <>
struct engine::JsonCodec<Korvex::Core::AudioClipReference> {
  static void Write(JsonWriter& writer, const Korvex::Core::AudioClipReference& reference) {
    writer.String(reference.RuntimeKey());
  }
  static bool Read(const JsonValue& value, Korvex::Core::AudioClipReference& out, JsonReadContext& context) {
    if (!value.IsString()) return context.Fail("expected a sound clip identifier or path");
    out = Korvex::Core::AudioClipReference(std::string(value.AsString()));
    return true;
  }
};
