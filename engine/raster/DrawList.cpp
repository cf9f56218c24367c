/*
 * Records drawing operations and replays them for a band of rows. Each operation is a small
 * command plus an entry in the array for its kind, and the command's index is that array's size
 * just before the push, so the two must be appended together. Draw leaves the list unchanged, so
 * one recording serves band after band until Reset.
 */
#include "engine/raster/DrawList.h"

#include <algorithm>
#include <limits>

#include "engine/raster/FrameBuffer.h"

namespace engine {

namespace {

std::uint32_t Next(std::size_t size) { return static_cast<std::uint32_t>(size); }

std::ptrdiff_t At(const FrameBuffer& frame, int x, int y) {
    return static_cast<std::ptrdiff_t>(y) * frame.width() + x;
}

void ClearRows(FrameBuffer& frame, int rowBegin, int rowEnd, Color32 color) {
    const std::ptrdiff_t first = At(frame, 0, rowBegin), last = At(frame, 0, rowEnd);
    std::fill(frame.pixels().begin() + first, frame.pixels().begin() + last, color);
    std::fill(frame.depth().begin() + first, frame.depth().begin() + last, std::numeric_limits<float>::infinity());
}

void FillRows(FrameBuffer& frame, int rowBegin, int rowEnd, const PixelRect& rect, Color32 color) {
    // Only rows are clipped here; the columns are used as given, so the rect must already lie
    // within the frame's width.
    for (int y = std::max(rowBegin, rect.y0); y < std::min(rowEnd, rect.y1); ++y)
        std::fill_n(frame.pixels().begin() + At(frame, rect.x0, y), rect.x1 - rect.x0, color);
}

}  // namespace

void DrawList::Reset() {
    commands_.clear();
    solids_.clear();
    triangles_.clear();
    blends_.clear();
    kept_.clear();
}

void DrawList::Clear(Color32 color) {
    // The widest row range lets a clear reach every band. Its rect stays empty because ClearRows
    // works on whole rows.
    commands_.push_back(Command{Kind::Clear, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                                Next(solids_.size())});
    solids_.push_back(Solid{PixelRect{}, color});
}

void DrawList::Fill(const PixelRect& rect, Color32 color) {
    if (rect.empty()) return;
    commands_.push_back(Command{Kind::Fill, rect.y0, rect.y1, Next(solids_.size())});
    solids_.push_back(Solid{rect, color});
}

void DrawList::Add(const RasterTriangle& triangle) {
    // maxY is the last row included, while a command's range ends one past it: rows 3 to 5 are
    // stored as [3, 6).
    commands_.push_back(Command{Kind::Triangle, triangle.minY, triangle.maxY + 1, Next(triangles_.size())});
    triangles_.push_back(triangle);
}

void DrawList::Add(const CoverageBlend& blend) {
    if (blend.box.empty()) return;
    commands_.push_back(Command{Kind::Blend, blend.box.y0, blend.box.y1, Next(blends_.size())});
    blends_.push_back(blend);
}

const std::uint8_t* DrawList::Keep(std::vector<std::uint8_t> bitmap) {
    // Moving a vector hands over its buffer, also when kept_ itself grows, so pointers returned
    // earlier stay valid until Reset.
    kept_.push_back(std::move(bitmap));
    return kept_.back().data();
}

void DrawList::Draw(FrameBuffer& frame, int rowBegin, int rowEnd) const {
    // The renderer rounds the rows per band up, so a last band may reach past the bottom edge or
    // even start beyond it.
    rowBegin = std::max(rowBegin, 0);
    rowEnd = std::min(rowEnd, frame.height());
    if (rowBegin >= rowEnd) return;
    for (const Command& command : commands_) {
        if (command.y1 <= rowBegin || command.y0 >= rowEnd) continue;
        switch (command.kind) {
            case Kind::Clear: ClearRows(frame, rowBegin, rowEnd, solids_[command.index].color); break;
            case Kind::Fill: FillRows(frame, rowBegin, rowEnd, solids_[command.index].rect, solids_[command.index].color); break;
            case Kind::Triangle: triangles_[command.index].Fill(frame, rowBegin, rowEnd); break;
            case Kind::Blend: blends_[command.index].Draw(frame, rowBegin, rowEnd); break;
        }
    }
}

}  // namespace engine
