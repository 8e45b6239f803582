// A basic suite over an in-test table of suites, counting every call.
#pragma once

#include "lmsdk/LMBasicSuite.h"

#include <map>
#include <set>
#include <string>
#include <vector>

struct FakeBasic {
    std::set<std::string> missing;  // acquisitions of these fail
    std::map<std::string, int> held;  // acquired minus released
    std::vector<std::string> log;  // "+name" and "-name" in call order
    bool allocationFails = false;
    int liveBlocks = 0;

    static FakeBasic& get();
    static const LMBasicSuite* suite();
    void reset() { *this = FakeBasic{}; }
};
