#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Path = std::filesystem::path;

/// A spot in a source file. Line 0 stands for the whole file.
struct Place {
    Path file;
    int line = 0;

    /// "file:line".
    std::string text() const;
};

/// A fault in the content. Throw it from anywhere: the bake prints "file:line: error: message" and fails.
class Error : public std::runtime_error {
public:
    Error(const Place& place, const std::string& message);
};

struct Line {
    Place place;
    std::string text;
};

/// The bytes of a file. Throws an `Error` if it can't be read.
std::string readFile(const Path& file);

/// Replaces a file in one step, making its folders as needed.
void writeFile(const Path& file, std::string_view bytes);

/// The lines of a file, trimmed, without the empty ones and those that begin with '#'.
std::vector<Line> readLines(const Path& file);

/// Every file at any depth below `folder` whose name ends in `suffix`, sorted. None if there is no such folder.
std::vector<Path> filesBelow(const Path& folder, std::string_view suffix = "");

/// The number of the line of `text` on which the byte at `offset` stands.
int lineAt(std::string_view text, size_t offset);

/// The pieces of `text` between any of `separators`, without empty ones.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\r\n");

/// `word` as a number; anything else is an `Error` at `place`.
double toNumber(std::string_view word, const Place& place);

}  // namespace bake
