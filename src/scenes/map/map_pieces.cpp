/*
 * Builds the pictures of the world map in code: prefabs for trees, decorations, places and step
 * markers, and the hero's figure. Pictures are made through addSprite, which applies kZoom, so a
 * caller that resizes one must keep the zoom in its scale. furnishPlaces hands its prefabs to the
 * generator's fields, while markerTemplate and buildHero return theirs to the caller. Afterwards
 * the components added here do the work: SpentLook watches RunData's list of visited cells, and
 * animators pose the hero, the trees and the marker.
 */
#include "scenes/map/map_pieces.h"

#include "engine/animation/animator.h"
#include "engine/animation/easing.h"
#include "engine/physics/collider.h"
#include "engine/storage/resources.h"
#include "grid/cellmosaic.h"
#include "scenes/theme/theme.h"
#include "services/localization.h"
#include "services/run_data.h"
#include "tiles/show_tool_tip.h"
#include "worldmap/grid_experiment.h"
#include "worldmap/map_components.h"

namespace vell::map {
namespace {

// Indexed by world number and used inside sprite names: world 1 with the name "land_0" gives
// "Map/waste_land_0".
constexpr std::array<std::string_view, 3> kWorldNames{"forest", "waste", "void"};
constexpr int kDecorationKinds = 3;
/// So that most of the water stays open.
constexpr int kBareWaterWeight = 14;
constexpr float kTooltipDelay = 0.35f;
constexpr Color kSpentTint{0.55f, 0.55f, 0.6f, 0.4f};

/// Greys out a place that can be used only once, when it has been.
class SpentLook : public Component {
public:
    explicit SpentLook(Ref<SpriteRenderer> picture) : picture_(picture) {}

    // The cell is looked up once, from where the place stands, so the place must be in its final
    // position before it starts.
    void onStart() override {
        cell_ = Mosa::Cellmosaic::instance()->CellGetIndex(object()->position(), true);
    }
    // Checks on every update until the cell is in the visited list, then tints the picture and
    // switches itself off. Nothing in this class restores the colour.
    void onLateUpdate() override {
        if (!contains(RunData::listOfShopsVisited, cell_)) return;
        picture_->color = kSpentTint;
        setEnabled(false);
    }

private:
    Ref<SpriteRenderer> picture_;
    int cell_ = -1;
};

void addTooltip(Ref<Object> place, worldMapDescType kind) {
    // The hover area is 60 design pixels square. Cells lie 80 apart in a row and rows about 69
    // apart, so the areas of neighbouring places do not overlap.
    place->add<BoxCollider>(Vec3{kCellWidth, kCellWidth, 0} * 0.75f, Vec3{0, 0, -0.1f});
    const Ref<ShowToolTip> tip = place->add<ShowToolTip>();
    tip->worldMapTip = kind;
    tip->worldMapToolTipDelayMaxTime = kTooltipDelay;
    tip->noMouseOverSfx = true;
    // Trees get their text here; for the other kinds only the kind is passed on.
    if (kind == worldMapDescType::tree)
        tip->description = ShowToolTip::createTooltip(uiText("map.obstacle"), uiText("map.obstacleHint"));
}

void addShadow(Ref<Object> parent, int order) {
    const Ref<Object> shadow = addSprite(parent, resources().sprite("UI/shadow"), order, {0, -30})->object();
    // addSprite has already applied kZoom, so this multiplies the scale instead of setting it: 1.5
    // * 0.55 = 0.825.
    shadow->setLocalScale(shadow->localScale() * 0.55f);
}

// Once gives a place the SpentLook component; Repeated leaves its picture in full colour however
// often the cell is visited.
enum class Use { Once, Repeated };

const Prefab* placeTemplate(const std::string& name, worldMapDescType kind, Use use) {
    // The builder holds its own copy of the name. The callers' strings are temporaries, so a
    // reference kept in the prefab would dangle.
    return resources().definePrefab("Map/" + name, [=](Ref<Object> place) {
        addShadow(place, layer::kPlaces - 1);
        const Ref<SpriteRenderer> picture =
            addSprite(place, resources().sprite("Map/" + name), layer::kPlaces, {0, 2});
        picture->object()->setLocalScale(kZoom * 0.92f);
        addTooltip(place, kind);
        if (use == Use::Once) place->add<SpentLook>(picture);
    });
}

// Rocks a picture 2 degrees to either side. The sine is 0 at both ends of the cycle, so the loop
// has no jump. The period grows with the kind, 3.2 seconds for kind 0 and 3.7 for kind 1, which
// keeps different trees from swaying in step.
Ref<Animator> addSway(Ref<Object> picture, int kind) {
    const Ref<Animator> sway = picture->add<Animator>();
    sway->addState(
        {.name = "Sway",
         .duration = 3.2f + 0.5f * kind,
         .pose =
             [picture](float t) { picture->setLocalRotation(fromEuler({0, 0, 2 * std::sin(2 * kPi * t)})); },
         .loop = true});
    // A tree stands still until the holder of this animator enables it.
    sway->setEnabled(false);
    return sway;
}

// One prefab serves all the worlds: the picture starts without a sprite, and the swap component is
// given one sprite for each world.
const Prefab* sceneryTemplate(int kind) {
    const std::string name = fmt::format("prop_{}", kind);
    return resources().definePrefab("Map/" + name, [=](Ref<Object> place) {
        const Ref<WorldMapSpriteSwap> swap = place->add<WorldMapSpriteSwap>();
        swap->spriteHolder = addSprite(place, nullptr, layer::kPlaces, {0, -30});
        // The pivot sits near the foot of the picture, so the sway turns a tree about its trunk
        // and not its middle.
        swap->spriteHolder->pivot = {0.5f, 0.1f};
        swap->spriteWM1 = worldSprite(0, name);
        swap->spriteWM2 = worldSprite(1, name);
        swap->spriteWM3 = worldSprite(2, name);
        // Kinds from kTreeKinds upwards are decorations, which neither sway nor explain
        // themselves.
        if (kind >= GridExperiment::kTreeKinds) return;
        swap->windBlowTree = addSway(swap->spriteHolder->object(), kind);
        addTooltip(place, worldMapDescType::tree);
    });
}

} // namespace

// Worlds past the last one share its pictures, so world 5 still gets a "void" sprite. Only the
// upper end is clamped: the world must not be negative.
const Sprite* worldSprite(int world, std::string_view name) {
    return resources().sprite(
        fmt::format("Map/{}_{}", kWorldNames[std::min(world, countOf(kWorldNames) - 1)], name));
}

Ref<SpriteRenderer> addSprite(Ref<Object> parent, const Sprite* sprite, int order, Vec2 offset) {
    const Ref<Object> object = Object::create("Picture", parent);
    object->setLocalPosition({offset * kUnitsPerPixel, 0});
    object->setLocalScale(kZoom);
    return object->add<SpriteRenderer>(sprite, order);
}

void furnishPlaces(GridExperiment& generator) {
    for (int kind = 0; kind < GridExperiment::kTreeKinds + kDecorationKinds; ++kind) {
        generator.Trees.push_back(sceneryTemplate(kind));
    }
    // The same empty prefab is repeated as a weight, so a pick from the list can also leave a cell
    // bare.
    generator.Trees.insert(generator.Trees.end(), kBareWaterWeight,
                           resources().definePrefab("Map/water", [](Ref<Object>) {}));

    generator.Armory = placeTemplate("armory", worldMapDescType::wpnShop, Use::Repeated);
    generator.MagicShop = placeTemplate("magic", worldMapDescType::cardShop, Use::Repeated);
    generator.RecruitHouse = placeTemplate("tavern", worldMapDescType::recruitShop, Use::Repeated);
    generator.EventShrine1 = placeTemplate("event", worldMapDescType::randEvent, Use::Once);
    generator.Heal = placeTemplate("heal", worldMapDescType::heal, Use::Once);
    generator.Enemy = placeTemplate("enemy", worldMapDescType::enemy, Use::Once);
    generator.Boss = placeTemplate("boss", worldMapDescType::boss, Use::Repeated);
}

const Prefab* markerTemplate() {
    return resources().definePrefab("Map/StepMarker", [](Ref<Object> marker) {
        const Ref<SpriteRenderer> glow = addSprite(marker, resources().sprite("Map/marker"), layer::kMarkers);
        marker->add<Animator>()->addState(
            {.name = "Glow",
             .duration = 1.6f,
             .pose = [glow](float t) { glow->color.a = 1 - 0.4f * ease::pulse(t); },
             .loop = true});
    });
}

Ref<Object> buildHero() {
    const Ref<Object> hero = Object::create("MapHero");
    hero->setActive(false);
    hero->setPosition({-1000, -1000, 0});
    // The halo and the shadow lie at -3, between the fog at -4 and the figure at -2, so the fog
    // does not cover them.
    const Ref<SpriteRenderer> halo = addSprite(hero, resources().sprite("UI/glow"), layer::kHero - 1);
    halo->color = theme::kGiltLight;
    halo->object()->setLocalScale(kZoom * 1.3f);
    addShadow(hero, layer::kHero - 1);

    const Ref<WorldMapHeroSfx> sfx = hero->add<WorldMapHeroSfx>();
    sfx->warriorSprite = resources().sprite("Map/hero_warrior");
    sfx->mageSprite = resources().sprite("Map/hero_wizard");
    sfx->spriteHolder = addSprite(hero, sfx->warriorSprite, layer::kHero);
    sfx->heroWalk1 = resources().sound("Map/step");
    sfx->heroWalk2 = resources().sound("Map/step_2");
    sfx->heroFly = resources().sound("Map/fly");

    const Ref<Object> figure = sfx->spriteHolder->object();
    figure->setLocalScale(kZoom * 1.1f);
    // Moves only the figure, so the halo and shadow stay on the ground and the hero's own position
    // is left free for travel. Both height and lean are set on each call, so a state leaves
    // nothing behind for the next.
    const auto hop = [figure](float pixels, float lean) {
        figure->setLocalPosition({0, pixels * kUnitsPerPixel, 0});
        figure->setLocalRotation(fromEuler({0, 0, lean}));
    };
    const Ref<Animator> animator = hero->add<Animator>();
    animator->addState({.name = "Idle",
                        .duration = 1.8f,
                        .pose = [hop](float t) { hop(4 * ease::pulse(t), 0); },
                        .loop = true});
    // One cycle holds two hops of 12 pixels, leaning 7 degrees first one way and then the other.
    // The figure lands at 0.5 and 1, and each step sound comes just before its landing.
    animator->addState(
        {.name = "Walk",
         .duration = 0.5f,
         .pose = [hop](float t) { hop(12 * std::abs(std::sin(2 * kPi * t)), 7 * std::sin(2 * kPi * t)); },
         .events = {{0.45f, [sfx] { sfx->playHeroWalk1(); }}, {0.95f, [sfx] { sfx->playHeroWalk2(); }}},
         .loop = true});
    animator->addState({.name = "Fly",
                        .duration = 0.5f,
                        .pose = [hop](float t) { hop(18 * ease::pulse(t), -9 * ease::pulse(t)); },
                        .events = {{0.15f, [sfx] { sfx->playHeroFly(); }}}});
    // The class is read once, here, so RunData::playersClass must be set before the hero is built.
    animator->addFlag("Running", RunData::playersClass == playerClass::wizard ? "Fly" : "Walk", "Idle");
    return hero;
}

} // namespace vell::map
