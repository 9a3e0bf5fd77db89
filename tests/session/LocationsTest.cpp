/*
 * Checks how the program finds its configuration file and its data folder. SetUp points the XDG
 * variables into a temporary folder; TearDown puts back the values they had before. The tests lay
 * out empty files with Touch, then call FindLocations or LocationsBeside and compare the paths
 * returned. Data paths come back with a trailing slash.
 */
#include "session/Locations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The XDG folders of a user who has never run the program, inside a temporary folder.
class LocationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        // Each value is saved before it is overwritten. A null value means the variable was unset,
        // and TearDown then unsets it again rather than setting it to empty.
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME"})
            saved.emplace_back(name, qgetenv(name));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(Path("home/config")));
        // The colon-separated list names two system folders, searched in this order after the
        // user's own folder.
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(Path("etc/xdg") + ':' + Path("etc/xdg2")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(Path("home/data")));
        QDir().mkpath(Path("program"));
    }
    void TearDown() override {
        for (const auto& [name, value] : saved)
            value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }

    QString Path(const QString& relative) const { return root.filePath(relative); }
    void Touch(const QString& relative) {
        // Parent folders are made first. The file stays empty, because only its existence is
        // looked at.
        QDir().mkpath(QFileInfo(Path(relative)).path());
        QFile file(Path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QTemporaryDir root;
    std::vector<std::pair<const char*, QByteArray>> saved;
};

TEST_F(LocationsTest, AConfigurationBesideTheProgramKeepsEverythingThere) {
    Touch("program/config_teacher.ini");
    Touch("home/config/quorvane/config_teacher.ini"); // not looked at
    const Locations found = FindLocations(Path("program"));
    EXPECT_EQ(found.ConfigFile, Path("program/config_teacher.ini"));
    EXPECT_EQ(found.DataPath, Path("program") + '/');
}

TEST_F(LocationsTest, InstalledReadsTheFirstConfigurationOfTheSearchPath) {
    struct Case {
        QStringList present;
        QString read;
    };
    const Case cases[] = {
        {{"home/config", "etc/xdg", "etc/xdg2"}, "home/config"},
        {{"etc/xdg", "etc/xdg2"}, "etc/xdg"},
        {{"etc/xdg2"}, "etc/xdg2"},
        // None at all: the user's own file is named, and missing means the defaults.
        {{}, "home/config"},
    };
    for (const Case& c : cases) {
        // All three files are removed before each case, so a file left by the previous case cannot
        // decide the next one.
        for (const char* folder : {"home/config", "etc/xdg", "etc/xdg2"})
            QFile::remove(Path(folder + QStringLiteral("/quorvane/config_teacher.ini")));
        for (const QString& folder : c.present)
            Touch(folder + "/quorvane/config_teacher.ini");
        const Locations found = FindLocations(Path("program"));
        EXPECT_EQ(found.ConfigFile, Path(c.read + "/quorvane/config_teacher.ini"))
            << c.present.join(' ').toStdString();
        // The stores always live in the user's data folder, never beside the program.
        EXPECT_EQ(found.DataPath, Path("home/data/quorvane/"));
    }
}

TEST_F(LocationsTest, AConfigurationNamedOnTheCommandLineKeepsTheStoresBesideIt) {
    const Locations absolute = LocationsBeside(Path("share/class.ini"));
    EXPECT_EQ(absolute.ConfigFile, Path("share/class.ini"));
    EXPECT_EQ(absolute.DataPath, Path("share/"));

    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(Path("program")));
    // The relative path is resolved against the current folder at call time:
    // program/../share/class.ini becomes share/class.ini. The old folder is restored right after
    // the call.
    const Locations relative = LocationsBeside("../share/class.ini");
    QDir::setCurrent(before);
    EXPECT_EQ(relative.ConfigFile, Path("share/class.ini"));
    EXPECT_EQ(relative.DataPath, Path("share/"));
}

} // namespace
