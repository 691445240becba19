#include "ZorvikPlatform/Http.h"

#include "Support/Network.h"

TEST(Http, GivesAnswersOfAnyStatusAndSaysWhyNoneCame)
{
    const WebServer web(R"({
        "/echo": lambda request: (400, request.headers["X-Note"].encode() + request.body),
        "/cut": lambda request: (200, "half", ("Content-Length", 99), ("Connection", "close")),
        "/slow": lambda request: time.sleep(999)})");
    EXPECT_THAT(
        Http::send({.method = "POST", .url = web.url("/echo"), .headers = {{"X-Note", "a"}}, .body = "b"}).value(),
        FieldsAre(400, "ab"));

    std::stop_source stopped;
    stopped.request_stop();
    EXPECT_EQ(Http::send({.url = web.url("/slow"), .stop = stopped.get_token()}).error(), qt_error_string(ECANCELED));
    EXPECT_EQ(Http::send({.url = web.url("/slow"), .timeout = 50ms}).error(), qt_error_string(ETIMEDOUT));
    EXPECT_FALSE(Http::send({.url = web.url("/cut")}));
    EXPECT_FALSE(Http::send({.url = QUrl("file:///etc/passwd")}));
}

TEST(Http, CredentialsFollowNoRedirectToAnotherOrigin)
{
    // Another port is another origin.
    const WebServer elsewhere(R"({"/end": lambda request: (200, request.headers.get("Authorization", "nobody"))})");
    const WebServer web(QByteArray(R"({
        "/here": lambda request: (307, "", ("Location", base + "/end")),
        "/away": lambda request: (307, "", ("Location", "http://127.0.0.1:ELSEWHERE/end")),
        "/end": lambda request: (200, request.headers.get("Authorization", "nobody"))})")
                            .replace("ELSEWHERE", elsewhere.port().toUtf8()));
    const std::vector<Http::Header> token{{"authorization", "secret"}};
    EXPECT_EQ(Http::send({.url = web.url("/away")}).value().body, "nobody");
    EXPECT_EQ(Http::send({.url = web.url("/here"), .headers = token}).value().body, "secret");
    EXPECT_FALSE(Http::send({.url = web.url("/away"), .headers = token}));
    EXPECT_FALSE(Http::send({.method = "POST", .url = web.url("/away"), .body = "secret"}));
}
