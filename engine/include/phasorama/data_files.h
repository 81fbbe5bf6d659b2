// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The names of the files the program reads from its data folder, here alone: the diagrams of
// the kinds, the two evaluation pictures and the help texts. The build writes the list of them
// from this file and the kind table for the install check (data_files.txt in the build folder);
// keep each name a plain string literal on the line of its constant.
#pragma once

#include "phasorama/kinds.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace phasorama {

// The diagram of a kind is kDiagramFolder + "/" + its picture name + kDiagramExtension.
inline constexpr std::string_view kDiagramFolder = "circuits";
inline constexpr std::string_view kDiagramExtension = ".jpg";

// Shown after a check: every box and the phase relation right, or not.
inline constexpr std::string_view kRightPicture = "correct.png";
inline constexpr std::string_view kWrongPicture = "false.png";

enum class HelpTopic : std::uint8_t { Electronics, Program };

// A help text is its stem + kHelpExtension in English, and its stem + "_" + the language's
// code + kHelpExtension in each language the program has a catalogue for.
inline constexpr std::string_view kElectronicsHelp = "help1";
inline constexpr std::string_view kProgramHelp = "help2";
inline constexpr std::string_view kHelpExtension = ".txt";

// Relative to the data folder, with "/" as separator: "circuits/RL.jpg".
std::string DiagramFile(CircuitKind kind);
// Relative to the working directory: "./" + DiagramFile(kind).
std::string DiagramPath(CircuitKind kind);

std::string_view EvaluationPicture(bool allRight);

// The English text for an empty language code.
std::string HelpFile(HelpTopic topic, std::string_view language);

// Every file above, relative to the data folder: the diagrams in kind order, the pictures, then
// each help text in English and in each of the languages, given by their codes ("de").
std::vector<std::string> DataFiles(const std::vector<std::string>& languages);

} // namespace phasorama
