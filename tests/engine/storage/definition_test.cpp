/*
 * Checks how a struct with a `read(Fields&)` method is filled from JSON files below definitions/
 * in the data folder. The tests write files into a temporary folder, load them through
 * `resources()`, and compare the values, the pointers between definitions, and the message of the
 * FatalError that a faulty file raises.
 */
#include "engine/engine.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

enum class Taste { sweet, bitter };

struct Potion {
    // The initialisers are what a potion keeps for a field that its file leaves out.
    int strength = 1;
    Taste taste = Taste::sweet;
    std::vector<const Potion*> mixesWith;

    void read(Fields& fields) {
        fields.read("strength", strength);
        fields.read("taste", taste);
        fields.read("mixesWith", mixesWith);
    }
};

class DefinitionTest : public testing::Test {
protected:
    void write(const std::string& name, std::string_view json) {
        ASSERT_FALSE(replaceFile(createFolder(folder / "definitions/Potions") / (name + ".json"), json));
    }

    // The folder has to stay above the engine: members are built in this order, and the engine's
    // initialiser already asks for the path.
    test::TemporaryFolder folder;
    Engine engine{{.dataFolder = folder.path()}};
};

TEST_F(DefinitionTest, AFolderLoadsInOrderWithDefaultsAndCircularReferences) {
    // b is written first and still comes second in the list, so the order of writing does not
    // count. Each names the other, so a reference must be able to point at a potion that is not
    // yet filled in.
    write("b", R"({"taste": "bitter", "mixesWith": ["Potions/a"]})");
    write("a", R"({"strength": 3, "mixesWith": ["Potions/b"]})");
    const std::vector<Potion*> potions = resources().loadAll<Potion>("Potions");
    ASSERT_EQ(potions.size(), 2u);
    EXPECT_EQ(potions[0]->strength, 3);
    EXPECT_EQ(potions[1]->strength, 1);
    EXPECT_EQ(potions[1]->taste, Taste::bitter);
    EXPECT_EQ(potions[0]->mixesWith.at(0)->mixesWith.at(0), potions[0]);
}

TEST_F(DefinitionTest, AFaultNamesFileAndField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"strenght": 3})", R"("strenght" is not a known field)"},
        {R"({"strength": 1.5})", R"("strength" must be a whole number)"},
        {R"({"strength": 99999999999})", R"("strength" is too large)"},
        {R"({"taste": "sour"})", R"("taste" has the unknown value "sour")"},
        {R"({"mixesWith": ["Potions/none"]})", R"("mixesWith[0]" is a dangling reference)"},
        {"{\n\"taste\": }", "line 2"},
        {"[]", "must be an object"},
    };
    int number = 0;
    for (const auto& [json, message] : cases) {
        const std::string name = "case" + std::to_string(++number);
        write(name, json);
        EXPECT_THAT([&] { resources().load<Potion>("Potions/" + name); },
                    testing::ThrowsMessage<FatalError>(
                        AllOf(testing::HasSubstr(name + ".json"), testing::HasSubstr(message))));
    }
}

} // namespace
} // namespace engine
