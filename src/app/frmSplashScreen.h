#pragma once
#include <QDialog>
#include <string>
#include <vector>

class QLabel;
class QPushButton;

// The About window: the program's title and the people who made it, in two columns, the version
// and OK. Shown modally, centred on the screen.
class frmSplashScreen : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* kVersion = "1.7 9th November 1997";
    static constexpr int kLineHeight = 12;

    // One credit line where it is drawn: "#b" lines bold, "#u" lines bold and underlined.
    struct CreditLine {
        int x = 0;
        int y = 0;
        bool bold = false;
        bool underline = false;
        std::string text;   // code-page-1252 bytes, markers removed
    };

    explicit frmSplashScreen(QWidget* parent = nullptr);

    // The lines the window draws: title, section headings (program texts 163-170) and names.
    static std::vector<std::string> creditLines();
    // Positions from 5 pixels in from the top-left corner, one line under the other; lines 15-17
    // and 23-27 form a second column 150 pixels from the left, lines 15 and 23 first moving up.
    static std::vector<CreditLine> layOut(const std::vector<std::string>& lines);

    QLabel* versionLabel() const { return version_; }
    QPushButton* okButton() const { return ok_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::vector<CreditLine> lines_;
    QLabel* version_ = nullptr;
    QPushButton* ok_ = nullptr;
};
