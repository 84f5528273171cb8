/*
 * Builds a card face on a given object and keeps it laid out afterwards. buildCardFace adds a
 * ShopSpellTile, and the helpers create the parts and store them in its fields, so that the tile
 * can be filled without knowing the layout. A FaceLook on the frame compares the tile's card and
 * texts with those it last arranged, and stacks the parts anew when they differ. It also moves the
 * tile's sub panel out to the canvas while that panel is shown, and from then on has to destroy it
 * itself.
 */
#include "scenes/theme/card_face.h"

#include "engine/animation/particles.h"
#include "scenes/theme/tip_panel.h"
#include "scenes/theme/widgets.h"
#include "services/ui_behaviours.h"
#include "tiles/skill_tile.h"

namespace vell {
namespace {

using namespace theme;

constexpr float kMargin = 15;
constexpr float kInnerWidth = kCardFaceSize.x - 2 * kMargin;
constexpr float kTitleHeight = 40;
constexpr float kTypeHeight = 26;
// The picture takes the room that the texts leave.
constexpr float kLeastArtHeight = 60;
constexpr float kMostArtHeight = 112;
constexpr float kLargestDescription = 18;
constexpr float kOrbSize = 42;
constexpr int kSubPanelRows = 4;

constexpr Color kPhysical = Color::hex(0xe0484c);
constexpr Color kMagical = Color::hex(0x3f86e8);
constexpr Color kPure = Color::hex(0x35c4dc);
constexpr Color kBuff = Color::hex(0x48b65a);
constexpr Color kModifier = Color::hex(0xa653d8);
/// Magical damage must not be taken for the mana cost.
constexpr Color kMagicalDamage = Color::hex(0xb06cf0);

// The first match wins, so the buff flag counts only for a skill that is neither physical, magical
// nor pure. A face without a skill, such as one with a message, gets the iron colour.
Color fieldColour(const SkillTile* skill) {
    if (!skill) return kIron;
    if (skill->physical) return kPhysical;
    if (skill->magical) return kMagical;
    if (skill->pure) return kPure;
    return skill->buff ? kBuff : kModifier;
}

// An empty text takes no room at all. Otherwise this is the height needed at the inner width of
// 232 - 2 * 15 = 202, rounded up so that the box is not a fraction too short. The result depends
// on the font size at the time of the call.
float heightOf(Ref<Text> text) {
    return text->text.empty() ? 0 : std::ceil(text->preferredSize(kInnerWidth).y);
}

/// Lays a face out for the card that it shows, and keeps its sub panel in view.
class FaceLook : public Component {
public:
    Ref<ShopSpellTile> face;
    Ref<Image> art;
    Ref<Object> pureDamageOrb;
    /// For a face that bears a message in place of a card.
    Ref<Image> messageEmblem;

    void onLateUpdate() override {
        // The pointer alone is not enough: the same skill can get a new description or extra line,
        // and the height of either changes the layout.
        if (face->skillTile != skill_ || face->skillDescription->text != description_ ||
            face->otherInfo->text != extraLine_)
            arrange();
        face->spellIcon->setEnabled(face->spellIcon->sprite != nullptr);
        // A name without a picture marks a message. A blank face has neither and shows no emblem.
        messageEmblem->setEnabled(!face->spellIcon->sprite && !face->skillName->text.empty());
        if (face->subTip->activeSelf()) raiseSubPanel();
    }

    void onDestroy() override {
        // A raised panel is a child of the canvas and would outlive the face. One that was never
        // raised is still the face's child and needs nothing here.
        if (raisedPanel_) raisedPanel_->destroy();
    }

private:
    void arrange() {
        skill_ = face->skillTile;
        description_ = face->skillDescription->text;
        extraLine_ = face->otherInfo->text;
        art->color = fieldColour(skill_);
        // The tile does not know this orb, so its state is derived: a damage number whose orb
        // shadow is off counts as pure damage.
        pureDamageOrb->setActive(!face->dmg->text.empty() && !face->physicalAtkIconBKG->activeSelf());

        // Measured at its smallest; it grows where the picture at its largest leaves room.
        face->skillDescription->fontSize = kSmallestText;
        const float flavour = heightOf(face->skillFlavor);
        const float extra = heightOf(face->otherInfo);
        // Without flavour and extra line the room is 320 - 40 - 26 - 15 = 239 for picture and
        // description together. A description 50 high would leave 183, cut to 112 for the picture,
        // and so gets 127 itself. One 160 high leaves a picture of 73. One 200 high would leave
        // 33, so the picture is held at 60 and the description gets 179.
        const float room = kCardFaceSize.y - kTitleHeight - kTypeHeight - kMargin - flavour - extra;
        const float artHeight =
            std::clamp(room - heightOf(face->skillDescription) - 6, kLeastArtHeight, kMostArtHeight);
        face->skillDescription->fontSize = kLargestDescription;

        float top = kTitleHeight;
        // Puts each part right under the one before, so the calls below must follow the order on
        // the card. With the title, the heights add up to 320 - 15 = 305, which keeps the margin
        // free at the bottom.
        const auto stack = [&top](Ref<Component> part, float height) {
            part->object()->place(anchor::kTop, {0, -top}, {kInnerWidth, height});
            top += height;
        };
        stack(art, artHeight);
        stack(face->cardType, kTypeHeight);
        stack(face->skillDescription, room - artHeight);
        stack(face->otherInfo, extra);
        stack(face->skillFlavor, flavour);
    }

    /// As a child of the face, the panel would lie under the next card and be cut off by a scrolling list.
    void raiseSubPanel() {
        const Ref<Object> canvas = object()->getInParent<Canvas>()->object();
        const Ref<Object> panel = face->subTip;
        // Must be read before the panel is moved, since the side is taken from where the panel
        // lies now.
        const bool toTheRight = boundsOnCanvas(panel).center().x > boundsOnCanvas(object()).center().x;
        // This runs in each late update while the panel is shown, so a panel that has been given
        // another parent since is brought back to the canvas.
        if (panel->parent() != canvas) panel->snapTo(canvas);
        panel->bringToFront();
        raisedPanel_ = panel;
        standBeside(panel, object(), toTheRight);
        moveOnCanvas(panel, moveOnto(canvas, boundsOnCanvas(panel)));
    }

    // What the last arrange() saw. These start out null and empty, so the first layout waits until
    // the face differs from a blank one.
    const SkillTile* skill_ = nullptr;
    std::string description_;
    std::string extraLine_;
    Ref<Object> raisedPanel_;
};

// The emblem is a child of the ball, so switching the returned object switches both.
Ref<Object> orb(Ref<Object> socket, Color colour, std::string_view emblem) {
    const Ref<Object> ball = picture(socket, "UI/orb", filling(), colour)->object();
    picture(ball, emblem, {anchor::kBottom, {0, -13}, {22, 22}});
    return ball;
}

Ref<Object> orbShadow(Ref<Object> socket) {
    return picture(socket, "UI/glow", filling(Insets::all(-8)), kOutline.withAlpha(0.6f))->object();
}

Ref<Text> orbNumber(Ref<Object> socket) {
    const Ref<Text> number = label(socket, Type::Number, {}, filling({0, 2, 0, 0}));
    number->fontSize = 21;
    return number;
}

// The three damage orbs fill the same socket, so they are alternatives and only one should be
// active at a time. In each socket the shadow is made first and the number last, because later
// siblings are drawn over earlier ones. The sockets hang on the picture and stay at its upper
// corners whatever its height.
void buildOrbs(ShopSpellTile& face, FaceLook& look) {
    const Ref<Object> art = look.art->object();
    const Ref<Object> cost = box(art, "Cost", {anchor::kTopLeft, {-5, 3}, Vec2{kOrbSize}});
    face.manaCostIconBKG = orbShadow(cost);
    face.manaCostIcon = orb(cost, kMana, "Icons/mana");
    face.manaCost = orbNumber(cost);

    const Ref<Object> damage = box(art, "Damage", {anchor::kTopRight, {5, 3}, Vec2{kOrbSize}});
    face.physicalAtkIconBKG = orbShadow(damage);
    face.physicalAtkIcon = orb(damage, kHealth, "Icons/weapon");
    face.magicalAtkIcon = orb(damage, kMagicalDamage, "Icons/intelligence");
    look.pureDamageOrb = orb(damage, kPure, "Icons/star");
    // Hidden by hand, as arrange() does not run for a face that is still blank.
    look.pureDamageOrb->setActive(false);
    face.dmg = orbNumber(damage);
}

// Only the name gets its final place here, ending at 9 + 30 = 39, just above the picture. The
// other texts have empty places because arrange() sets them.
void buildTexts(ShopSpellTile& face, Ref<Object> frame) {
    face.skillName =
        label(frame, Type::Heading, {}, {anchor::kTop, {0, -9}, {kInnerWidth, kTitleHeight - 10}});
    face.skillName->fontSize = 20;
    face.skillName->wrap = false;
    face.cardType = label(frame, Type::Body, {}, {});
    for (Ref<Text>* text : {&face.skillDescription, &face.otherInfo, &face.skillFlavor}) {
        *text = label(frame, Type::Note, {}, {});
        (*text)->color = colors::kWhite;
    }
}

// All three buttons fill the same strip, so they too are alternatives. The strip takes up the
// space from 6 to 52 below the face.
void buildButtons(ShopSpellTile& face) {
    const Ref<Object> strip =
        box(face.object(), "Buttons", {anchor::kBottom, {0, -kCardButtonRoom}, {168, 46}});
    face.priceBtn = button(strip, "Price", {}, filling(), ButtonKind::Main)->object();
    face.priceTxt = face.priceBtn->getInChildren<Text>();
    face.addToDeckBtn = button(strip, "AddToDeck", "card.add", filling(), ButtonKind::Main)->object();
    face.removeFromDeckBtn =
        button(strip, "RemoveFromDeck", "card.remove", filling(), ButtonKind::Danger)->object();
    face.disableButtons();
}

void buildSubPanel(ShopSpellTile& face) {
    const Ref<TipPanel> panel = TipPanel::create(face.object(), "CardDetails");
    face.subTip = panel->object();
    face.subDebuffs = panel->addRows(kSubPanelRows, 32);
    // Two empty marks, each half a panel's width outside an upper corner. A panel whose top middle
    // lies on one ends exactly at the edge of the face.
    face.subTipL = box(face.object(), "DetailsLeft", {anchor::kTopLeft, {-TipPanel::kWidth / 2, 0}});
    face.subTipR = box(face.object(), "DetailsRight", {anchor::kTopRight, {TipPanel::kWidth / 2, 0}});
}

/// Particles that rise from all over a face, once.
const Prefab* burst(const std::string& name, std::string_view sprite, Vec2 size, Color from, Color to) {
    // The prefab may be built after this function has returned, so everything is captured by
    // value. For the sprite that copies only the view, not its characters, so callers must pass a
    // name that lives on, such as a literal.
    return resources().definePrefab(name, [=](Ref<Object> effect) {
        const ParticleStyle style{.sprite = resources().sprite(sprite),
                                  .burst = 90,
                                  .area = kCardFaceSize * 0.85f,
                                  .lifetime = {0.5f, 1.1f},
                                  .speed = {30, 130},
                                  .direction = {70, 110},
                                  .size = size,
                                  .growth = 0.4f,
                                  .startColor = from,
                                  .endColor = to.withAlpha(0)};
        effect->add<ParticleSystem>(style);
        // The effect removes itself after 1.1 seconds, the longest that a particle of the burst
        // can live.
        effect->add<TimedDestroy>(style.lifetime.y);
    });
}

void chooseMedia(ShopSpellTile& face) {
    Resources& all = resources();
    face.exhaustImg = all.sprite("Icons/exhaust_pile");
    face.discardImg = all.sprite("Icons/discard_pile");
    face.confusedImg = all.sprite("Cards/confused");
    face.burnFx =
        burst("CardBurning", "Particles/flame", {44, 96}, Color::hex(0xffb347), Color::hex(0xd2301a));
    face.upgradeFx = burst("CardUpgrading", "Particles/star", {14, 40}, kGiltLight, kGilt);
    face.burnSfx = all.sound("Interface/burn");
    face.upgradeSfx = all.sound("Interface/upgrade");
}

} // namespace

Ref<ShopSpellTile> buildCardFace(Ref<Object> object) {
    object->setSize(kCardFaceSize);
    // All that is left of a burnt card.
    object->add<Image>(resources().sprite("UI/well"), colors::kWhite.withAlpha(0.5f));
    const Ref<ShopSpellTile> face = object->add<ShopSpellTile>();

    // Made before the frame, so that the glow lies behind it and shows only around its edge.
    face->upgradedCardBorder =
        picture(object, "UI/slot_glow", filling(Insets::all(-7)), kGiltLight)->object();
    face->turnOnUpgradeFx(false);
    const Ref<Object> frame = panel(object, "Frame", filling(), "UI/card_frame")->object();
    const Ref<FaceLook> look = frame->add<FaceLook>();
    look->face = face;
    look->art = picture(frame, "UI/card_window",
                        {anchor::kTop, {0, -kTitleHeight}, {kInnerWidth, kMostArtHeight}}, kIron);
    look->art->fit = Image::Fit::Stretch;
    face->spellIcon = picture(look->art->object(), "", filling(Insets::all(6)));
    look->messageEmblem = picture(look->art->object(), "Icons/cards", filling(Insets::all(18)), kGiltLight);

    // Needs the picture to exist, as the orbs become its children. They come after the icon and
    // the emblem in order to be drawn over them.
    buildOrbs(*face, *look);
    buildTexts(*face, frame);
    buildButtons(*face);
    buildSubPanel(*face);
    chooseMedia(*face);
    // Comes last, when the fields that the helpers fill are all set.
    face->eraseTile();
    return face;
}

Ref<ShopSpellTile> addCardFace(Ref<Object> parent, std::string name) {
    return buildCardFace(Object::create(std::move(name), parent));
}

const Prefab* cardFaceTemplate() {
    return resources().definePrefab("CardFace", buildCardFace);
}

} // namespace vell
