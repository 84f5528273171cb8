#include "engine/storage/stores.h"

#include "engine/core/log.h"
#include "engine/storage/files.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace engine {
namespace fs = std::filesystem;
namespace {

using Entries = std::map<std::string, std::vector<double>, std::less<>>;

bool fitsInt(double number) {
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

std::optional<Entries> parse(const std::string& text) {
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) return std::nullopt;
    Entries entries;
    for (const auto& [key, list] : document.items()) {
        if (!list.is_array()) return std::nullopt;
        std::vector<double>& numbers = entries[key];
        for (const nlohmann::json& number : list) {
            if (!number.is_number() || !fitsInt(number.get<double>())) return std::nullopt;
            numbers.push_back(number.get<double>());
        }
    }
    return entries;
}

std::string print(const Entries& entries) {
    std::string text = "{";
    for (const auto& [key, numbers] : entries) {
        text += fmt::format("{}\n  {}: [", text.size() > 1 ? "," : "", nlohmann::json(key).dump());
        for (std::size_t i = 0; i < numbers.size(); ++i)
            text += fmt::format("{}{}", i ? ", " : "", numbers[i]);
        text += ']';
    }
    return text + "\n}\n";
}

fs::path backupOf(fs::path file) {
    return file += ".backup";
}

bool isPresent(const fs::path& file) {
    std::error_code unknown;
    return fs::exists(fs::symlink_status(file, unknown));
}

fs::path freeNameFor(const fs::path& file) {
    for (int number = 1;; ++number) {
        fs::path name = fs::path(file) += fmt::format(".unreadable-{}", number);
        if (!isPresent(name)) return name;
    }
}

} // namespace

Store::Store(fs::path file) : file_(std::move(file)) {
    if (file_.empty()) return;
    const fs::path backup = backupOf(file_);
    // Without the file itself the player has deleted it, and does not want the copy back either.
    if (!isPresent(file_) || readOrSetAside(file_)) return;
    if (!isPresent(backup) || !readOrSetAside(backup) || file_.empty()) return;
    // A rename needs no room on the disk. Were the write to fail with the file still absent, the next launch
    // would take it for deleted and overwrite the only good copy.
    std::error_code leftToTheWrite;
    fs::rename(backup, file_, leftToTheWrite);
    changed_ = true;
    flush();
}

bool Store::readOrSetAside(const fs::path& file) {
    const std::optional<std::string> text = readFile(file);
    if (std::optional<Entries> entries = text ? parse(*text) : std::nullopt) {
        entries_ = std::move(*entries);
        return true;
    }
    const fs::path aside = freeNameFor(file);
    std::error_code error;
    fs::rename(file, aside, error);
    if (error) {
        logError("{} can neither be read nor set aside ({}); nothing will be saved", file.string(),
                 error.message());
        file_.clear();
    } else {
        logError("{} cannot be read and was set aside as {}", file.string(), aside.filename().string());
    }
    return false;
}

bool Store::flush() {
    if (!std::exchange(changed_, false) || file_.empty()) return true;
    const std::string text = print(entries_);
    for (const fs::path& file : {file_, backupOf(file_)}) {
        if (const std::error_code error = replaceFile(file, text)) {
            logError("{} could not be saved: {}", file.string(), error.message());
            lastWriteFailed_ = true;
            return false;
        }
    }
    lastWriteFailed_ = false;
    return true;
}

bool Store::flushAtExit() {
    changed_ = changed_ || lastWriteFailed_;
    return flush();
}

const std::vector<double>* Store::find(std::string_view key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second;
}

void Store::put(std::string_view key, std::vector<double> numbers) {
    // What could not be read back would cost the player the whole file.
    std::replace_if(numbers.begin(), numbers.end(), std::not_fn(fitsInt), 0.0);
    if (const auto* old = find(key); old && *old == numbers) return;
    entries_[std::string(key)] = std::move(numbers);
    changed_ = true;
}

void Store::deleteKey(std::string_view key) {
    if (entries_.erase(std::string(key)) > 0) changed_ = true;
}

void Store::deleteAll() {
    entries_.clear();
    changed_ = true;
}

int Preferences::getInt(std::string_view key) const {
    const std::vector<double>* numbers = find(key);
    return numbers && !numbers->empty() ? static_cast<int>(numbers->front()) : 0;
}

float Preferences::getFloat(std::string_view key) const {
    const std::vector<double>* numbers = find(key);
    return numbers && !numbers->empty() ? static_cast<float>(numbers->front()) : 0;
}

std::vector<int> SaveData::load(std::string_view key, std::vector<int> fallback) const {
    const std::vector<double>* numbers = find(key);
    return numbers ? std::vector<int>(numbers->begin(), numbers->end()) : std::move(fallback);
}

} // namespace engine
