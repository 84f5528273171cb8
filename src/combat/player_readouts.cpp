/*
 * Ties a unit to its hit point and mana bars and to the pool that draws floating text. createBars
 * has to come first, since the other bar methods work on what it stores, and text appears only
 * once getDmgPool has found a pool. showText is the usual way in: it refreshes the text location
 * from the bar and queues the text there.
 */
#include "combat/player.h"

#include "combat/dmg_num.h"
#include "combat/players_bars.h"
#include "engine/ui/image.h"
#include "run/owned_artifacts.h"
#include "services/localization.h"

namespace vell {
namespace {

constexpr float kLessEnemyResistance = 15;
constexpr Vec3 kTextBelowBar{0, -0.4f, 0};

void showAmount(Image& fill, Text& label, int amount, int maximum) {
    // The test avoids dividing by zero; 30 of 120 fills a quarter. Only the fill is clamped, the
    // label shows the raw numbers.
    fill.fillAmount = maximum > 0 ? clamp01(static_cast<float>(amount) / maximum) : 0;
    label.text = fmt::format("{}/{}", amount, maximum);
}

} // namespace

void Player::createBars() {
    barMaker = sibling<PlayersBars>();
    if (!barMaker || !barMaker->createBars()) return;
    hpBar = combinedBar()->hpBarImage;
    manaBar = combinedBar()->manaBarImage;

    // Statuses are reached through barMaker, so these grants must wait until the bars exist.
    checkBuffFromArtifact();
    checkInnateStatusEffect();
    UpdateHpBar();
    UpdateManaBar();

    if (isPlainEnemy() && heroOwns(startingArtifactType::lessEnemyResis)) {
        logInfo("-----------reducing status resi");
        stsResitChance -= kLessEnemyResistance;
    }
}

Ref<HPandManaBar> Player::combinedBar() const {
    return barMaker && barMaker->HPandManaBar ? barMaker->HPandManaBar->get<HPandManaBar>() : nullptr;
}

void Player::moveBars(Vec3 location) {
    barMaker->moveBars(location);
    UpdateHpBar();
    UpdateManaBar();
}

void Player::UpdateHpBar() {
    if (hpBar && !hpBar->object()->isShown()) return;
    // A hidden bar has already returned and left the maximum as it was, while a unit with no bar
    // at all still gets it recomputed. hpMaxEqn can also lower playersHp, so it runs before the
    // numbers are shown.
    if (!enemy) playerHpMax = hpMaxEqn();
    if (hpBar) showAmount(*hpBar, *combinedBar()->hpBarText, playersHp, playerHpMax);
}

void Player::UpdateManaBar() {
    if (manaBar && !manaBar->object()->isShown()) return;
    if (!enemy) playerManaMax = manaMaxEqn();
    if (manaBar) showAmount(*manaBar, *combinedBar()->manaBarText, playersMana, playerManaMax);
}

void Player::setPlayerDmgTextLoc() {
    // Without a bar the last location stays in use.
    if (const Ref<HPandManaBar> bar = combinedBar()) dmgTextLoc = bar->object()->position() + kTextBelowBar;
}

void Player::getDmgPool() {
    if (forRefOnly) return;
    const Ref<Object> holder = Object::find(DmgNumPool::kObjectName);
    dmgPool = holder ? holder->getInParent<DmgNumPool>() : nullptr;
}

void Player::dmgText(std::string nums, Vec3 pos, Color textColor) {
    if (dmgPool) dmgPool->addDmgNumQueue(std::move(nums), pos, textColor);
}

void Player::showText(std::string text, Color textColor) {
    setPlayerDmgTextLoc();
    dmgText(std::move(text), dmgTextLoc, textColor);
}

void Player::showNotice(int miscRow, Color textColor) {
    showText(translated(miscRow, langugeType::MISC), textColor);
}

} // namespace vell
