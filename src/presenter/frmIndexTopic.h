#pragma once
#include <QWidget>
#include <string>
#include <vector>

class QListWidget;
class QPushButton;

// "Topics found": the pupil picks one of the topics a keyword leads to. Shown modally by the
// index; chosen() is empty unless the pupil chose with Display or a double-click.
class frmIndexTopic : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCaptionText = 162;

    frmIndexTopic(QWidget* owner, const std::vector<std::string>& titles);

    const std::string& chosen() const { return chosen_; }
    QListWidget* list() const { return lstTopics_; }
    QPushButton* displayButton() const { return cmdDisplay_; }
    QPushButton* cancelButton() const { return cmdCancel_; }

private:
    QListWidget* lstTopics_ = nullptr;
    QPushButton* cmdDisplay_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    std::vector<std::string> sorted_;
    std::string chosen_;

    void choose();
};
