// Writes a bitmap as a PNG file (screenshots).
#pragma once

#include <filesystem>
#include <string>

#include "platform/render/backend.h"

namespace engine::sdl {

bool SavePng(const render::Bitmap& bitmap, const std::filesystem::path& file, std::string& error);

}  // namespace engine::sdl
