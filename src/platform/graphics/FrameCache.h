#pragma once
#include <QImage>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class SpriteDrawer;

// The most recently used animation frames, so that a tutor's talking loop does not read the same
// files again and again. Up to kCapacity pictures; when full, the one used longest ago is
// replaced. Frames are read through the given reader with their path below MediaRoot
// ("animate\" + name); the reader shows the program's Retry/Cancel prompt itself and gives nothing
// when the pupil cancels.
class FrameCache {
public:
    static constexpr int kCapacity = 20;
    // Where the frames lie below MediaRoot.
    static constexpr const char* kFolder = "animate\\";
    using Reader = std::function<std::optional<std::string>(const std::string& relativePath)>;

    FrameCache(SpriteDrawer& sprites, Reader reader);

    // The frame with this file name (for example "vav12.dib"), loading it when it is not held.
    // Nothing for names without a dot or whose part before the dot is empty or "0" (the scripts'
    // way of saying "no frame"), and for files that could not be read. A file that is not a
    // picture is held as an empty picture, which draws nothing.
    const QImage* pictureBuffer(const std::string& name);

    int size() const { return static_cast<int>(entries_.size()); }
    bool holds(const std::string& name) const;
    std::uint32_t useClock() const { return clock_; }
    void clear();

private:
    struct Entry {
        std::string name;
        QImage picture;
        std::uint32_t stamp = 0;
    };
    SpriteDrawer& sprites_;
    Reader reader_;
    std::vector<Entry> entries_;
    std::uint32_t clock_ = 0;
};
