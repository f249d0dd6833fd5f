/*
 * Shows a fixed-size, application-modal dialog that lists topic titles in byte order and records
 * the one the pupil picks. The constructor copies and sorts the titles and then fills the list in
 * that same order, so a list row is also an index into sorted_. choose() reads the current row
 * back through sorted_ and closes; Cancel and the close button close without setting chosen_.
 */
#include "presenter/frmIndexTopic.h"
#include "core/ProgramText.h"
#include "platform/graphics/DisplayText.h"
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

namespace {
QString shown(const std::string& bytes) { return DisplayText::toUnicode(bytes); }
} // namespace

frmIndexTopic::frmIndexTopic(QWidget* owner, const std::vector<std::string>& titles)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , sorted_(titles)
{
    setObjectName("frmIndexTopic");
    setWindowTitle(shown(getText(kCaptionText)));
    setAccessibleName(windowTitle());
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(300, 200);

    // Bytes compare as unsigned, so a byte such as 0xE9 counts as 233 and sorts after 'z' (122)
    // instead of before 'A' as a signed char would.
    std::sort(sorted_.begin(), sorted_.end(), [](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
        });
    });
    lstTopics_ = new QListWidget(this);
    lstTopics_->setObjectName("lstTopics");
    lstTopics_->setAccessibleName(windowTitle());
    lstTopics_->setGeometry(8, 8, 284, 148);
    for (const std::string& title : sorted_)
        lstTopics_->addItem(shown(title));
    // Row 0 is preselected so Display works at once; an empty list has no current row.
    if (lstTopics_->count() > 0)
        lstTopics_->setCurrentRow(0);

    cmdDisplay_ = new QPushButton(shown(getText(82)), this);
    cmdDisplay_->setObjectName("cmdDisplay");
    cmdDisplay_->setGeometry(120, 164, 82, 26);
    cmdDisplay_->setDefault(true);
    cmdCancel_ = new QPushButton(shown(getText(41)), this);
    cmdCancel_->setObjectName("cmdCancel");
    cmdCancel_->setGeometry(210, 164, 82, 26);

    connect(cmdDisplay_, &QPushButton::clicked, this, [this] { choose(); });
    connect(lstTopics_, &QListWidget::itemDoubleClicked, this, [this] { choose(); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { close(); });
}

void frmIndexTopic::choose()
{
    const int row = lstTopics_->currentRow();
    // currentRow() is -1 when nothing is selected, and then chosen_ stays empty.
    if (row >= 0 && row < static_cast<int>(sorted_.size()))
        chosen_ = sorted_[static_cast<size_t>(row)];
    close();
}
