#pragma once

/// The numbers and notices that float over units.

#include "engine/text/text.h"
#include "services/prelude.h"

#include <string>
#include <vector>

namespace vell {

/// One pooled text; it is free while its object is hidden. Its animation ends with `disableThis`.
class DmgNum : public Component {
public:
    Ref<Text> text;
    /// Seconds left to rise.
    float timer = 0;
    TextGradient damageGradient; ///< For red.
    TextGradient critGradient;   ///< For grey.
    TextGradient healGradient;   ///< For green.
    TextGradient manaGradient;   ///< For blue.
    TextGradient normalGradient; ///< For white.
    TextGradient resistGradient; ///< For yellow.

    /// `colo` only chooses the gradient; an unknown colour keeps the last one.
    void setNumsAndPos(std::string nums, Vec3 pos, Color colo);
    void disableThis();

    void onFixedUpdate() override;

private:
    void chooseGradient(Color colo);
    bool isOnWorldMap() const;
};

/// Shows queued texts one after another, each batch newest first. It never grows: while every text is busy,
/// what is queued is dropped. Units find it through an object named "DamageNumPool".
class DmgNumPool : public Component {
public:
    static constexpr std::string_view kObjectName = "DamageNumPool";

    struct Entry {
        std::string text;
        Vec3 position{};
        Color color;
    };

    std::vector<Ref<DmgNum>> dmgNums;
    std::vector<Entry> dmgQueue;

    void addDmgNumQueue(std::string text, Vec3 pos, Color textColor);

    void onStart() override { start(showQueuedTexts()); }

private:
    Routine showQueuedTexts();
    Ref<DmgNum> firstFreeText() const;
};

} // namespace vell
