#pragma once
#include "core/EditTarget.h"
#include "platform/graphics/SpriteDrawer.h"
#include "platform/graphics/SpriteMask.h"
#include "platform/graphics/Surface.h"
#include "tools/CalculatorEngine.h"
#include "tools/CalculatorKeyGrid.h"
#include "tools/ToolWindowHost.h"
#include <QPixmap>
#include <QWidget>
#include <array>
#include <map>
#include <optional>
#include <string>

class CalculatorDisplay;
class CalculatorKeyArea;
class QLabel;
struct Services;

// The on-screen pocket calculator: a face picture with invisible hit areas over its keys, a display
// that can be dragged, copied and pasted as the tools' clipboard text, and an INV lamp. Mouse and
// keyboard both go through keyHandler into the engine. Closing only hides the window, so the
// engine keeps its state until the program ends.
class frmCalculatorReal : public QWidget, public EditTarget {
    Q_OBJECT
public:
    static constexpr int kUtility = 0;
    static constexpr int kClipboardTarget = 2;
    static constexpr int kFaceWidth = 114;
    static constexpr int kFaceHeight = 197;

    frmCalculatorReal(Services& services, QWidget* owner, ToolWindowHost host = {});

    // The one key interpreter: the characters of the key table, Enter 13, Escape 27 and the
    // control codes of Ctrl+C, Ctrl+V and Ctrl+Y.
    void keyHandler(int key);

    // --- shared context menu (clipboardTarget 2) ---
    void copyField() override;
    void pasteField() override;
    void clearField() override;
    void createFormMenu() override;

    const std::string& displayText() const;
    CalculatorEngine& engine() { return engine_; }
    CalculatorDisplay* displayLabel() const { return display_; }
    CalculatorKeyArea* keyArea(int area) const { return areas_[static_cast<std::size_t>(area)]; }
    bool invLampShown() const;
    // The face as drawn now, pressed key included.
    const QImage& faceImage() const { return face_.image(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    Services& services_;
    ToolWindowHost host_;
    CalculatorEngine engine_;
    Surface face_;
    SpriteMask mask_;
    std::optional<SpriteDrawer> sprites_;
    CalculatorDisplay* display_ = nullptr;
    QLabel* imgInv2_ = nullptr;
    std::array<CalculatorKeyArea*, 6> areas_{};
    std::map<std::string, QImage, std::less<>> pressedPictures_;
    QPixmap numberIcon_;
    bool dragArmed_ = false;

    void buildFace();
    void buildKeys();
    void refresh();
    void becomeClipboardTarget();
    void copyDisplayIfAllowed();
    void acceptDroppedValue();
    const QImage& pressedPicture(std::string_view path);

    void key_MouseDown(const CalculatorKeyHit& hit);
    void key_Click(const std::optional<CalculatorKeyHit>& hit);
    void key_RightClick(const CalculatorKeyHit& hit);
    void display_MouseDown(Qt::MouseButton button);
    void display_DragStart();
    void display_MouseUp();
};
