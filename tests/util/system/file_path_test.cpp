#include "util/system/file_path.h"

#include <filesystem>

#include <gmock/gmock.h>

#include "tests/util/system/fails_with.h"
#include "util/tavo_exception.h"

namespace tavo::util {
namespace {

using exception::TavoException;

TEST(FilePath, HoldsBackslashesAndHandsOutSlashes) {
    const FilePath path = FilePath("/data/") + "a/b" + '/';
    EXPECT_EQ(path, R"(\data\a\b\)");
    EXPECT_NE(path, "/data/a/b/");
    EXPECT_EQ(path.toNative(), "/data/a/b/");
    EXPECT_EQ(FilePath(static_cast<const char*>(nullptr)), "");

    const char* const none = nullptr;
    EXPECT_EQ(FilePath(), none);
    EXPECT_NE(path, none);
    EXPECT_EQ(path + none, path);
}

TEST(FilePath, JoinsWithASeparatorWhereOneIsMissing) {
    const struct {
        const char *left, *right, *joined;
    } cases[] = {{"a", "b", "a/b"}, {"a/", "b", "a/b"}, {"a", "/b", "a/b"}, {"a/", "/b", "a//b"},
                 {"", "b", "b"},    {"a", "", "a"},     {"a", nullptr, "a"}};
    for (const auto& c : cases) {
        EXPECT_EQ((FilePath(c.left) / c.right).toNative(), c.joined);
    }
}

TEST(FilePath, ComesApartWithoutLosingItsRoot) {
    const struct {
        const char *path, *directory, *stem, *extension, *parent;
        RootKind root;
    } cases[] = {
        {"", "", "", "", "", RootKind::None},
        {"C:/dir/file.txt", "C:/dir", "file", ".txt", "C:/dir", RootKind::Drive},
        {"c:/file", "c:/", "file", "", "c:/", RootKind::Drive},
        {"C:/dir/", "C:/dir", ".", "", "C:/dir", RootKind::Drive},
        {"C:/", "C:/", "", "", "C:/", RootKind::Drive},
        {"C:file.txt", "C:", "file", ".txt", "C", RootKind::None},
        {"file.tar.gz", "", "file.tar", ".gz", "", RootKind::None},
        {"a.d/..", "a.d", "..", "", "a.d", RootKind::None},
        {"dir/.profile", "dir", "", ".profile", "dir", RootKind::None},
        {"/file", "/", "file", "", "/", RootKind::None},
        {"//srv/share/f.pdf", "//srv/share", "f", ".pdf", "//srv/share/", RootKind::Unc},
        {"//srv/share", "//srv", "share", "", "//srv/share", RootKind::Unc},
        {"//?/C:/x", "//?/C:/", "x", "", "//?/C:/", RootKind::Prefixed},
    };
    for (const auto& c : cases) {
        const FilePath path(c.path);
        EXPECT_THAT(path.split(), testing::FieldsAre(FilePath(c.directory), c.stem, c.extension)) << path;
        EXPECT_EQ(path.parentPath().toNative(), c.parent) << path;
        EXPECT_EQ(path.rootKind(), c.root) << path;
    }
}

TEST(FilePath, ReplacesOnlyTheExtensionOfTheLastName) {
    EXPECT_EQ(FilePath("b.txt").replaceExtension("pdf"), "b.pdf");
    EXPECT_EQ(FilePath("b.txt").replaceExtension(""), "b");
    EXPECT_EQ(FilePath("a.d/b").replaceExtension(".x"), R"(a.d\b.x)");
}

TEST(FilePath, ResolvesDotsUpToTheRoot) {
    const std::string here = std::filesystem::current_path();
    const std::pair<const char*, std::string> cases[] = {
        {"", here},         {"a/./b/..", here + "/a"}, {"/a//b/", "/a/b/"},
        {"/../..", "/"},    {"C:/a/../../b", "C:/b"},  {"//srv/share/../x", "//srv/share/x"},
        {"//srv", "//srv"},
    };
    for (const auto& [path, canonical] : cases) {
        EXPECT_EQ(FilePath(path).canonical().toNative(), canonical);
    }
    const std::string tooLong(40'000, 'x');
    EXPECT_THAT([&] { FilePath(tooLong).canonical(); },
                failsWith(TAVO_GLOBAL_DATEIZUGRIFF_VERWEIGERT,
                          "Der Dateipfad von \"" + tooLong + "\" konnte nicht kanonisiert werden"));
}

TEST(FilePath, ConvertsToAndFromUtf16) {
    EXPECT_TRUE(FilePath("C:/ä😀").toWide() == uR"(\\?\C:\ä😀)");
    EXPECT_TRUE(FilePath("//srv/share/x").toWide() == uR"(\\srv\share\x)");
    EXPECT_THAT(
        [] { FilePath("\xFF").toWide(); },
        failsWith(TAVO_GLOBAL_UNKNOWN, "Fehler bei der Pfadkonvertierung von \xFF nach UTF-16, Systemfehlercode 84"));

    EXPECT_EQ(toMultiByte(u"ä😀"), "ä😀");
    EXPECT_EQ(toMultiByte(nullptr), "");
    EXPECT_THROW(toMultiByte(u"\xD800"), TavoException);
}

}  // namespace
}  // namespace tavo::util
