#pragma once

#include "services/prelude.h"

#include <string>
#include <string_view>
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
    /// Takes the first free row; false when there is none.
    bool showInFreeRow(const Sprite* icon, std::string text);
    void hideAll();
};

} // namespace vell
