/// Any bytes as the file of a store. They must be set aside untouched, or be read; and whatever was read must
/// be written in a form that the next launch reads too.

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/stores.h"
#include "support/temporary_folder.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace engine;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const test::TemporaryFolder folder;
    const std::filesystem::path file = folder / "store.json";
    std::ofstream(file, std::ios::binary) << bytes;

    const int errorsBefore = loggedErrorCount();
    SaveData store(file);
    const int errors = loggedErrorCount();
    if (errors > errorsBefore && readFile(folder / "store.json.unreadable-1") != bytes) std::abort();

    store.save("added", {1});
    if (!store.flush() || SaveData(file).load("cards") != store.load("cards")) std::abort();
    const Preferences numbers(file);
    if (numbers.getInt("added") != 1 || !std::isfinite(numbers.getFloat("volume"))) std::abort();
    if (loggedErrorCount() > errors) std::abort();
    return 0;
}
