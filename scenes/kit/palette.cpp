/*
 * Maps a rarity to its frame sprite name; entries must stay in the order of kRarityColors, because
 * the same clamped index reads both tables.
 */
#include "scenes/kit/palette.h"

namespace scenes::kit {

namespace {
constexpr std::string_view kFrames[kRarityCount] = {
    "frame_common", "frame_uncommon", "frame_rare",    "frame_epic",     "frame_legendary",
    "frame_mythic", "frame_artifact", "frame_ancient", "frame_immortal", "frame_divine",
};
}  // namespace

std::string_view RarityFrame(int rarity) { return kFrames[ClampRarity(rarity)]; }

}  // namespace scenes::kit
