#pragma once
// libcurl, opened (dlopen) at the first call that needs it, so that a run that sends no request
// never loads it, nor what it stands on (Kerberos, LDAP, RTMP, SSH, HTTP/2 and their own). Include
// this instead of <curl/curl.h>: curl's functions are then ours of the same form (renamed below)
// that open the library once and call through to it. Creating a multi handle and curl's global
// start-up wait for the first transfer; without the library, calls fail as curl's do when it
// cannot start (null handles, CURLE_FAILED_INIT).
#define CURL_DISABLE_TYPECHECK 1

#define ENGINE_CURL_FUNCTIONS(X)                                                                                   \
  X(curl_global_init) X(curl_global_cleanup) X(curl_easy_init) X(curl_easy_cleanup) X(curl_easy_setopt)             \
  X(curl_easy_getinfo) X(curl_easy_perform) X(curl_easy_reset) X(curl_easy_pause) X(curl_easy_strerror)            \
  X(curl_easy_escape) X(curl_easy_unescape) X(curl_free) X(curl_slist_append) X(curl_slist_free_all)             \
  X(curl_multi_init) X(curl_multi_cleanup) X(curl_multi_add_handle) X(curl_multi_remove_handle)                   \
  X(curl_multi_perform) X(curl_multi_poll) X(curl_multi_wait) X(curl_multi_wakeup) X(curl_multi_info_read)        \
  X(curl_multi_strerror) X(curl_url) X(curl_url_cleanup) X(curl_url_dup) X(curl_url_get) X(curl_url_set)          \
  X(curl_url_strerror) X(curl_version)

#define curl_global_init engine_curl_global_init
#define curl_global_cleanup engine_curl_global_cleanup
#define curl_easy_init engine_curl_easy_init
#define curl_easy_cleanup engine_curl_easy_cleanup
#define curl_easy_perform engine_curl_easy_perform
#define curl_easy_reset engine_curl_easy_reset
#define curl_easy_pause engine_curl_easy_pause
#define curl_easy_strerror engine_curl_easy_strerror
#define curl_easy_escape engine_curl_easy_escape
#define curl_easy_unescape engine_curl_easy_unescape
#define curl_free engine_curl_free
#define curl_slist_append engine_curl_slist_append
#define curl_slist_free_all engine_curl_slist_free_all
#define curl_multi_init engine_curl_multi_init
#define curl_multi_cleanup engine_curl_multi_cleanup
#define curl_multi_add_handle engine_curl_multi_add_handle
#define curl_multi_remove_handle engine_curl_multi_remove_handle
#define curl_multi_perform engine_curl_multi_perform
#define curl_multi_poll engine_curl_multi_poll
#define curl_multi_wait engine_curl_multi_wait
#define curl_multi_wakeup engine_curl_multi_wakeup
#define curl_multi_info_read engine_curl_multi_info_read
#define curl_multi_strerror engine_curl_multi_strerror
#define curl_url engine_curl_url
#define curl_url_cleanup engine_curl_url_cleanup
#define curl_url_dup engine_curl_url_dup
#define curl_url_get engine_curl_url_get
#define curl_url_set engine_curl_url_set
#define curl_url_strerror engine_curl_url_strerror
#define curl_version engine_curl_version

#include <curl/curl.h>

// curl.h defines these two as macros of themselves (to count their arguments): ours replace them.
#undef curl_easy_setopt
#undef curl_easy_getinfo
#define curl_easy_setopt engine_curl_easy_setopt
#define curl_easy_getinfo engine_curl_easy_getinfo
extern "C" {
CURLcode curl_easy_setopt(CURL* handle, CURLoption option, ...);
CURLcode curl_easy_getinfo(CURL* handle, CURLINFO info, ...);
}

namespace engine {
// Whether libcurl has been opened in this run (for the start-up checks).
bool CurlLibraryLoaded();
}  // namespace engine
