#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/frame/digest.h"
#include "bake/frame/source.h"

namespace bake {

struct Folders {
    Path content;  ///< The sources.
    Path assets;   ///< What the game loads.
    Path work;     ///< Intermediate files, and the record of what is up to date.
    Path code;     ///< The bakers' own sources, if known: a change in `code/<kind>` rebakes that kind.
};

/// Where a running job puts its results.
class Output {
public:
    explicit Output(const Folders& folders) : folders_(folders) {}

    /// Writes an asset under the name that the game loads; a leading "res/" is dropped.
    void write(std::string_view name, std::string_view bytes);

    /// Writes an intermediate file, which a job of the `assemble` stage can read back.
    void keep(std::string_view name, std::string_view bytes);
    std::string kept(std::string_view name) const;

    const std::vector<Path>& files() const { return files_; }

private:
    void put(const Path& folder, std::string_view name, std::string_view bytes);

    const Folders& folders_;
    std::vector<Path> files_;
};

enum class Stage { make, assemble };

/// One piece of baking. It runs, on any thread, only when its inputs have changed or one of its files is gone.
struct Job {
    std::string name;  ///< Unique within its kind, and the same from one bake to the next.
    Place source;      ///< Blamed for faults that name no place of their own.
    Digest inputs;
    std::function<void(Output&)> run;
    Stage stage = Stage::make;
};

/// What one kind of content wants done. Planning happens at every build: keep the slow work inside the jobs.
class Plan {
public:
    explicit Plan(Path content) : content_(std::move(content)) {}

    /// The root of all sources.
    const Path& content() const { return content_; }

    void add(Job job) { jobs_.push_back(std::move(job)); }

    /// Adds the job of writing an asset whose bytes are at hand already.
    void addFile(const std::string& name, const Place& source, std::string bytes);

    std::vector<Job> takeJobs() { return std::move(jobs_); }

private:
    Path content_;
    std::vector<Job> jobs_;
};

struct Kind {
    std::string name;  ///< Also the folder of its code.
    std::function<void(Plan&)> plan;
};

/// `name` without a leading "res/": the game uses both spellings.
std::string assetName(std::string_view name);

}  // namespace bake
