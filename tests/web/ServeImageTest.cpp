// Pictures the nodes name, served to the page by name from the host's picture library.
#include "ServeProcess.h"

#include <gtest/gtest.h>

namespace lumarch::test {
namespace {

TEST(ServeImage, AnswersTheLibrarysSvgForANameAndNothingElse)
{
    ServeProcess serve;
    auto client = serve.client();

    // A symbolic name maps through the library's table; a file's own name is found too.
    for (const char* name : {"NoneSmallIcon", "SP_CMYKColor_Xs_N", "SP_CMYKColor_Xs_N.svg"}) {
        auto res = client.Get(std::string("/api/image?name=") + name, serve.headers());
        ASSERT_TRUE(res) << name;
        EXPECT_EQ(res->status, 200) << name << ": " << res->body;
        EXPECT_EQ(res->get_header_value("Content-Type"), "image/svg+xml") << name;
        EXPECT_NE(res->get_header_value("Cache-Control").find("max-age="), std::string::npos) << name;
        EXPECT_NE(res->body.find("<svg"), std::string::npos) << name;
    }

    struct Refused {
        std::string query;
        int status;
    };
    const std::vector<Refused> refused = {
        {"name=NoSuchPictureAnywhere", 404},
        {"name=..%2Fresources%2Fidtable.txt", 400},
        {"name=icons%2FSP_CMYKColor_Xs_N", 400},
        {"name=..", 400},
        {"name=", 400},
        {"", 400},
    };
    for (auto& [query, status] : refused) {
        auto res = client.Get("/api/image?" + query, serve.headers());
        ASSERT_TRUE(res) << query;
        EXPECT_EQ(res->status, status) << query << ": " << res->body;
        EXPECT_EQ(parse(res->body)["error"].IsString(), true) << query;
        EXPECT_EQ(res->get_header_value("Cache-Control"), "no-store") << query;
    }

    // Like every API path, a picture needs the token.
    auto anonymous = serve.client().Get("/api/image?name=NoneSmallIcon");
    ASSERT_TRUE(anonymous);
    EXPECT_EQ(anonymous->status, 403);
    EXPECT_EQ(anonymous->body.find("<svg"), std::string::npos);
}

}  // namespace
}  // namespace lumarch::test
