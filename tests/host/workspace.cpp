/*
 * Keeps the working files of a test in "files" under a fresh temporary folder, and the captured
 * output of commands beside it, where names() does not list it. Commands go through the shell, and
 * textOfPdf is built on run. The folder goes away with the object, so paths taken from it are of
 * no use afterwards.
 */
#include "tests/host/workspace.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "host/standin/files.h"

namespace tavo::standin::test {

Workspace::Workspace() {
    // mkdtemp replaces the X's in place, so it needs a writable string, which then holds the real
    // name.
    std::string pattern = std::filesystem::temp_directory_path() / "kiwo-test-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), pattern);
    }
    root_ = pattern;
    std::filesystem::create_directory(path(""));
}

Workspace::~Workspace() {
    // With an error code, remove_all reports a failure here instead of throwing it out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

std::string Workspace::write(std::string_view name, std::string_view content) const {
    std::filesystem::create_directories(std::filesystem::path(path(name)).parent_path());
    writeFile(path(name), content);
    return path(name);
}

std::vector<std::string> Workspace::names() const {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(path(""))) {
        found.push_back(entry.path().filename());
    }
    std::ranges::sort(found);
    return found;
}

Finished Workspace::run(const std::string& command) const {
    const std::string out = root_ / "out";
    const std::string err = root_ / "err";
    const std::string folder = root_ / "files";
    // W is set before the parentheses so that the command sees it; the parentheses send the output
    // of all its parts to the two files.
    const int status = std::system(("W='" + folder + "'; (" + command + ") >'" + out + "' 2>'" + err + "'").c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(out), readFile(err)};
}

std::string Workspace::textOfPdf(const std::string& pdfPath) const {
    const std::string file = " '" + pdfPath + "' ";
    const Finished checked = run("qpdf --check" + file);
    EXPECT_EQ(checked.status, 0) << checked.out << checked.err;
    // In reading order a watermark would be strewn between the lines; in drawing order it comes first on its page.
    return run("pdftotext -layout -nodiag" + file + "- | tr -s ' '; pdftotext -raw" + file +
               "- | tr -d '\\n ' | head -c 40")
        .out;
}

}  // namespace tavo::standin::test
