#pragma once
#include "presenter/CourseIndexTree.h"
#include "presenter/KeywordIndex.h"
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class RunControl;
struct FileLimit;
class ScriptStore;
struct Services;

// The index: the pupil finds a learning point by browsing the course as a tree or by looking up
// a keyword, and opens it in the floating learning-point window without disturbing the run.
class frmIndex : public QWidget {
    Q_OBJECT
public:
    static constexpr int kUtility = 5;
    static constexpr int kNodeRole = Qt::UserRole + 1;
    static constexpr int kKeywordRole = Qt::UserRole + 2;
    enum State { CollapsedBranch = 1, ExpandedBranch = 2, Item = 3 };

    // unloaded: the main window's utility toggle for the index, called when the pupil closes it.
    frmIndex(Services& services, QWidget* owner, ScriptStore& scripts, RunControl& run,
             std::function<void()> unloaded = {});

    // The topic of the current keyword with that title: its path, or nothing.
    std::optional<std::string> selectTopic(const std::string& title) const;

    const CourseIndexTree& courseTree() const { return courseTree_; }
    const KeywordIndex& keywords() const { return keywords_; }
    int state() const { return state_; }
    // The tree item of node n of courseTree().
    QTreeWidgetItem* treeItem(int node) const;

    QTabWidget* tabs() const { return tabs_; }
    QTreeWidget* tree() const { return treCourse_; }
    QLabel* instruction() const { return lblInstruction_; }
    QPushButton* actionButton() const { return cmdAction_; }
    QPushButton* treeCancelButton() const { return cmdTreeCancel_; }
    QLineEdit* searchText() const { return txtSearch_; }
    QListWidget* keywordList() const { return lstKeywords_; }
    QPushButton* displayButton() const { return cmdDisplay_; }
    QPushButton* searchCancelButton() const { return cmdSearchCancel_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Services& services_;
    ScriptStore& scripts_;
    RunControl& run_;
    std::function<void()> unloaded_;
    CourseIndexTree courseTree_;
    KeywordIndex keywords_;
    std::vector<QTreeWidgetItem*> items_;
    const SearchKeyword* currentKeyword_ = nullptr;
    int state_ = CollapsedBranch;
    bool typing_ = false;

    QTabWidget* tabs_ = nullptr;
    QLabel* lblInstruction_ = nullptr;
    QTreeWidget* treCourse_ = nullptr;
    QPushButton* cmdAction_ = nullptr;
    QPushButton* cmdTreeCancel_ = nullptr;
    QLineEdit* txtSearch_ = nullptr;
    QListWidget* lstKeywords_ = nullptr;
    QPushButton* cmdDisplay_ = nullptr;
    QPushButton* cmdSearchCancel_ = nullptr;

    void buildTreeTab();
    void buildSearchTab();
    // The whole file, or nothing after the pupil chose Cancel (the program then ends).
    std::optional<std::string> readCourseFile(const std::string& path, int messageText, const FileLimit& limit);
    void loadCourseTree();
    void loadKeywords();

    int nodeOf(const QTreeWidgetItem* item) const;
    void setState(int state);
    void treCourse_NodeClick(QTreeWidgetItem* item);
    void cmdAction_Click();
    void treCourse_DblClick(QTreeWidgetItem* item);
    bool openNode(int node);
    // False when nothing opened (the pupil has been told why); the index then stays open.
    bool openPosition(const std::array<int, 4>& position);
    void tellNothingToOpen();

    void txtSearch_Change(const QString& text);
    void lstKeywords_Click(int row);
    void displayKeyword();
};
