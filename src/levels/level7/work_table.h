#pragma once

// What the cake stand's two work tables, cake building and gift wrapping, do alike. A tap on a tab shows the first
// page of its thumbnails; a tap on a thumbnail puts its item on the work or, tapped again, takes it off; each tap
// bounces, clicks and locks touches for a moment. A pick gets a sparkle sound and, unless the voice lock holds, a
// praise line. Each table fills in what is its own: its work, its records and its touch lock's callback.

#include <array>
#include <span>
#include <string>

#include "engine/core/geometry.h"
#include "toolkit/game_scene.h"
#include "toolkit/paged_thumbnails.h"

namespace engine {
class Sprite;
}

class WorkTable : public GameScene {
public:
    void Hide_all();
    /// The sparkle sound of a pick, and a praise line unless the voice lock holds.
    void Random_appreciation();
    /// Frees the voice lock.
    void sound_active();

protected:
    /// `praise` holds the praise lines in entries 1 to 11; entry 0 is never drawn.
    explicit WorkTable(std::span<const char* const, 12> praise) : praise_(praise) {}

    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    bool hit(const engine::Sprite* node) const;

    void tabTap(int category);
    void thumbnailTap(int category, int item);
    /// Takes the item of `category` off the work: the first category leaves the work bare, the others hide their
    /// layers.
    void deselect(int category);

    // What each table does its own way.
    /// Touches stay locked for a moment; the table's own callback frees them.
    virtual void lockTouches() = 0;
    virtual void selectedButton(int tab) = 0;
    /// What the tab of `category` adds once its page shows.
    virtual void tabChosen(int category);
    /// The current work's record of `category`: the item on it, 0 for none.
    virtual int& pickOf(int category) = 0;
    /// The record of `category` has just changed, to another item or to none.
    virtual void recordChanged(int category) = 0;
    /// The item of `category` in its record has just gone on the work.
    virtual void picked(int category) = 0;
    /// The current work, as it looks with nothing of the first category on it.
    virtual engine::Sprite* work() const = 0;
    virtual std::string bareWork() const = 0;
    /// The layers that `category` 2..4 puts on the current work; the second may be null.
    virtual std::array<engine::Sprite*, 2> layersOf(int category) const = 0;

    std::array<engine::Sprite*, 5> tabs_{};  // By category, 1 to 4.
    PagedThumbnails panel_;
    engine::Vec2 touchPoint_;
    int category_ = 1;
    bool touchLock_ = false;
    bool voiceLock_ = false;

private:
    std::span<const char* const, 12> praise_;
    int sparkleDraw_ = 0;
    int praiseDraw_ = 0;
};
