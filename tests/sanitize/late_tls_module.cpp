// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A library with thread-local state, loaded after the start as an image plugin's library is:
// glibc gives its TLS a block of its own on first use, from malloc.
#include <cstdlib>

namespace {

struct State {
    long uses = 0;
    void* held = nullptr;
};

thread_local State state;

} // namespace

// The first call allocates the block; it returns where the block's state lies.
extern "C" void* UseState() {
    ++state.uses;
    return &state;
}

// A heap block that only the thread-local state points to: no leak.
extern "C" void HoldBlock() {
    state.held = std::malloc(33);
}
