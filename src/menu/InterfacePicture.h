#pragma once
#include <QImage>
#include <string>
#include <string_view>

class MediaVolume;

// One of the interface pictures of the media volume ("mathint\" + name): a menu background or a
// staff room. It remembers which picture it holds, so a picture is read only when the name changes.
class InterfacePicture {
public:
    // The program's message when a picture cannot be read (followed by a blank and text 197).
    static constexpr int kCannotLoadText = 185;

    enum class Looks { Opaque, SeeThrough };

    InterfacePicture(MediaVolume* volume, Looks looks);

    // Loads the picture unless it is the one held. A picture that cannot be read has been reported
    // with Retry and Cancel by the media volume; the old picture is then dropped, and the next
    // request tries again. Returns whether the picture changed.
    bool load(const std::string& name);
    void forget();

    const std::string& name() const { return name_; }
    const QImage& image() const { return image_; }

    // The palette entry drawn see-through in a picture that looks SeeThrough: the sprites' one
    // for an 8-bit picture no larger than a sprite, none (-1) for any other.
    static int seeThroughIndex(std::string_view bytes);

private:
    MediaVolume* volume_;
    Looks looks_;
    std::string name_;
    QImage image_;
};
