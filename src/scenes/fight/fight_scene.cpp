/// The scene of a fight: the stage with both sides on it, over the table.

#include "combat/enemy_manager.h"
#include "combat/friendly_manager.h"
#include "combat/hit_stop.h"
#include "combat/input_detection.h"
#include "combat/screen_shake.h"
#include "combat/turn_mngr.h"
#include "engine/animation/animator.h"
#include "engine/animation/easing.h"
#include "engine/render/sprite_renderer.h"
#include "run/player_inventory.h"
#include "run/top_bar.h"
#include "scenes/catalog.h"
#include "scenes/fight/effect.h"
#include "scenes/fight/floating_texts.h"
#include "scenes/fight/table.h"
#include "scenes/fight/unit_bars.h"
#include "scenes/lingering_music.h"
#include "scenes/theme/developer_panel.h"
#include "scenes/theme/explanation.h"
#include "scenes/theme/widgets.h"
#include "services/sound_manager.h"

#include <array>

namespace vell {
namespace {

using namespace theme;

// Indexed by RunData::currentWorld. The names also complete the resource paths of the backdrops
// and the ambient effects, so a new world needs both.
constexpr std::array kWorlds{"forest", "waste", "void"};

// The places, in world units from the middle of the stage outwards.
constexpr Vec2 kFirstPlace{1.85f, 0.2f};
// Added for each place further out, so the places stand 1.85, 3.8 and 5.75 units from the middle,
// and so on.
constexpr float kPlaceSpacing = 1.95f;

/// The enemies' bars hang by the party's places, and their opening statuses come from the hero.
constexpr int kPartyStartOrder = 1;
constexpr int kEnemiesStartOrder = 2;

/// Grows the backdrop, about the line on which the units stand, until it covers the view even in a shake.
class CoverView : public Component {
public:
    static constexpr float kGroundHeight = -0.4f;

    explicit CoverView(Ref<Camera> camera) : camera_(camera) {}

    void onLateUpdate() override {
        constexpr float kShakeMargin = 0.2f;
        // Half the picture's size in world units, before any scaling.
        const Vec2 half = sibling<SpriteRenderer>()->sprite->size / (2 * kPixelsPerUnit);
        const Vec2 needed = camera_->halfExtents(0) + kShakeMargin;
        // The larger ratio wins, so neither direction falls short. Height is measured from the
        // ground line up: with half a picture of 9 by 5 and a need of 10 by 5.2, the ratios are 10
        // / 9 = 1.11 and 5.6 / 5.4 = 1.04, and the scale is 1.11.
        const float scale =
            std::max(needed.x / half.x, (needed.y - kGroundHeight) / (half.y - kGroundHeight));
        object()->setLocalScale(scale);
        // Moves the picture so that the ground line stays put. At a scale of 1.25 the shift is
        // -0.4 * -0.25 = 0.1, and the line at -0.4 * 1.25 + 0.1 is back at -0.4.
        object()->setPosition({0, kGroundHeight * (1 - scale), 0});
    }

private:
    Ref<Camera> camera_;
};

/// Bobs over the hero's target, for as long as that lives.
class TargetArrow : public Component {
public:
    void onLateUpdate() override {
        const Ref<Object> target = RunData::friendMngr->hero()->target;
        const bool aimed = target && target->get<Player>()->isAlive;
        // Hidden by its alpha and not by deactivating the object, so that this update keeps
        // running and can show the arrow again for the next target.
        sibling<SpriteRenderer>()->color.a = aimed ? 1 : 0;
        // Swings between 0.14 and 0.26 units above the parent, about once in 1.26 seconds.
        object()->setLocalPosition({0, 0.2f + 0.06f * static_cast<float>(std::sin(gameTime().now * 5)), 0});
    }
};

/// The rules toggle this object with a key; it passes each press on to the top bar's inventory button.
class InventoryShortcut : public Component {
public:
    void onUpdate() override {
        // Switching off at once makes this a single press. If the object stayed active, the
        // inventory call would repeat every frame, and the next toggle would turn it off instead
        // of on.
        object()->setActive(false);
        RunData::topBar->openPlayerInventory();
    }
};

/// Once the fight is decided the light goes down and the bars fade. They stay so while the party is taken off
/// the stage, which the reward windows no longer cover.
class Dusk : public Component {
public:
    Dusk(Ref<Image> veil, Ref<CanvasGroup> bars) : veil_(veil), bars_(bars) {}

    void onLateUpdate() override {
        constexpr float kFadeTime = 0.8f;
        constexpr float kDarkness = 0.7f;
        // Nothing lowers progress_, so the light does not come back in this scene.
        if (RunData::turnMngr->combatEnd) progress_ += gameTime().realDelta / kFadeTime;
        // Before the fight is decided the veil is switched off altogether, not just drawn with an
        // alpha of 0.
        veil_->setEnabled(progress_ > 0);
        veil_->color.a = kDarkness * ease::out(progress_);
        bars_->alpha = 1 - ease::out(progress_);
    }

private:
    Ref<Image> veil_;
    Ref<CanvasGroup> bars_;
    float progress_ = 0;
};

Ref<Camera> addCamera() {
    const Ref<Object> eye = Object::create("Main Camera");
    eye->setPosition({0, 0, -10});
    eye->add<ScreenShake>();
    const Ref<Camera> camera = eye->add<Camera>();
    camera->orthographicSize = 5;
    camera->minAspect = 16.0f / 9;
    camera->background = kOutline;
    return camera;
}

void addScenery(TurnMngr& turns, Ref<Camera> camera) {
    for (const char* world : kWorlds)
        turns.combatBkgs.push_back(resources().sprite(fmt::format("Backdrops/{}", world)));
    const Ref<Object> scenery = Object::create("Backdrop");
    // CoverView reads the sprite's size at every late update, so the renderer needs a picture from
    // the start; the last of the list serves.
    turns.Bkgs = {scenery->add<SpriteRenderer>(turns.combatBkgs.back(), stageOrder::kBackdrop)};
    scenery->add<CoverView>(camera);

    // Keeps the index within kWorlds: a world of 7 takes the last entry and -1 the first.
    const int world = std::clamp(RunData::currentWorld, 0, countOf(kWorlds) - 1);
    resources().prefab(fmt::format("Effects/ambient_{}", kWorlds[world]))->instantiate();
}

/// `side` is -1 for the left and 1 for the right.
std::vector<Ref<Object>> addPlaces(Ref<Object> parent, float side) {
    // Index 0 is the place nearest the middle, and the list goes outwards. With a side of -1 the x
    // values are -1.85, -3.8 and so on; with 1 they are the mirror image.
    std::vector<Ref<Object>> places;
    for (int index = 0; index < CombatSide::kMostLivingUnits; ++index) {
        const Ref<Object> place = places.emplace_back(Object::create("Place", parent));
        place->setPosition({side * (kFirstPlace.x + kPlaceSpacing * index), kFirstPlace.y, 0});
    }
    return places;
}

Ref<FriendlyManager> addPartySide() {
    const Ref<FriendlyManager> party = Object::create("FriendlyManager")->add<FriendlyManager>();
    party->friendlyPositions = addPlaces(party->object(), -1);
    party->startOrder = kPartyStartOrder;
    return party;
}

Ref<EnemyManager> addEnemySide() {
    const Ref<EnemyManager> enemies = Object::create("EnemyManager")->add<EnemyManager>();
    enemies->enemyPositions = addPlaces(enemies->object(), 1);
    enemies->startOrder = kEnemiesStartOrder;
    enemies->loadTuning();
    enemies->bloodExplosion = resources().prefab("Effects/wound");
    enemies->directionalBlood = resources().prefab("Effects/wound_critical");
    enemies->deathPoofEnemy = resources().prefab("Effects/poof");
    enemies->deathPoofAlly = resources().prefab("Effects/poof_ally");
    enemies->sleepingFx = resources().prefab("Effects/sleeping");
    enemies->stunnedFx = resources().prefab("Effects/stunned");
    // The bolt looks for an AbilityOnCast among its parents when it draws, so this template has to
    // be instantiated beneath one.
    enemies->lightningBolt = resources().definePrefab("Fight/LightningBolt", buildLightningBolt);
    return enemies;
}

void addInput(Ref<Object> gameManager) {
    InputDetection& input = *gameManager->add<InputDetection>();
    input.enemySelectionArrow = Object::create("TargetArrow");
    input.enemySelectionArrow->setActive(false);
    // The picture is a child so that its bobbing changes just its local position and leaves that
    // of the selection arrow alone. Deactivating the outer object hides both.
    const Ref<Object> arrow = Object::create("Picture", input.enemySelectionArrow);
    arrow->add<SpriteRenderer>(resources().sprite("UI/arrow_down"), stageOrder::kBars + 1);
    arrow->add<TargetArrow>();

    input.inventory = Object::create("InventoryShortcut");
    // Switched off before the component is added. An active shortcut would open the inventory on
    // its first update.
    input.inventory->setActive(false);
    input.inventory->add<InventoryShortcut>();
}

void addBanner(Ref<Object> canvas, TurnMngr& turns) {
    turns.turnText = ribbon(canvas, {}, {anchor::kCenter, {0, 266}, {340, 56}});
    // The ribbon returns its text; the object to show, scale and fade is that text's parent.
    const Ref<Object> banner = turns.turnGO = turns.turnText->object()->parent();
    banner->name = "TurnBanner";
    banner->setActive(false);
    const Ref<CanvasGroup> fade = banner->add<CanvasGroup>();
    const auto pose = [banner, fade](float t) {
        // The width grows from 0.6 to 1 over the first quarter of the animation, while the height
        // stays the same.
        banner->setLocalScale({blend(0.6f, 1.0f, ease::out(t / 0.25f)), 1, 1});
        // The smaller of two ramps: it rises until 0.12, stays full, and falls from 0.88 to the
        // end.
        fade->alpha = std::min(ease::between(t, 0, 0.12f), 1 - ease::between(t, 0.88f, 1));
    };
    const auto announce = [text = turns.turnText] {
        // The side is told from the words on the banner, so the text must be set before this event
        // fires. Any text other than the enemy turn's translation gets the player's sound.
        const bool isEnemyTurn = text->text == translated(TurnMngr::kEnemyTurnRow, langugeType::UI);
        RunData::soundManager->playSingleSfx(
            resources().sound(isEnemyTurn ? "Cards/turn_enemy" : "Cards/turn_player"));
    };
    // The duration is taken from turnChangeTime here, so that value must be set before the banner
    // is built.
    banner->add<Animator>()->addState(
        {.name = "Unfurl", .duration = turns.turnChangeTime, .pose = pose, .events = {{0.05f, announce}}});
}

void addSpeedButton(Ref<Object> canvas, Ref<HitStop> clock) {
    const Vec2 corner{-16, -kTopBarHeight - 12};
    const Ref<Button> faster =
        iconButton(canvas, "SpeedButton", "Icons/speed", {anchor::kTopRight, corner, {48, 48}});
    faster->clicked.connect([clock] { clock->increaseSpeed(); });
    explain(faster->object(), "table.speedTip");
    // Shifted by the button's 48 units and a gap of 6, so the speed stands just left of the
    // button. HitStop gets the text to write into.
    clock->gameSpeedTxt =
        label(canvas, Type::Number, {}, {anchor::kTopRight, corner - Vec2{54, 0}, {60, 48}}, anchor::kRight);
}

void addDusk(Ref<Object> stageCanvas) {
    const Ref<Object> root = canvas("DuskCanvas", order::kScene);
    const Ref<Image> veil = shade(root, "Dusk", 0);
    // The veil spans the screen, so if it caught the pointer it would keep clicks from what lies
    // beneath.
    veil->catchesPointer = false;
    // The group sits on the stage's canvas, not on this one, so the bars and the banner fade while
    // the veil darkens.
    root->add<Dusk>(veil, stageCanvas->add<CanvasGroup>());
}

Ref<Object> addDeveloperPanel(Ref<EnemyManager> enemies) {
    offerDeveloperAction(
        enemies->object(), "Enemies to 1 HP", [enemies] { enemies->allEnemyToOneHPDebug(); }, Key::P);
    return developerPanel(Key::P).root;
}

} // namespace

// The order matters: both sides are stored in the TurnMngr before the developer panel takes the
// enemies from it, and the camera exists before the scenery, the stage canvas and the table that
// need it.
void buildFightScene() {
    const Ref<Camera> camera = addCamera();
    const Ref<Object> gameManager = Object::create("GameManager");
    TurnMngr& turns = *gameManager->add<TurnMngr>();
    turns.friendMngr = addPartySide();
    turns.enemyMngr = addEnemySide();
    turns.victorySfx = resources().sound("Interface/victory");
    // The scene can also be built without a player inventory; then the victory music is left
    // unset.
    if (RunData::playerInv) RunData::playerInv->victoryIntroMusic = lingeringMusic("Music/victory");
    addScenery(turns, camera);
    addInput(gameManager);

    const Ref<Object> canvas = Object::create("StageCanvas");
    // Drawn at the order of the bars, which puts this canvas above the units and below the effects
    // and floating texts.
    canvas->add<Canvas>(stageOrder::kBars, camera)->fit();
    addBarGenerator(canvas);
    addBanner(canvas, turns);
    addSpeedButton(canvas, gameManager->add<HitStop>());
    addDusk(canvas);
    turns.debuggingTools = addDeveloperPanel(turns.enemyMngr);

    buildFloatingTexts(camera);
    buildFightTable(gameManager, camera);
}

} // namespace vell
