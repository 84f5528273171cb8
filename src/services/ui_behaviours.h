#pragma once

/// Small behaviours that scenes hang on their objects. None of them holds a rule of the game.

#include "services/prelude.h"

#include <string_view>

namespace vell {

/// Fades in its object's canvas group, and can grow the object from half size, each time it is shown.
class UIWindowFadeIn : public Component {
public:
    bool scaleAnim = false;
    /// Alpha and scale gained per second.
    float fadeMultiplier = 1;
    float scaleMultiplier = 1;

    void onEnable() override;
    void onUpdate() override;

private:
    Ref<CanvasGroup> cGroup;
};

/// Plays a press animation on its object's animator, which is off otherwise.
class SimpleUIButton : public Component {
public:
    void clickSmallButton() { play("UIButtonPressSimpleScale"); }
    void clickRibbon() { play("RibbonBtnPress"); }
    /// Also makes the button among its children unclickable.
    void clickStartQueue();
    void deactivateAfterPlay() { object()->setActive(false); }

    void onEnable() override;

private:
    void play(std::string_view state);
};

/// Spins its object about the y axis.
class Rotate : public Component {
public:
    void onStart() override { angle = toEuler(object()->rotation()); }
    void onUpdate() override;

private:
    Vec3 angle{};
};

class TimedDestroy : public Component {
public:
    explicit TimedDestroy(float lifetime = 5) : secondsTillDestory(lifetime) {}

    float secondsTillDestory;

    void onUpdate() override;
};

/// For the event at the end of an animation.
class destoryAfterAnimate : public Component {
public:
    void destroyAfterAnimate() { object()->destroy(); }
};

} // namespace vell
