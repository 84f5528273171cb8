#pragma once

#include "services/prelude.h"

namespace vell {

class Player;
enum class statType;

/// Lets the player spend points on the hero's attributes, at hero selection and after a level-up. Showing its
/// object opens it with fresh points, so it must stay hidden until there is a hero and a top bar.
///
/// Points can be taken back, but only those of this opening. A press that cannot be served changes nothing.
class LevelUpCharacter : public Component {
public:
    static constexpr int kPointsPerOpening = 3;

    void getIntialStats();
    /// 1 to 4 raise strength, agility, intelligence or wisdom by a point; -1 to -4 lower them.
    void incrStat(int code);
    void updateTxt();
    int getPtsRemaining() const { return statsToSpend; }

    /// Whether `incrStat` with that code would change anything.
    bool allows(int code) const;

    void onEnable() override;

    int statsToSpend = kPointsPerOpening;
    // The level-up points that the hero had at this opening.
    int initialStr = 0;
    int initialAgi = 0;
    int initialInt = 0;
    int initialWis = 0;

    Ref<Text> strTxt;
    Ref<Text> agiTxt;
    Ref<Text> intTxt;
    Ref<Text> wisTxt;
    Ref<Text> ptsRemaining;
    const Sound* incrStatSfx = nullptr;
    /// Carries an `AscensionController`. Only hero selection needs one.
    Ref<Object> ascensionPanel;

private:
    void prepareNewHero(Player& hero);
    void movePoint(statType stat, int step);
};

} // namespace vell
