// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the tests find the files that the program reads from its working directory.
#pragma once

#include "phasorama/kinds.h"
#include "phasorama/model.h"

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

namespace phasorama::testing {

inline std::string DataPath(std::string_view relative) {
    return std::string(PHASORAMA_DATA_DIR) + "/" + std::string(relative);
}

// The whole file as bytes, or nothing when it cannot be read.
inline bool ReadBytes(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    bytes = buffer.str();
    return true;
}

} // namespace phasorama::testing

namespace phasorama {

// Names the kind in the listing of parameterised tests instead of dumping its byte.
inline void PrintTo(CircuitKind kind, std::ostream* out) {
    *out << KindName(kind);
}

} // namespace phasorama
