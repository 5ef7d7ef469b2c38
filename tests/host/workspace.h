#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tavo::standin::test {

/// How a command ended, and what it wrote.
struct Finished {
    int status = -1;
    std::string out{};
    std::string err{};
};

/// A temporary folder, and the commands that work on its files.
class Workspace {
public:
    Workspace();
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;
    ~Workspace();

    std::string path(std::string_view name) const { return root_ / "files" / name; }

    /// Answers the path of the new file.
    std::string write(std::string_view name, std::string_view content) const;

    /// The names in the folder, sorted.
    std::vector<std::string> names() const;

    /// Runs a shell command in the root of the source tree. "$W" in it is the folder.
    Finished run(const std::string& command) const;

    /// The text of a PDF, which must pass qpdf's check. It is laid out as on the page, with runs of blanks made one,
    /// and followed by the slanted texts.
    std::string textOfPdf(const std::string& pdfPath) const;

private:
    std::filesystem::path root_;
};

}  // namespace tavo::standin::test
