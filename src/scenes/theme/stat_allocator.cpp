/*
 * Builds the controls that raise and lower the four attributes, one row for each. The rows keep no
 * numbers themselves: a press passes a signed code to `incrStat` of the one `LevelUpCharacter`,
 * and each value text is handed to that component through a member pointer.
 */
#include "scenes/theme/stat_allocator.h"

#include "tiles/show_tool_tip.h"

#include <array>

namespace vell {
namespace {

using namespace theme;

constexpr float kRowHeight = 58;
// From top to top, which leaves 6 between rows. The last row ends at 48 + 3 * 64 + 58 = 298, just
// within the 300 of `kStatAllocatorSize`.
constexpr float kRowPitch = 64;
constexpr float kHeaderHeight = 48;
// The text row of the first attribute's name. The others follow in the order of `kAttributes`, so
// Wisdom's is 13.
constexpr int kStrengthRow = 10;

struct Attribute {
    const char* name;
    const char* icon;
    Color tint;
    Ref<Text> LevelUpCharacter::* value;
};

// The order carries meaning: an entry's position gives its name's text row, its step code and its
// `tipStatType`, so these must change together.
constexpr std::array<Attribute, 4> kAttributes{{
    {"Strength", "Icons/strength", Color::hex(0xff9c8a), &LevelUpCharacter::strTxt},
    {"Agility", "Icons/agility", Color::hex(0xa8ee8c), &LevelUpCharacter::agiTxt},
    {"Intelligence", "Icons/intelligence", Color::hex(0x92c4ff), &LevelUpCharacter::intTxt},
    {"Wisdom", "Icons/wisdom", Color::hex(0xdcb0ff), &LevelUpCharacter::wisTxt},
}};

void addStep(Ref<Object> line, Ref<LevelUpCharacter> allocator, std::string name, int code, float x) {
    const Ref<Button> step = stepButton(line, std::move(name), code, {anchor::kRight, {x, 0}, {46, 46}});
    // A press that would change nothing still answers with its sound.
    looksDisabledWhile(step, [allocator, code] { return !allocator->allows(code); });
    step->clicked.connect([allocator, code] { allocator->incrStat(code); });
}

void addAttribute(Ref<LevelUpCharacter> allocator, int index) {
    const Attribute& attribute = kAttributes[index];
    const std::string name = attribute.name;
    // Counting from 1 lets the sign tell raising from lowering, which 0 could not: Agility is
    // raised with 2 and lowered with -2.
    const int code = index + 1;
    const float top = -kHeaderHeight - kRowPitch * static_cast<float>(index);
    const Ref<Object> line = panel(allocator->object(), name,
                                   {anchor::kTop, {0, top}, {kStatAllocatorSize.x, kRowHeight}}, "UI/well")
                                 ->object();

    // With a darkness of 0 this cannot be seen, yet it catches the pointer over the icon and the
    // texts.
    const Ref<Object> about = shade(line, "About" + name, 0)->object();
    // Stops short of the minus button, whose far edge lies 112 + 46 = 158 from the right.
    about->stretch({0, 0, 164, 0});
    about->add<ShowToolTip>()->statTip = static_cast<tipStatType>(code);
    picture(about, attribute.icon, {anchor::kLeft, {12, 0}, {38, 38}}, attribute.tint);
    label(about, Type::Heading, {kStrengthRow + index, langugeType::UI},
          {anchor::kTopLeft, {62, -4}, {190, 28}}, anchor::kLeft)
        ->fontSize = 19;
    label(about, Type::Note, "stats." + name, {anchor::kBottomLeft, {62, 5}, {196, 22}}, anchor::kLeft);

    addStep(line, allocator, "Lower" + name, -code, -112);
    const Ref<Text> value = label(line, Type::Number, {}, {anchor::kRight, {-56, 0}, {54, 44}});
    value->fontSize = 26;
    (*allocator).*attribute.value = value;
    addStep(line, allocator, "Raise" + name, code, -8);
}

} // namespace

Ref<Button> stepButton(Ref<Object> parent, std::string name, int step, const Place& place) {
    const Ref<Button> button = blankButton(parent, std::move(name), place);
    const Ref<Object> face = buttonFace(button);
    picture(face, "UI/button_round", filling());
    box(face, "Across", sized(18, 4))->add<Image>(nullptr, kIvory);
    if (step > 0) box(face, "Upright", sized(4, 18))->add<Image>(nullptr, kIvory);
    return button;
}

Ref<LevelUpCharacter> addStatAllocator(Ref<Object> parent, const Place& place) {
    const Ref<Object> object = box(parent, "StatAllocator", place);
    const Ref<LevelUpCharacter> allocator = object->add<LevelUpCharacter>();
    allocator->incrStatSfx = resources().sound("Interface/skill_point");
    allocator->ptsRemaining = label(object, Type::Number, {}, {anchor::kTop, {}, {kStatAllocatorSize.x, 40}});
    allocator->ptsRemaining->fontSize = 22;
    for (int index = 0; index < countOf(kAttributes); ++index) addAttribute(allocator, index);
    return allocator;
}

} // namespace vell
