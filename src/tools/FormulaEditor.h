#pragma once
#include "platform/graphics/Surface.h"
#include "tools/FormulaGrid.h"
#include "tools/FormulaGridLayout.h"
#include "tools/FormulaGridPainter.h"
#include "tools/FormulaRawData.h"
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class FormulaFieldPort;
class Prompter;

// The equation editor without its window: the grid, the selection and the key handler, the
// drawing of the grid on its own surface and of the expression into the question's formula field.
// It lives as long as the program, so the question page can use it while the window is closed;
// the window (frmFormulae) shows its surface and forwards mouse, keys and menu choices.
class FormulaEditor {
public:
    static constexpr int kNoticeWidth = 240;
    static constexpr int kNoticeHeight = 140;

    explicit FormulaEditor(Prompter* prompter = nullptr);

    void setFieldPort(FormulaFieldPort* port) { port_ = port; }
    FormulaFieldPort* fieldPort() const { return port_; }
    // Called after every redraw of the editor's surface (its size may have changed).
    void setRedrawn(std::function<void()> redrawn) { redrawn_ = std::move(redrawn); }

    // --- Operations of the question page ---
    void setCellCount(int count, int relation, bool relationGiven);
    void setExternalData(const std::string& data, std::optional<bool> allowAllTerms = std::nullopt,
                         std::optional<bool> plotIt = std::nullopt, bool remapTerms = false);
    std::string getUserResponseData() const;
    // Draws raw data at the surface's pen (the data drawing) and gives its width; the grid stays.
    int setOutput(Surface& surface, const std::string& data);
    int setOutput(const std::string& data);
    void wipeOut();
    void clear();
    void removeE() { grid_.equalsShown = false; }
    void setFocusToFirst();
    void selectLastCellSelected();
    void removeLastCellSelected();

    // --- Keys (Form_KeyPress: a code-page-1252 byte or 1, 2, 3; Form_KeyDown: 8 or 46) ---
    void keyPress(int key);
    void keyDown(int keyCode);

    // --- The window's pointer, focus and menus ---
    void select(const FormulaGridLayout::Hit& hit);
    void focusGained();
    void focusLost();
    void clearSelection();
    void chooseRelation(int kind);
    // Moves the relation sign to another column boundary inside the grid.
    void moveRelation(int equalsAt);
    // The letters of the Terms menu; none means the single disabled entry.
    std::vector<char> termEntries() const;
    // The window was loaded: shows the grid with the first cell selected and takes the field's
    // formula, or shows the notice.
    void windowLoaded();

    // Draws the grid (or the notice), and the expression into the question's formula field.
    void redraw();

    bool active() const;
    const FormulaGrid& grid() const { return grid_; }
    FormulaGrid& grid() { return grid_; }
    const FormulaGridPainter::Selection& selection() const { return selection_; }
    const std::string& rawData() const { return rawData_; }
    const Surface& surface() const { return *surface_; }
    FormulaGridLayout layout() const { return FormulaGridLayout(grid_); }

private:
    FormulaGrid grid_;
    FormulaGridPainter::Selection selection_;
    Prompter* prompter_;
    FormulaFieldPort* port_ = nullptr;
    std::function<void()> redrawn_;
    std::unique_ptr<Surface> surface_;
    std::string rawData_;
    int lastCellCount_ = FormulaGrid::kStartColumns;
    bool lastAllowAllTerms_ = false;
    bool allTermsOffered_ = false;
    bool wiping_ = false;

    std::vector<FormulaRawData::Record> decode(const std::string& data);
    void allowLetters(const std::vector<FormulaRawData::Record>& records);
    void paintSurface();
    void drawIntoField();
    void typeDivider(const std::string& token);
    void typePower(const std::string& token);
    void typeToken(const std::string& token);
};
