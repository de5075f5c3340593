// Pictures from the desktop's icon theme, else the program's own.
#include "common/gui/theme_icons.h"
#include "tests/gui/gui_test_support.h"

#include <gtest/gtest.h>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPixmap>

namespace {

QPixmap Filled(int side, QColor colour) {
    QPixmap pixmap(side, side);
    pixmap.fill(colour);
    return pixmap;
}
QPixmap Green(int side) { return Filled(side, Qt::green); }

QColor CentreOf(const QIcon& icon) { return icon.pixmap(16, 16).toImage().pixelColor(8, 8); }

// A theme of one folder of 16-pixel action pictures, holding the names given, each red.
class IconTheme : public ::testing::Test {
protected:
    void SetUp() override {
        folders.Create("icon-theme");
        savedPaths = QIcon::themeSearchPaths();
        savedName = QIcon::themeName();
    }
    void TearDown() override {
        QIcon::setThemeSearchPaths(savedPaths);
        QIcon::setThemeName(savedName);
        folders.Remove();
    }
    void UseTheme(std::initializer_list<const char*> names) {
        std::filesystem::path theme = folders.work / "themes" / "plain";
        std::filesystem::create_directories(theme / "16x16" / "actions");
        WriteBytes(theme / "index.theme",
                   "[Icon Theme]\nName=plain\nDirectories=16x16/actions\n\n[16x16/actions]\nSize=16\nType=Fixed\n");
        for (const char* name : names)
            Filled(16, Qt::red).save(QString::fromStdString((theme / "16x16" / "actions" / name).string()) + ".png");
        QIcon::setThemeSearchPaths({QString::fromStdString((folders.work / "themes").string())});
        QIcon::setThemeName("plain");
    }
    TestFolders folders;
    QStringList savedPaths;
    QString savedName;
};

TEST_F(IconTheme, TheThemesPictureItsSymbolicOneOrOurOwn) {
    struct Case {
        std::initializer_list<const char*> inTheme;
        QColor shown;
    };
    const Case cases[] = {
        {{"edit-cut"}, Qt::red},
        {{"edit-cut-symbolic"}, Qt::red},
        {{"edit-copy"}, Qt::green},
        {{}, Qt::green},
    };
    for (const Case& c : cases) {
        UseTheme(c.inTheme);
        QIcon icon = ThemeIcon("edit-cut", DrawnIcon(Green));
        EXPECT_FALSE(icon.isNull());
        EXPECT_EQ(CentreOf(icon), c.shown) << (c.inTheme.size() ? *c.inTheme.begin() : "no picture");
        std::filesystem::remove_all(folders.work / "themes");
    }
}

TEST(DrawnIcon, IsDrawnAtEverySizeAButtonAsksFor) {
    QIcon icon = DrawnIcon(Green);
    for (int side : {16, 22, 24, 32, 48}) EXPECT_TRUE(icon.availableSizes().contains(QSize(side, side))) << side;
}

}  // namespace
