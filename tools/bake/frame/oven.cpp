/*
 * Plans the jobs of all kinds, runs those that are out of date and records the outcome in the
 * ledger. `before_` holds the receipts of earlier bakes, `after_` those of this one; a job whose
 * inputs match and whose files exist just carries its receipt over. Errors are collected rather
 * than thrown, so one bad source doesn't stop its neighbours, but the assemble stage runs only if
 * there are none so far. Work done in parallel takes `mutex_` before it changes shared state.
 */
#include "bake/frame/oven.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>

#include "bake/frame/ledger.h"
#include "bake/frame/parallel.h"

namespace bake {
namespace {

class Oven {
public:
    explicit Oven(const Folders& folders) : folders_(folders), before_(loadLedger(ledgerFile())) {}

    Report bake(const std::vector<Kind>& kinds) {
        inParallel(kinds.size(), [&](size_t index) { plan(kinds[index]); });
        run(Stage::make);
        if (report_.errors.empty()) run(Stage::assemble);
        checkEachFileHasOneMaker();
        if (report_.errors.empty()) {
            // Done only without errors: a failed job has no receipt in `after_`, so its files
            // would look stale.
            removeStaleFiles();
        } else {
            // merge adds just the receipts that `after_` lacks. Those of failed jobs have had
            // their inputs set to 0 by distrust, so these jobs are due again.
            after_.merge(before_);  // A fault in one source is no reason to bake its neighbours again.
        }
        saveLedger(after_, ledgerFile());
        // Parallel jobs report in no fixed order. Sorting settles it and brings equal messages
        // together, as std::unique needs.
        std::ranges::sort(report_.errors);
        report_.errors.erase(std::unique(report_.errors.begin(), report_.errors.end()), report_.errors.end());
        return report_;
    }

private:
    Path ledgerFile() const { return folders_.work / "ledger.tsv"; }

    /// Whether `work` went well. If not, its fault is in the report.
    bool attempt(const Place& source, const std::function<void()>& work) {
        std::string message;
        try {
            work();
            return true;
        } catch (const Error& error) {
            message = error.what();
        } catch (const std::exception& error) {
            message = Error(source, error.what()).what();
        }
        // Locked only after `work` has ended, because the work in `plan` takes this mutex itself
        // and it can't be locked twice by one thread.
        const std::lock_guard lock(mutex_);
        report_.errors.push_back(message);
        return false;
    }

    void plan(const Kind& kind) {
        attempt({folders_.content / kind.name}, [&] {
            Plan plan(folders_.content);
            kind.plan(plan);
            // Goes into the digest of each job of this kind, so a change to the kind's code or to
            // the assets folder's path bakes them all again.
            Digest code = Digest().text(folders_.assets.native());
            if (!folders_.code.empty()) code.files(filesBelow(folders_.code / kind.name));

            const std::lock_guard lock(mutex_);
            for (Job& job : plan.takeJobs()) {
                job.inputs.number(code.value());
                // The kind's name is part of the key, so two kinds may use the same job name.
                const auto [earlier, isNew] = jobs_.emplace(kind.name + ":" + job.name, job);
                if (isNew) continue;
                throw Error(job.source, "'" + job.name + "' is also made from " + earlier->second.source.text());
            }
        });
    }

    bool isUpToDate(const std::string& name, const Job& job) const {
        const auto receipt = before_.find(name);
        return receipt != before_.end() && receipt->second.inputs == job.inputs.value() &&
               std::ranges::all_of(receipt->second.files, [](const Path& file) { return exists(file); });
    }

    void run(Stage stage) {
        std::vector<std::string> due;
        for (const auto& [name, job] : jobs_) {
            if (job.stage != stage) continue;
            if (isUpToDate(name, job)) {
                after_[name] = before_[name];
                ++report_.upToDate;
            } else {
                due.push_back(name);
            }
        }
        if (due.empty()) return;
        distrust(due);
        inParallel(due.size(), [&](size_t index) { run(due[index]); });
    }

    /// Should the bake be interrupted, the files of these jobs match neither their old inputs nor their new ones.
    void distrust(const std::vector<std::string>& names) {
        // The files stay in the receipt, so that removeStaleFiles still knows them. A new job gets
        // an empty receipt here.
        for (const std::string& name : names) before_[name].inputs = 0;
        saveLedger(before_, ledgerFile());
    }

    void run(const std::string& name) {
        // Needs no lock, as `jobs_` is not changed while jobs run.
        const Job& job = jobs_.at(name);
        Output output(folders_);
        if (!attempt(job.source, [&] { job.run(output); })) return;
        const std::lock_guard lock(mutex_);
        after_[name] = {job.inputs.value(), output.files()};
        ++report_.baked;
    }

    void checkEachFileHasOneMaker() {
        std::map<Path, std::string> makers;
        for (auto& [name, receipt] : after_) {
            for (const Path& file : receipt.files) {
                const auto [other, isFirst] = makers.emplace(file, name);
                if (isFirst) continue;
                const std::string message = "'" + file.filename().string() + "' is also made from ";
                report_.errors.push_back(
                    Error(jobs_[name].source, message + jobs_[other->second].source.text()).what());
                // Either job may have written the file last, so both are marked to run again next
                // time.
                receipt.inputs = after_[other->second].inputs = 0;
            }
        }
    }

    void removeStaleFiles() {
        std::set<Path> current;
        for (const auto& [name, receipt] : after_) current.insert(receipt.files.begin(), receipt.files.end());
        for (const auto& [name, receipt] : before_) {
            // A file that has passed to another job is in `current` and stays. remove returns
            // false for a file already gone, which is then not counted.
            for (const Path& file : receipt.files) report_.removed += !current.contains(file) && remove(file);
        }
    }

    // Must stay above `before_`: members are initialised in this order, and loading `before_`
    // calls ledgerFile, which reads `folders_`.
    const Folders& folders_;
    Ledger before_;
    Ledger after_;
    std::map<std::string, Job> jobs_;
    Report report_;
    std::mutex mutex_;
};

}  // namespace

Report bakeAll(const Folders& folders, const std::vector<Kind>& kinds) {
    return Oven(folders).bake(kinds);
}

}  // namespace bake
