#pragma once

/// What the scenes of the grid's samples are furnished with: cameras, grids and lines of text.

#include "engine/render/camera.h"
#include "grid/cellmosaic.h"
#include "grid/samples/frame/gui.h"

namespace samples {

using namespace Mosa;

inline constexpr Color kPaper = Color::hex(0xe9e2d0);
inline constexpr Color kNight = Color::hex(0x1d1728);
inline constexpr Color kSky = Color::hex(0xb9d4e8);
inline constexpr Color kSlate = Color::hex(0x2f4458);

/// Boards that leave room for labels above and the way back below. The first also leaves room for a panel.
inline constexpr Vec2 kBoard{510, 340};
inline constexpr Vec2 kWideBoard{780, 340};
/// In the proportions of the world map.
inline constexpr Vec2 kMapBoard{608, 342};

inline constexpr LabelStyle kBlackCentred{colors::kBlack, anchor::kCenter};
inline constexpr LabelStyle kWhiteCentred{colors::kWhite, anchor::kCenter};
inline constexpr LabelStyle kBlackLeft{colors::kBlack, anchor::kLeft};
inline constexpr LabelStyle kWhiteLeft{colors::kWhite, anchor::kLeft};

// Settings to start from: pale borders and no territories.

GridSettings boxes(int rows, int columns);
GridSettings hexagons(int rows, int columns);
GridSettings irregularCells(int count);
/// The same settings with so many territories, whose frontiers are drawn.
GridSettings withTerritories(GridSettings settings, int count);

/// Looks along +z, without perspective, at boards about the origin.
Ref<Camera> addFrontCamera(Color background, float halfHeight = 240);
Ref<Camera> addPerspectiveCamera(Vec3 position, Vec3 target, Color background = kSky);
void lookAt(Ref<Object> viewer, Vec3 target);

/// A grid that stands upright at the origin.
Ref<Cellmosaic> addBoard(GridSettings settings, Vec2 size = kBoard, Color color = kSlate);
/// A grid that lies level at the origin, with its rows along +z.
Ref<Cellmosaic> addFloor(GridSettings settings, Vec2 size, Color color = kSlate);
Ref<Object> addSphere(std::string name, Color color, Vec3 position, float diameter);

/// A new object of that name, with the script on it.
template <class Script>
Ref<Script> addScript(std::string name) {
    return Object::create(std::move(name))->add<Script>();
}

/// A label across the screen, `y` below its top. It sets the pass's scale to follow the screen's size.
void banner(Gui& gui, float y, std::string_view text, const LabelStyle& style = kBlackCentred,
            float height = 30);

} // namespace samples
