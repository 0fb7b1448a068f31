#pragma once
#include <string>

#include "engine/core/Assets.h"

namespace skills_test {

// What reading `json` as a T of asset file `file` refuses, or "" when it is taken.
template <class T>
std::string ReadError(const char* json, const char* file) {
    T asset;
    eng::Json parsed = eng::Json::parse(json);
    try {
        T::Read(asset, eng::AssetReader(parsed, file));
    } catch (const eng::AssetError& e) {
        return e.what();
    }
    return "";
}

}  // namespace skills_test
