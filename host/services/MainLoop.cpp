#include "services/MainLoop.h"

#include <map>

namespace lumarch::host {
namespace {

std::map<int, std::function<void()>>& handlers()
{
    static std::map<int, std::function<void()>> h;
    return h;
}
int gNextId = 1;
bool gTurning = false;

}  // namespace

int addLoopHandler(std::function<void()> handler)
{
    int id = gNextId++;
    handlers().emplace(id, std::move(handler));
    return id;
}

void removeLoopHandler(int id) { handlers().erase(id); }

void turnMainLoop()
{
    // A handler that delivers a notification may reach code that turns the loop again.
    if (gTurning) return;
    struct Turning {
        Turning() { gTurning = true; }
        ~Turning() { gTurning = false; }
    } turning;
    std::map<int, std::function<void()>> copy = handlers();
    for (auto& [id, handler] : copy)
        if (handlers().count(id)) handler();
}

}  // namespace lumarch::host
