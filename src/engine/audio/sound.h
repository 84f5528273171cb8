#pragma once

#include <filesystem>

namespace engine {

/// A sound effect or a piece of music: an Ogg file, decoded only by the device that plays it.
class Sound {
public:
    /// Throws `FatalError` when the file is no Ogg Vorbis file.
    explicit Sound(std::filesystem::path file);

    const std::filesystem::path& file() const { return file_; }
    /// In seconds.
    float duration() const { return duration_; }

private:
    std::filesystem::path file_;
    float duration_ = 0;
};

} // namespace engine
