#include "engine/storage/stores.h"

#include "engine/core/log.h"
#include "engine/storage/files.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <ranges>
#include <set>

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

/// `"key": [1, 2]`. The file holds one a line.
std::string printEntry(const std::string& key, const std::vector<double>& numbers) {
    std::string text = fmt::format("{}: [", nlohmann::json(key).dump());
    // Adding zero writes a negative zero as 0, which is how it reads back, so that its line reads whole.
    for (std::size_t i = 0; i < numbers.size(); ++i)
        text += fmt::format("{}{}", i ? ", " : "", numbers[i] + 0.0);
    return text + ']';
}

std::string print(const Entries& entries) {
    std::string text = "{";
    for (const auto& [key, numbers] : entries)
        text += fmt::format("{}\n  {}", text.size() > 1 ? "," : "", printEntry(key, numbers));
    return text + "\n}\n";
}

/// A line reads whole only as `print` writes it, so a cut, a stray byte or two entries run together are
/// never taken for numbers.
std::optional<Entries::value_type> readLine(std::string_view line) {
    constexpr std::string_view kBlank = " \t\r";
    line.remove_prefix(std::min(line.find_first_not_of(kBlank), line.size()));
    line.remove_suffix(line.size() - std::min(line.find_last_not_of(kBlank) + 1, line.size()));
    if (line.ends_with(',')) line.remove_suffix(1);
    std::optional<Entries> read = parse(fmt::format("{{{}}}", line));
    if (!read || read->size() != 1 || printEntry(read->begin()->first, read->begin()->second) != line)
        return std::nullopt;
    return std::move(*read->begin());
}

/// Adds each entry of a damaged file that reads whole, unless `entries` has its key. A key found twice with
/// different numbers is left out, since either could be the damage.
void salvage(const std::string& text, Entries& entries) {
    Entries found;
    std::set<std::string, std::less<>> doubtful;
    for (const auto line : std::views::split(text, '\n')) {
        std::optional<Entries::value_type> entry = readLine(std::string_view(line.begin(), line.end()));
        if (!entry) continue;
        const auto [at, added] = found.insert(*entry);
        if (!added && at->second != entry->second) doubtful.insert(at->first);
    }
    for (auto& entry : found) {
        if (!doubtful.contains(entry.first)) entries.insert(std::move(entry));
    }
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
    const fs::path named = file_;
    const fs::path backup = backupOf(file_);
    Entries salvaged;
    // Without the file itself the player has deleted it, and does not want the copy back either.
    if (!isPresent(file_) || readOrSetAside(file_, salvaged)) return;
    if (!isPresent(backup) || !readOrSetAside(backup, salvaged)) {
        keepSalvaged(named, std::move(salvaged));
        return;
    }
    if (file_.empty()) return;
    // A rename needs no room on the disk. Were the write to fail with the file still absent, the next launch
    // would take it for deleted and overwrite the only good copy.
    std::error_code leftToTheWrite;
    fs::rename(backup, file_, leftToTheWrite);
    changed_ = true;
    flush();
}

bool Store::readOrSetAside(const fs::path& file, Entries& salvaged) {
    const std::optional<std::string> text = readFile(file);
    if (std::optional<Entries> entries = text ? parse(*text) : std::nullopt) {
        entries_ = std::move(*entries);
        return true;
    }
    if (text) salvage(*text, salvaged);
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

void Store::keepSalvaged(const fs::path& file, Entries salvaged) {
    logWarning("{}: no copy reads whole; {} entries read whole and were kept", file.string(),
               salvaged.size());
    if (salvaged.empty()) return;
    entries_ = std::move(salvaged);
    // The damaged copies are set aside by now, so this overwrites nothing.
    changed_ = true;
    flush();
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
