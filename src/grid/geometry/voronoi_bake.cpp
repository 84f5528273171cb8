/*
 * Turns computed Voronoi cells into bytes and back while keeping edges shared: an edge object met
 * again is written as the number of its first entry, and reading hands out the same pointer for
 * it. Writer and Reader go through the fields in the same order, so a change to one needs its
 * match in the other. Reader uses up its input from the front and throws a BakeFault at the first
 * count, reference or coordinate that does not hold, which VoronoiDeserializeData turns into a
 * warning and no result.
 */
#include "grid/geometry/voronoi_bake.h"

#include "engine/core/log.h"

#include <bit>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <unordered_map>

namespace Mosa::Geom {
namespace {

static_assert(std::endian::native == std::endian::little, "Baked numbers are copied as they lie in memory.");

constexpr std::int32_t kNewSegment = -1;
// A cell without entries takes 8 + 8 + 2 = 18 bytes, and an entry that only refers back takes 4.
// Counts are checked against these floors, so they must follow the layout when it changes.
constexpr std::size_t kSmallestCell = 2 * sizeof(double) + sizeof(std::int16_t);
constexpr std::size_t kSmallestEntry = sizeof(std::int32_t);
/// Sites and deleted edges may lie outside the square, but a site must fit the float that a cell keeps.
constexpr double kAnywhere = std::numeric_limits<float>::max();
constexpr double kInSquare = Point::kHalfSide + Point::PRECISION;

class Writer {
public:
    template <class Number>
    void write(Number number) {
        bytes.resize(bytes.size() + sizeof number);
        std::memcpy(&bytes[bytes.size() - sizeof number], &number, sizeof number);
    }

    void WriteCell(const VoronoiCell& cell) {
        writePoint(cell.center);
        write(static_cast<std::int16_t>(cell.segments.size()));
        for (const SegmentPtr& segment : cell.segments) writeEntry(*segment);
    }

    std::vector<std::uint8_t> bytes;

private:
    void writePoint(Point p) {
        write(p.x);
        write(p.y);
    }

    void writeEntry(const Segment& segment) {
        // The number goes up for repeats too. With edges e, f in one cell and f, g in the next,
        // the references written are -1, -1, 1, -1, and g is entry 3.
        const auto [first, isNew] = firstEntries_.try_emplace(&segment, entryCount_++);
        write(isNew ? kNewSegment : first->second);
        if (!isNew) return;
        writePoint(segment.start);
        writePoint(segment.end);
        write<std::uint8_t>(segment.border);
        write<std::uint8_t>(segment.deleted);
    }

    std::unordered_map<const Segment*, std::int32_t> firstEntries_;
    std::int32_t entryCount_ = 0;
};

// Has a type of its own so that only faults in the bytes are caught; a failed allocation still
// reaches the caller.
struct BakeFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void require(bool condition, const char* fault) {
    if (!condition) throw BakeFault(fault);
}

// NaN is refused as well, because comparing it with the limit gives false.
void requireWithin(Point p, double limit) {
    require(std::abs(p.x) <= limit && std::abs(p.y) <= limit, "a coordinate is out of range");
}

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : rest_(bytes) {}

    std::vector<VoronoiCell> readCells() {
        std::vector<VoronoiCell> cells(readCount<std::int32_t>(kSmallestCell));
        require(!cells.empty(), "it has no cells");
        for (VoronoiCell& cell : cells) cell = ReadCell();
        require(rest_.empty(), "bytes follow the last cell");
        return cells;
    }

private:
    template <class Number>
    Number read() {
        Number number;
        require(rest_.size() >= sizeof number, "it ends early");
        std::memcpy(&number, rest_.data(), sizeof number);
        rest_ = rest_.subspan(sizeof number);
        return number;
    }

    /// Checked against the bytes that are left, before anything is allocated for it.
    template <class Number>
    std::size_t readCount(std::size_t smallestItem) {
        const Number count = read<Number>();
        // Dividing cannot overflow, as multiplying the count could. With 40 bytes left and 18 for
        // the smallest cell, a count of 3 is refused.
        require(count >= 0 && static_cast<std::size_t>(count) <= rest_.size() / smallestItem,
                "a count does not fit its length");
        return count;
    }

    Point readPoint() {
        const double x = read<double>();
        return {x, read<double>()};
    }

    VoronoiCell ReadCell() {
        VoronoiCell cell{.center = readPoint()};
        requireWithin(cell.center, kAnywhere);
        cell.segments.resize(readCount<std::int16_t>(kSmallestEntry));
        for (SegmentPtr& segment : cell.segments) {
            segment = readEntry();
            // Repeats are listed as well, which keeps the numbering in step with Writer.
            entries_.push_back(segment);
        }
        return cell;
    }

    SegmentPtr readEntry() {
        const std::int32_t reference = read<std::int32_t>();
        if (reference < 0) return readSegment();
        // The entry being read is not in the list yet, so it cannot refer to itself either.
        require(reference < engine::countOf(entries_), "an entry refers to a later one");
        return entries_[reference];
    }

    SegmentPtr readSegment() {
        const Point start = readPoint();
        const Point end = readPoint();
        SegmentPtr segment = makeSegment(start, end, read<std::uint8_t>() == 1);
        segment->deleted = read<std::uint8_t>() == 1;
        // Has to wait for the deleted flag, which picks the limit.
        for (const Point p : {start, end}) requireWithin(p, segment->deleted ? kAnywhere : kInSquare);
        return segment;
    }

    std::span<const std::uint8_t> rest_;
    SegmentList entries_;
};

} // namespace

std::vector<std::uint8_t> VoronoiSerializeData(std::span<const VoronoiCell> cells) {
    if (cells.empty()) return {};
    Writer writer;
    writer.write<std::int32_t>(engine::countOf(cells));
    for (const VoronoiCell& cell : cells) {
        // Tested before WriteCell narrows the size: 32767 edges still fit, while 32768 would turn
        // negative.
        if (engine::countOf(cell.segments) > std::numeric_limits<std::int16_t>::max()) {
            engine::logWarning("The grid cannot be baked: a cell has {} edges.", cell.segments.size());
            return {};
        }
        writer.WriteCell(cell);
    }
    // A member is not moved from implicitly; without the move the bytes would be copied.
    return std::move(writer.bytes);
}

std::optional<std::vector<VoronoiCell>> VoronoiDeserializeData(std::span<const std::uint8_t> bytes) {
    try {
        return Reader(bytes).readCells();
    } catch (const BakeFault& fault) {
        engine::logWarning("The baked grid cannot be read: {}.", fault.what());
        return std::nullopt;
    }
}

} // namespace Mosa::Geom
