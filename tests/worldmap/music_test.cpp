/*
 * Walks through a shop, a boss fight and a victory, waiting at each stop for the expected looping
 * piece, since a change of music may take a while.
 */
#include "engine/audio/audio_source.h"
#include "services/sound_manager.h"
#include "worldmap/cell_tag.h"
#include "worldmap/encounter_test.h"

namespace vell {
namespace {

class MapMusicTest : public test::EncounterTest {
protected:
    void expectPlaying(std::string_view piece) {
        const Ref<AudioSource> music = RunData::soundManager->musicPlaying;
        game().waitUntil(piece, [&] { return music->clip == resources().sound(piece); }, 15);
        EXPECT_TRUE(music->loop);
    }
};

TEST_F(MapMusicTest, TheLastWorldsMapIsLeftWithItsOwnPiece) {
    enter(cellTag::kArmory, 1, "LeaveArmory");
    expectPlaying("Music/shop");
    game().click("LeaveArmory");
    expectPlaying("Music/map_forest");

    // Puts the boss in the middle world, so the victory leads on to the last.
    RunData::currentWorld = 1;
    preferences().setInt(pref::kFirstTimePlaying, 1);
    enter(cellTag::kBoss, 2, "Attack");
    expectPlaying("Music/boss");
    inventory().displayVictory(0, 0);
    expectPlaying("Music/map_void");
}

} // namespace
} // namespace vell
