/*
 * Fills the widget's two bars from the bound Player; updUnit checks the binding first, and the two
 * update methods rely on it.
 */
#include "run/top_bar_unit.h"

#include "combat/player.h"
#include "engine/text/text.h"
#include "engine/ui/slider.h"

namespace vell {
namespace {

void showShare(Slider& bar, Text& label, int amount, int outOf) {
    // 30 of 120 gives 0.25. Without the casts integer division would give 0, and an outOf of 0
    // shows an empty bar.
    bar.setValue(outOf > 0 ? static_cast<float>(amount) / static_cast<float>(outOf) : 0);
    label.text = fmt::format("{}/{}", amount, outOf);
}

} // namespace

void TopBarUnit::updUnit() {
    object()->setActive(static_cast<bool>(playerRef));
    if (!playerRef) return;
    updatePlayerHp();
    updatePlayerExp();
}

void TopBarUnit::updatePlayerHp() {
    showShare(*hpBar, *barText, playerRef->playersHp, playerRef->playerHpMax);
}

void TopBarUnit::updatePlayerExp() {
    if (playerRef->hasNextLevel()) {
        // At level 3 this reads entry 4.
        const int threshold = playerRef->expToNextLv[playerRef->playerLv + 1];
        showShare(*playerExpSlider, *playerExpSliderTxt, playerRef->playerExp, threshold);
    } else {
        playerExpSlider->setValue(1);
        playerExpSliderTxt->text = std::to_string(playerRef->playerExp);
    }
}

} // namespace vell
