/*
 * Builds the card that Item works on: components first, then pictures, counters and sounds, stored
 * in fields of Item or of its ExecutableSkillTile. The upgrade border, the lock and both counters
 * start hidden, so the code that uses those fields has to switch them on.
 */
#include "scenes/card_template.h"

#include "scenes/theme/widgets.h"
#include "tiles/executable_skill_tile.h"
#include "tiles/item.h"

namespace vell {
namespace {

using namespace theme;

Ref<Object> addLock(Ref<Object> card) {
    const Ref<Object> lock = box(card, "Lock", filling());
    picture(lock, "UI/slot", filling(), colors::kWhite.withAlpha(0.6f));
    picture(lock, "UI/lock", sized(42, 42));
    lock->setActive(false);
    return lock;
}

Ref<Text> addCounter(Ref<Object> card, std::string name, Vec2 corner, Color color) {
    // Points from the corner towards the centre, so the offset leads into the card whichever
    // corner is given.
    const Vec2 inwards = (anchor::kCenter - corner) * 8.0f;
    const Ref<Text> text = label(card, Type::Number, {}, {corner, inwards, {28, 22}}, corner);
    text->object()->name = std::move(name);
    text->object()->setActive(false);
    text->fontSize = 20;
    text->wrap = false;
    text->color = color;
    return text;
}

} // namespace

void buildCard(Ref<Object> card) {
    card->setSize({kCardSize, kCardSize});
    card->add<CanvasGroup>();

    const Ref<Item> item = card->add<Item>();
    // Has to exist before the charge counter is built, which is stored in it.
    item->execSkill = card->add<ExecutableSkillTile>();
    item->imageHolder = picture(card, "", filling());
    // The picture fills the card, so the whole card takes the pointer.
    item->imageHolder->catchesPointer = true;
    item->upgradeBorder = picture(card, "UI/upgrade_border", filling())->object();
    item->upgradeBorder->setActive(false);
    item->lockObj = addLock(card);
    item->discardCountTxt = addCounter(card, "PlaysLeft", anchor::kBottomRight, kGiltLight);
    item->execSkill->chargeTxt = addCounter(card, "Charges", anchor::kBottomLeft, Color::hex(0x9fdcff));

    item->confusedImg = resources().sprite("Cards/confused");
    item->pickupSounds = {resources().sound("Cards/pickup_1"), resources().sound("Cards/pickup_2")};
    item->dropSounds = {resources().sound("Cards/drop_1"), resources().sound("Cards/drop_2")};
}

} // namespace vell
