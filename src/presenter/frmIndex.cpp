/*
 * Runs the index window with two tabs: a course tree built from the course map, and a keyword list
 * built from the tier's search file. Both loaders read through readCourseFile, which repeats on
 * Retry and requests program exit when the pupil declines. Tree items store their node index and
 * keyword items their raw bytes in custom data roles, so the handlers reach the underlying data
 * directly. Opening a node or a keyword's topic ends in openPosition, and the window closes when
 * that succeeds. On close, unloaded_ runs unless the session is closing.
 */
#include "presenter/frmIndex.h"
#include "core/ProgramText.h"
#include "core/Services.h"
#include "core/SessionState.h"
#include "course/CourseCatalogue.h"
#include "course/ScriptStore.h"
#include "platform/Cp1252.h"
#include "platform/MediaStore.h"
#include "platform/ModalHost.h"
#include "platform/ProgramExit.h"
#include "platform/Prompter.h"
#include "platform/graphics/DisplayText.h"
#include "presenter/RunControl.h"
#include "presenter/frmIndexTopic.h"
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <variant>

namespace {
// The window has a fixed size, and the tab widget is inset 6 pixels on every side.
constexpr int kWidth = 360;
constexpr int kHeight = 330;
constexpr int kCourseMapText = 183;
constexpr int kSearchFileText = 184;
constexpr int kMissingFileText = 197;
constexpr int kNothingToOpenText = 283;
// Offset from the index window's top-left corner, in global coordinates, at which the topic
// chooser is placed.
constexpr QPoint kTopicDialogOffset(40, 170);

// Turns stored bytes into widget text; typed text goes back into bytes through unicodeToCp1252 in
// txtSearch_Change.
QString shown(const std::string& bytes) { return DisplayText::toUnicode(bytes); }
QString text(int n) { return shown(getText(n)); }

// The tree's pictures: "closed" and "open" branches, a "learning point", a "help" item.
QIcon picture(const char* which)
{
    // Each icon is drawn at run time on a transparent 16x16 pixmap; any name other than the three
    // tested draws the help circle.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const std::string name = which;
    if (name == "closed" || name == "open") {
        p.setBrush(QColor(0xE8, 0xC0, 0x50));
        p.setPen(QColor(0x90, 0x70, 0x20));
        p.drawRect(1, 4, 13, 10);
        p.drawRect(1, 2, 5, 2);
        if (name == "open") {
            p.setBrush(QColor(0xF8, 0xE0, 0x90));
            p.drawPolygon(QPolygon({QPoint(3, 7), QPoint(15, 7), QPoint(13, 14), QPoint(1, 14)}));
        }
    } else if (name == "learning point") {
        p.setBrush(Qt::white);
        p.setPen(QColor(0x30, 0x50, 0x90));
        p.drawRect(3, 1, 10, 14);
        for (int y = 4; y <= 12; y += 3)
            p.drawLine(5, y, 11, y);
    } else {
        p.setBrush(QColor(0x30, 0x70, 0xC0));
        p.setPen(Qt::NoPen);
        p.drawEllipse(1, 1, 14, 14);
        p.setPen(Qt::white);
        p.drawText(QRect(1, 1, 14, 14), Qt::AlignCenter, QStringLiteral("?"));
    }
    return QIcon(pixmap);
}
} // namespace

frmIndex::frmIndex(Services& services, QWidget* owner, ScriptStore& scripts, RunControl& run,
                   std::function<void()> unloaded)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , services_(services)
    , scripts_(scripts)
    , run_(run)
    , unloaded_(std::move(unloaded))
{
    setObjectName("frmIndex");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(text(18));
    setAccessibleName(windowTitle());
    setFixedSize(kWidth, kHeight);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("tabIndex");
    tabs_->setGeometry(6, 6, kWidth - 12, kHeight - 12);
    buildTreeTab();
    buildSearchTab();

    loadCourseTree();
    loadKeywords();
    setState(CollapsedBranch);
}

// ---------------------------------------------------------------------------------------------
// Loading

std::optional<std::string> frmIndex::readCourseFile(const std::string& path, int messageText, const FileLimit& limit)
{
    for (;;) {
        // The message is rebuilt on each pass, so a refusal detail from one attempt does not pile
        // onto the next. Without located media, it goes straight to the prompt.
        std::string message = getText(kMissingFileText) + " " + getText(messageText);
        if (services_.media && services_.media->located()) {
            FileReadResult read = services_.media->read(path, limit);
            if (read.ok())
                return std::move(read.bytes);
            if (read.refusedForItsContent())
                if (const auto file = services_.media->resolve(path))
                    message += " " + fileRefusalText(*file, read);
        }
        // Without a prompter, or on any answer but Retry, exit is requested with code 0 and
        // nullopt returned; the caller then stops loading and leaves its list empty.
        if (!services_.prompter ||
            services_.prompter->ask(message, PromptButtons::RetryCancel, PromptIcon::Error) != PromptAnswer::Retry) {
            if (services_.programExit)
                services_.programExit->requestExit(0);
            return std::nullopt;
        }
    }
}

void frmIndex::loadCourseTree()
{
    // The outer loop also covers a map that reads but fails to parse: Retry reads the file again
    // from the start.
    for (;;) {
        const auto bytes = readCourseFile(CourseCatalogue::kCourseMapFile, kCourseMapText, FileLimit::atMost(CourseMap::kLargestFile));
        if (!bytes)
            return;
        auto parsed = parseCourseMap(*bytes);
        if (auto* map = std::get_if<CourseMap>(&parsed)) {
            courseTree_ = CourseIndexTree::build(*map, session().tier);
            break;
        }
        // A damaged map cannot be shown either: the same choice as a missing one.
        const std::string message = getText(kMissingFileText) + " " + getText(kCourseMapText);
        if (services_.prompter->ask(message, PromptButtons::RetryCancel, PromptIcon::Error) != PromptAnswer::Retry) {
            if (services_.programExit)
                services_.programExit->requestExit(0);
            return;
        }
    }
    // A child's item is created under items_[node.parent], so each parent must come before its
    // children in nodes(). items_ grows in node order, so the index stored in kNodeRole equals the
    // node index.
    for (const IndexNode& node : courseTree_.nodes()) {
        QTreeWidgetItem* item = node.parent < 0 ? new QTreeWidgetItem(treCourse_)
                                                : new QTreeWidgetItem(items_[static_cast<size_t>(node.parent)]);
        item->setText(0, shown(node.caption));
        item->setData(0, kNodeRole, static_cast<int>(items_.size()));
        // Node type 1 is a branch and gets the closed folder; type 4 gets the help picture; any
        // other type is shown as a learning point.
        const char* pictureName = node.nodeType == 1 ? "closed" : node.nodeType == 4 ? "help" : "learning point";
        item->setIcon(0, picture(pictureName));
        items_.push_back(item);
    }
}

void frmIndex::loadKeywords()
{
    const std::string path = SearchFile::path(session().tier);
    for (;;) {
        const auto bytes = readCourseFile(path, kSearchFileText, FileLimit::atMost(SearchFile::kLargestFile));
        if (!bytes)
            return;
        auto decoded = SearchFile::decode(*bytes);
        if (auto* file = std::get_if<SearchFile::Decoded>(&decoded)) {
            keywords_ = KeywordIndex(std::move(file->keywords));
            break;
        }
        const std::string message = getText(kMissingFileText) + " " + getText(kSearchFileText);
        if (services_.prompter->ask(message, PromptButtons::RetryCancel, PromptIcon::Error) != PromptAnswer::Retry) {
            if (services_.programExit)
                services_.programExit->requestExit(0);
            return;
        }
    }
    for (const std::string& keyword : keywords_.list()) {
        auto* item = new QListWidgetItem(shown(keyword), lstKeywords_);
        // The exact bytes are kept so that displayKeyword looks up the keyword without converting
        // the shown text back.
        item->setData(kKeywordRole, QByteArray(keyword.data(), static_cast<qsizetype>(keyword.size())));
    }
}

// ---------------------------------------------------------------------------------------------
// Course tree tab

void frmIndex::buildTreeTab()
{
    auto* page = new QWidget;
    page->setObjectName("tabTree");
    lblInstruction_ = new QLabel(page);
    lblInstruction_->setObjectName("lblInstruction");
    lblInstruction_->setWordWrap(true);
    lblInstruction_->setGeometry(8, 6, 320, 30);
    treCourse_ = new QTreeWidget(page);
    treCourse_->setObjectName("treCourse");
    treCourse_->setAccessibleName(text(84));
    treCourse_->header()->hide();
    treCourse_->setColumnCount(1);
    treCourse_->setExpandsOnDoubleClick(true);
    treCourse_->setGeometry(8, 40, 320, 190);
    cmdAction_ = new QPushButton(page);
    cmdAction_->setObjectName("cmdAction");
    cmdAction_->setGeometry(150, 240, 86, 26);
    cmdAction_->setDefault(true);
    cmdTreeCancel_ = new QPushButton(text(41), page);
    cmdTreeCancel_->setObjectName("cmdTreeCancel");
    cmdTreeCancel_->setGeometry(242, 240, 86, 26);
    tabs_->addTab(page, text(84));

    // Both clicks and keyboard moves of the current item refresh the instruction and button
    // caption; nodeOf turns a null item into -1, which the handler ignores.
    connect(treCourse_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { treCourse_NodeClick(item); });
    connect(treCourse_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { treCourse_NodeClick(item); });
    connect(treCourse_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { treCourse_DblClick(item); });
    // Expanding or collapsing a branch swaps its folder picture, and if that branch is the current
    // item, the caption switches between the expand and collapse texts.
    auto expansion = [this](QTreeWidgetItem* item) {
        const int node = nodeOf(item);
        if (node >= 0 && courseTree_.at(node).nodeType == 1)
            item->setIcon(0, picture(item->isExpanded() ? "open" : "closed"));
        if (item == treCourse_->currentItem())
            treCourse_NodeClick(item);
    };
    connect(treCourse_, &QTreeWidget::itemExpanded, this, expansion);
    connect(treCourse_, &QTreeWidget::itemCollapsed, this, expansion);
    connect(cmdAction_, &QPushButton::clicked, this, [this] { cmdAction_Click(); });
    connect(cmdTreeCancel_, &QPushButton::clicked, this, [this] { close(); });
}

int frmIndex::nodeOf(const QTreeWidgetItem* item) const
{
    if (!item)
        return -1;
    const QVariant node = item->data(0, kNodeRole);
    return node.isValid() ? node.toInt() : -1;
}

QTreeWidgetItem* frmIndex::treeItem(int node) const
{
    return node >= 0 && node < static_cast<int>(items_.size()) ? items_[static_cast<size_t>(node)] : nullptr;
}

void frmIndex::setState(int state)
{
    state_ = state;
    static constexpr int instructions[] = {88, 89, 90};
    static constexpr int captions[] = {68, 69, 82};
    // state must be 1, 2 or 3, since it indexes three-entry tables at state - 1.
    lblInstruction_->setText(text(instructions[state - 1]));
    cmdAction_->setText(text(captions[state - 1]));
}

void frmIndex::treCourse_NodeClick(QTreeWidgetItem* item)
{
    const int node = nodeOf(item);
    if (node < 0)
        return;
    if (courseTree_.at(node).nodeType == 1)
        setState(item->isExpanded() ? ExpandedBranch : CollapsedBranch);
    else
        setState(Item);
}

void frmIndex::cmdAction_Click()
{
    QTreeWidgetItem* item = treCourse_->currentItem();
    if (!item)
        return;
    // The button does what its caption says ("Open", "Close", or the display caption).
    if (cmdAction_->text() == text(68))
        item->setExpanded(true);
    else if (cmdAction_->text() == text(69))
        item->setExpanded(false);
    else if (openNode(nodeOf(item)))
        close();
}

void frmIndex::treCourse_DblClick(QTreeWidgetItem* item)
{
    const int node = nodeOf(item);
    // Only type 3 nodes open on a double click; branches are left to the tree's own
    // expand-on-double-click.
    if (node >= 0 && courseTree_.at(node).nodeType == 3 && openNode(node))
        close();
}

bool frmIndex::openNode(int node)
{
    // Branches name no learning point; every other type opens its stored four-part position.
    if (node < 0 || courseTree_.at(node).nodeType == 1)
        return false;
    return openPosition(courseTree_.at(node).position);
}

bool frmIndex::openPosition(const std::array<int, 4>& position)
{
    // A run mode of 3 refuses the opening, so the index stays open.
    if (session().runMode == 3)
        return false; // never during an exam
    scripts_.setIndexAccess(position[0], position[1], position[2], position[3]);
    // The wait cursor is pushed and popped around requestLP so the override stack stays balanced.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool opened = run_.requestLP(); // it tells the pupil when the position names nothing
    QGuiApplication::restoreOverrideCursor();
    return opened;
}

// ---------------------------------------------------------------------------------------------
// Search tab

void frmIndex::buildSearchTab()
{
    auto* page = new QWidget;
    page->setObjectName("tabSearch");
    auto* typeLabel = new QLabel(text(86), page);
    typeLabel->setGeometry(8, 6, 320, 18);
    txtSearch_ = new QLineEdit(page);
    txtSearch_->setObjectName("txtSearch");
    txtSearch_->setAccessibleName(typeLabel->text());
    txtSearch_->setGeometry(8, 26, 320, 22);
    typeLabel->setBuddy(txtSearch_);
    auto* listLabel = new QLabel(text(87), page);
    listLabel->setGeometry(8, 54, 320, 18);
    lstKeywords_ = new QListWidget(page);
    lstKeywords_->setObjectName("lstKeywords");
    lstKeywords_->setAccessibleName(listLabel->text());
    lstKeywords_->setGeometry(8, 74, 320, 156);
    listLabel->setBuddy(lstKeywords_);
    cmdDisplay_ = new QPushButton(text(82), page);
    cmdDisplay_->setObjectName("cmdDisplay");
    cmdDisplay_->setGeometry(150, 240, 86, 26);
    cmdDisplay_->setDefault(true);
    cmdSearchCancel_ = new QPushButton(text(41), page);
    cmdSearchCancel_->setObjectName("cmdSearchCancel");
    cmdSearchCancel_->setGeometry(242, 240, 86, 26);
    tabs_->addTab(page, text(18));

    connect(txtSearch_, &QLineEdit::textEdited, this, [this](const QString& typed) { txtSearch_Change(typed); });
    connect(txtSearch_, &QLineEdit::returnPressed, this, [this] { displayKeyword(); });
    connect(lstKeywords_, &QListWidget::currentRowChanged, this, [this](int row) { lstKeywords_Click(row); });
    connect(lstKeywords_, &QListWidget::itemDoubleClicked, this, [this] { displayKeyword(); });
    connect(cmdDisplay_, &QPushButton::clicked, this, [this] { displayKeyword(); });
    connect(cmdSearchCancel_, &QPushButton::clicked, this, [this] { close(); });
    // Turning to the keyword page puts the cursor where the pupil types the word.
    connect(tabs_, &QTabWidget::currentChanged, this, [this, page](int) {
        if (tabs_->currentWidget() == page)
            txtSearch_->setFocus();
    });
}

void frmIndex::txtSearch_Change(const QString& typed)
{
    // typing_ is set while the row moves, so lstKeywords_Click does not overwrite what the pupil
    // is typing with the whole keyword.
    const int row = keywords_.typeAhead(unicodeToCp1252(typed));
    typing_ = true;
    lstKeywords_->setCurrentRow(row);
    typing_ = false;
}

void frmIndex::lstKeywords_Click(int row)
{
    // A row of -1, no current keyword, leaves the typed text as it is.
    if (typing_ || row < 0)
        return;
    txtSearch_->setText(lstKeywords_->item(row)->text());
}

void frmIndex::displayKeyword()
{
    QListWidgetItem* entry = lstKeywords_->currentItem();
    if (!entry)
        return;
    const QByteArray bytes = entry->data(kKeywordRole).toByteArray();
    currentKeyword_ = keywords_.find(std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
    if (!currentKeyword_)
        return;
    if (currentKeyword_->topics.empty()) {
        tellNothingToOpen();
        return;
    }
    std::string path;
    // A single topic opens directly; several topics are offered by title in a chooser dialog.
    if (currentKeyword_->topics.size() == 1) {
        path = currentKeyword_->topics.front().path;
    } else {
        std::vector<std::string> titles;
        for (const SearchTopic& topic : currentKeyword_->topics)
            titles.push_back(topic.title);
        // The dialog is parented to the index window's owner when there is one, otherwise to the
        // index window itself.
        frmIndexTopic dialog(parentWidget() ? parentWidget() : this, titles);
        dialog.move(mapToGlobal(QPoint(0, 0)) + kTopicDialogOffset);
        if (services_.modalHost)
            services_.modalHost->runModal(dialog);
        if (dialog.chosen().empty())
            return; // cancelled: the index stays open
        // The chosen title is mapped back to its path; when titles repeat, the first matching
        // topic wins.
        const auto found = selectTopic(dialog.chosen());
        if (!found)
            return;
        path = *found;
    }
    const auto position = KeywordIndex::parsePath(path);
    if (!position) {
        tellNothingToOpen(); // a search file written wrongly: the path is no position at all
        return;
    }
    if (openPosition(*position))
        close();
}

void frmIndex::tellNothingToOpen()
{
    if (services_.prompter)
        services_.prompter->tell(getText(kNothingToOpenText));
}

std::optional<std::string> frmIndex::selectTopic(const std::string& title) const
{
    if (!currentKeyword_)
        return std::nullopt;
    for (const SearchTopic& topic : currentKeyword_->topics)
        if (topic.title == title)
            return topic.path;
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// Window

void frmIndex::closeEvent(QCloseEvent* event)
{
    // When the session is closing, unloaded_ is skipped; the close itself is always accepted.
    if (session().closing != kTrue && unloaded_)
        unloaded_();
    event->accept();
}
