#pragma once

#include <functional>
#include <memory>

// The picture that the user waits for comes before the panes' work beside it. Its decoding holds a
// PictureFirst for as long as it lasts, and that work calls yieldToPictures between its steps, which waits
// while any is held. Any thread.
namespace Platform {

class PictureFirst {
public:
    // Held while the returned value lives; copies of it share the one hold.
    static std::shared_ptr<const PictureFirst> hold();

    ~PictureFirst();
    PictureFirst(const PictureFirst&) = delete;
    PictureFirst& operator=(const PictureFirst&) = delete;

private:
    PictureFirst();
};

// Waits while a picture is held, and returns at once once `isWanted` answers false. Work that stops being
// wanted calls wakeYieldingWork, so that it is asked again.
void yieldToPictures(const std::function<bool()>& isWanted = {});
void wakeYieldingWork();

} // namespace Platform
