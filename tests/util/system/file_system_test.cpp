#include "util/system/file_system.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include <gmock/gmock.h>

#include "tests/util/system/fails_with.h"

namespace tavo::util {
namespace {

TEST(FileSystem, TellsFilesFromDirectoriesAndFromNothing) {
    std::string native = (tempDirectory() + "file-type-XXXXXX").toNative();
    ASSERT_NE(::mkdtemp(native.data()), nullptr);
    std::ofstream(native + "/ä.pdf").put('x');
    std::filesystem::create_symlink("loop", native + "/loop");
    const FilePath directory(native);

    EXPECT_EQ(fileType(directory), FileType::Directory);
    EXPECT_EQ(fileType(directory / "ä.pdf"), FileType::File);
    for (const FilePath& path : {FilePath(), directory / "missing", directory / "ä.pdf/below",
                                 directory / std::string(5000, 'x'), directory + '\0'}) {
        EXPECT_FALSE(exists(path)) << path;
    }
    EXPECT_THAT(
        [&] { fileType(directory / "loop"); },
        failsWith(TAVO_GLOBAL_DATEIZUGRIFF_VERWEIGERT, "Die Dateiattribute von " + directory.str() +
                                                           "\\loop konnten nicht gelesen werden, Systemfehlercode 40"));
    std::filesystem::remove_all(native);
}

TEST(FileSystem, MakesPathsFromDirectoryIds) {
    EXPECT_EQ(FilePath(DirectoryId::Current).toNative(), std::filesystem::current_path().string());
    EXPECT_EQ(FilePath(DirectoryId::Temporary).toNative(), (std::filesystem::temp_directory_path() / "").string());
    EXPECT_EQ(FilePath(DirectoryId{2}), "");
}

TEST(FileSystem, FindsTheModuleOfAnAddress) {
    EXPECT_EQ(executableFileName().fileName(), "util_test");
    EXPECT_EQ(moduleDirectory(), executableFileName().parentPath());
    EXPECT_THAT(moduleFileName(std::exception().what()).fileName().str(), testing::StartsWith("libstdc++"));
    const auto onTheHeap = std::make_unique<int>();
    EXPECT_EQ(moduleFileName(onTheHeap.get()), "");
}

}  // namespace
}  // namespace tavo::util
