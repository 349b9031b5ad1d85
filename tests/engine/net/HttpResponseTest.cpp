/*
 * Runs IsSuccess over a table of status codes around its edges: 0 and 400 fail, while 304 and 399
 * still pass.
 */
#include <gtest/gtest.h>

#include "engine/net/HttpResponse.h"

TEST(HttpResponse, SuccessIsAnAnswerBelow400) {
    struct Case {
        long status;
        bool success;
    };
    const Case cases[] = {{0, false}, {200, true}, {304, true}, {399, true}, {400, false}, {404, false}, {500, false}};
    for (const Case& c : cases) {
        HttpResponse response;
        response.status = c.status;
        EXPECT_EQ(response.IsSuccess(), c.success) << c.status;
    }
}
