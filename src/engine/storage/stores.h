#pragma once

/// What is kept between launches: single numbers in `Preferences`, lists in `SaveData`.
///
/// Changes are written at the end of the frame in which they were made, all of them or none. A file that
/// cannot be read is set aside under another name, and the last good copy is used if there is one. Without
/// one, every entry of either copy that reads whole is kept, and the log says how many. A failed write is
/// logged as an error, leaves the old file whole and is tried again with the next change or at exit.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace engine {

/// Lists of numbers by key, mirrored in one file. With an empty path it lives in memory only.
class Store {
public:
    explicit Store(std::filesystem::path file);

    void deleteKey(std::string_view key);
    void deleteAll();
    /// Writes what has changed; false when that fails.
    bool flush();
    /// The same, and tries a failed write once more.
    bool flushAtExit();

protected:
    const std::vector<double>* find(std::string_view key) const;
    void put(std::string_view key, std::vector<double> numbers);

private:
    using Entries = std::map<std::string, std::vector<double>, std::less<>>;

    /// On failure adds to `salvaged` what of the file reads whole.
    bool readOrSetAside(const std::filesystem::path& file, Entries& salvaged);
    void keepSalvaged(const std::filesystem::path& file, Entries salvaged);

    std::filesystem::path file_;
    Entries entries_;
    bool changed_ = false;
    bool lastWriteFailed_ = false;
};

/// A key that was never written reads 0.
class Preferences : public Store {
public:
    using Store::Store;

    int getInt(std::string_view key) const;
    float getFloat(std::string_view key) const;
    void setInt(std::string_view key, int value) { put(key, {static_cast<double>(value)}); }
    void setFloat(std::string_view key, float value) { put(key, {value}); }
};

class SaveData : public Store {
public:
    using Store::Store;

    std::vector<int> load(std::string_view key, std::vector<int> fallback = {}) const;
    void save(std::string_view key, const std::vector<int>& list) { put(key, {list.begin(), list.end()}); }
};

Preferences& preferences();
SaveData& saveData();

/// Where the stores, the log, exports and screenshots go. Empty when nothing is to be written.
const std::filesystem::path& profileFolder();

} // namespace engine
