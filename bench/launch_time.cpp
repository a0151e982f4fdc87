// Starts a program and waits for its window to be mapped on the X display:
// the time from just before the program is started until the X server has
// the window titled TITLE_PREFIX... viewable (inside a window manager's
// frame, when one runs), told by the server's own events rather than by
// asking again and again.
//   lexorin-launch-time TITLE_PREFIX PROGRAM [ARGS...]
// Prints the milliseconds and, on a second line, the program's pid: it is
// left running for the caller to check and end. Exits 1 when the program
// ends first, 2 on bad use or without a display.
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

std::string Title(xcb_connection_t* pConn, xcb_window_t window) {
  const xcb_get_property_cookie_t cookie =
      xcb_get_property(pConn, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
  xcb_get_property_reply_t* pReply = xcb_get_property_reply(pConn, cookie, nullptr);
  if (!pReply) return {};
  std::string title(static_cast<const char*>(xcb_get_property_value(pReply)), xcb_get_property_value_length(pReply));
  free(pReply);
  return title;
}

bool IsViewable(xcb_connection_t* pConn, xcb_window_t window) {
  xcb_get_window_attributes_reply_t* pReply =
      xcb_get_window_attributes_reply(pConn, xcb_get_window_attributes(pConn, window), nullptr);
  const bool bViewable = pReply && pReply->map_state == XCB_MAP_STATE_VIEWABLE;
  free(pReply);
  return bViewable;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: launch_time TITLE_PREFIX PROGRAM [ARGS...]\n");
    return 2;
  }
  const std::string prefix = argv[1];
  xcb_connection_t* pConn = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(pConn)) {
    std::fprintf(stderr, "launch_time: no X display\n");
    return 2;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(pConn)).data->root;
  const uint32_t rootMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(pConn, root, XCB_CW_EVENT_MASK, &rootMask);
  xcb_flush(pConn);

  const auto t0 = std::chrono::steady_clock::now();
  pid_t pid = 0;
  // Its output goes nowhere: a caller reading this program's output would
  // otherwise wait for the program to end.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  if (posix_spawn(&pid, argv[2], &actions, nullptr, argv + 2, environ) != 0) {
    std::perror("launch_time: posix_spawn");
    return 2;
  }
  // Every new top-level window is watched; one titled TITLE_PREFIX... that
  // becomes viewable ends the wait (mapped by a window manager or not).
  auto matches = [&](xcb_window_t w) { return Title(pConn, w).rfind(prefix, 0) == 0 && IsViewable(pConn, w); };
  // (A window manager maps its frame around the window after the window
  // itself: every event checks every window watched.)
  const uint32_t windowMask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
  std::vector<xcb_window_t> lstWatched;
  while (xcb_generic_event_t* pEvent = xcb_wait_for_event(pConn)) {
    if ((pEvent->response_type & 0x7f) == XCB_CREATE_NOTIFY) {
      const xcb_window_t window = reinterpret_cast<xcb_create_notify_event_t*>(pEvent)->window;
      xcb_change_window_attributes(pConn, window, XCB_CW_EVENT_MASK, &windowMask);
      lstWatched.push_back(window);
    }
    free(pEvent);
    if (std::any_of(lstWatched.begin(), lstWatched.end(), matches)) {
      const auto t1 = std::chrono::steady_clock::now();
      std::printf("%lld\n%d\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(t1 - t0).count()), pid);
      return 0;
    }
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      std::fprintf(stderr, "launch_time: the program ended before its window showed\n");
      return 1;
    }
  }
  return 1;
}
