#include "engine/net/SigV4.h"

#include <gtest/gtest.h>

namespace {

engine::SystemTime At(int year, int month, int day) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  return std::chrono::system_clock::from_time_t(timegm(&t));
}

std::string HeaderOf(const engine::HttpRequest& r, std::string_view name) {
  for (const auto& [k, v] : r.headers)
    if (k == name) return v;
  return "(absent)";
}

// The published example of the object-storage documentation: the first ten bytes of test.txt
// from examplebucket, signed with the documentation's example keys on 24 May 2013.
TEST(SigV4, SignsThePublishedGetObjectExampleExactly) {
  engine::HttpRequest request{.url = "https://examplebucket.s3.amazonaws.com/test.txt", .headers = {{"Range", "bytes=0-9"}}};
  engine::SigV4Trace trace;
  ASSERT_TRUE(engine::SignV4(request, {"AKIAIOSFODNN7EXAMPLE", "wJalrXUtnFEMI/K7MDENG/bPxRfiCYEXAMPLEKEY", ""},
                             {"us-east-1", "s3"}, At(2013, 5, 24), &trace));
  EXPECT_EQ(trace.canonicalRequest,
            "GET\n/test.txt\n\n"
            "host:examplebucket.s3.amazonaws.com\nrange:bytes=0-9\n"
            "x-amz-content-sha256:e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855\n"
            "x-amz-date:20130524T000000Z\n\n"
            "host;range;x-amz-content-sha256;x-amz-date\n"
            "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(trace.stringToSign,
            "AWS4-HMAC-SHA256\n20130524T000000Z\n20130524/us-east-1/s3/aws4_request\n"
            "7344ae5b7ee6c3e7e6b0fe0640412a37625d1fbfff95c48bbb2dc43964946972");
  EXPECT_EQ(trace.signature, "f0e8bdb87c964420e857bd35b5d6ed310bd44f0170aba48dd91039c6036bdb41");
  EXPECT_EQ(HeaderOf(request, "Authorization"),
            "AWS4-HMAC-SHA256 Credential=AKIAIOSFODNN7EXAMPLE/20130524/us-east-1/s3/aws4_request, "
            "SignedHeaders=host;range;x-amz-content-sha256;x-amz-date, "
            "Signature=f0e8bdb87c964420e857bd35b5d6ed310bd44f0170aba48dd91039c6036bdb41");
}

TEST(SigV4, TheSessionTokenIsSentAndSignedAndTheQueryAndPortAreCanonical) {
  engine::HttpRequest request{.url = "http://127.0.0.1:4568/bucket/a%20b?b=2&a=1"};
  engine::SigV4Trace trace;
  ASSERT_TRUE(engine::SignV4(request, {"AK", "SK", "TOKEN"}, {"eu-west-1", "s3"}, At(2026, 12, 29), &trace));
  EXPECT_EQ(HeaderOf(request, "x-amz-security-token"), "TOKEN");
  EXPECT_EQ(HeaderOf(request, "Host"), "127.0.0.1:4568");
  EXPECT_NE(trace.canonicalRequest.find("\n/bucket/a%20b\na=1&b=2\n"), std::string::npos) << trace.canonicalRequest;
  EXPECT_NE(trace.canonicalRequest.find("host;x-amz-content-sha256;x-amz-date;x-amz-security-token\n"), std::string::npos);
  // Signing again replaces the signature rather than adding a second one.
  ASSERT_TRUE(engine::SignV4(request, {"AK", "SK", "TOKEN"}, {"eu-west-1", "s3"}, At(2026, 12, 30)));
  int authorizations = 0;
  for (const auto& h : request.headers) authorizations += h.first == "Authorization";
  EXPECT_EQ(authorizations, 1);
}

}  // namespace
