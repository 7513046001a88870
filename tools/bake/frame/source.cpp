/*
 * Reads, writes and finds files and takes text apart, tying faults to the place they came from.
 * The other readers build on readFile, so a file that can't be read is reported the same way
 * everywhere.
 */
#include "bake/frame/source.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace bake {

std::string Place::text() const {
    return line > 0 ? file.string() + ":" + std::to_string(line) : file.string();
}

Error::Error(const Place& place, const std::string& message) : runtime_error(place.text() + ": error: " + message) {}

std::string readFile(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    // On Linux a folder can be opened as a stream too, so an open stream alone doesn't prove that
    // there is a file.
    if (!stream || !is_regular_file(file)) throw Error({file}, "can't be read");
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const Path& file, std::string_view bytes) {
    // A bare file name has an empty parent, which create_directories would reject.
    if (file.has_parent_path()) create_directories(file.parent_path());
    // The partial file lies beside the target, so the rename stays within one file system. If the
    // write fails, the old file is still whole.
    const Path partial = file.string() + ".partial";
    std::ofstream stream(partial, std::ios::binary);
    stream << bytes;
    // Closing flushes the buffer, so a full disk shows in the stream's state before the rename.
    stream.close();
    if (!stream) throw Error({file}, "can't be written");
    rename(partial, file);
}

std::vector<Line> readLines(const Path& file) {
    constexpr std::string_view blanks = " \t\r";
    std::vector<Line> lines;
    std::istringstream stream(readFile(file));
    std::string text;
    for (int number = 1; std::getline(stream, text); ++number) {
        const size_t first = text.find_first_not_of(blanks);
        // Skipped lines are counted all the same, so the numbers match those in an editor. A '#'
        // after leading blanks also makes a comment.
        if (first == std::string::npos || text[first] == '#') continue;
        lines.push_back({{file, number}, text.substr(first, text.find_last_not_of(blanks) + 1 - first)});
    }
    return lines;
}

std::vector<Path> filesBelow(const Path& folder, std::string_view suffix) {
    std::vector<Path> files;
    if (!is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().native().ends_with(suffix)) files.push_back(entry.path());
    }
    // Folders are walked in no fixed order; sorting makes results and digests repeatable.
    std::ranges::sort(files);
    return files;
}

int lineAt(std::string_view text, size_t offset) {
    return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (size_t begin = text.find_first_not_of(separators); begin != text.npos;) {
        // At the last piece `end` is npos: substr then stops at the end of the text, and the next
        // search returns npos, which ends the loop.
        const size_t end = text.find_first_of(separators, begin);
        pieces.emplace_back(text.substr(begin, end - begin));
        begin = text.find_first_not_of(separators, end);
    }
    return pieces;
}

double toNumber(std::string_view word, const Place& place) {
    double value = 0;
    const auto [end, fault] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character that doesn't fit, so "12px" fails the test of `end`.
    // It does accept "inf" and "nan", which isfinite turns away.
    if (fault != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
        throw Error(place, "'" + std::string(word) + "' is not a number");
    }
    return value;
}

}  // namespace bake
