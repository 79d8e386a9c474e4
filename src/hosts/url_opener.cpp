#include "hosts/url_opener.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <fcntl.h>

#include <cerrno>
#include <thread>
#include <vector>

extern char** environ;

namespace guide::hosts {

void openUrlQuietly(const std::string& url, std::function<void()> failed, const std::string& opener) {
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    for (int fd : {0, 1, 2}) posix_spawn_file_actions_addopen(&quiet, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
    std::vector<char*> argv = {const_cast<char*>(opener.c_str()), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    const int started = posix_spawnp(&pid, opener.c_str(), &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (started != 0) {
        failed();
        return;
    }
    // The opener may take its time (or stay as long as the browser it started); its answer is awaited
    // apart, so the guide never waits for it.
    std::thread([pid, failed = std::move(failed)] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) failed();
    }).detach();
}

}  // namespace guide::hosts
