#include "Commands.h"

namespace swatchbook {

// What each format can do: read (dump, convert, show, nearest), write
// (convert or show) and detect (recognised by content).
int Formats(const Report& report)
{
    report.Json(R"({"formats":[)"
                R"({"name":"exchange","extensions":[".cse"],"read":true,"write":true,"detect":true},)"
                R"({"name":"colorbook","extensions":[".vcb"],"read":true,"write":false,"detect":true},)"
                R"({"name":"xml","extensions":[".xml"],"read":true,"write":false,"detect":true},)"
                R"({"name":"gpl","extensions":[".gpl"],"read":true,"write":true,"detect":true},)"
                R"({"name":"json","extensions":[".json"],"read":false,"write":true,"detect":false},)"
                R"({"name":"css","extensions":[".css"],"read":false,"write":true,"detect":false},)"
                R"({"name":"svg","extensions":[".svg"],"read":false,"write":true,"detect":false},)"
                R"({"name":"png","extensions":[".png"],"read":false,"write":true,"detect":false}]})");
    return Exit::Ok;
}

}  // namespace swatchbook
