#pragma once

/// The small components of the map's scene.

#include "services/prelude.h"

#include <vector>

namespace vell {

class GridClickDetector;

/// Asks the player to choose a start cell when a world begins.
class WorldUIController : public Component {
public:
    Ref<Object> fadedBkgDrop;
    Ref<Object> chooseStartSpace;
    Ref<Object> okBtn;
    Ref<GridClickDetector> gridClickDetector;

    void okBtnPress();

    void onStart() override;

private:
    void showPrompt(bool shown);
};

/// Gives the hero's figure the picture of its class, and the sounds that its animations call for.
class WorldMapHeroSfx : public Component {
public:
    const Sound* heroWalk1 = nullptr;
    const Sound* heroWalk2 = nullptr;
    const Sound* heroFly = nullptr;
    const Sprite* warriorSprite = nullptr;
    const Sprite* mageSprite = nullptr;
    Ref<SpriteRenderer> spriteHolder;

    void playHeroWalk1() const;
    void playHeroWalk2() const;
    void playHeroFly() const;

    void onStart() override;
};

/// Gives a piece of scenery the look of the current world.
class WorldMapSpriteSwap : public Component {
public:
    Ref<SpriteRenderer> spriteHolder;
    const Sprite* spriteWM1 = nullptr;
    const Sprite* spriteWM2 = nullptr;
    const Sprite* spriteWM3 = nullptr;
    /// In world 1 the holder then stands at the height `yValues[1]`.
    bool modifyYvalues = false;
    std::vector<float> yValues;
    /// Sways the picture: switched on in world 0 and off in world 1. May be null.
    Ref<Animator> windBlowTree;

    void onStart() override;
};

} // namespace vell
