// The sound definitions the audio manager loads ahead of use, as a configuration asset:
//   {"identityReferences": ["ButtonClick", "BGR_MUSIC", ...]}
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/audio_identity.h"
#include "platform/content/handle.h"
#include "platform/json/json_codec.h"

namespace Korvex::Core {

// A sound definition of the content catalogue, by its identifier; usable when the identifier is not empty.
class AudioIdentityReference {
 public:
  AudioIdentityReference() = default;
  explicit AudioIdentityReference(std::string key) : key_(std::move(key)) {}

  const std::string& RuntimeKey() const { return key_; }
  bool RuntimeKeyIsValid() const { return !key_.empty(); }
  // Loads the definition on a later frame; an unusable reference gives an invalid handle.
  engine::Handle<AudioIdentity> LoadAssetAsync() const;

 private:
  std::string key_;
};

struct AudioDatabase {
  std::vector<AudioIdentityReference> identityReferences;
};
BOOST_DESCRIBE_STRUCT(AudioDatabase, (), (identityReferences))

}  // namespace Korvex::Core

template <>
struct engine::JsonCodec<Korvex::Core::AudioIdentityReference> {
  static void Write(JsonWriter& writer, const Korvex::Core::AudioIdentityReference& reference) {
    writer.String(reference.RuntimeKey());
  }
  static bool Read(const JsonValue& value, Korvex::Core::AudioIdentityReference& out,
                   JsonReadContext& context) {
    if (!value.IsString()) return context.Fail("expected a sound definition identifier");
    out = Korvex::Core::AudioIdentityReference(std::string(value.AsString()));
    return true;
  }
};
