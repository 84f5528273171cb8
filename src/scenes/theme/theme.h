#pragma once

/// The house look: ivory on dusk, in gilt and iron. Colours, type, and what is drawn over what.

#include "engine/text/text.h"
#include "services/prelude.h"

namespace vell::theme {

inline constexpr Color kOutline = Color::hex(0x120d1a);
inline constexpr Color kGiltLight = Color::hex(0xfbe7a6);
inline constexpr Color kGilt = Color::hex(0xd9a441);
inline constexpr Color kGiltDark = Color::hex(0x8a5a1e);
inline constexpr Color kIronLight = Color::hex(0xc9c4d6);
inline constexpr Color kIron = Color::hex(0x6f6a85);
inline constexpr Color kIvory = Color::hex(0xfffaf0);
inline constexpr Color kIvoryDark = Color::hex(0xecd9ae);
/// Writing on gilt and on parchment.
inline constexpr Color kInk = Color::hex(0x2e1a0c);

inline constexpr Color kHealth = Color::hex(0xe8434b);
inline constexpr Color kMana = Color::hex(0x4a9bf5);
inline constexpr Color kExperience = Color::hex(0xf0b54a);
inline constexpr Color kGood = Color::hex(0x8be06a);
inline constexpr Color kBad = Color::hex(0xff7a6b);

/// In design pixels.
inline constexpr float kTopBarHeight = 56;
inline constexpr float kSmallestText = 16;

/// The orders of the screen canvases.
namespace order {
inline constexpr int kScene = 0;
inline constexpr int kEncounter = 10;
inline constexpr int kRewards = 20;
/// The lowest of the inventory, the cards and the skill tree; see overlay_window.h.
inline constexpr int kOverlay = 30;
inline constexpr int kTopBar = 40;
inline constexpr int kSettings = 50;
inline constexpr int kTutorial = 60;
inline constexpr int kDeveloper = 65;
inline constexpr int kTooltip = 70;
inline constexpr int kToast = 80;
inline constexpr int kTransition = 90;
} // namespace order

enum class Type {
    Title,   ///< 32, gilt capitals.
    Heading, ///< 22, ivory capitals.
    Body,    ///< 18.
    Note,    ///< 16, muted.
    Number,  ///< 18, bold and outlined: readable over any picture.
};

/// Gives `text` a kind of type. Any of its fields may be changed afterwards.
void setType(Text& text, Type type);

FontFamily titleFont();
FontFamily bodyFont();

} // namespace vell::theme
