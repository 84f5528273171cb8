#pragma once

#include <filesystem>

namespace engine {

/// One typeface. Throws `FatalError` when its file cannot be read.
class Font {
public:
    explicit Font(const std::filesystem::path& file);
};

/// The faces that a text is set in. A character that its face lacks is taken from `fallback`.
struct FontFamily {
    const Font* regular = nullptr;
    const Font* bold = nullptr;
    const Font* italic = nullptr;
    const Font* fallback = nullptr;

    bool operator==(const FontFamily&) const = default;
};

} // namespace engine
