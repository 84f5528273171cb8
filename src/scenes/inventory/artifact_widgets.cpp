/*
 * Furnishes artifact slots and sets them out in rows, either to be picked by a click or to be
 * bought. Both kinds of row take the same path: a ChooseArtifacts is put on the root, and the
 * holders are built and appended to its list in the order of their numbers. Clicks are wired only
 * afterwards, because that step walks the finished list. A picker's click goes to the
 * ChooseArtifacts, a shelf's purchase to the holder itself.
 */
#include "scenes/inventory/artifact_widgets.h"

#include "run/artifact_holder.h"
#include "scenes/inventory/gear_widgets.h"
#include "tiles/show_tool_tip.h"

namespace vell {
namespace {

using namespace theme;

constexpr float kHolderGap = 18;
constexpr float kTitleHeight = 60;

/// A holder that cannot be clicked still shows its artifact in full, so it does without the usual button
/// look.
class PictureSwell : public Component {
public:
    PictureSwell(Ref<Button> button, Ref<Object> picture) : button_(button), picture_(picture) {}

    void onLateUpdate() override {
        const Button::State state = button_->state();
        const float scale = state == Button::State::Hovered   ? 1.12f
                            : state == Button::State::Pressed ? 0.95f
                                                              : 1;
        // Only the picture is scaled, so the slot and its borders keep their size. The scale is
        // written only on a change of state.
        if (picture_->localScale().x != scale) picture_->setLocalScale(scale);
    }

private:
    Ref<Button> button_;
    Ref<Object> picture_;
};

// `pictureMargin` is kept free on all sides: the 10 of a row leaves 68 of the slot's 88. The
// Button added here has no handler yet; artifactPicker finds it as the holder's sibling and
// connects one.
Ref<ArtifactHolder> furnishHolder(Ref<Object> object, float pictureMargin) {
    const Ref<ArtifactHolder> holder = object->add<ArtifactHolder>();
    holder->nullSPrite = resources().sprite("UI/blank");
    holder->artifactBuy = resources().sound("Interface/artifact");
    holder->artifactBkg = object->add<Image>(resources().sprite("UI/slot"));
    holder->artifactBkg->catchesPointer = true;
    holder->artifactBorder = picture(object, "UI/slot_glow", filling(), kGiltDark.withAlpha(0.7f));
    holder->artifactImage = picture(object, "UI/blank", filling(Insets::all(pictureMargin)));

    holder->selectedImg = picture(object, "UI/slot_glow", filling(Insets::all(-7)), kGiltLight)->object();
    // A child of selectedImg, so that switching that one object shows or hides the glow and the
    // checkmark together.
    picture(holder->selectedImg, "UI/checkmark", {anchor::kTopRight, {4, 4}, {32, 32}});
    holder->selectedImg->setActive(false);

    object->add<ShowToolTip>();
    object->add<PictureSwell>(object->add<Button>(), holder->artifactImage->object());
    return holder;
}

// `top` counts downward from the root's upper edge. The holders' names start with the root's name,
// so the root must have its final name by now; a root "Relic" gives Relic0, Relic1 and so on.
Ref<ChooseArtifacts> holderRow(Ref<Object> root, float top, int count) {
    const Ref<ChooseArtifacts> picker = root->add<ChooseArtifacts>();
    picker->questionMark = resources().sprite("Icons/unknown");
    const Ref<Object> holders =
        row(root, "Holders", {anchor::kTop, {0, -top}, {0, kArtifactSlotSize.y}}, kHolderGap)->object();
    for (int index = 0; index < count; ++index) {
        const Ref<Object> slot =
            box(holders, root->name + std::to_string(index), {.size = kArtifactSlotSize});
        picker->choiceOfArtifacts.push_back(furnishHolder(slot, 10));
    }
    return picker;
}

} // namespace

void buildArtifactIcon(Ref<Object> holder) {
    furnishHolder(holder, 0);
}

Ref<ChooseArtifacts> artifactPicker(Ref<Object> parent, const std::string& name, const Place& place,
                                    int count) {
    const Ref<Object> root = box(parent, name, place);
    const Ref<ChooseArtifacts> picker = holderRow(root, kTitleHeight + 8, count);
    for (const Ref<ArtifactHolder> holder : picker->choiceOfArtifacts) {
        // Both are captured by value, because the loop variable is gone by the time of a click.
        holder->sibling<Button>()->clicked.connect(
            [picker, holder] { picker->chooseArtifact(holder->object()); });
    }

    picker->artifactTitle = label(root, Type::Heading, {}, {});
    // Anchored to both upper corners, the title spans the root's whole width, and the offsets make
    // it a strip 60 high.
    picker->artifactTitle->object()->setAnchors({anchor::kTopLeft, anchor::kTopRight});
    picker->artifactTitle->object()->setOffsets({0, -kTitleHeight}, {});
    // The row ends at 68 + 88 = 156 and the description starts at 60 + 88 + 22 = 170, a gap of 14.
    // A height of 240 leaves 70 for the text.
    const float descriptionTop = kTitleHeight + kArtifactSlotSize.y + 22;
    picker->artifactDesc = label(root, Type::Body, {}, filling({0, 0, 0, descriptionTop}), anchor::kTop);
    return picker;
}

Ref<ChooseArtifacts> artifactShelf(Ref<Object> parent, const std::string& name, const Place& place,
                                   int count) {
    const Ref<ChooseArtifacts> shelf = holderRow(box(parent, name, place), 0, count);
    for (const Ref<ArtifactHolder> holder : shelf->choiceOfArtifacts) {
        const Ref<Button> buy = priceButton(holder->object(), holder->object()->name + "Price");
        // Here the price button does the buying; the holder's own Button gets no handler and only
        // drives the swelling of the picture.
        buy->clicked.connect(holder, &ArtifactHolder::buyHeldArtifact);
        holder->buyBtn = buy->object();
    }
    return shelf;
}

} // namespace vell
