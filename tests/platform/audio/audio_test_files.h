// Sound files written by the tests themselves, in a folder of their own process.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace audio_test {

// Removed again when the process ends.
inline std::filesystem::path Folder() {
  struct Owned {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("bb_audio_" + std::to_string(getpid()));
    Owned() { std::filesystem::create_directories(path); }
    ~Owned() {
      std::error_code ec;
      std::filesystem::remove_all(path, ec);
    }
  };
  static Owned folder;
  return folder.path;
}

struct Bytes {
  std::vector<char> data;
  void U16(uint32_t v) {
    data.push_back(static_cast<char>(v & 0xFF));
    data.push_back(static_cast<char>(v >> 8 & 0xFF));
  }
  void U32(uint32_t v) {
    U16(v & 0xFFFF);
    U16(v >> 16);
  }
  void U64(uint64_t v) {
    U32(static_cast<uint32_t>(v));
    U32(static_cast<uint32_t>(v >> 32));
  }
  void Text(const char* s) { data.insert(data.end(), s, s + std::char_traits<char>::length(s)); }
  void Zeros(size_t n) { data.insert(data.end(), n, 0); }
  void Save(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
  }
};

struct Wav {
  int rate = 22050;
  int channels = 1;
  int bits = 16;
  int encoding = 1;  // PCM; 3 is float
  uint32_t frames = 11025;
  bool listChunk = false;  // an odd-sized chunk before the data, padded to an even size
};

// Writes a WAV of silence.
inline std::string WriteWav(const std::string& name, const Wav& w) {
  int block = w.channels * w.bits / 8;
  uint32_t dataBytes = w.frames * static_cast<uint32_t>(block);
  Bytes b;
  b.Text("RIFF");
  b.U32(4 + 24 + (w.listChunk ? 8 + 6 : 0) + 8 + dataBytes);
  b.Text("WAVE");
  b.Text("fmt ");
  b.U32(16);
  b.U16(w.encoding);
  b.U16(w.channels);
  b.U32(w.rate);
  b.U32(w.rate * block);
  b.U16(block);
  b.U16(w.bits);
  if (w.listChunk) {
    b.Text("LIST");
    b.U32(5);
    b.Text("INFOx");
    b.Zeros(1);
  }
  b.Text("data");
  b.U32(dataBytes);
  b.Zeros(dataBytes);
  auto file = Folder() / name;
  b.Save(file);
  return file.string();
}

// An Ogg Vorbis stream reduced to what its length depends on: the identification header on the first
// page and the final sample position on the last.
inline std::string WriteOgg(const std::string& name, int rate, uint64_t samples) {
  Bytes b;
  auto page = [&](uint8_t type, uint64_t granule, uint32_t sequence, const Bytes& packet) {
    b.Text("OggS");
    b.data.push_back(0);
    b.data.push_back(static_cast<char>(type));
    b.U64(granule);
    b.U32(0x1234);
    b.U32(sequence);
    b.U32(0);  // checksum, not read
    b.data.push_back(1);
    b.data.push_back(static_cast<char>(packet.data.size()));
    b.data.insert(b.data.end(), packet.data.begin(), packet.data.end());
  };
  Bytes id;
  id.data.push_back(1);
  id.Text("vorbis");
  id.U32(0);
  id.data.push_back(2);
  id.U32(rate);
  id.Zeros(13);
  page(2, 0, 0, id);
  Bytes audio;
  audio.Zeros(200);
  page(0, samples / 2, 1, audio);
  page(4, samples, 2, audio);
  page(0, ~uint64_t{0}, 3, audio);  // trailing bytes of a page on which no packet ends
  auto file = Folder() / name;
  b.Save(file);
  return file.string();
}

}  // namespace audio_test
