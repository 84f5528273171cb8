/*
 * Runs Dear ImGui inside the engine: it feeds in the engine's input, calls the active GUI passes
 * and turns the resulting draw lists into one mesh on a canvas. A frame goes from `beginFrame`
 * through the passes to `endFrame`, and controls can be made only in between. While the passes
 * run, the names and areas of controls and the texts of labels are recorded. These records stay
 * until the next frame begins, and `find`, `shows` and `pointerRole` answer from them. Dear ImGui
 * counts y downwards and the engine's pointer counts it upwards, so positions are flipped wherever
 * they cross over.
 */
#include "grid/samples/frame/gui.h"

#include "engine/core/error.h"
#include "engine/core/game_time.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"

#include <imgui.h>

#include <cfloat>

namespace samples {
namespace {

constexpr int kCanvasOrder = 1000;
/// Glyphs are rasterised once, large enough to be scaled down on any usual screen.
constexpr float kRasterSize = 32;
constexpr float kTextSize = 14;
/// A panel is measured in design pixels, whatever the pass's scale.
constexpr float kPanelTextSize = 18;
constexpr float kPanelSliderWidth = 140;
constexpr float kMargin = 12;
constexpr float kRounding = 4;
constexpr Vec2 kPlatePadding{6, 2};
/// Dear ImGui refuses a frame of no length.
constexpr float kShortestFrame = 1e-4f;

ImVec2 toGui(Vec2 v) {
    return {v.x, v.y};
}

ImVec4 toGui(Color c) {
    return {c.r, c.g, c.b, c.a};
}

Vec2 fromGui(ImVec2 v) {
    return {v.x, v.y};
}

Color fromGui(ImU32 packed) {
    const ImVec4 c = ImGui::ColorConvertU32ToFloat4(packed);
    return {c.x, c.y, c.z, c.w};
}

void applyLook(ImGuiStyle& style) {
    style.FrameRounding = style.GrabRounding = style.WindowRounding = kRounding;
    style.FrameBorderSize = 1;
    style.GrabMinSize = 16;
    style.ItemSpacing = {8, 6};
    const auto paint = [&](Color color, std::initializer_list<ImGuiCol> parts) {
        for (const ImGuiCol part : parts) style.Colors[part] = toGui(color);
    };
    paint(Color::hex(0xfffaf0), {ImGuiCol_Text});
    paint(Color::hex(0x17121f, 0.92f), {ImGuiCol_WindowBg});
    paint(Color::hex(0x6f6a85), {ImGuiCol_Border, ImGuiCol_ButtonActive, ImGuiCol_FrameBgActive});
    paint(Color::hex(0x37324a),
          {ImGuiCol_Button, ImGuiCol_FrameBg, ImGuiCol_TitleBg, ImGuiCol_TitleBgActive});
    paint(Color::hex(0x524b6c), {ImGuiCol_ButtonHovered, ImGuiCol_FrameBgHovered});
    paint(Color::hex(0xd9a441), {ImGuiCol_CheckMark, ImGuiCol_SliderGrabActive});
    paint(Color::hex(0xa8762c), {ImGuiCol_SliderGrab});
}

void captionRow(const std::string& caption) {
    ImGui::SameLine();
    ImGui::TextUnformatted(caption.c_str());
}

std::shared_ptr<Texture> bakeFont(ImFontAtlas& atlas) {
    const std::filesystem::path file = EngineSetup::defaultAssetFolder() / "fonts/body.font";
    if (!std::filesystem::exists(file)) throw FatalError(fmt::format("{} is missing", file.string()));
    atlas.AddFontFromFileTTF(file.c_str(), kRasterSize);

    unsigned char* coverage = nullptr;
    Vec2i size{};
    // This call builds the atlas, which keeps ownership of the buffer.
    atlas.GetTexDataAsAlpha8(&coverage, &size.x, &size.y);
    // Glyphs are white with their coverage in alpha, so a vertex's colour alone decides how text
    // looks. The atlas also holds a white spot for plain shapes, which lets one texture serve the
    // whole mesh.
    Bitmap glyphs(size, Rgba8{255});
    for (Rgba8& pixel : glyphs.pixels) pixel.a = *coverage++;
    return std::make_shared<Texture>(std::move(glyphs));
}

void fillMesh(Mesh& mesh, const ImDrawData& drawn) {
    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;
    std::vector<Color> tints;
    std::vector<int> indices;
    for (const ImDrawList* list : std::span(drawn.CmdLists, drawn.CmdListsCount)) {
        // Indices count from the start of their own list, so they are shifted by the vertices
        // gathered before it: after a list of 100, index 3 becomes 103. This must come before the
        // list's own vertices are added, or the shift would be too large.
        for (const ImDrawIdx index : list->IdxBuffer) indices.push_back(countOf(vertices) + index);
        for (const ImDrawVert& vertex : list->VtxBuffer) {
            vertices.emplace_back(vertex.pos.x, -vertex.pos.y, 0);
            uvs.push_back(fromGui(vertex.uv));
            tints.push_back(fromGui(vertex.col));
        }
    }
    mesh.setVertices(std::move(vertices));
    mesh.setUvs(std::move(uvs));
    mesh.setColors(std::move(tints));
    mesh.setIndices(std::move(indices));
}

} // namespace

Ref<Gui> Gui::create() {
    const Ref<Object> root = Object::create("Gui");
    root->makePersistent();
    root->add<Canvas>(kCanvasOrder);
    const Ref<Object> sheet = Object::create("GuiSheet", root);
    sheet->stretch();
    return sheet->add<Gui>();
}

Gui::Gui() : context_(ImGui::CreateContext(), ImGui::DestroyContext), mesh_(std::make_shared<Mesh>()) {}

Gui::~Gui() = default;

void Gui::onCreate() {
    // Without a file name, Dear ImGui neither loads nor saves window settings.
    ImGui::GetIO().IniFilename = nullptr;
    applyLook(ImGui::GetStyle());
    const MaterialPtr material = Material::create("unlit");
    material->makeTransparent();
    // Negating y in `fillMesh` reverses the triangles' winding, so culling by side could drop
    // them.
    material->setInt("_Cull", static_cast<int>(Cull::Off));
    material->setMainTexture(bakeFont(*ImGui::GetIO().Fonts));
    picture_ = Object::create("GuiPicture", object());
    picture_->place(anchor::kTopLeft, {}, {});
    picture_->add<MeshRenderer>(mesh_, material);
}

void Gui::onAnimate() {
    beginFrame();
    for (GuiComponent* pass : GuiComponent::allActive()) {
        // A pass may set its own scale, which must not carry over to the next one.
        scale = Vec2{1};
        // Dear ImGui tells controls apart by a hash of their caption; the pass's address in it
        // keeps equal captions in two passes separate.
        ImGui::PushID(pass);
        guarded([&] { pass->onGui(*this); });
        ImGui::PopID();
    }
    endFrame();
}

void Gui::beginFrame() {
    controls_.clear();
    labels_.clear();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = toGui(screenSize());
    io.DeltaTime = std::max(gameTime().realDelta, kShortestFrame);
    const Vec2 at = input().pointer();
    // The pointer's y is flipped to count from the top. Dear ImGui takes -FLT_MAX as having no
    // mouse, so nothing is hovered then.
    io.MousePos = input().hasPointer() ? ImVec2{at.x, screenSize().y - at.y} : ImVec2{-FLT_MAX, -FLT_MAX};
    io.MouseDown[ImGuiMouseButton_Left] = input().isHeld(MouseButton::Left);

    ImGui::NewFrame();
    // One bare window covers the screen and takes what passes draw outside a panel. It isn't
    // brought to the front on a click, so panels stay above it.
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("Screen", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoBringToFrontOnFocus);
}

void Gui::endFrame() {
    ImGui::End();
    ImGui::Render();
    fillMesh(*mesh_, *ImGui::GetDrawData());
    // The vertices are in screen pixels, and the canvas would enlarge them by its factor; the
    // inverse cancels that.
    picture_->setLocalScale(1 / Canvas::scaleFactor());
}

Vec2 Gui::screen() const {
    return screenSize() / scale;
}

void Gui::label(Rect area, std::string_view text, const LabelStyle& style) {
    // The copy gives the font calls a terminated string. The reference holds only until the next
    // label, which may move the vector's contents.
    const std::string& shown = labels_.emplace_back(text);
    ImFont* font = ImGui::GetFont();
    const float height = kTextSize * style.size * std::min(scale.x, scale.y);
    const Vec2 size = fromGui(font->CalcTextSizeA(height, FLT_MAX, 0, shown.c_str()));
    // Alignment counts y from the bottom and rectangles from the top. For {0, 0.5}, a text 14 high
    // in an area 40 high starts (40 - 14) * 0.5 = 13 below the area's top, at its left edge.
    const Vec2 fromTopLeft{style.alignment.x, 1 - style.alignment.y};
    const Vec2 corner = area.min() * scale + (area.size() * scale - size) * fromTopLeft;

    ImDrawList& list = *ImGui::GetWindowDrawList();
    list.AddRectFilled(toGui(corner - kPlatePadding), toGui(corner + size + kPlatePadding),
                       ImGui::GetColorU32(toGui(style.background)), kRounding);
    list.AddText(font, height, toGui(corner), ImGui::GetColorU32(toGui(style.color)), shown.c_str());
}

Vec2 Gui::moveTo(Rect area) {
    // The smaller factor keeps text in proportion when the two scales differ. At a scale of 1 the
    // glyphs shrink to 14 / 32 = 0.44 of their baked size.
    ImGui::SetWindowFontScale(kTextSize * std::min(scale.x, scale.y) / kRasterSize);
    ImGui::SetCursorScreenPos(toGui(area.min() * scale));
    return area.size() * scale;
}

bool Gui::button(Rect area, const std::string& caption) {
    // The button is made while the arguments are evaluated, so it is the last item by the time
    // `note` asks for its rectangle.
    return note(caption, ImGui::Button(caption.c_str(), toGui(moveTo(area))));
}

bool Gui::slider(Rect area, const std::string& name, float& value, float min, float max) {
    ImGui::SetNextItemWidth(moveTo(area).x);
    // What follows "##" counts towards the control's identity but isn't drawn.
    return note(name, ImGui::SliderFloat(("##" + name).c_str(), &value, min, max, "%.2f"));
}

void Gui::panel(const std::string& title, const std::function<void()>& rows) {
    ImGuiIO& io = ImGui::GetIO();
    io.FontGlobalScale = kPanelTextSize * Canvas::scaleFactor() / kRasterSize;
    // Pushing the default font makes Dear ImGui work out its text size again, now with the global
    // scale set above.
    ImGui::PushFont(nullptr);
    // The pivot {1, 0} puts the window's top right corner at this point, so it grows leftwards and
    // down as its rows need.
    ImGui::SetNextWindowPos({io.DisplaySize.x - kMargin, kMargin}, ImGuiCond_Always, {1, 0});
    ImGui::Begin(title.c_str(), nullptr,
                 ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoMove);
    ImGui::PushItemWidth(kPanelSliderWidth * Canvas::scaleFactor());
    guarded(rows);
    ImGui::PopItemWidth();
    // Recording the whole window makes the gaps between its rows catch the pointer too.
    note(title, fromGui(ImGui::GetWindowPos()), fromGui(ImGui::GetWindowSize()));
    ImGui::End();
    // The scale goes back before the pop, because popping the font works out the text size from it
    // once more.
    io.FontGlobalScale = 1;
    ImGui::PopFont();
}

bool Gui::button(const std::string& caption) {
    return note(caption, ImGui::Button(caption.c_str()));
}

bool Gui::toggle(const std::string& name, bool& value) {
    return note(name, ImGui::Checkbox(name.c_str(), &value));
}

bool Gui::slider(const std::string& name, float& value, float min, float max) {
    // The slider is noted before its caption is drawn, since the caption would then be the last
    // item and give its own rectangle.
    const bool changed = note(name, ImGui::SliderFloat(("##" + name).c_str(), &value, min, max, "%.2f"));
    captionRow(name);
    return changed;
}

bool Gui::slider(const std::string& name, int& value, int min, int max) {
    const bool changed = note(name, ImGui::SliderInt(("##" + name).c_str(), &value, min, max));
    captionRow(name);
    return changed;
}

bool Gui::choice(int& chosen, std::span<const char* const> options) {
    const int before = chosen;
    for (int i = 0; i < countOf(options); ++i) note(options[i], ImGui::RadioButton(options[i], &chosen, i));
    // Clicking the option that is already chosen therefore counts as no change.
    return chosen != before;
}

bool Gui::note(const std::string& name, bool answer) {
    note(name, fromGui(ImGui::GetItemRectMin()), fromGui(ImGui::GetItemRectSize()));
    return answer;
}

void Gui::note(const std::string& name, Vec2 topLeft, Vec2 size) {
    // Flips the area to count from the bottom left, as the pointer does: on a screen 1080 high, a
    // control 30 high whose top is at 100 gets y = 950.
    controls_.push_back({name, {topLeft.x, screenSize().y - topLeft.y - size.y, size.x, size.y}});
}

std::optional<Rect> Gui::find(std::string_view name) const {
    for (const Control& control : controls_) {
        if (control.name == name) return control.area;
    }
    return std::nullopt;
}

bool Gui::shows(std::string_view partOfLabel) const {
    return std::any_of(labels_.begin(), labels_.end(),
                       [&](const std::string& text) { return text.find(partOfLabel) != std::string::npos; });
}

PointerRole Gui::pointerRole() const {
    const bool isOnControl = std::any_of(controls_.begin(), controls_.end(), [](const Control& control) {
        return control.area.contains(input().pointer());
    });
    return isOnControl ? PointerRole::Catches : PointerRole::None;
}

} // namespace samples
