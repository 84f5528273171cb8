/*
 * Shows and hides the tooltip and keeps track of what it depends on. Activate and onlyTxtTooltip
 * both clear the old state, fill data and subData, write the panels, show them and then record the
 * sources. From then on onLateUpdate either closes the tooltip because a source is gone or moves
 * it with the pointer.
 */
#include "tiles/tip.h"

#include "combat/player.h"
#include "engine/input/pointer.h"
#include "run/gear.h"
#include "tiles/shop_spell_tile.h"

namespace vell {

void Tip::onRegister() {
    RunData::tip = this;
    Deactivate();
}

void Tip::Activate(SkillTile* skillObj, Ref<Gear> gearObj, const StatusEffect* statEfObj, Ref<Player> unit,
                   bool isConfused) {
    // Has to come before the new values are stored, since it resets all of them, confused
    // included.
    clearToolTipData();
    confused = isConfused;
    skillHolder = skillObj;
    gearHolder = gearObj;
    statusHolder = statEfObj;
    unitHolder = unit;
    MakeTip();
    // A face's sub panel may have been raised out of it, and would then show by itself.
    if (RunData::skillTreeInventoryOpen) return toolTipForSkill->clearSubTip();

    (skillHolder ? toolTipForSkill->object() : tip)->setActive(true);
    subTip->setActive(!subData.empty());
    watchSources();
}

void Tip::onlyTxtTooltip(std::string txt) {
    clearToolTipData();
    tipOnly = true;
    data = std::move(txt);
    writePanels();
    tip->setActive(true);
    watchSources();
}

void Tip::Deactivate() {
    tip->setActive(false);
    subTip->setActive(false);
    toolTipForSkill->object()->setActive(false);
    confused = false;
    // The holders, texts and rows stay as they are until clearToolTipData runs for the next
    // tooltip.
    sources_.clear();
}

bool Tip::isShowing() const {
    return tip->activeSelf() || toolTipForSkill->object()->activeSelf();
}

void Tip::afterPlayEffectsTip(const SkillTile* skillHeld) {
    if (!subDebuffs.showAfterPlayRule(*skillHeld, toolTipForSkill->exhaustImg, toolTipForSkill->discardImg))
        return;
    // The sub panel may already be showing, so it is switched off and on again to appear anew with
    // its new text.
    subTip->setActive(false);
    announceStatuses();
    writePanels();
    subTip->setActive(true);
}

void Tip::onLateUpdate() {
    if (!tip || !isShowing()) return;
    if (hasLostSubject()) return Deactivate();
    place();
}

void Tip::clearToolTipData() {
    Deactivate();
    skillHolder = nullptr;
    gearHolder = nullptr;
    statusHolder = nullptr;
    unitHolder = nullptr;
    tipOnly = false;
    data.clear();
    subData.clear();
    for (TipRows* rows : {&skills, &buffs, &subDebuffs}) rows->hideAll();
}

void Tip::MakeTip() {
    if (skillHolder) {
        makeSkillTip();
    } else if (gearHolder) {
        describeGear(*gearHolder);
    } else if (statusHolder) {
        describeStatus(*statusHolder);
    } else if (unitHolder) {
        describeUnit(*unitHolder);
    }
    writePanels();
}

void Tip::makeSkillTip() {
    // A confused card gets this face alone; setTile and explain are not called for it.
    if (confused) return toolTipForSkill->setTileConfused();
    toolTipForSkill->setTile(skillHolder);
    toolTipForSkill->disableButtons();
    toolTipForSkill->explain();
}

void Tip::writePanels() {
    writePanelText(tip, data);
    writePanelText(subTip, subData);
}

// What is destroyed or hidden under the pointer never hears that the pointer has left it.
void Tip::watchSources() {
    const Ref<Object> candidates[] = {pointer().hovered(), gearHolder ? gearHolder->object() : nullptr,
                                      unitHolder ? unitHolder->object() : nullptr};
    for (const Ref<Object> source : candidates) {
        // A source that is not shown now is left out, or hasLostSubject would close the tooltip at
        // the next late update.
        if (source && source->isShown()) sources_.push_back(source);
    }
}

bool Tip::hasLostSubject() const {
    // One lost source is enough. With no sources, the tooltip stays until Deactivate is called.
    return std::ranges::any_of(sources_, [](Ref<Object> source) { return !source || !source->isShown(); });
}

void hideTooltip() {
    if (RunData::tip) RunData::tip->Deactivate();
}

} // namespace vell
