#pragma once

#include "grid/samples/frame/sample.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct ImGuiContext;

namespace engine {
class Mesh;
}

namespace samples {

class Gui;

/// A component with a GUI pass, which comes once a frame, after the updates, while it is active.
class GuiComponent : public Listed<GuiComponent> {
public:
    virtual void onGui(Gui& gui) = 0;
};

struct LabelStyle {
    Color color;
    /// The point of the text that lies on the same point of its rectangle, as in `anchor`.
    Vec2 alignment = anchor::kLeft;
    /// A factor on the usual size.
    float size = 1;
    /// A plate behind the text keeps it readable over any scene.
    Color background = colors::kClear;
};

/// The samples' immediate-mode interface, on Dear ImGui.
///
/// It reads the engine's input and draws as a mesh on a canvas, so it works the same without a window. Its
/// controls catch the pointer as any interface does. Rectangles count from the screen's top left, in pixels
/// times `scale`. A control's name must be unique on the screen.
class Gui : public Component {
public:
    /// Makes the one that serves every scene.
    static Ref<Gui> create();
    Gui();
    ~Gui() override;

    /// Of rectangles and text. Each pass begins with 1.
    Vec2 scale{1};
    /// The screen's size in the units of the rectangles.
    Vec2 screen() const;

    /// The text is neither wrapped nor clipped.
    void label(Rect area, std::string_view text, const LabelStyle& style = {});
    /// True in the frame in which it is clicked.
    bool button(Rect area, const std::string& caption);
    /// True when it has changed the value, as are the rows below. The name is not shown.
    bool slider(Rect area, const std::string& name, float& value, float min, float max);

    /// A small window in the top right corner, filled by `rows` with the calls below.
    void panel(const std::string& title, const std::function<void()>& rows);
    bool button(const std::string& caption);
    bool toggle(const std::string& name, bool& value);
    bool slider(const std::string& name, float& value, float min, float max);
    bool slider(const std::string& name, int& value, int min, int max);
    /// Each option is a control of its own name.
    bool choice(int& chosen, std::span<const char* const> options);

    // What the last frame showed

    /// Where a control is, in the pointer's pixels.
    std::optional<Rect> find(std::string_view name) const;
    bool shows(std::string_view partOfLabel) const;

    void onCreate() override;
    void onAnimate() override;
    PointerRole pointerRole() const override;

private:
    struct Control {
        std::string name;
        Rect area;
    };

    void beginFrame();
    void endFrame();
    /// Moves to the rectangle, and returns its size in pixels.
    Vec2 moveTo(Rect area);
    /// Records the control just made, and passes its answer on.
    bool note(const std::string& name, bool answer);
    void note(const std::string& name, Vec2 topLeft, Vec2 size);

    std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> context_;
    std::shared_ptr<Mesh> mesh_;
    Ref<Object> picture_;
    std::vector<Control> controls_;
    std::vector<std::string> labels_;
};

} // namespace samples
