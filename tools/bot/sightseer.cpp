#include "bot/sightseer.h"

#include "combat/player.h"
#include "combat/status_effects.h"
#include "combat/turn_mngr.h"
#include "engine/core/enum_names.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "run/artifact_holder.h"
#include "run/gear.h"
#include "run/recruit_holder.h"
#include "tiles/item.h"
#include "tiles/shop_spell_tile.h"
#include "tiles/show_tool_tip.h"
#include "tiles/tip.h"

#include <map>

namespace vell::bot {
namespace {

using test::Game;

/// For a view to finish appearing.
constexpr float kSecondsToSettle = 1.2f;
/// Longer than the map's tooltips take, and than a finger's tap.
constexpr float kSecondsToRead = 0.9f;
/// Of the returns to a view, those on which its tooltips are read again.
constexpr float kShareOfRereads = 0.1f;
/// By then a fight has cards on its grid and statuses on its units.
constexpr int kBusyTurn = 3;

/// Empty for an object without a tooltip.
std::string_view kindOfTooltip(Ref<Object> object) {
    if (object->get<Item>()) return "card";
    if (object->get<ShopSpellTile>()) return "face";
    if (object->get<Gear>()) return "gear";
    if (object->get<StatusEffectHolder>()) return "status";
    if (object->get<RecruitHolder>()) return "recruit";
    if (object->get<ArtifactHolder>()) return "artifact";
    if (const Ref<Player> unit = object->get<Player>()) return unit->isPlainEnemy() ? "enemy" : "friend";
    return object->get<ShowToolTip>() ? "text" : "";
}

/// Between fights the party and its cards are parked where nothing draws them.
bool isInSight(Ref<Object> object) {
    return (Camera::main() || object->getInParent<Canvas>()) && Game::canReach(object);
}

} // namespace

bool Sightseer::visit(Screen screen) {
    invariants_.checkTexts();
    std::string view = nameOfView(screen);
    if (screen == Screen::Fight && RunData::turnMngr->turnCount >= kBusyTurn) view += "-late";
    if (std::exchange(lastView_, view) == view) return false;

    const bool isNew = seen_.insert(view).second;
    if (!isNew && random_.value() > kShareOfRereads) return false;
    game_.wait(kSecondsToSettle);
    if (lookAtScreen() != screen) return true;
    record(view);
    readTooltips(screen);
    return true;
}

void Sightseer::readTooltips(Screen screen) {
    std::map<std::string_view, std::vector<Ref<Object>>> subjects;
    for (const Ref<Object> object : shownObjects()) {
        const std::string_view kind = kindOfTooltip(object);
        if (!kind.empty() && isInSight(object)) subjects[kind].push_back(object);
    }
    for (const auto& [kind, objects] : subjects)
        readTooltip(random_.pick(objects), fmt::format("Tooltip-{}-{}", enumName(screen), kind));
    if (!subjects.empty()) game_.moveTo({screenSize().x / 2, 1});
}

void Sightseer::readTooltip(Ref<Object> subject, const std::string& name) {
    if (!subject) return;
    game_.moveTo(Game::centerOf(subject));
    if (options_.touch) game_.press();
    game_.wait(kSecondsToRead);
    const Ref<ShopSpellTile> face = subject ? subject->get<ShopSpellTile>() : nullptr;
    if ((RunData::tip && RunData::tip->isShowing()) || (face && face->subTip && face->subTip->isShown()))
        record(name);
    if (options_.touch) game_.release();
}

void Sightseer::record(std::string name) {
    invariants_.checkTexts();
    if (options_.screenshots.empty()) return;
    std::ranges::replace(name, ' ', '_');
    const std::filesystem::path file = options_.screenshots / (name + ".png");
    if (!std::filesystem::exists(file)) game_.screenshot(file);
}

} // namespace vell::bot
