#pragma once
#include <QDialog>
#include <string>
#include <vector>

class QLabel;
class QPushButton;

// The About window: the program's name and what it is, its licence and its makers, the version of
// this build and OK. Shown modally, centred on the screen.
class frmSplashScreen : public QDialog {
    Q_OBJECT
public:
    static constexpr int kLineHeight = 14;

    // One credit line where it is drawn: "#b" lines bold, "#u" lines bold and underlined.
    struct CreditLine {
        int x = 0;
        int y = 0;
        bool bold = false;
        bool underline = false;
        std::string text;   // code-page-1252 bytes, markers removed
    };

    explicit frmSplashScreen(QWidget* parent = nullptr);

    // The lines the window draws, all of them program texts: the name in bold, what the program
    // is, its licence and who made it with what.
    static std::vector<std::string> creditLines();
    // Positions from 5 pixels in from the top-left corner, one line under the other.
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
