/*
 * Builds the buttons, slider and checkbox of the interface. Each is a clear area that catches the
 * pointer, with its visible parts as children. The button kinds and the checkbox all start from
 * blankButton and draw on the child that buttonFace returns. A ButtonLook reads the button's state
 * in each late update, scales that face and has a MutedFace grey it out or restore it.
 */
#include "scenes/theme/widgets.h"

#include "services/sound_manager.h"

namespace vell::theme {
namespace {

constexpr float kKnobSize = 32;

/// What a face shows while its button cannot be used, opaque so that nothing behind it shows through: a
/// plain frame in place of the metal one, and its writing and emblems in one muted tone.
class MutedFace {
public:
    // Each call must be followed by restore() before the next, or the muted colours would be saved
    // as the real ones. ButtonLook ensures this with isMuted_. Since restore() puts back what was
    // saved here, a colour set in the meantime is lost.
    void mute(Ref<Object> face) {
        for (const Ref<Text> text : face->getAllInChildren<Text>()) {
            texts_.push_back({text, text->color, text->gradient});
            // Each part keeps its own opacity, so that a clear one does not appear when muted.
            text->color = kMuted.withAlpha(text->color.a);
            text->gradient.reset();
        }
        for (const Ref<Image> image : face->getAllInChildren<Image>()) {
            images_.push_back({image, image->color, image->sprite});
            // A known frame is swapped for its plain version and keeps its colour. Every other
            // image, such as an icon, keeps its sprite and is tinted.
            if (const Sprite* plain = plainFrameOf(image->sprite)) {
                image->sprite = plain;
            } else {
                image->color = kMuted.withAlpha(image->color.a);
            }
        }
    }

    void restore() {
        for (const SavedText& saved : texts_) {
            // The text may have been destroyed while the face was muted.
            if (!saved.text) continue;
            saved.text->color = saved.color;
            saved.text->gradient = saved.gradient;
        }
        for (const SavedImage& saved : images_) {
            if (!saved.image) continue;
            saved.image->color = saved.color;
            saved.image->sprite = saved.sprite;
        }
        texts_.clear();
        images_.clear();
    }

private:
    static constexpr Color kMuted = Color::hex(0x8a849e);

    struct SavedText {
        Ref<Text> text;
        Color color;
        std::optional<TextGradient> gradient;
    };
    struct SavedImage {
        Ref<Image> image;
        Color color;
        const Sprite* sprite;
    };

    // Null means that the image is no button frame and is to be tinted instead. Sprites are
    // compared by pointer, so this relies on a name giving the same sprite each time. A new kind
    // of button frame has to be added here to get a plain version.
    static const Sprite* plainFrameOf(const Sprite* frame) {
        if (!frame) return nullptr;
        for (const char* metal : {"UI/button_gilt", "UI/button_iron", "UI/button_danger"}) {
            if (frame == resources().sprite(metal)) return resources().sprite("UI/button_off");
        }
        return frame == resources().sprite("UI/button_round") ? resources().sprite("UI/button_round_off")
                                                              : nullptr;
    }

    std::vector<SavedText> texts_;
    std::vector<SavedImage> images_;
};

/// Lets a button's face swell under the pointer, sink when pressed and look plain when it cannot be used.
/// The button's own rectangle stays as it is, so its edge never flickers under the pointer.
class ButtonLook : public Component {
public:
    ButtonLook(Ref<Button> button, Ref<Object> face) : button_(button), face_(face) {}

    /// Gives the disabled look to a button that still takes the pointer.
    std::function<bool()> refused;

    // A full step goes straight to the target, so a button that is shown again does not finish an
    // old movement.
    void onEnable() override { show(1); }
    void onLateUpdate() override { show(kRate * gameTime().realDelta); }

private:
    static constexpr float kRate = 22;
    /// Design pixels, so that a wide button swells no more than a small one.
    static constexpr float kSwell = 7;

    void show(float step) {
        const Button::State state = button_->state();
        const bool isDisabled = state == Button::State::Disabled || (refused && refused());
        if (isDisabled != isMuted_) {
            if (isDisabled) {
                muted_.mute(face_);
            } else {
                muted_.restore();
            }
            isMuted_ = isDisabled;
        }
        // Disabled is tested first, because a button that is merely refused can still be hovered
        // or pressed.
        const float wanted = isDisabled                        ? 0
                             : state == Button::State::Hovered ? 1
                             : state == Button::State::Pressed ? -0.7f
                                                               : 0;
        if (swell_ == wanted) return;
        // Blending alone would only come ever closer. Snapping within 0.01 makes the values equal,
        // so that the return above takes effect.
        swell_ = std::abs(wanted - swell_) < 0.01f ? wanted : blend(swell_, wanted, step);
        const Vec2 size = object()->size();
        // A hovered button of 220 by 52 gets 1 + 7 / 220, about 1.03, and one of 44 by 44 about
        // 1.16, so both grow by 7 along their longer side. The knob size as a lower bound prevents
        // a division by zero and limits the scale to about 1.22.
        face_->setLocalScale(1 + swell_ * kSwell / std::max({size.x, size.y, kKnobSize}));
    }

    Ref<Button> button_;
    Ref<Object> face_;
    MutedFace muted_;
    bool isMuted_ = false;
    float swell_ = 0;
};

Ref<Object> touchArea(Ref<Object> parent, std::string name, const Place& place) {
    const Ref<Object> object = box(parent, std::move(name), place);
    // Without a sprite and fully clear, the image is there only to take the pointer over the whole
    // rectangle.
    object->add<Image>(nullptr, colors::kClear)->catchesPointer = true;
    return object;
}

std::string_view spriteOf(ButtonKind kind) {
    if (kind == ButtonKind::Main) return "UI/button_gilt";
    return kind == ButtonKind::Danger ? "UI/button_danger" : "UI/button_iron";
}

} // namespace

Ref<Button> blankButton(Ref<Object> parent, std::string name, const Place& place) {
    const Ref<Object> object = touchArea(parent, std::move(name), place);
    const Ref<Button> button = object->add<Button>();
    object->add<MouseOverSfx>();
    // The face must stay the first child, since buttonFace() takes child 0. Anything else put on
    // the button has to come after it.
    object->add<ButtonLook>(button, box(object, "Face", filling()));
    return button;
}

void looksDisabledWhile(Ref<Button> button, std::function<bool()> refused) {
    // Needs a button made by blankButton(), which is where the ButtonLook comes from.
    button->sibling<ButtonLook>()->refused = std::move(refused);
}

Ref<Object> buttonFace(Ref<Button> button) {
    return button->object()->child(0);
}

Ref<Button> button(Ref<Object> parent, std::string name, const Caption& caption, const Place& place,
                   ButtonKind kind) {
    const Ref<Button> button = blankButton(parent, std::move(name), place);
    picture(buttonFace(button), spriteOf(kind), filling());
    const Ref<Text> text = label(buttonFace(button), Type::Heading, caption, filling({10, 5, 10, 2}));
    text->fontSize = 20;
    text->lineSpacing = 0.85f;
    if (kind == ButtonKind::Main) {
        text->color = kInk;
        text->gradient.reset();
        text->outline = {};
    }
    return button;
}

Ref<Button> iconButton(Ref<Object> parent, std::string name, std::string_view icon, const Place& place) {
    const Ref<Button> button = blankButton(parent, std::move(name), place);
    picture(buttonFace(button), "UI/button_round", filling());
    picture(buttonFace(button), icon, filling())->object()->setLocalScale(0.6f);
    return button;
}

Ref<Slider> slider(Ref<Object> parent, std::string name, const Place& place) {
    const Ref<Object> object = touchArea(parent, std::move(name), place);
    // Half a knob is left free at each end, so the knob's middle can reach both ends without the
    // knob leaving the touch area. A slider 300 wide has a travel of 268.
    const Ref<Object> travel = box(object, "Travel", filling({kKnobSize / 2, 0, kKnobSize / 2, 0}));
    const Ref<Object> track = picture(travel, "UI/bar_track", {})->object();
    track->setAnchors({anchor::kLeft, anchor::kRight});
    // The track is 16 high and sticks out 4 beyond the travel at each end.
    track->setOffsets({-4, -8}, {4, 8});

    const Ref<Slider> slider = object->add<Slider>();
    slider->interactable = true;
    slider->fill =
        picture(box(track, "Inside", filling(Insets::all(3))), "UI/bar_fill", filling(), kGilt)->object();
    slider->handle = picture(travel, "UI/knob", sized(kKnobSize, kKnobSize))->object();
    return slider;
}

Checkbox checkbox(Ref<Object> parent, std::string name, const Caption& caption, const Place& place) {
    const Ref<Button> button = blankButton(parent, std::move(name), place);
    const Ref<Object> frame =
        picture(buttonFace(button), "UI/checkbox", {anchor::kLeft, {}, {32, 32}})->object();
    // The caption begins at 44, which is the box of 32 and a gap of 12.
    label(buttonFace(button), Type::Body, caption, filling({44, 0, 0, 0}), anchor::kLeft)->fontSize = 20;
    // The mark is part of the face, so it swells and is muted along with the box.
    return {button, picture(frame, "UI/checkmark", filling())->object()};
}

} // namespace vell::theme
