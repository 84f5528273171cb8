#pragma once

#include "worldmap/grid_click_detector.h"

namespace vell {

/// The three shops of the scene "ShopScene". It sits on the object "Shop Canvas".
class ShopController : public Component {
public:
    /// Makes a shop's wares anew, its artifact shelf included.
    void restock(ShopType type);
    void open(ShopType type);
};

} // namespace vell
