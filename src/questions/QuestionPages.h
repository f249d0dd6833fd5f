#pragma once
#include <QImage>
#include <string>
#include <vector>

// The pages of one question and what each holds, so that paging back and forth redraws a page from
// its stored content without running the script again. A question has at most kMaxPages pages,
// each with at most kMaxLines text lines and kMaxPictures pictures.
class QuestionPages {
public:
    static constexpr int kMaxPages = 12;
    static constexpr int kMaxLines = 120;
    static constexpr int kMaxPictures = 120;

    struct TextLine {
        std::string text;
        int x = 0;
        int y = 0;
    };
    struct Picture {
        QImage image;
        int x = 0;
        int y = 0;
    };
    struct BoxLine {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    };
    struct Page {
        std::vector<TextLine> lines;
        std::vector<Picture> pictures;
        std::vector<BoxLine> boxLines;
        int firstField = 1;          // answer fields firstField..lastField were made on this page
        int lastField = 0;
        int firstKeyStepField = 1;
        int lastKeyStepField = 0;
    };

    QuestionPages() { reset(); }

    // One empty page 1, shown.
    void reset();
    // Adds an empty page after the last and shows it; its fields start with the ones given. False
    // (and nothing changes) when the question already has kMaxPages pages.
    bool startNewPage(int nextField, int nextKeyStepField);

    int currentPage() const { return current_; }
    int lastPage() const { return static_cast<int>(pages_.size()); }
    // Shows page n (1..lastPage); other values are ignored.
    void show(int n);

    Page& page(int n) { return pages_.at(static_cast<size_t>(n - 1)); }
    const Page& page(int n) const { return pages_.at(static_cast<size_t>(n - 1)); }
    Page& current() { return page(current_); }
    const Page& current() const { return page(current_); }

    // False when the page already holds kMaxLines lines.
    bool addLine(const TextLine& line);
    // The position of the new picture on the current page (1-based); 0 when the page is full.
    int addPicture(const Picture& picture);
    // The picture at a position of the current page, or nothing outside the page's pictures.
    Picture* picture(int position);

private:
    std::vector<Page> pages_;
    int current_ = 1;
};
