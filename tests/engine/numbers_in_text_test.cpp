/*
 * Reads and writes the same numbers twice, first in the locale the test starts with and then under
 * a foreign one, and expects no difference. Shader source, JSON definitions and preferences pass
 * through one function that gathers the results, so a single comparison covers them.
 */
#include "engine/render/shader.h"
#include "engine/storage/definition.h"
#include "engine/storage/files.h"
#include "engine/storage/stores.h"
#include "support/error_watch.h"
#include "support/foreign_locale.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

/// What each reader makes of the same text, and what each writer makes of the same numbers.
struct Readings {
    Vec4 property{0};
    int queue = 0;
    Vec3 definition{0};
    std::optional<std::string> storeText;
    float storedFloat = 0;
    int storedInt = 0;

    // Being defaulted, the comparison takes in a new field by itself.
    bool operator==(const Readings&) const = default;
};

Readings readAndWrite(const std::filesystem::path& folder) {
    Readings readings;
    const Shader shader("main", [](std::string_view) -> std::string {
        return "#pragma property _Color 0.1 0.11 1234.5 1\n#pragma queue 3000\n";
    });
    readings.property = shader.defaults().vectors.at("_Color");
    readings.queue = shader.renderQueue();

    Value::parse("[0.5, 1234567.25, -1e-3]", "numbers.json",
                 [&](const Value& value) { value.into(readings.definition); });

    const std::filesystem::path file = folder / "preferences.json";
    // Both rounds share the folder, and a file left by the first could hide a failed write in the
    // second.
    std::filesystem::remove(file);
    Preferences written(file);
    written.setFloat("speed", 1.25f);
    written.setInt("seen", 1234567);
    written.flush();
    readings.storeText = readFile(file);
    // A second object has to take the values from the file, not from what the first still holds.
    const Preferences read(file);
    readings.storedFloat = read.getFloat("speed");
    readings.storedInt = read.getInt("seen");
    return readings;
}

TEST(NumbersInText, ReadAndWriteAlikeUnderALocaleWithADecimalComma) {
    const test::ErrorWatch errors;
    const test::TemporaryFolder folder;
    const Readings classic = readAndWrite(folder.path());
    // Two equal rounds could both be wrong, so the first is checked against known numbers.
    EXPECT_EQ(classic.property, Vec4(0.1f, 0.11f, 1234.5f, 1));
    EXPECT_EQ(classic.storedFloat, 1.25f);

    const test::ForeignLocale foreign;
    EXPECT_EQ(readAndWrite(folder.path()), classic)
        << "C library with a decimal comma: " << foreign.hasCommaInC();
}

} // namespace
} // namespace engine
