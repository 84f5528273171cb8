#pragma once

#include "grid/types.h"

#include <string_view>
#include <vector>

namespace Mosa {

/// Which texels of a mask texture are not clear, as they were when it was read.
class VisibilityMask {
public:
    /// No texture leaves the mask unusable. So does one that cannot be read, which logs `complaint`.
    void read(const TexturePtr& texture, std::string_view complaint);

    bool isUsable() const { return !opaque_.empty(); }
    /// The texture spans -0.5 to 0.5 on both axes, and nothing beyond it is covered.
    bool covers(Vec2 point) const;

private:
    std::vector<bool> opaque_;
    engine::Vec2i size_{};
};

} // namespace Mosa
