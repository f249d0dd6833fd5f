#pragma once
#include "presenter/PagePicture.h"
#include <QImage>
#include <string>
#include <vector>

class MediaVolume;
class SpriteDrawer;

// The pictures of one learning-point page: those drawn on it (kept so that the page can be drawn
// again and the key points can keep theirs) and those read for it, so that each file is read once
// per page.
class PagePictures {
public:
    static constexpr int kPageCapacity = 80;
    static constexpr int kLoadedCapacity = 60;
    static constexpr const char* kFolder = "mathdemo\\pictures\\";
    static constexpr int kUnreadableText = 185;

    PagePictures(MediaVolume* media, SpriteDrawer& sprites);

    // The picture with exactly that name, read from kFolder the first time. A file that cannot be
    // read gives the Retry/Cancel prompt; after Cancel, or for a damaged file, the picture is empty
    // and draws nothing. Beyond kLoadedCapacity a picture is read each time it is asked for.
    QImage picture(const std::string& name);

    // Drawn pictures in drawing order. A picture beyond kPageCapacity is drawn but not kept.
    void add(const QImage& image, int x, int y);
    int count() const { return static_cast<int>(page_.size()); }
    const std::vector<PagePicture>& page() const { return page_; }
    // The pictures after the first n (a key point's own).
    std::vector<PagePicture> after(int n) const;
    void truncate(int n);
    void append(const std::vector<PagePicture>& pictures);
    int loadedCount() const { return static_cast<int>(loaded_.size()); }

    // Forgets every picture (a new page).
    void clear();

private:
    struct Loaded {
        std::string name;
        QImage image;
    };
    MediaVolume* media_;
    SpriteDrawer& sprites_;
    std::vector<PagePicture> page_;
    std::vector<Loaded> loaded_;

    QImage read(const std::string& name);
};
