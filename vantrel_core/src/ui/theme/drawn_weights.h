#pragma once

#include <QString>
#include <functional>
#include <future>

namespace vantrel {

// For the type scale's in-between weights (600 and 800): the weight of the installed style that Qt draws each
// with in the theme's family, where asking for that weight draws the very same. A text that asks for it
// shares its font engine, glyph cache and texture with the family's other texts of that size and style;
// asking for 600 where the family has no such face would make each of them anew, on the GUI thread and the
// render thread, to draw the same glyphs. A weight it does not cover, or a family Qt does not find, stays as
// it is.
class DrawnWeights {
public:
    // Waits, when it goes, for the finding it stands for: that thread reads fonts, which the application's
    // end would pull away from under it.
    class Prefetch {
    public:
        explicit Prefetch(std::shared_future<void> done) : done_(std::move(done)) {}
        ~Prefetch() { done_.wait(); }
        Prefetch(const Prefetch&) = delete;
        Prefetch& operator=(const Prefetch&) = delete;

    private:
        std::shared_future<void> done_;
    };

    // Starts finding them on a thread of their own, off the window's first frame, for the family that
    // `family` names there (it may read the font database, which can take a while to fill). Keep what it
    // returns while the application lives.
    [[nodiscard]] static Prefetch prefetch(std::function<QString()> family);

    // What to ask for instead of `weight`; waits for a prefetch under way, finds them here without one.
    [[nodiscard]] static int drawnWeight(const QString& family, int weight);

    // Lets what was found go, for the fonts installed changed.
    static void forget();
};

} // namespace vantrel
