#pragma once

#include <optional>
#include <string>

namespace engine {

// Why a sound file that the decoder accepts is damaged all the same: a WAV or MP3 cut short
// (a killed copy, a full disk) decodes without a word and plays a part or nothing. Returns
// nothing for a whole file, and for a kind of file it does not know.
std::optional<std::string> soundFileDamage(const std::string& file);

}  // namespace engine
