/*
 * Checks that the look and rules set on cells can leave the grid as text or as entries and come
 * back unchanged. The tests build a small grid, design or load it, then compare the result with an
 * exact string or with single getters. In the text, records go to the cells in index order, so a
 * cell that was removed still needs its record. The component keeps its own copy of the design and
 * writes it back after the grid has generated its map again.
 */
#include "grid/config/mosa_config.h"
#include "grid/grid_test.h"
#include "support/foreign_locale.h"

#include <limits>

namespace Mosa::test {
namespace {

class ConfigTest : public GridTest {
protected:
    void makeTexturedGrid() { makeGrid(boxes(2, 3)).textures[3] = texture; }

    // Sets each kind of field a record holds on at least one cell. Cell 4 is left alone, so a test
    // can remove it without losing part of the design.
    void design() {
        grid->CellSetColor(0, {0.2f, 0.4f, 0.6f, 1});
        grid->CellSetTerritory(0, 2);
        grid->CellSetTag(0, 5);
        grid->CellSetVisible(1, false);
        grid->CellSetTexture(2, texture);
        grid->CellSetCanCross(3, false);
        grid->CellSetTag(5, -7);
        step();
    }

    TexturePtr texture = textureOf({kRed});
};

TEST_F(ConfigTest, TheStringSurvivesTheRoundTripPastARemovedCell) {
    makeTexturedGrid();
    design();
    grid->CellRemove(4);
    const std::string saved = grid->CellGetConfigurationData();
    // Fields run: visible, territory, alpha, red, green, blue, texture slot, tag, can be crossed.
    // Cell 2 shows slot 3, where makeTexturedGrid() put the texture. The fifth record belongs to
    // the removed cell and keeps cell 5 in sixth place.
    EXPECT_EQ(saved, "1,2,1.000,0.200,0.400,0.600,0,5,1;0,-1,0.000,0.000,0.000,0.000,0,0,1;"
                     "1,-1,1.000,1.000,1.000,1.000,3,0,1;1,-1,0.000,0.000,0.000,0.000,0,0,0;"
                     "0,0,0.000,0.000,0.000,0.000,0,0,0;1,-1,0.000,0.000,0.000,0.000,0,-7,1");

    makeTexturedGrid();
    grid->CellRemove(4);
    int changes = 0;
    grid->OnGridSettingsChanged.connect([&](Cellmosaic&) { ++changes; });
    grid->CellSetConfigurationData(saved);
    EXPECT_EQ(grid->CellGetConfigurationData(), saved);
    EXPECT_TRUE(showsSurface(0));
    EXPECT_EQ(changes, 1);
}

TEST_F(ConfigTest, TheStringReadsAndWritesAlikeUnderALocaleWithADecimalComma) {
    const engine::test::ForeignLocale foreign;
    makeTexturedGrid();
    design();
    EXPECT_THAT(grid->CellGetConfigurationData(), testing::StartsWith("1,2,1.000,0.200,0.400,0.600,0,5,1;"));
    // The filter is compared with the territory in the record, not with the cell's own: cell 0 is
    // still in territory 2 here, yet the record for 3 is applied.
    grid->CellSetConfigurationData("1,3,0.5,1,0,0,0,1234,1", std::vector{3});
    EXPECT_THAT(grid->CellGetConfigurationData(),
                testing::StartsWith("1,3,0.500,1.000,0.000,0.000,0,1234,1;"));
}

TEST_F(ConfigTest, ARecordChangesOnlyWhatItHoldsAndAMalformedOneNothing) {
    const std::string before = "1,1,1.000,1.000,0.000,0.000,0,4,0";
    // Empty fields are dropped, so "1,,+2" reads as visible in territory 2. With an alpha of 0 the
    // colour fields are not read, which is why "r,g,b" does no harm while "nan" after an alpha of
    // 1 voids its whole record.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"0,3", "0,3,1.000,1.000,0.000,0.000,0,4,0"},
        {"1,,+2, 5e-1,0,1,0", "1,2,0.500,0.000,1.000,0.000,0,4,0"},
        {"1,70000,0,r,g,b,0,9,00", "1,-1,1.000,1.000,0.000,0.000,0,9,1"},
        {"0,7", before}, // filtered out
        {",,", before},
        {"0,x", before},
        {"0,2,0.5,1", before},
        {"0,2,1,nan,0,0", before},
        {"0,2,0,0,0,0,0,99999999999", before},
    };
    for (const auto& [record, after] : cases) {
        makeGrid(boxes(1, 2)).CellSetConfigurationData(before + ";1");
        // The empty record takes up no cell, so the final "0" hides cell 1. It names no territory
        // and so passes the filter.
        grid->CellSetConfigurationData(record + ";;0", std::vector{2, 3, 70000});
        EXPECT_EQ(grid->CellGetConfigurationData(), after + ";0,-1,0.000,0.000,0.000,0.000,0,0,1") << record;
    }
}

TEST_F(ConfigTest, EntriesSetTheTerritoryCountAndTheTagIndex) {
    makeGrid(boxes(1, 2)).CellSetTag(0, 1);
    grid->CellSetTag(1, 2);
    // The tags swap places, so cell 0 takes tag 2 from cell 1. The third entry has no cell, but
    // its territory 4 still raises the count to 4 + 1 = 5.
    grid->CellSetSettings(std::vector<MosaConfigEntry>{{.tag = 2}, {.tag = 1}, {.territoryIndex = 4}});
    EXPECT_EQ(grid->numTerritories(), 5);
    EXPECT_EQ(grid->CellGetWithTag(2), grid->cellAt(0));
    EXPECT_EQ(grid->CellGetWithTag(1), grid->cellAt(1));

    grid->CellSetSettings(std::vector<MosaConfigEntry>{{.territoryIndex = std::numeric_limits<int>::max()}});
    EXPECT_EQ(grid->numTerritories(), MAX_TERRITORIES);
}

TEST_F(ConfigTest, TheComponentRestoresItsDesignAfterEveryGeneration) {
    makeTexturedGrid();
    design();
    const auto config = grid->object()->add<MosaConfig>();
    config->SaveConfiguration(grid);
    step();
    // With the slot emptied, the texture can only come back from what the component saved.
    grid->textures[3] = nullptr;
    grid->GenerateMap();
    EXPECT_EQ(grid->CellGetSettings(), config->cellSettings);
    EXPECT_EQ(grid->CellGetTexture(2), texture);

    config->filterTerritories = "x, 2,";
    grid->GenerateMap();
    EXPECT_EQ(grid->CellGetTag(0), 5);
    EXPECT_EQ(grid->CellGetTag(5), 0);

    config->setEnabled(false);
    grid->GenerateMap();
    EXPECT_EQ(grid->CellGetTag(0), 0);
}

TEST_F(ConfigTest, LegacyTextIsConvertedOnCreationAndLoadedAtTheStart) {
    makeGrid(boxes(2, 2));
    const Ref<Object> holder = Object::create("Design");
    // Activation triggers the conversion, so the holder stays inactive until the text is in place.
    holder->setActive(false);
    const auto config = holder->add<MosaConfig>();
    config->config = "1,,2;;00;0,junk;1,1,0.5,1,0,0,-1,7";
    holder->setActive(true);
    EXPECT_EQ(config->config, "");
    step();
    EXPECT_THAT(grid->territories.at(2)->cells, ElementsAre(grid->cellAt(0)));
    EXPECT_EQ(grid->CellGetConfigurationData(),
              "1,2,0.000,0.000,0.000,0.000,0,0,1;0,0,0.000,0.000,0.000,0.000,0,0,1;"
              "1,-1,0.000,0.000,0.000,0.000,0,0,1;1,1,0.500,1.000,0.000,0.000,0,7,1");
}

} // namespace
} // namespace Mosa::test
