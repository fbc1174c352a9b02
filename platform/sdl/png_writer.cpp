#include "platform/sdl/png_writer.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine::sdl {

bool SavePng(const render::Bitmap& bitmap, const std::filesystem::path& file, std::string& error) {
  if (bitmap.Empty()) {
    error = "nothing to write";
    return false;
  }
  // The bitmap's bytes are R, G, B, A in memory: SDL's ABGR8888 on a little-endian machine.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(bitmap.pixels.data()), bitmap.width,
                                         bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    error = SDL_GetError();
    return false;
  }
  bool ok = IMG_SavePNG(surface, file.c_str()) == 0;
  if (!ok) error = IMG_GetError();
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace engine::sdl
