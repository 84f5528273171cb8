#pragma once

#include "services/run_data.h"

#include <vector>

namespace vell {

class Player;
struct SkillTile;

/// The card of one unit that may join the party: an offer of the recruitment house, a fallen ally, a monster
/// after a fight, or an ally who has levelled up. It shows the unit's tooltip under the pointer.
///
/// It only refers to the unit, which stays its creator's. Build one with `addRecruitCard`
/// (scenes/theme/recruit_card.h).
class RecruitHolder : public Component {
public:
    /// `recruit` carries a `Player`.
    void assignRecruit(Ref<Object> recruit);
    /// Null while it holds nobody.
    Ref<Player> heldUnit() const;

    /// Gives the held unit `numSkills` random skills, perhaps the same one twice.
    void setSkills(const std::vector<SkillTile*>& skills, int numSkills);
    /// Rolls the price of an offer, and the held unit's attributes for that class.
    void generateStats(playerClass pClass);
    void setRezPrice(int rezPrice) { setPrice(rezPrice); }

    void onStart() override { tip = RunData::tip; }
    void onPointerEnter(const PointerEvent&) override;
    void onPointerExit(const PointerEvent&) override;

    Ref<Object> heldRecruit;
    int initialStr = 0;
    int initialAgi = 0;
    int initialInt = 0;
    int initialWis = 0;
    int price = 0;

    Ref<Image> recruitImg;
    /// A `Button` with a text among its children, for the price.
    Ref<Object> buyBtn;
    Ref<Tip> tip;

private:
    void setPrice(int gold);
};

} // namespace vell
