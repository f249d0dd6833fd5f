#pragma once
#include <QImage>
#include <array>
#include <optional>
#include <string>

// The program's own pictures that the topic menu draws: the four check-box looks, the "go"
// button in its three looks, the two score-view icons and the title-line icons. Each is read the
// first time it is drawn: the first screen shows only a few of them. Pictures that are missing
// stay null and the menu draws a plain stand-in.
class MenuPictures {
public:
    enum class GoLook { Normal, Pressed, Hover };

    // Reads every picture again when next drawn.
    void load();
    // Check-box picture 1-4: empty, ticked, something below ticked, ticked with items below.
    const QImage& tick(int picture) const;
    const QImage& go(GoLook look) const;
    // Score view 1 or 2.
    const QImage& viewType(int view) const;
    // Icon 0 the course, 1-4 the subject areas, 5 a group or topic.
    const QImage& titleGraphic(int n) const;

private:
    enum class Looks { AsStored, SeeThrough };
    struct Picture {
        std::string name;
        Looks looks;
        std::optional<QImage> image;   // read on first use
    };
    static Picture stored(std::string name) { return {std::move(name), Looks::AsStored, {}}; }
    static Picture seeThrough(std::string name) { return {std::move(name), Looks::SeeThrough, {}}; }
    static const QImage& read(Picture& picture);

    mutable std::array<Picture, 4> ticks_{stored("tick1.bmp"), stored("tick2.bmp"), stored("tick3.bmp"), stored("tick4.bmp")};
    mutable std::array<Picture, 3> go_{seeThrough("go.bmp"), seeThrough("goGrey.bmp"), seeThrough("goHover.bmp")};
    mutable std::array<Picture, 2> viewType_{seeThrough("viewType1.bmp"), seeThrough("viewType2.bmp")};
    mutable std::array<Picture, 6> titleGraphics_{seeThrough("titleGraphic0.bmp"), seeThrough("titleGraphic1.bmp"),
                                                 seeThrough("titleGraphic2.bmp"), seeThrough("titleGraphic3.bmp"),
                                                 seeThrough("titleGraphic4.bmp"), seeThrough("titleGraphic5.bmp")};
};
