#include "core/SessionState.h"
#include "support/TestEnvironment.h"
#include "tools/frmKeyPoints.h"
#include <QDir>
#include <gtest/gtest.h>

// A picture of the key-steps viewer for a person to look at: QV_KEYSTEP_SNAPSHOTS names the folder.
TEST(KeyStepsViewerSnapshot, OfferedKeySteps)
{
    const QByteArray folder = qgetenv("QV_KEYSTEP_SNAPSHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "set QV_KEYSTEP_SNAPSHOTS to take pictures";
    QDir().mkpath(QString::fromUtf8(folder));
    TestEnvironment env;
    env.useShippedProgramTexts();
    frmKeyPoints viewer(env.services, nullptr);
    viewer.show();
    viewer.grab().save(QString::fromUtf8(folder) + "/keysteps-viewer-empty.png");
    viewer.addNewKP("Simplify the fraction");
    viewer.addNewKP("Add the numerators, keep the denominator");
    viewer.addNewKP("Multiply every term inside the bracket");
    viewer.drawTheTree(true);
    viewer.grab().save(QString::fromUtf8(folder) + "/keysteps-viewer.png");
    EXPECT_EQ(viewer.height(), 3 * 16 + 28);
}
