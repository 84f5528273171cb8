#include "scenes/theme/widgets.h"

#include "services/sound_manager.h"

namespace vell::theme {
namespace {

constexpr float kKnobSize = 32;

/// Lets a button's face swell under the pointer, sink when pressed and fade when it cannot be used. The
/// button's own rectangle stays as it is, so its edge never flickers under the pointer.
class ButtonLook : public Component {
public:
    ButtonLook(Ref<Button> button, Ref<CanvasGroup> face) : button_(button), face_(face) {}

    void onEnable() override { show(1); }
    void onLateUpdate() override { show(kRate * gameTime().realDelta); }

private:
    static constexpr float kRate = 22;
    /// Design pixels, so that a wide button swells no more than a small one.
    static constexpr float kSwell = 7;
    static constexpr float kDisabledAlpha = 0.4f;

    void show(float step) {
        const Button::State state = button_->state();
        face_->alpha = state == Button::State::Disabled ? kDisabledAlpha : 1;
        const float wanted = state == Button::State::Hovered   ? 1
                             : state == Button::State::Pressed ? -0.7f
                                                               : 0;
        if (swell_ == wanted) return;
        swell_ = std::abs(wanted - swell_) < 0.01f ? wanted : blend(swell_, wanted, step);
        const Vec2 size = object()->size();
        face_->object()->setLocalScale(1 + swell_ * kSwell / std::max({size.x, size.y, kKnobSize}));
    }

    Ref<Button> button_;
    Ref<CanvasGroup> face_;
    float swell_ = 0;
};

Ref<Object> touchArea(Ref<Object> parent, std::string name, const Place& place) {
    const Ref<Object> object = box(parent, std::move(name), place);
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
    object->add<ButtonLook>(button, box(object, "Face", filling())->add<CanvasGroup>());
    return button;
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
    const Ref<Object> travel = box(object, "Travel", filling({kKnobSize / 2, 0, kKnobSize / 2, 0}));
    const Ref<Object> track = picture(travel, "UI/bar_track", {})->object();
    track->setAnchors({anchor::kLeft, anchor::kRight});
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
    label(buttonFace(button), Type::Body, caption, filling({44, 0, 0, 0}), anchor::kLeft)->fontSize = 20;
    return {button, picture(frame, "UI/checkmark", filling())->object()};
}

} // namespace vell::theme
