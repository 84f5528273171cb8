#pragma once

#include "services/prelude.h"

#include <string>
#include <vector>

namespace vell {

struct SkillTile;

/// A picture with a text beside it. Both lie under `object`, which is shown while the row is in use.
struct TipRow {
    Ref<Object> object;
    Ref<Image> icon;
    Ref<Text> text;
};

/// A fixed number of rows in a tooltip or beside a card face. What finds no free row is left out.
struct TipRows {
    std::vector<TipRow> rows;

    /// Does nothing when that row is taken or does not exist.
    void show(int index, const Sprite* icon, std::string text);
    /// One row for each status that `skill` gives to other cards, then for each that it applies itself. Both
    /// lists count from the first row, so the second shows only where it is the longer.
    void showStatusesOf(const SkillTile& skill);
    /// Says in the first free row that `skill` is exhausted or discarded after its play. False when it is
    /// neither, or no row is free.
    bool showAfterPlayRule(const SkillTile& skill, const Sprite* exhaustIcon, const Sprite* discardIcon);
    void hideAll();
};

/// Whether `skill` applies a status, or gives one to other cards.
bool hasStatuses(const SkillTile& skill);

/// Writes the text that the first child of a panel holds.
void writePanelText(Ref<Object> panel, std::string text);

} // namespace vell
