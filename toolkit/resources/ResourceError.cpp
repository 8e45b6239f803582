#include "toolkit/resources/ResourceError.h"

#include <fstream>
#include <sstream>

namespace tk {

std::string readResourceFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ResourceError(path, 0, "cannot open the file");
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace tk
