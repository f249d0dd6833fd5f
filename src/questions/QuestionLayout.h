#pragma once
#include <cstdint>
#include <string>
#include <vector>

// What the pupil can work with on a question's pages: answer fields, key-step fields, draggable
// items and word tiles, with their rectangles in surface pixels. The renderer creates them as the
// script's text lines are drawn; answer entry, dragging and marking read and change them.
// Positions count from 1 as the scripts count fields; every table has a fixed limit and refuses
// what would go beyond it (add... gives 0).
class QuestionLayout {
public:
    static constexpr int kMaxFields = 110;
    static constexpr int kMaxKeyStepFields = 20;
    static constexpr int kMaxItems = 50;
    static constexpr int kMaxTiles = 50;

    enum FieldType { Other = 0, Number = 1, Letter = 2, Picture = 4, Formula = 5 };
    enum ItemKind { ValueItem = 1, FormulaItem = 5 };

    static constexpr std::uint32_t kWhite = 0xFFFFFF;

    struct Rect {
        int left = 0, top = 0, right = 0, bottom = 0;
        bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
        bool operator==(const Rect&) const = default;
    };
    struct AnswerField {
        Rect rect;
        std::string text;        // ends with one space (the cursor) when it holds something
        std::string unitMarker;  // ">cm", "<£", "<-£" or empty
        int type = Other;
        std::uint32_t colour = kWhite;
    };
    struct KeyStepField {
        Rect rect;
        std::string text;
        std::uint32_t colour = kWhite;
    };
    struct DragItem {
        int x = 0, y = 0, width = 0, height = 0;
        std::string text;
        int page = 1;
        int kind = ValueItem;
    };
    struct WordTile {
        int x = 0, y = 0, width = 0, height = 0;
        std::string text;
        int page = 1;
    };

    // The field type a field code's letter asks for ("n" number, "a" letter, "p" picture, "f"
    // formula, either case; 0 for any other letter).
    static int fieldTypeFor(char letter);

    void clear();

    int addField(const AnswerField& field);
    int fieldCount() const { return static_cast<int>(fields_.size()); }
    AnswerField& field(int n) { return fields_.at(static_cast<size_t>(n - 1)); }
    const AnswerField& field(int n) const { return fields_.at(static_cast<size_t>(n - 1)); }
    bool hasField(int n) const { return n >= 1 && n <= fieldCount(); }
    // The field among first..last under the point; 0 when none.
    int fieldAt(int x, int y, int first, int last) const;

    int addKeyStepField(const KeyStepField& field);
    int keyStepFieldCount() const { return static_cast<int>(keySteps_.size()); }
    KeyStepField& keyStepField(int n) { return keySteps_.at(static_cast<size_t>(n - 1)); }
    const KeyStepField& keyStepField(int n) const { return keySteps_.at(static_cast<size_t>(n - 1)); }

    int addItem(const DragItem& item);
    int itemCount() const { return static_cast<int>(items_.size()); }
    const DragItem& item(int n) const { return items_.at(static_cast<size_t>(n - 1)); }
    // The item of the page under the point; 0 when none.
    int itemAt(int x, int y, int page) const;

    int addTile(const WordTile& tile);
    int tileCount() const { return static_cast<int>(tiles_.size()); }
    const WordTile& tile(int n) const { return tiles_.at(static_cast<size_t>(n - 1)); }
    int tileAt(int x, int y, int page) const;
    // The k-th tile (1-based) of a page, in the order they were made; 0 when there is none.
    int tileOfPage(int page, int k) const;

private:
    std::vector<AnswerField> fields_;
    std::vector<KeyStepField> keySteps_;
    std::vector<DragItem> items_;
    std::vector<WordTile> tiles_;
};
