#pragma once

#include "services/prelude.h"

namespace vell {

class ExecutableSkillTile;
class Player;
struct SkillTile;

/// The side of a card that is seen and handled: its picture, its slot, its lock, and dragging and hovering.
/// A card is an object with an `Item` and an `ExecutableSkillTile`, made from the template `kCardTemplate`;
/// its parent is a slot or a pile.
class Item : public Component {
public:
    static constexpr std::string_view kCardTemplate = "Card";
    static constexpr int kNoSlot = -1;

    /// A new card of `skill` under `parent`, showing its picture.
    static Ref<Item> create(SkillTile* skill, Ref<Object> parent);

    /// The base definition, also on an upgraded card.
    SkillTile* skill = nullptr;
    Ref<ExecutableSkillTile> execSkill;
    Ref<Player> player;

    /// Its index in `Fill::slots`.
    int slot = 0;
    /// The hand slot it was taken from in this turn.
    int previousSlotID = kNoSlot;
    /// It has left the hand for the grid or the backpack.
    bool beenChosen = false;
    bool isMovable = true;
    bool showTip = true;
    /// Turns for which it can neither move nor play.
    int lockedTimer = 0;
    /// Turns for which it hides its face.
    int confusedTimer = 0;

    Ref<Image> imageHolder;
    Ref<Object> lockObj;
    Ref<Object> upgradeBorder;
    Ref<Text> discardCountTxt;
    const Sprite* confusedImg = nullptr;
    SoundList pickupSounds;
    SoundList dropSounds;

    bool isLocked() const { return lockedTimer > 0; }
    void enableUpgradeBorder();
    void lockObjActivate(bool on);
    void beginCardConfuse();
    /// One turn off the lock and the confusion.
    void decreaseLockTimer();
    /// Shows the base definition's picture, or the confused one.
    void showPicture();
    /// Shows how many plays are left before a `discardAfterPlay` card is exhausted.
    void showPlaysLeft();
    /// Brings the picture and both counters up to date.
    void refreshFace();
    /// Drops all that lasts for one fight: lock, confusion, temporary upgrade, and being thrown away.
    void endFight();

    /// Becomes the last card of a pile, out of sight. The caller empties its slot.
    void moveToPile(Ref<Object> pile);

    /// Plays the card for the hero, choosing a target if the hero has none that lives.
    void activateItem();

    /// The card that the pointer is carrying; null for anything else, and for a card that would not be
    /// lifted.
    static Ref<Item> carriedBy(const PointerEvent& event);
    bool canBeDragged() const;
    bool isDragged() const { return dragged_; }

    void onDragBegin(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent& event) override;
    void onPointerEnter(const PointerEvent& event) override;
    void onPointerExit(const PointerEvent& event) override;

private:
    void setDragged(bool dragged);
    void openTip();

    bool dragged_ = false;
};

} // namespace vell
