/*
 * Lets `mkdtemp` fill in the X's of the name, in place, under the system's temporary folder.
 */
#include "drive/temporary_folder.h"

#include <cstdlib>
#include <string>

#include "drive/error.h"

namespace drive {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "plimbo-XXXXXX";
    if (!mkdtemp(pattern.data())) throw Error("cannot make the folder " + pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Taking an error code keeps `remove_all` from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace drive
