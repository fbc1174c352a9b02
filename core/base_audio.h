// One clip with its category, volume and loop flag, embedded in an owner's fields, that plays itself on an
// audio source the owner supplies. It honours the sound switches; its volume is taken once, when the clip
// starts, so later changes of the settings do not reach a sound already playing.
#pragma once

#include <boost/describe/class.hpp>

#include "core/audio_category.h"
#include "core/audio_identity.h"
#include "platform/audio/audio_source.h"
#include "platform/content/handle.h"
#include "platform/scene/ref.h"

namespace Korvex::Core {

class BaseAudio {
 public:
  AudioClipReference clipRef;
  AudioCategory category = AudioCategory::Sfx;
  float volume = 1;
  bool isLoop = false;

  // Loads the clip once (the load is kept) and plays it on `source`, which the audio manager does not
  // choose for its own sounds meanwhile. Nothing without a source or a usable clip, while the category is
  // switched off, or while the application quits.
  void PlayClip(engine::AudioSource* source);
  // Stops the source last played on, when it still plays.
  void StopAudio();

 private:
  engine::Handle<engine::AudioClip> cacheOperation_;
  engine::Ref<engine::AudioSource> lastSource_;

  BOOST_DESCRIBE_CLASS(BaseAudio, (), (clipRef, category, volume, isLoop), (), ())
};

}  // namespace Korvex::Core
