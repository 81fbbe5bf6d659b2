// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// LeakSanitizer beside a late library's dynamic TLS block that starts 16 bytes into a page,
// where GCC 12's sanitizer misreads the block's extent: the leak check must still run to its
// end, report a planted leak and nothing else.
//
//   leak_check_test MODULE [plant]
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>
#include <vector>

namespace {

constexpr std::uintptr_t kPage = 4096;
// Where the misreading happens: the block 16 bytes into a page.
constexpr std::uintptr_t kMisreadOffset = 16;

void* volatile planted = nullptr;

[[gnu::noinline]] void PlantLeak() {
    planted = std::malloc(7);
    planted = nullptr;
}

std::uintptr_t PageOffset(const void* address) {
    return reinterpret_cast<std::uintptr_t>(address) % kPage;
}

} // namespace

int main(int argc, char* argv[]) {
    const std::span<char*> arguments(argv, static_cast<std::size_t>(argc));
    if (arguments.size() < 2) {
        std::fputs("usage: leak_check_test MODULE [plant]\n", stderr);
        return 2;
    }
    void* const module = dlopen(arguments[1], RTLD_NOW);
    if (module == nullptr) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    using Call = void* (*)();
    using Hold = void (*)();
    const auto useState = reinterpret_cast<Call>(dlsym(module, "UseState"));
    const auto holdBlock = reinterpret_cast<Hold>(dlsym(module, "HoldBlock"));
    if (useState == nullptr || holdBlock == nullptr) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    // Small blocks of the TLS block's size come one after the other: once one ends a page,
    // the next, the TLS block, starts 16 bytes into the following one.
    std::vector<void*> filling;
    filling.reserve(1000);
    while (filling.size() < 1000) {
        filling.push_back(std::malloc(sizeof(void*) * 2));
        if (PageOffset(filling.back()) == kPage - kMisreadOffset) {
            break;
        }
    }
    const void* const block = useState();
    for (void* const chunk : filling) {
        std::free(chunk);
    }
    if (PageOffset(block) != kMisreadOffset) {
        std::fprintf(stderr, "the TLS block lies %zu bytes into its page, not %zu: no test\n",
                     static_cast<std::size_t>(PageOffset(block)),
                     static_cast<std::size_t>(kMisreadOffset));
        return 2;
    }
    holdBlock();
    if (arguments.size() > 2 && std::string_view(arguments[2]) == "plant") {
        PlantLeak();
    }
    return 0;
}
