// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked into every program of the sanitizer build; ASAN_OPTIONS still overrides it.
//
// GCC 12's AddressSanitizer follows each thread's dynamic TLS, the blocks glibc allocates for a
// library loaded after the start (the JPEG library behind Qt's JPEG plugin, for the diagrams),
// by watching __tls_get_addr. Where glibc's malloc'd block starts 16 bytes into a page it takes
// the block for one of glibc 2.19 and reads a "header" before it: a start and size out of the
// allocator's own chunk header. LeakSanitizer then walks that range at exit and its tracer dies
// of a segmentation fault, so the run fails without checking for leaks at all; which run does
// depends only on where the allocations fall. Without the watching LeakSanitizer still walks
// those blocks, as the heap chunks they are (tests/sanitize shows both: a planted leak is
// reported, a block held only by a late library's thread_local is not).
extern "C" const char* __asan_default_options();

extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
