/*
 * Recycles a fixed pool of tiles, with an object's inactive state as the only sign that it is
 * free. After each random pause the spawner launches the first free tile, which then rises, counts
 * down, shrinks and switches itself off without further help.
 */
#include "run/title_tiles.h"

#include "engine/ui/image.h"
#include "tiles/skill_tile.h"

namespace vell {
namespace {

constexpr float kShrinkPerFrame = 0.01f;
constexpr float kShortestPause = 0.1f;
constexpr float kLongestPause = 0.5f;
constexpr float kSlowestRise = 0.4f;
constexpr float kFastestRise = 0.6f;

} // namespace

void TitlePageTile::setTileImg(const Sprite* img) {
    lifeTime = kLifeTime;
    object()->setLocalScale(1);
    tileImg->sprite = img;
}

void TitlePageTile::onUpdate() {
    const Ref<Object> tile = object();
    if (speed > 0) tile->setLocalPosition(tile->localPosition() + Vec3{0, speed, 0});
    if (lifeTime > 0) {
        lifeTime -= deltaTime();
    } else if (tile->localScale().x > 0) {
        // From a scale of 1 this takes about 100 frames. The lifetime runs in seconds, but rise
        // and shrinking go by frames and so depend on the frame rate.
        tile->setLocalScale(tile->localScale() - Vec3{kShrinkPerFrame, kShrinkPerFrame, 0});
    } else {
        tile->setActive(false);
    }
}

void TitleScreenTileSpawn::onStart() {
    // A width of 800 gives a range from -400 to 400.
    xmax = object()->size().x / 2;
    xmin = -xmax;
    listOfSkills = loadPlayerSkills();
    start(spawnTiles());
}

Routine TitleScreenTileSpawn::spawnTiles() {
    while (true) {
        co_await seconds(rng().range(kShortestPause, kLongestPause));
        const auto idle = std::ranges::find_if(
            floatingTiles, [](Ref<TitlePageTile> tile) { return !tile->object()->activeSelf(); });
        if (idle != floatingTiles.end()) launch(**idle);
    }
}

void TitleScreenTileSpawn::launch(TitlePageTile& tile) {
    tile.object()->setLocalPosition({rng().range(xmin, xmax), object()->position().y, 0});
    // Also restores the scale and lifetime; a reused tile comes back with a scale of about 0 and
    // would hide again at once.
    tile.setTileImg(rng().pick(listOfSkills)->sprite);
    tile.speed = rng().range(kSlowestRise, kFastestRise);
    tile.object()->setActive(true);
}

} // namespace vell
