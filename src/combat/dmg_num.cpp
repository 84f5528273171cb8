/*
 * Floats short texts over units from a fixed pool. Callers queue entries, a coroutine hands them
 * to hidden texts, and a shown text rises until its time is up or it is hidden again. The object's
 * active flag is what marks a text as busy, so showing and hiding have to go through it.
 */
#include "combat/dmg_num.h"

#include "engine/animation/animator.h"
#include "services/localization.h"
#include "services/run_data.h"
#include "services/scene_names.h"

#include <algorithm>

namespace vell {
namespace {

constexpr float kRiseTime = 3.5f;
// Added on each fixed step whatever its length, so the height depends on the number of steps: at
// 0.02 seconds a step, 3.5 seconds give about 175 steps and 1.75 units.
constexpr Vec3 kRisePerStep{0, 0.01f, 0};
constexpr Vec3 kWorldMapScale{1.5f, 1.5f, 1};
constexpr float kPollTime = 0.1f;
constexpr float kTimeBetweenTexts = 0.2f;

} // namespace

void DmgNum::setNumsAndPos(std::string nums, Vec3 pos, Color colo) {
    object()->setActive(true);
    RunData::localization->setFontAsset(text);
    RunData::localization->setMaterial(text, "DMG");
    text->text = std::move(nums);
    chooseGradient(colo);
    if (isOnWorldMap()) object()->setLocalScale(kWorldMapScale);
    object()->setPosition(pos);
    timer = kRiseTime;
    const Ref<Animator> animator = sibling<Animator>();
    animator->setEnabled(true);
    // A reused text has to play from the start, as the end of its animation is what frees it.
    animator->reset();
}

void DmgNum::chooseGradient(Color colo) {
    if (colo == colors::kRed) text->gradient = damageGradient;
    if (colo == colors::kBlue) text->gradient = manaGradient;
    if (colo == colors::kGreen) text->gradient = healGradient;
    if (colo == colors::kYellow) text->gradient = resistGradient;
    if (colo == colors::kGrey) text->gradient = critGradient;
    if (colo == colors::kWhite) text->gradient = normalGradient;
}

void DmgNum::onFixedUpdate() {
    if (timer <= 0 || isOnWorldMap()) return;
    object()->setPosition(object()->position() + kRisePerStep);
    timer -= deltaTime();
}

void DmgNum::disableThis() {
    sibling<Animator>()->setEnabled(false);
    object()->setActive(false);
}

bool DmgNum::isOnWorldMap() const {
    return object()->sceneName() == scene::kMap;
}

void DmgNumPool::addDmgNumQueue(std::string text, Vec3 pos, Color textColor) {
    dmgQueue.push_back({std::move(text), pos, textColor});
}

Routine DmgNumPool::showQueuedTexts() {
    for (;;) {
        co_await seconds(kPollTime);
        // Going from the back keeps the index valid through the waits: a text queued meanwhile is
        // appended behind it and left for the next pass. Of a, b and c, c shows first.
        for (int index = countOf(dmgQueue) - 1; index >= 0; --index) {
            if (const Ref<DmgNum> free = firstFreeText()) {
                free->setNumsAndPos(dmgQueue[index].text, dmgQueue[index].position, dmgQueue[index].color);
                co_await seconds(kTimeBetweenTexts);
            }
            dmgQueue.erase(dmgQueue.begin() + index);
        }
    }
}

Ref<DmgNum> DmgNumPool::firstFreeText() const {
    const auto found =
        std::ranges::find_if(dmgNums, [](Ref<DmgNum> num) { return !num->object()->activeSelf(); });
    return found == dmgNums.end() ? nullptr : *found;
}

} // namespace vell
