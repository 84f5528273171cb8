/*
 * Reads and replaces whole files through POSIX descriptors. A replacement goes to a draft beside
 * the target, is synced, renamed over the target, and then the folder is synced; that order keeps
 * a half-written file from ever bearing the real name. The helpers report failures as error codes
 * taken from errno.
 */
#include "engine/storage/files.h"

#include "engine/core/error.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace engine {
namespace fs = std::filesystem;
namespace {

// Owns one descriptor and closes it on every way out; copying is barred because two owners would
// close it twice.
class OpenFile {
public:
    OpenFile(const fs::path& path, int flags) : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }

    explicit operator bool() const { return descriptor_ >= 0; }
    int descriptor() const { return descriptor_; }

private:
    int descriptor_;
};

// Must be called straight after the failing call, before another one changes errno.
std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeDurably(const fs::path& path, std::string_view contents) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file) return lastError();
    while (!contents.empty()) {
        // A write may take only part: of 10000 bytes, 4096 may go first and leave 5904 for the
        // next round. An interrupted call is simply repeated.
        const ssize_t written = ::write(file.descriptor(), contents.data(), contents.size());
        if (written < 0 && errno != EINTR) return lastError();
        if (written > 0) contents.remove_prefix(written);
    }
    return ::fsync(file.descriptor()) == 0 ? std::error_code{} : lastError();
}

/// A rename is durable only once its folder has been synced.
std::error_code syncFolder(const fs::path& path) {
    const OpenFile folder(path.empty() ? "." : path, O_RDONLY | O_DIRECTORY);
    return folder && ::fsync(folder.descriptor()) == 0 ? std::error_code{} : lastError();
}

} // namespace

fs::path createFolder(fs::path folder) {
    std::error_code error;
    if (!folder.empty()) fs::create_directories(folder, error);
    if (error)
        throw FatalError(fmt::format("the folder {} cannot be made: {}", folder.string(), error.message()));
    return folder;
}

std::optional<std::string> readFile(const fs::path& path) {
    const OpenFile file(path, O_RDONLY);
    if (!file) return std::nullopt;
    std::string contents;
    std::array<char, 16384> chunk;
    // Zero marks the end of the file. An empty file therefore gives an empty string, not nothing.
    while (const ssize_t count = ::read(file.descriptor(), chunk.data(), chunk.size())) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) contents.append(chunk.data(), count);
    }
    return contents;
}

std::error_code replaceFile(const fs::path& file, std::string_view contents) {
    // The draft of "save.json" is "save.json.new" in the same folder, since a rename cannot cross
    // file systems.
    const fs::path draft = fs::path(file) += ".new";
    std::error_code error = writeDurably(draft, contents);
    if (!error && ::rename(draft.c_str(), file.c_str()) != 0) error = lastError();
    // After the rename the draft's name is gone, so only a failure before that goes on to the
    // unlink.
    if (!error) return syncFolder(file.parent_path());
    ::unlink(draft.c_str());
    return error;
}

} // namespace engine
