#pragma once

#include "combat/player.h"
#include "engine/storage/resources.h"
#include "run/gear_data.h"
#include "run/gear_generator.h"
#include "run/player_inventory.h"
#include "run/top_bar.h"
#include "support/fight.h"
#include "support/game_test.h"
#include "worldmap/grid_click_detector.h"

namespace vell::test {

/// A run that has just begun, between scenes: the top bar, the inventory, and a warrior without cards, gear
/// or a figure.
class RunTest : public GameTest {
protected:
    void SetUp() override { beginRun(); }

    void beginRun(GameOptions options = {}) {
        relaunch(std::move(options));
        for (const char* overlay : {"TopBar", "PlayerInventory"}) game().load(overlay);
        Unit* warrior = resources().load<Unit>("Units/warrior");
        join(warrior);
        topBar().newTopBar();
        topBar().setHeroIcon(playerClass::warrior);
        topBar().showTopBar(true);
        topBar().viewUnitBars(true);
        game().step();
    }

    static PlayerInventory& inventory() { return *RunData::playerInv; }
    static TopBar& topBar() { return *RunData::topBar; }
    static GearData& gearSlot(int index) { return *RunData::gearGen->slots().at(index); }

    /// Adds a unit of that kind to the party, with 5 in every attribute.
    static Ref<Player> join(Unit* kind) {
        const Prefab unit(kind->unitName, [kind](Ref<Object> object) {
            const Ref<Player> player = Player::furnish(object, kind);
            player->isConvertedEnemy = player->enemy;
            player->setPlayerBaseStats(5, 5, 5, 5);
        });
        const Ref<Object> object = unit.instantiate();
        inventory().setRecruitParent(object);
        return object->get<Player>();
    }

    static Ref<Player> joinAlly(std::string name = "Ally") {
        Unit& kind = *keep(Unit{});
        kind.unitName = std::move(name);
        kind.body.traits.ally = true;
        return join(&kind);
    }

    static Artifact* giveArtifact(artifactType type) {
        Artifact& artifact = *keep(Artifact{});
        artifact._artifactType = type;
        inventory().getArtifactList().push_back(&artifact);
        return &artifact;
    }

    /// A random gear of that type, in the slot where a reward would land.
    static Ref<Gear> giveGear(gearType type) {
        const Ref<Object> gear = RunData::gearGen->generateShopGear(type);
        RunData::gearGen->setGearToPlayer(gear);
        return gear->get<Gear>();
    }

    /// Registers a map controller that does nothing but count windows.
    static Ref<GridClickDetector> countMapWindows() {
        const Ref<Object> map = Object::create("Map");
        map->setActive(false);
        return RunData::gridClick = map->add<GridClickDetector>();
    }
};

} // namespace vell::test
