// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program under an X server and reports, with times in milliseconds
// since just before its exec, every top-level window it maps or unmaps, and
// at its end its exit status and peak resident set size. One line per
// event, flushed at once, for a driver script to read:
//     pid 1234
//     map 412.7 0x400007
//     unmap 3901.2 0x400007
//     exit 5012.9 status 0 maxrss_kb 61234
// The watch on the root window is in place before the program starts, so no
// map is missed. Usage: xwatch PROGRAM [ARGS...]
#include <xcb/xcb.h>

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

double millisecondsSince(const timespec &start)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec - start.tv_sec) * 1e3 +
           static_cast<double>(now.tv_nsec - start.tv_nsec) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: xwatch PROGRAM [ARGS...]\n");
        return 2;
    }
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "xwatch: cannot open the display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_void_cookie_t cookie =
        xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask);
    if (xcb_generic_error_t *error = xcb_request_check(connection, cookie)) {
        std::fprintf(stderr, "xwatch: cannot watch the root window\n");
        std::free(error);
        return 2;
    }

    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        std::perror("xwatch: exec");
        _exit(127);
    }
    std::printf("pid %d\n", static_cast<int>(child));
    std::fflush(stdout);

    pollfd watched{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (true) {
        // Short waits: the child's end is noticed by polling for it.
        poll(&watched, 1, 5);
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            const double at = millisecondsSince(start);
            switch (event->response_type & 0x7f) {
            case XCB_MAP_NOTIFY: {
                const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                if (map->event == root)
                    std::printf("map %.1f 0x%x%s\n", at, map->window,
                                map->override_redirect ? " popup" : "");
                break;
            }
            case XCB_UNMAP_NOTIFY: {
                const auto *unmap = reinterpret_cast<xcb_unmap_notify_event_t *>(event);
                if (unmap->event == root)
                    std::printf("unmap %.1f 0x%x\n", at, unmap->window);
                break;
            }
            default:
                break;
            }
            std::free(event);
            std::fflush(stdout);
        }
        if (xcb_connection_has_error(connection)) {
            std::fprintf(stderr, "xwatch: lost the display\n");
            return 2;
        }

        int status = 0;
        rusage usage{};
        const pid_t ended = wait4(child, &status, WNOHANG, &usage);
        if (ended == child) {
            std::printf("exit %.1f status %d maxrss_kb %ld\n", millisecondsSince(start),
                        WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status),
                        usage.ru_maxrss);
            std::fflush(stdout);
            return 0;
        }
        if (ended < 0 && errno != EINTR) {
            std::perror("xwatch: wait");
            return 2;
        }
    }
}
