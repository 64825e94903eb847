/*
 * Pages through thumbnails without storing which page or category is open: that is read back from
 * the thumbnails' scales, and the arrows' state from their opacity. Code elsewhere that changes
 * either therefore changes what paging does. setArrows must come before any method that touches
 * the arrows.
 */
#include "toolkit/paged_thumbnails.h"

#include "engine/scene/sprite.h"

void PagedThumbnails::setArrows(engine::Sprite* up, engine::Sprite* down) {
    up_ = up;
    down_ = down;
}

void PagedThumbnails::setCategory(int category, std::vector<engine::Sprite*> thumbnails) {
    categories_[category] = std::move(thumbnails);
}

// Items count from 1, so item 1 is index 0; one out of range gives null, but the category is not
// checked.
engine::Sprite* PagedThumbnails::thumbnail(int category, int item) const {
    const auto& items = categories_[category];
    return item >= 1 && item <= static_cast<int>(items.size()) ? items[item - 1] : nullptr;
}

void PagedThumbnails::firstPageArrows() {
    up_->setOpacity(kDimmed);
    down_->setOpacity(kActive);
}

void PagedThumbnails::hideAll() {
    for (auto& items : categories_) {
        for (engine::Sprite* item : items) {
            item->stopAllActions();
            item->setScale(0);
        }
    }
}

// Leaves other categories and the arrows as they are; hideAll and firstPageArrows see to those.
void PagedThumbnails::showFirstPage(int category) {
    showPage(category, false);
}

bool PagedThumbnails::upActive() const {
    return up_->opacity() == kActive;
}

bool PagedThumbnails::downActive() const {
    return down_->opacity() == kActive;
}

void PagedThumbnails::pageDown() {
    up_->setOpacity(kActive);
    down_->setOpacity(kDimmed);
    for (int category = 1; category < kMostCategories; ++category) {
        if (pageShows(category, false)) return showPage(category, true);
    }
}

void PagedThumbnails::pageUp() {
    down_->setOpacity(kActive);
    up_->setOpacity(kDimmed);
    for (int category = 1; category < kMostCategories; ++category) {
        if (pageShows(category, true)) return showPage(category, false);
    }
}

void PagedThumbnails::showPage(int category, bool second) {
    const auto& items = categories_[category];
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        items[i]->stopAllActions();
        // Of six items, indices 0 to 3 make the first page and 4 and 5 the second, which takes
        // everything from the fifth item on.
        items[i]->setScale((i >= kPerPage) == second ? 1.0f : 0.0f);
    }
}

bool PagedThumbnails::pageShows(int category, bool second) const {
    const auto& items = categories_[category];
    const int first = second ? kPerPage : 0;
    // The page's first item stands for the whole page; the size test keeps the index in range.
    return static_cast<int>(items.size()) > first && items[first]->scale() > 0;
}
