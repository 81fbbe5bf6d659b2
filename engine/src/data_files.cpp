// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "phasorama/data_files.h"

namespace phasorama {

// Builds the relative names of the data files a program built on this engine needs: circuit
// diagrams, the pictures for a right or wrong evaluation, and help texts per topic and language.
// DataFiles composes its list from DiagramFile and HelpFile, so a change to either naming rule
// also changes the list.
std::string DiagramFile(CircuitKind kind) {
    return std::string(kDiagramFolder) + "/" + std::string(KindPictureName(kind)) +
           std::string(kDiagramExtension);
}

std::string DiagramPath(CircuitKind kind) {
    return "./" + DiagramFile(kind);
}

std::string_view EvaluationPicture(bool allRight) {
    return allRight ? kRightPicture : kWrongPicture;
}

std::string HelpFile(HelpTopic topic, std::string_view language) {
    std::string name(topic == HelpTopic::Electronics ? kElectronicsHelp : kProgramHelp);
    // An empty language gives the plain name without an underscore, which DataFiles lists ahead of
    // the translated ones.
    if (!language.empty()) {
        name += "_" + std::string(language);
    }
    return name + std::string(kHelpExtension);
}

std::vector<std::string> DataFiles(const std::vector<std::string>& languages) {
    std::vector<std::string> files;
    files.reserve(kKindCount + 2 + 2 * (1 + languages.size()));
    for (const CircuitKind kind : kAllKinds) {
        files.push_back(DiagramFile(kind));
    }
    files.emplace_back(kRightPicture);
    files.emplace_back(kWrongPicture);
    for (const HelpTopic topic : {HelpTopic::Electronics, HelpTopic::Program}) {
        files.push_back(HelpFile(topic, {}));
        for (const std::string& language : languages) {
            files.push_back(HelpFile(topic, language));
        }
    }
    return files;
}

} // namespace phasorama
