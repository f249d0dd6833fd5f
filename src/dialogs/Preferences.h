#pragma once
#include "core/RunWindows.h"
#include <QDialog>
#include <array>
#include <functional>

class AccessKeys;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class RightClickHelp;
struct Services;

// The learner's preferences: tutor, sound, background colour, synchronised text, mask
// presentation, opening tools automatically, and the preferred pass mark. The check boxes are
// stored in the session record on OK only; a pass mark and the Defaults button take effect at
// once, so Cancel does not undo them.
class Preferences : public QDialog, public DialogPort {
public:
    static constexpr QSize kSize{372, 300};
    static constexpr int kGradeButtons = 5;
    static constexpr int kGradePictures = 8;

    // stopSpeech silences the docked and the floating learning point; it is called when the
    // pupil switches the sound box by hand.
    Preferences(QWidget* parent, Services& services, std::function<void()> stopSpeech = {});

    QWidget* window() override { return this; }
    // Loading: the background box only while the topic menu shows, the grades of the learner's
    // tier, the place over the main window, then the stored values.
    void prepare() override;

    // The first of the tier's grade labels among the program texts (the grade of Grade(0)) and
    // how many grades the tier can choose from.
    static int firstGradeText(int tier);
    static int gradeCount(int tier);

    QTabWidget* SSTab1() const { return SSTab1_; }
    // chkPref(1..7) as named in the design.
    QCheckBox* chkPref(int n) const { return chkPref_[static_cast<std::size_t>(n - 1)]; }
    QRadioButton* Grade(int i) const { return Grade_[static_cast<std::size_t>(i)]; }
    QGroupBox* Frame2() const { return Frame2_; }
    QPushButton* cmdPrefOK() const { return cmdPrefOK_; }
    QPushButton* cmdPrefCancel() const { return cmdPrefCancel_; }
    QPushButton* cmdDefaults() const { return cmdDefaults_; }
    // The grade picture in front (the index into Image1), or -1 when none shows.
    int frontGradePicture() const { return frontGradePicture_; }
    QLabel* Image1(int k) const { return Image1_[static_cast<std::size_t>(k)]; }
    // Previews by design name: "imgTandS0", "imgTutor1", "imgBkgdOff", "imgMask", ...
    QLabel* preview(const char* name) const;
    const RightClickHelp& help() const { return *help_; }

private:
    Services& services_;
    std::function<void()> stopSpeech_;
    QTabWidget* SSTab1_ = nullptr;
    std::array<QCheckBox*, 7> chkPref_{};
    QGroupBox* Frame2_ = nullptr;
    std::array<QRadioButton*, kGradeButtons> Grade_{};
    QButtonGroup* grades_ = nullptr;
    std::array<QLabel*, kGradePictures> Image1_{};
    QPushButton* cmdPrefOK_ = nullptr;
    QPushButton* cmdPrefCancel_ = nullptr;
    QPushButton* cmdDefaults_ = nullptr;
    RightClickHelp* help_ = nullptr;
    int frontGradePicture_ = -1;
    bool showingStoredValues_ = false;

    void buildTutorPage(QWidget* page, AccessKeys& keys);
    void buildPresentationPage(QWidget* page, AccessKeys& keys);
    void buildPassMarkPage(QWidget* page);
    QCheckBox* makeCheckBox(QWidget* page, int n, int text, int top, AccessKeys& keys);
    QLabel* makePreview(QWidget* parent, const char* name, const QPixmap& picture, QRect at, const QString& text);
    void placeGrades();
    void placeWindow();
    void showStoredValues();
    void updatePreviews();
    void selectGrade(int index);
    void showGradePicture(int index);
    void Grade_Click(int index);
    void chkPref6_Click();
    void cmdPrefOK_Click();
    void cmdDefaults_Click();
};
