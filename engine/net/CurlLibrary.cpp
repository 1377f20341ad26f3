/*
 * Defines curl's functions under their public names and forwards them to libcurl.so.4, which is
 * opened at run time when a call first needs it. Real() opens it once and gives the table of real
 * functions, or null when that failed; callers then get an error code, null or a fixed text. Multi
 * handles are wrappers whose real handle is made late, so creating one and running it empty does
 * not load the library.
 */
#include "engine/net/CurlLibrary.h"

#include <dlfcn.h>

#include <atomic>
#include <cstdarg>
#include <mutex>

namespace {

// The library's own functions, by their real names.
struct Table {
// Each pointer takes its type from curl's own declaration, so the table follows the header's
// signatures.
#define ENGINE_CURL_POINTER(name) decltype(&name) p_##name = nullptr;
  ENGINE_CURL_FUNCTIONS(ENGINE_CURL_POINTER)
#undef ENGINE_CURL_POINTER
};

Table gReal;
bool gOpen = false;
std::once_flag gOnce;
// Atomic because it is read outside the once flag, by callers that must not open the library
// themselves.
std::atomic<bool> gLoaded{false};
long gGlobalFlags = 0;
bool gGlobalAsked = false;

void OpenOnce() {
  // RTLD_LOCAL keeps the library's names out of the global scope, where they would meet the
  // functions of the same names defined here. RTLD_NOW makes unresolved symbols fail at this point
  // instead of in a later call.
  void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
  if (!handle) return;
  // The names are spelled out here: the macros of the header do not reach into strings.
#define ENGINE_CURL_RESOLVE(name)                                                        \
  gReal.p_##name = reinterpret_cast<decltype(gReal.p_##name)>(dlsym(handle, #name));         \
  if (!gReal.p_##name) return;
  // One missing function returns from OpenOnce with gOpen still false, so a half-filled table is
  // not handed out.
  ENGINE_CURL_FUNCTIONS(ENGINE_CURL_RESOLVE)
#undef ENGINE_CURL_RESOLVE
  gOpen = true;
  // Set after the table is filled: whoever sees true may use gReal directly.
  gLoaded = true;
  // Runs inside the once call, so a remembered global init comes before any call forwarded through
  // Real().
  if (gGlobalAsked) gReal.p_curl_global_init(gGlobalFlags);
}

// A failed opening is final: the once flag is spent, and later calls get null without another
// attempt.
const Table* Real() {
  std::call_once(gOnce, OpenOnce);
  return gOpen ? &gReal : nullptr;
}

// A multi handle made before the library was needed: the real one comes with the first transfer.
struct LazyMulti {
  CURLM* real = nullptr;
};

// With `make` false an untouched handle gives null and the caller answers for an empty one itself.
// A non-null result implies that the library is open, which is why callers then use gReal without
// asking Real().
CURLM* RealMulti(CURLM* m, bool make) {
  auto* lazy = reinterpret_cast<LazyMulti*>(m);
  if (!lazy) return nullptr;
  if (!lazy->real && make)
    if (const Table* t = Real()) lazy->real = t->p_curl_multi_init();
  return lazy->real;
}

}  // namespace

namespace engine {
bool CurlLibraryLoaded() { return gLoaded; }
}  // namespace engine

extern "C" {

CURLcode curl_global_init(long flags) {
  // Waits for the library: kept and passed on when it opens.
  if (gLoaded) return gReal.p_curl_global_init(flags);
  gGlobalFlags = flags;
  gGlobalAsked = true;
  return CURLE_OK;
}
void curl_global_cleanup(void) {
  if (gLoaded) gReal.p_curl_global_cleanup();
}
CURL* curl_easy_init(void) {
  const Table* t = Real();
  return t ? t->p_curl_easy_init() : nullptr;
}
void curl_easy_cleanup(CURL* h) {
  // The null test comes first, so cleaning up nothing does not load the library.
  if (h && Real()) gReal.p_curl_easy_cleanup(h);
}
// curl's header fixes these two signatures: the last named parameter is an enumeration, which
// clang flags for va_start. Both enumerations hold int values and are passed as int, so reading
// the arguments after them is sound on every platform curl supports.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wvarargs"
#endif
CURLcode curl_easy_setopt(CURL* h, CURLoption option, ...) {
  if (!Real()) return CURLE_FAILED_INIT;
  // One argument, of the type the option's number range says.
  va_list ap;
  va_start(ap, option);
  CURLcode r;
  // Option numbers come in blocks of 10000 by argument type: CURLOPT_TIMEOUT (13) gives 0, a long;
  // CURLOPT_URL (10002) gives 1, a pointer; CURLOPT_INFILESIZE_LARGE (30115) gives 3, a
  // curl_off_t. Reading the wrong type from the argument list is undefined behaviour.
  const int kind = static_cast<int>(option) / 10000;
  if (kind == 0) r = gReal.p_curl_easy_setopt(h, option, va_arg(ap, long));
  else if (kind == 3) r = gReal.p_curl_easy_setopt(h, option, va_arg(ap, curl_off_t));
  else r = gReal.p_curl_easy_setopt(h, option, va_arg(ap, void*));
  va_end(ap);
  return r;
}
CURLcode curl_easy_getinfo(CURL* h, CURLINFO info, ...) {
  if (!Real()) return CURLE_FAILED_INIT;
  va_list ap;
  va_start(ap, info);
  // One type is enough here, since getinfo takes a pointer to the place for its result whatever
  // the info is.
  CURLcode r = gReal.p_curl_easy_getinfo(h, info, va_arg(ap, void*));
  va_end(ap);
  return r;
}
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
CURLcode curl_easy_perform(CURL* h) { return Real() ? gReal.p_curl_easy_perform(h) : CURLE_FAILED_INIT; }
void curl_easy_reset(CURL* h) {
  if (Real()) gReal.p_curl_easy_reset(h);
}
CURLcode curl_easy_pause(CURL* h, int mask) { return Real() ? gReal.p_curl_easy_pause(h, mask) : CURLE_FAILED_INIT; }
const char* curl_easy_strerror(CURLcode c) { return Real() ? gReal.p_curl_easy_strerror(c) : "the network library cannot be loaded"; }
char* curl_easy_escape(CURL* h, const char* s, int n) { return Real() ? gReal.p_curl_easy_escape(h, s, n) : nullptr; }
char* curl_easy_unescape(CURL* h, const char* s, int n, int* out) {
  return Real() ? gReal.p_curl_easy_unescape(h, s, n, out) : nullptr;
}
void curl_free(void* p) {
  if (p && Real()) gReal.p_curl_free(p);
}
struct curl_slist* curl_slist_append(struct curl_slist* list, const char* s) {
  return Real() ? gReal.p_curl_slist_append(list, s) : nullptr;
}
void curl_slist_free_all(struct curl_slist* list) {
  if (list && Real()) gReal.p_curl_slist_free_all(list);
}

// The result points to a LazyMulti, not to a curl handle, so it may only go to the multi functions
// below.
CURLM* curl_multi_init(void) { return reinterpret_cast<CURLM*>(new LazyMulti); }
CURLMcode curl_multi_cleanup(CURLM* m) {
  auto* lazy = reinterpret_cast<LazyMulti*>(m);
  if (!lazy) return CURLM_BAD_HANDLE;
  // Without a real handle there is nothing to close in the library; the wrapper is deleted either
  // way.
  CURLMcode r = lazy->real ? gReal.p_curl_multi_cleanup(lazy->real) : CURLM_OK;
  delete lazy;
  return r;
}
CURLMcode curl_multi_add_handle(CURLM* m, CURL* e) {
  // The first transfer is what creates the real handle, opening the library if that has not
  // happened yet.
  CURLM* real = RealMulti(m, true);
  return real ? gReal.p_curl_multi_add_handle(real, e) : CURLM_INTERNAL_ERROR;
}
CURLMcode curl_multi_remove_handle(CURLM* m, CURL* e) {
  CURLM* real = RealMulti(m, false);
  return real ? gReal.p_curl_multi_remove_handle(real, e) : CURLM_OK;
}
CURLMcode curl_multi_perform(CURLM* m, int* running) {
  CURLM* real = RealMulti(m, false);
  if (!real) {
    // Reports no running transfers, so a loop that waits for the count to reach 0 ends.
    if (running) *running = 0;
    return CURLM_OK;
  }
  return gReal.p_curl_multi_perform(real, running);
}
CURLMcode curl_multi_poll(CURLM* m, struct curl_waitfd fds[], unsigned int n, int ms, int* ret) {
  // Makes the real handle even without transfers, because the wait itself, on the caller's
  // descriptors and timeout, is done by the library.
  CURLM* real = RealMulti(m, true);
  return real ? gReal.p_curl_multi_poll(real, fds, n, ms, ret) : CURLM_INTERNAL_ERROR;
}
CURLMcode curl_multi_wait(CURLM* m, struct curl_waitfd fds[], unsigned int n, int ms, int* ret) {
  CURLM* real = RealMulti(m, true);
  return real ? gReal.p_curl_multi_wait(real, fds, n, ms, ret) : CURLM_INTERNAL_ERROR;
}
CURLMcode curl_multi_wakeup(CURLM* m) {
  CURLM* real = RealMulti(m, false);
  return real ? gReal.p_curl_multi_wakeup(real) : CURLM_OK;
}
CURLMsg* curl_multi_info_read(CURLM* m, int* left) {
  CURLM* real = RealMulti(m, false);
  if (!real) {
    if (left) *left = 0;
    return nullptr;
  }
  return gReal.p_curl_multi_info_read(real, left);
}
const char* curl_multi_strerror(CURLMcode c) { return Real() ? gReal.p_curl_multi_strerror(c) : "the network library cannot be loaded"; }

CURLU* curl_url(void) { return Real() ? gReal.p_curl_url() : nullptr; }
void curl_url_cleanup(CURLU* u) {
  if (u && Real()) gReal.p_curl_url_cleanup(u);
}
CURLU* curl_url_dup(CURLU* u) { return Real() ? gReal.p_curl_url_dup(u) : nullptr; }
CURLUcode curl_url_get(CURLU* u, CURLUPart what, char** part, unsigned int flags) {
  // When the library cannot be opened this is an ordinary failure code, and `part` is left
  // unwritten.
  return Real() ? gReal.p_curl_url_get(u, what, part, flags) : CURLUE_OUT_OF_MEMORY;
}
CURLUcode curl_url_set(CURLU* u, CURLUPart what, const char* part, unsigned int flags) {
  return Real() ? gReal.p_curl_url_set(u, what, part, flags) : CURLUE_OUT_OF_MEMORY;
}
const char* curl_url_strerror(CURLUcode c) { return Real() ? gReal.p_curl_url_strerror(c) : "the network library cannot be loaded"; }
// The cast only fits curl's signature; the text is a literal and must not be written to.
char* curl_version(void) { return Real() ? gReal.p_curl_version() : const_cast<char*>("libcurl (not loaded)"); }

}  // extern "C"
