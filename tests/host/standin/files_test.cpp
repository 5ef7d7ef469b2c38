/*
 * Checks on a real directory that a failed write leaves nothing behind and that creating a file
 * spares an existing one.
 */
#include "host/standin/files.h"

#include <csignal>
#include <string>
#include <system_error>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "tests/host/workspace.h"

namespace tavo::standin::test {
namespace {

TEST(Files, AWriteThatFailsHalfWayLeavesNoFile) {
    const Workspace workspace;
    rlimit usual{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &usual), 0);
    // Only the soft limit is lowered. With the hard limit kept, the process may raise the soft one
    // again afterwards.
    const rlimit tight{.rlim_cur = 100, .rlim_max = usual.rlim_max};
    // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write fail with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);

    // The short text fails only when the file is closed.
    EXPECT_THROW(workspace.write("short", std::string(200, 'x')), std::system_error);
    EXPECT_THROW(workspace.write("long", std::string(200'000, 'x')), std::system_error);

    ::setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);
    EXPECT_THAT(workspace.names(), testing::IsEmpty());
}

TEST(Files, CreatingAFileNeverEmptiesOne) {
    const Workspace workspace;
    FileSystemObject file;
    // `write` hands back the path of the new file, so `createFile` meets one that already has
    // content.
    file.setPath(workspace.write("kept", "content"));
    EXPECT_FALSE(file.createFile());
    EXPECT_EQ(file.readFile(), "content");
}

}  // namespace
}  // namespace tavo::standin::test
