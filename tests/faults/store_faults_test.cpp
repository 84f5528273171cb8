/// Saving under a failing disk and under a kill. The linker sends this program's calls of open, write, fsync
/// and rename through the functions at the end of this file.

#include "engine/storage/stores.h"
#include "support/error_watch.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <optional>
#include <thread>

namespace engine {
namespace {

enum class Step { Open, Write, Sync, Rename };

struct Disk {
    /// Counting from 0.
    std::optional<std::size_t> failingStep;
    /// In bytes.
    std::size_t room = SIZE_MAX;
    std::vector<Step> steps;
};

/// Null lets every call through.
Disk* disk = nullptr;

bool fails(Step step) {
    if (!disk) return false;
    const bool isDue = disk->steps.size() == disk->failingStep;
    disk->steps.push_back(step);
    if (isDue) errno = EIO;
    return isDue;
}

/// A state of the store is two long lists of one number, so that any mixture of two states shows.
void change(SaveData& store, int state) {
    constexpr int kLength = 2000;
    for (const char* key : {"first", "last"}) store.save(key, std::vector(kLength, state));
}

class StoreFaultTest : public testing::Test {
protected:
    static constexpr int kOld = 1, kNew = 2;

    /// Leaves a store whose new state is still to be written.
    SaveData changedStore() const {
        SaveData store(file);
        change(store, kOld);
        EXPECT_TRUE(store.flush());
        change(store, kNew);
        return store;
    }

    static bool flushOnto(Disk& faulty, SaveData& store) {
        disk = &faulty;
        const bool written = store.flush();
        disk = nullptr;
        return written;
    }

    /// -1 when it is none. Having to fall back on the copy is logged, and so fails the test as well.
    int stateAtNextStart() const {
        const SaveData found(file);
        const int state = found.load("first", {-1}).at(0);
        SaveData whole{std::filesystem::path()};
        change(whole, state);
        return found.load("first") == whole.load("first") && found.load("last") == whole.load("last") ? state
                                                                                                      : -1;
    }

    void expectSurvival(Disk faulty, int state) {
        SaveData store = changedStore();
        EXPECT_FALSE(flushOnto(faulty, store));
        EXPECT_THAT(errors.take(), testing::ElementsAre(testing::HasSubstr("could not be saved")));
        EXPECT_EQ(stateAtNextStart(), state);
        EXPECT_TRUE(store.flushAtExit());
        EXPECT_EQ(stateAtNextStart(), kNew);
    }

    test::ErrorWatch errors;
    test::TemporaryFolder folder;
    std::filesystem::path file = folder / "store.json";
};

TEST_F(StoreFaultTest, WhicheverStepFailsTheOldStateOrTheNewIsFound) {
    using enum Step;
    Disk sound;
    SaveData store = changedStore();
    ASSERT_TRUE(flushOnto(sound, store));
    // Only this order outlasts a power cut: the contents, their name, the folder; and again for the copy.
    ASSERT_EQ(sound.steps,
              (std::vector{Open, Write, Sync, Rename, Open, Sync, Open, Write, Sync, Rename, Open, Sync}));

    constexpr std::size_t kFirstRename = 3;
    for (std::size_t step = 0; step < sound.steps.size(); ++step) {
        SCOPED_TRACE(step);
        expectSurvival({.failingStep = step}, step <= kFirstRename ? kOld : kNew);
    }
}

TEST_F(StoreFaultTest, WhereverTheDiskFillsUpTheOldStateOrTheNewIsFound) {
    changedStore();
    const std::size_t size = std::filesystem::file_size(file);
    for (const std::size_t room : {std::size_t{0}, size / 2, size - 1, size, size + size / 2}) {
        SCOPED_TRACE(room);
        expectSurvival({.room = room}, room < size ? kOld : kNew);
    }
}

/// With --gtest_repeat=40 this makes a thousand kills.
TEST_F(StoreFaultTest, AProcessKilledWhileSavingLeavesTheOldStateOrTheNew) {
    constexpr int kKills = 25;
    using Clock = std::chrono::steady_clock;
    using Counter = std::atomic<int>;
    void* shared =
        ::mmap(nullptr, sizeof(Counter), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    Counter& saved = *std::construct_at(static_cast<Counter*>(shared), 0);

    for (int kill = 0; kill < kKills; ++kill) {
        const int before = saved;
        const Clock::time_point start = Clock::now();
        const pid_t saver = ::fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            SaveData store(file);
            for (change(store, saved + 1); store.flush(); change(store, saved + 1)) ++saved;
            ::_exit(EXIT_FAILURE);
        }
        while (saved == before) {
            ASSERT_EQ(::waitpid(saver, nullptr, WNOHANG), 0) << "it could not save";
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        // The kills are spread over the time that one save has just taken.
        std::this_thread::sleep_for((Clock::now() - start) * kill / kKills);
        ::kill(saver, SIGKILL);
        ::waitpid(saver, nullptr, 0);
        EXPECT_THAT(stateAtNextStart(), testing::AnyOf(saved.load(), saved + 1));
    }
    ::munmap(shared, sizeof(Counter));
}

} // namespace

// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming): the linker chooses these names.
extern "C" {

int __real_open(const char* path, int flags, ...);
ssize_t __real_write(int file, const void* bytes, std::size_t count);
int __real_fsync(int file);
int __real_rename(const char* from, const char* to);

int __wrap_open(const char* path, int flags, mode_t mode) {
    return fails(Step::Open) ? -1 : __real_open(path, flags, mode);
}

ssize_t __wrap_write(int file, const void* bytes, std::size_t count) {
    if (fails(Step::Write)) return -1;
    if (!disk) return __real_write(file, bytes, count);
    if (disk->room == 0) {
        errno = ENOSPC;
        return -1;
    }
    count = std::min(count, disk->room);
    disk->room -= count;
    return __real_write(file, bytes, count);
}

int __wrap_fsync(int file) {
    return fails(Step::Sync) ? -1 : __real_fsync(file);
}

int __wrap_rename(const char* from, const char* to) {
    return fails(Step::Rename) ? -1 : __real_rename(from, to);
}
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)

} // namespace engine
