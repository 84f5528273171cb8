#pragma once

#include "services/prelude.h"

#include <string>
#include <vector>

namespace vell {

/// Picks how hard the run will be: a level from 0 to the highest that the hero's class has unlocked. A step
/// beyond either end changes nothing.
class AscensionController : public Component {
public:
    /// Picks the highest level.
    void setAscensionLv();
    void incrAscensionLv();
    void dcrAscensionLv();
    /// Leaves the texts as they are.
    void resetAscension();

    int ascensionLv = 0;
    Ref<Text> ascensionText;
    Ref<Text> ascensionDesc;
    /// By level; the last one also serves every level beyond.
    std::vector<std::string> ascensionDescriptions;

private:
    void pick(int level);
    void stepTo(int level);
};

} // namespace vell
