#pragma once

// The thumbnail column of a side panel: the items of one category at a time, four to a page, paged with an up and a
// down arrow. A shown thumbnail has its full scale and a hidden one scale 0, so a hidden one takes no tap; an arrow's
// opacity says whether it can be used.

#include <array>
#include <cstdint>
#include <vector>

namespace engine {
class Sprite;
}

class PagedThumbnails {
public:
    static constexpr int kPerPage = 4;
    static constexpr int kMostCategories = 6;  // Categories 1..5.
    static constexpr std::uint8_t kActive = 255;
    static constexpr std::uint8_t kDimmed = 150;

    void setArrows(engine::Sprite* up, engine::Sprite* down);
    /// The thumbnails of a category 1..5, item 1 first. Categories are searched for a shown page in number order.
    void setCategory(int category, std::vector<engine::Sprite*> thumbnails);
    engine::Sprite* thumbnail(int category, int item) const;

    /// The arrows as the first page shows them: up dimmed, down active.
    void firstPageArrows();
    /// Stops every thumbnail and hides it.
    void hideAll();
    /// Shows items 1..4 of the category at once.
    void showFirstPage(int category);
    bool upActive() const;
    bool downActive() const;
    /// Swaps the arrows, and shows the second page of the first category whose first page shows, if any.
    void pageDown();
    /// Swaps the arrows back, and shows the first page of the first category whose second page shows, if any.
    void pageUp();

private:
    void showPage(int category, bool second);
    bool pageShows(int category, bool second) const;

    engine::Sprite* up_ = nullptr;
    engine::Sprite* down_ = nullptr;
    std::array<std::vector<engine::Sprite*>, kMostCategories> categories_{};
};
