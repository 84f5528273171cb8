#pragma once

/// The card pictures that rise behind the title screen's buttons.

#include "services/prelude.h"

#include <vector>

namespace vell {

struct SkillTile;

/// One picture. It rises, shrinks away when its time is up, and then hides itself for the next use.
class TitlePageTile : public Component {
public:
    static constexpr float kLifeTime = 7;

    /// Makes it as good as new.
    void setTileImg(const Sprite* img);
    void setTileSpeed(float perFrame) { speed = perFrame; }

    void onUpdate() override;

    Ref<Image> tileImg;
    /// Local units a frame.
    float speed = 0;
    /// Seconds until it begins to shrink.
    float lifeTime = kLifeTime;
};

/// Sends up a picture from its pool every so often, somewhere along its rectangle's width. While all are in
/// use, none is sent.
class TitleScreenTileSpawn : public Component {
public:
    void onStart() override;

    std::vector<SkillTile*> listOfSkills;
    std::vector<Ref<TitlePageTile>> floatingTiles;
    float xmin = 0;
    float xmax = 0;

private:
    Routine spawnTiles();
    void launch(TitlePageTile& tile);
};

} // namespace vell
