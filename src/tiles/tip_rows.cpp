/*
 * Fills and clears the icon and text rows of a tooltip. A row's active state is the only record of
 * its being in use: show refuses an active row, showAfterPlayRule looks for an inactive one, and
 * hideAll frees them for the next subject.
 */
#include "tiles/tip_rows.h"

#include "combat/status_effect.h"
#include "engine/ui/image.h"
#include "tiles/card_texts.h"
#include "tiles/skill_tile.h"

namespace vell {

void TipRows::show(int index, const Sprite* icon, std::string text) {
    if (index >= countOf(rows) || rows[index].object->activeSelf()) return;
    const TipRow& row = rows[index];
    row.icon->sprite = icon;
    writeText(row.text, std::move(text));
    row.object->setActive(true);
}

void TipRows::showStatusesOf(const SkillTile& skill) {
    for (const StatusList* list : {&skill.statusEffectGiven, &skill.statusEffectsList}) {
        for (int i = 0; i < countOf(*list); ++i) {
            const StatusEffect& status = *(*list)[i];
            const std::string title =
                translated(status.ID, langugeType::STATUSTITLE) + " " + statusKindText(status);
            // Both lists start at row 0. With one status given and three applied, row 0 shows the
            // given one, and rows 1 and 2 the second and third applied.
            show(i, status.sprite, explanationText(title, statusSummary(status)));
        }
    }
}

bool TipRows::showAfterPlayRule(const SkillTile& skill, const Sprite* exhaustIcon,
                                const Sprite* discardIcon) {
    if (!skill.exhaustable && !skill.discardAfterPlay) return false;
    const auto free = std::ranges::find_if(rows, [](const TipRow& row) { return !row.object->activeSelf(); });
    if (free == rows.end()) return false;

    // A skill with both flags is described as discarded.
    const bool discards = skill.discardAfterPlay;
    // The row was just found inactive, so show cannot refuse it.
    show(static_cast<int>(free - rows.begin()), discards ? discardIcon : exhaustIcon,
         explanationText(labelText(discards ? CardLabel::Discard : CardLabel::Exhaust),
                         labelText(discards ? CardLabel::DiscardExplained : CardLabel::ExhaustExplained)));
    return true;
}

void TipRows::hideAll() {
    for (const TipRow& row : rows) {
        // A row whose object is not set is skipped.
        if (row.object) row.object->setActive(false);
    }
}

bool hasStatuses(const SkillTile& skill) {
    return !skill.statusEffectGiven.empty() || !skill.statusEffectsList.empty();
}

void writePanelText(Ref<Object> panel, std::string text) {
    // The panel must have a child; the text may lie on it or deeper.
    writeText(panel->child(0)->getInChildren<Text>(), std::move(text));
}

} // namespace vell
