/// A frame of the fullest fight against a frame of one full-screen picture, in processor time on the same
/// renderer. The aims: at most 40 draw calls, a ratio of at most 8, and under a tenth of it for updating.
/// Text or layout that were worked out again without a change would show among the uploads and allocations.

#include "allocations.h"
#include "combat/enemy_manager.h"
#include "combat/friendly_manager.h"
#include "combat/status_effect.h"
#include "engine/platform/window.h"
#include "engine/storage/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "run/player_inventory.h"
#include "run/top_bar.h"
#include "support/fight.h"
#include "tiles/fill.h"
#include "tiles/item.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

using namespace vell;
using namespace vell::test;

constexpr int kFrames = 200;
constexpr int kUnitsASide = 4;
constexpr int kStatusesAUnit = 6;

// The cast is unchecked, so this may be called only while an engine that draws to a Window is
// alive.
Window& window() {
    return static_cast<Window&>(display());
}

template <class Work>
double ticksOf(Work work) {
    // This clock counts the processor time of all threads in the process, and leaves out time
    // spent waiting.
    const std::clock_t start = std::clock();
    work();
    return static_cast<double>(std::clock() - start);
}

double ticksOfPictureFrames() {
    const Engine engine({.display = std::make_unique<Window>(WindowOptions{.offscreen = true})});
    const Ref<Object> canvas = Object::create("Picture");
    canvas->add<Canvas>();
    canvas->add<Image>(resources().sprite("Backdrops/forest"))->fit = Image::Fit::Cover;
    // One drawing before the timing, so that work done only for the first frame is not counted.
    window().drawNow();
    return ticksOf([] {
        for (int frame = 0; frame < kFrames; ++frame) window().drawNow();
    });
}

// Grows the table and the hand to their limits first, because the number of slots to fill follows
// from them. Slots that already hold a tile keep it. `cards` needs an entry for each slot that is
// still empty, or `at` throws.
void fillTheTable(const std::vector<SkillTile*>& cards) {
    Fill& fill = *RunData::fill;
    while (fill.numColumns < fill.maxColumns) fill.addCol();
    while (fill.numRows < fill.maxRows) fill.addRow();
    while (fill.amountChoices < fill.maxChoices) fill.addChoice();
    for (int slot = 0; slot < fill.firstHandSlot() + fill.amountChoices; ++slot) {
        if (!Fight::slot(slot)->itemInSlot) Fight::put(cards.at(slot), slot);
    }
}

void fillTheTopBar() {
    const std::vector<Artifact*> artifacts = resources().loadAll<Artifact>("Artifacts");
    RunData::playerInv->getArtifactList().assign(artifacts.begin(), artifacts.end());
    RunData::topBar->createArtifactBar();
}

void startFullestFight(Game& game) {
    const std::vector<SkillTile*> cards = resources().loadAll<SkillTile>("SkillTiles/PlayerSkillTiles");
    startFight(game, {.deck = cards,
                      .enemyTemplates = {"Units/golem", "Units/imp", "Units/satyr", "Units/werewolf"}});
    fillTheTable(cards);
    fillTheTopBar();
    // Counts from 1 because the hero takes one of the four places, so three wolves join.
    for (int friends = 1; friends < kUnitsASide; ++friends)
        RunData::friendMngr->spawnAtNextAvailableLocation(resources().prefab("Units/spirit_wolf"), nullptr);
    game.wait(1);

    const std::vector<StatusEffect*> buffs = resources().loadAll<StatusEffect>("StatusEffects/Buffs");
    // The braces copy both lists, so a status that changed a side could not disturb the loop.
    for (const PlayerList& side : {RunData::friendMngr->listOfFriendly, RunData::enemyMngr->listOfEnemies}) {
        for (const Ref<Player> unit : side) {
            // An empty place is skipped. Eight units with six buffs each make 48 statuses.
            for (int i = 0; unit && i < kStatusesAUnit; ++i) unit->addStatusEffect(buffs.at(i), 3, 1, 0);
        }
    }
    game.hover(Fight::hand().front());
    game.wait(2);
}

void FrameOfTheFullestFight(benchmark::State& state) {
    // Taken first: its engine is gone on return, before the one of the fight is made.
    const double pictureTicks = ticksOfPictureFrames();
    Game game({.rendered = true});
    startFullestFight(game);
    window().drawNow();

    double updateTicks = 0;
    double drawTicks = 0;
    // Read after the set-up, so that only the steps and drawings of the loop count.
    const std::int64_t allocationsBefore = bench::allocationCount();
    double uploads = 0;
    for ([[maybe_unused]] auto iteration : state) {
        updateTicks += ticksOf([&] { game.step(); });
        drawTicks += ticksOf([] { window().drawNow(); });
        uploads += window().stats().uploads;
    }
    // The division is right only while the benchmark runs exactly `kFrames` iterations, as its
    // registration below demands.
    state.counters["allocations"] =
        static_cast<double>(bench::allocationCount() - allocationsBefore) / kFrames;
    state.counters["uploads"] = uploads / kFrames;
    state.counters["draw_calls"] = window().stats().drawCalls;
    // All three totals cover the same number of frames. With 100 ticks of updating, 1500 of
    // drawing and 400 for the picture, the ratio is 4 and the share of updating 0.0625.
    state.counters["vs_picture"] = (updateTicks + drawTicks) / pictureTicks;
    state.counters["update_share"] = updateTicks / (updateTicks + drawTicks);
}

BENCHMARK(FrameOfTheFullestFight)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

} // namespace
