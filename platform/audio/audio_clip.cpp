/*
 * Reads just enough of a WAV or Ogg Vorbis file to learn its length, rate and channel count; no
 * samples are decoded here. Load checks a process-wide cache, resolves the path and calls
 * ReadSound, which picks a parser by the file's leading bytes. A parser that fails leaves its
 * reason in the error string, and Load logs it. The backend receives only the file name, when
 * BackendClip is first called and again after another backend is installed.
 */
#include "platform/audio/audio_clip.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "platform/base/log.h"

namespace engine {

namespace {

// Keys are the paths exactly as the callers wrote them, so two spellings of one file give two
// clips. The cache holds a strong reference, so a clip stays loaded even when nobody else uses it.
struct Cache {
  std::string folder;
  std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

struct SoundInfo {
  double length = 0;
  int frequency = 0;
  int channels = 0;
};

// These join the bytes lowest first, whatever the host's byte order: 44 AC (hex) reads as 0xAC44,
// which is 44100.
uint16_t U16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t U32(const unsigned char* p) { return U16(p) | static_cast<uint32_t>(U16(p + 2)) << 16; }
uint64_t U64(const unsigned char* p) { return U32(p) | static_cast<uint64_t>(U32(p + 4)) << 32; }

// Reads up to `n` bytes at `offset`; the number read.
size_t ReadAt(std::ifstream& in, uint64_t offset, unsigned char* out, size_t n) {
  // An earlier short read leaves the stream failed, and seeking would then fail too.
  in.clear();
  in.seekg(static_cast<std::streamoff>(offset));
  if (!in) return 0;
  in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(n));
  return static_cast<size_t>(in.gcount());
}

std::optional<SoundInfo> ReadWav(std::ifstream& in, uint64_t size, std::string& error) {
  unsigned char head[16];
  std::optional<SoundInfo> format;
  int blockAlign = 0;
  // Chunks start after the 12 bytes of RIFF header that ReadSound has already checked.
  uint64_t offset = 12;
  while (offset + 8 <= size) {
    if (ReadAt(in, offset, head, 8) != 8) break;
    uint32_t chunk = U32(head + 4);
    uint64_t body = offset + 8;
    if (std::memcmp(head, "fmt ", 4) == 0) {
      if (chunk < 16 || ReadAt(in, body, head, 16) != 16) {
        error = "its format chunk is cut short";
        return std::nullopt;
      }
      int encoding = U16(head);
      // PCM, IEEE float and the extensible form of either; compressed encodings have no fixed frame size.
      if (encoding != 1 && encoding != 3 && encoding != 0xFFFE) {
        error = fmt::format("WAV encoding {} is not supported", encoding);
        return std::nullopt;
      }
      // Channels sit at byte 2 of the format chunk, the rate at 4 and the frame size at 12. The
      // length stays 0 until the data chunk is found.
      format = SoundInfo{0, static_cast<int>(U32(head + 4)), U16(head + 2)};
      blockAlign = U16(head + 12);
      if (format->channels == 0 || format->frequency == 0 || blockAlign == 0) {
        error = "its format chunk names no channels, rate or frame size";
        return std::nullopt;
      }
    } else if (std::memcmp(head, "data", 4) == 0) {
      // The frame size is needed to turn bytes into seconds, so the format has to come first.
      if (!format) {
        error = "its data comes before its format";
        return std::nullopt;
      }
      uint64_t bytes = std::min<uint64_t>(chunk, size - body);  // a file cut short plays what it has
      // The integer division drops an incomplete last frame. With 4-byte frames at 44100 Hz,
      // 176400 bytes are 44100 frames, or 1 second.
      format->length = static_cast<double>(bytes / blockAlign) / format->frequency;
      return format;
    }
    // Chunks are padded to an even size, and the padding is not counted in the size field: a
    // 5-byte chunk with its body at 20 is followed by one at 26.
    offset = body + chunk + (chunk & 1);
  }
  error = "it has no sound data";
  return std::nullopt;
}

std::optional<SoundInfo> ReadOgg(std::ifstream& in, uint64_t size, std::string& error) {
  // The first page carries the identification header: channels and rate.
  unsigned char page[27 + 255 + 30];
  size_t got = ReadAt(in, 0, page, sizeof page);
  // A page header is 27 bytes plus a segment table whose length is in byte 26, and the packet
  // follows. 16 bytes of the packet are needed to reach the end of the rate. Testing for 27 first
  // keeps page[26] from being read before it is filled.
  if (got < 27 || got < 27u + page[26] + 16) {
    error = "its first Ogg page is cut short";
    return std::nullopt;
  }
  uint32_t serial = U32(page + 14);
  const unsigned char* packet = page + 27 + page[26];
  if (packet[0] != 1 || std::memcmp(packet + 1, "vorbis", 6) != 0) {
    error = "its Ogg stream is not Vorbis";
    return std::nullopt;
  }
  SoundInfo info{0, static_cast<int>(U32(packet + 12)), packet[11]};
  if (info.channels == 0 || info.frequency == 0) {
    error = "its Vorbis header names no channels or rate";
    return std::nullopt;
  }
  // The last page of the stream holds the number of samples decoded by its end. A page is at most
  // 65,307 bytes, so it starts within the last 128 KiB.
  uint64_t tailStart = size > (128u << 10) ? size - (128u << 10) : 0;
  std::vector<unsigned char> tail(static_cast<size_t>(size - tailStart));
  tail.resize(ReadAt(in, tailStart, tail.data(), tail.size()));
  // Searches backward, so the first match is the last page. It starts at the last position where a
  // 27-byte header fits; a tail of exactly 27 bytes tests position 0 only, and a shorter one tests
  // nothing.
  for (size_t i = tail.size() >= 27 ? tail.size() - 27 + 1 : 0; i-- > 0;) {
    const unsigned char* p = tail.data() + i;
    // The version and serial checks skip chance matches inside sound data and pages of other
    // streams.
    if (std::memcmp(p, "OggS", 4) != 0 || p[4] != 0 || U32(p + 14) != serial) continue;
    uint64_t granule = U64(p + 6);
    if (granule == ~uint64_t{0}) continue;  // no packet ends on this page
    // A position of 88200 samples at 44100 Hz gives 2 seconds.
    info.length = static_cast<double>(granule) / info.frequency;
    return info;
  }
  error = "its last Ogg page is missing";
  return std::nullopt;
}

std::optional<SoundInfo> ReadSound(const std::string& file, std::string& error) {
  std::error_code ec;
  uint64_t size = std::filesystem::file_size(file, ec);
  std::ifstream in(file, std::ios::binary);
  if (ec || !in) {
    error = "the file cannot be read";
    return std::nullopt;
  }
  unsigned char magic[12];
  if (ReadAt(in, 0, magic, 12) == 12) {
    if (std::memcmp(magic, "RIFF", 4) == 0 && std::memcmp(magic + 8, "WAVE", 4) == 0)
      return ReadWav(in, size, error);
    if (std::memcmp(magic, "OggS", 4) == 0) return ReadOgg(in, size, error);
  }
  error = "it is neither a WAV nor an Ogg Vorbis sound";
  return std::nullopt;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
  auto& cache = TheCache();
  std::string key(path);
  // Only successful loads are stored, so a missing file is tried, and logged, again on each call.
  if (auto it = cache.clips.find(key); it != cache.clips.end()) return it->second;
  std::filesystem::path file(key);
  if (file.is_relative() && !cache.folder.empty()) file = std::filesystem::path(cache.folder) / file;
  std::string error;
  std::optional<SoundInfo> info = ReadSound(file.string(), error);
  if (!info) {
    Log::Error(fmt::format("Sound '{}' cannot be loaded: {}", file.string(), error));
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  clip->path_ = key;
  clip->file_ = file.string();
  clip->length_ = static_cast<float>(info->length);
  clip->frequency_ = info->frequency;
  clip->channels_ = info->channels;
  cache.clips.emplace(key, clip);
  return clip;
}

void AudioClip::SetContentFolder(std::string folder) { TheCache().folder = std::move(folder); }

const std::string& AudioClip::ContentFolder() { return TheCache().folder; }

AudioBackend::ClipId AudioClip::BackendClip() const {
  // Backend generations start at 1 and a clip's at 0, so the first call loads. A result of 0 is
  // remembered as well, and the load is not tried again until the next Install.
  if (backendGeneration_ != AudioBackend::Generation()) {
    backendGeneration_ = AudioBackend::Generation();
    backendClip_ = AudioBackend::Current().LoadClip(file_);
  }
  return backendClip_;
}

}  // namespace engine
