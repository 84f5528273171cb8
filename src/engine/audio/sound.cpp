#include "engine/audio/sound.h"

#include "engine/core/error.h"

#include <cstdint>
#include <fstream>
#include <string>

namespace engine {
namespace {

// The first page states the sample rate, and the last one how many samples came up to its end.
constexpr std::string_view kPageMark{"OggS\0", 5};
constexpr std::string_view kVorbisMark = "\x01vorbis";
constexpr std::size_t kRateOffset = 12;
constexpr std::size_t kSampleCountOffset = 6;
constexpr std::streamoff kFirstPageBytes = 58;
constexpr std::streamoff kLargestPageBytes = 65307;

std::string readAt(std::ifstream& stream, std::streamoff start, std::streamoff count) {
    std::string bytes(count, '\0');
    stream.clear();
    stream.seekg(start).read(bytes.data(), count);
    bytes.resize(stream.gcount());
    return bytes;
}

/// The little-endian 32-bit number that lies `offset` bytes after `mark`; 0 when there is none.
std::uint32_t numberAfter(const std::string& bytes, std::size_t mark, std::size_t offset) {
    if (mark == std::string::npos || mark + offset + 4 > bytes.size()) return 0;
    std::uint32_t number = 0;
    for (int i = 3; i >= 0; --i) number = number << 8 | static_cast<unsigned char>(bytes[mark + offset + i]);
    return number;
}

} // namespace

Sound::Sound(std::filesystem::path file) : file_(std::move(file)) {
    std::ifstream stream(file_, std::ios::binary | std::ios::ate);
    const std::streamoff size = stream.tellg();
    const std::string head = readAt(stream, 0, kFirstPageBytes);
    const std::string tail =
        readAt(stream, std::max<std::streamoff>(0, size - kLargestPageBytes), kLargestPageBytes);

    const std::uint32_t rate = numberAfter(head, head.find(kVorbisMark), kRateOffset);
    if (rate == 0) throw FatalError(fmt::format("{} is no Ogg Vorbis file", file_.string()));
    duration_ = static_cast<float>(numberAfter(tail, tail.rfind(kPageMark), kSampleCountOffset)) / rate;
}

} // namespace engine
