// A sound definition: the clips of one sound, its category, its own volume and whether it loops. It is a
// configuration asset, a table in the content catalogue; its `name` is the name the audio manager finds it
// by:
//   {"name": "ButtonClick", "category": "Ui", "clipRefs": ["audio/button_click.wav"], "volume": 0.8}
#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/audio_category.h"
#include "core/data_reference.h"
#include "platform/audio/audio_clip.h"
#include "platform/content/handle.h"
#include "platform/json/json_codec.h"

namespace Korvex::Core {

// A reference to an asset of the content service that loads as a T. Sound clips are named by catalogue
// identifier or by their path under the content folder ("audio/button_click.wav"), sound definitions by
// catalogue identifier. A reference is usable when its key is not empty.
template <typename T>
class AudioAssetReference : public DataReference {
 public:
  using DataReference::DataReference;

  const std::string& RuntimeKey() const { return Id(); }
  bool RuntimeKeyIsValid() const { return IsSet(); }
  // Loads the asset on a later frame; an unusable reference gives an invalid handle. Defined beside the
  // registration of the loaders, so that a program that loads links them.
  engine::Handle<T> LoadAssetAsync() const;
};

using AudioClipReference = AudioAssetReference<engine::AudioClip>;

struct AudioIdentity {
  std::string name;
  std::vector<AudioClipReference> clipRefs;
  AudioCategory category = AudioCategory::Sfx;
  float volume = 1;
  // Used for sounds; music always loops.
  bool isLoop = false;
};
BOOST_DESCRIBE_STRUCT(AudioIdentity, (), (name, clipRefs, category, volume, isLoop))

using AudioIdentityReference = AudioAssetReference<AudioIdentity>;

}  // namespace Korvex::Core

// In tables a reference is its key, as a DataReference is.
template <typename T>
struct engine::JsonCodec<Korvex::Core::AudioAssetReference<T>> {
  static void Write(JsonWriter& writer, const Korvex::Core::AudioAssetReference<T>& reference) {
    JsonCodec<Korvex::Core::DataReference>::Write(writer, reference);
  }
  static bool Read(const JsonValue& value, Korvex::Core::AudioAssetReference<T>& out,
                   JsonReadContext& context) {
    return JsonCodec<Korvex::Core::DataReference>::Read(value, out, context);
  }
};
