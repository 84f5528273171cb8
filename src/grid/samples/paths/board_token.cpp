#include "grid/samples/grid_samples.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/resources.h"
#include "grid/movement/grid_move.h"
#include "grid/samples/stage/cell_visits.h"
#include "grid/samples/stage/pictures.h"
#include "grid/samples/stage/stage.h"

namespace samples {
namespace {

class Demo28 : public Component {
public:
    TexturePtr whiteCell;
    TexturePtr blackCell;
    const Sprite* pieceSprite = nullptr;

    void onStart() override {
        grid = Cellmosaic::instance();
        buildBoard();
        piece = Object::create("Piece", grid->object());
        piece->add<SpriteRenderer>(pieceSprite, 1);
        piece->setLocalScale(0.25f);
        grid->MoveTo(piece, grid->CellGetAtPosition(4, 4));
        grid->OnCellClick.connect(Ref(this), &Demo28::movePiece);
    }

    void onUpdate() override {
        if (input().wasPressed(Key::Space)) Cellmosaic::MovePauseToggle(piece);
    }

private:
    void buildBoard() {
        grid->setGridTopology(GRID_TOPOLOGY::Box);
        grid->setRowCount(8);
        grid->setColumnCount(8);
        for (const auto& cell : grid->cells)
            grid->CellSetTexture(cell->index, (cell->row + cell->column) % 2 == 0 ? blackCell : whiteCell);
    }

    void movePiece(Cellmosaic&, int cellIndex, int /*buttonIndex*/) {
        constexpr float kVelocity = 2;
        const std::vector<int> path = grid->FindPath(grid->CellGetIndex(piece->position(), true), cellIndex);
        if (path.empty()) return;
        const Ref<GridMove> move = grid->MoveTo(piece, path, kVelocity);
        // A trip that replaces another keeps its listeners.
        move->OnMoveEnd.clear();
        move->OnMoveEnd.connect([square = grid->cellAt(cellIndex)->coordinates()](Ref<Object>) {
            logInfo("Piece moved to {}", square);
        });
    }

    Ref<Cellmosaic> grid;
    Ref<Object> piece;
};

void build() {
    constexpr Vec2 kGrain{2, 12};
    addFrontCamera(kNight, 2.4f);
    GridSettings settings = boxes(2, 2);
    settings.cellBorderColor = kNight;
    addBoard(settings, {4, 4});
    const Ref<Demo28> demo = addScript<Demo28>("Demo28");
    demo->whiteCell = paintMottled(Color::hex(0xcfae7c), Color::hex(0xe6cb9c), kGrain);
    demo->blackCell = paintMottled(Color::hex(0x5b3a24), Color::hex(0x7a5134), kGrain);
    demo->pieceSprite = resources().sprite("Samples/knight");
}

void tour(Visitor& visitor) {
    visitor.clickAt(onCell(1, 0));
    visitor.wait(0.6f);
}

} // namespace

Sample boardPieceSample() {
    return {"board-token", "A piece moves along the path to the clicked square; Space pauses it.", build,
            tour};
}

} // namespace samples
