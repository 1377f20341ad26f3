/*
 * Checks URL parsing with tables of cases: ParseUrl gives the parts of a well-formed address and a
 * false result for one it refuses, and RemoveDotSegments is run on bare paths. The first table
 * also pins what parsing changes, such as lower-casing scheme and host and leaving the fragment
 * out. The cases of a table share one loop, so a failure prints its input.
 */
#include "engine/net/Url.h"

#include <gtest/gtest.h>

namespace {

using engine::ParseUrl;

TEST(Url, PartsOfWellFormedAddresses) {
  struct Case {
    const char* text;
    const char* scheme;
    const char* host;
    const char* port;
    const char* path;
    // An empty string stands for a '?' with nothing after it, which is kept apart from no '?' at
    // all.
    const char* query;  // nullptr: none
    bool userInfo;
    // The written port as a number, or else the scheme's default: 80 for http, 443 for https.
    int portOrDefault;
  };
  // An empty host parses, so a caller that needs one has to check for it. Percent-encoded dots
  // stay in the path as they are, while plain "." and ".." segments are resolved.
  for (Case c : {
           Case{"https://Content.Example.org/books/a.zip?x=1#top", "https", "content.example.org", "", "/books/a.zip",
                "x=1", false, 443},
           Case{"HTTP://127.0.0.1:8080", "http", "127.0.0.1", "8080", "", nullptr, false, 8080},
           Case{"http://[::1]:9000/x?", "http", "[::1]", "9000", "/x", "", false, 9000},
           Case{"http://localhost?q=/a/b", "http", "localhost", "", "", "q=/a/b", false, 80},
           // The host is what follows the last '@' of the authority.
           Case{"http://127.0.0.1@10.0.0.1:81/", "http", "10.0.0.1", "81", "/", nullptr, true, 81},
           Case{"http://a@b@example.org/", "http", "example.org", "", "/", nullptr, true, 80},
           Case{"https://:443/nohost", "https", "", "443", "/nohost", nullptr, false, 443},
           Case{"https:///etc/passwd", "https", "", "", "/etc/passwd", nullptr, false, 443},
           Case{"https://h/a/./b/../c/%2e%2e/d", "https", "h", "", "/a/c/%2e%2e/d", nullptr, false, 443},
       }) {
    const auto url = ParseUrl(c.text);
    ASSERT_TRUE(url) << c.text;
    EXPECT_EQ(url->scheme, c.scheme) << c.text;
    EXPECT_EQ(url->host, c.host) << c.text;
    EXPECT_EQ(url->port, c.port) << c.text;
    EXPECT_EQ(url->path, c.path) << c.text;
    EXPECT_EQ(url->query.has_value(), c.query != nullptr) << c.text;
    if (c.query) {
      EXPECT_EQ(*url->query, c.query) << c.text;
    }
    EXPECT_EQ(url->hasUserInfo, c.userInfo) << c.text;
    EXPECT_EQ(url->PortOrDefault(), c.portOrDefault) << c.text;
  }
}

TEST(Url, AddressesARequestCouldReadAnotherWayAreRefused) {
  // Among the ports, 65536 is one above the 16-bit range, "8o" ends in a letter, and "000443" is
  // refused for its form although its value would fit.
  for (const char* text : {"", "example.org/books", "//example.org/", "1http://x/", "ht tp://x/", "javascript:alert(1)",
                           "mailto:a@b.org", "https://exa mple.org/", "https://example.org/a\tb", "https://ex%61mple.org/",
                           "https://example.org\\@evil.org/", "https://[::1/", "https://[zz::1]/", "https://[::1]x/",
                           "https://example.org:65536/", "https://example.org:8o/", "https://example.org:000443/",
                           "https://ex<ample>.org/"}) {
    EXPECT_FALSE(ParseUrl(text)) << text;
  }
}

TEST(Url, DotSegmentsAreRemovedAsARequestSendsThePath) {
  struct Case {
    const char* in;
    const char* out;
  };
  // In the first case "." vanishes and the two ".." take away c and b, leaving "/a/g". A ".." at
  // the root has nothing to remove, and names that merely begin with dots are ordinary segments.
  for (Case c : {Case{"/a/b/c/./../../g", "/a/g"}, Case{"/../x", "/x"}, Case{"/a/..", "/"}, Case{"/a/.", "/a/"},
                 Case{"/a//b", "/a//b"}, Case{"/.hidden/..name", "/.hidden/..name"}}) {
    EXPECT_EQ(engine::RemoveDotSegments(c.in), c.out) << c.in;
  }
}

}  // namespace
