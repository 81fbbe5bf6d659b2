// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The circuit diagrams and evaluation pictures: present under the names the program loads,
// decodable, and of a size that the picture boxes show whole.

#include "data_files.h"
#include "phasorama/engine.h"

#include <QColor>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <gtest/gtest.h>

#include <string>

namespace phasorama {
namespace {

using testing::DataPath;

struct Loaded {
    QImage image;
    QByteArray format;
    QString error;
};

Loaded Load(const std::string& path) {
    QImageReader reader(QString::fromStdString(path));
    // The program decides by the file's contents too; a PNG named .jpg must not pass here.
    reader.setDecideFormatFromContent(true);
    Loaded loaded;
    loaded.format = reader.format();
    loaded.image = reader.read();
    loaded.error = reader.errorString();
    return loaded;
}

// The picture box shows a diagram centred and unscaled over the window's own background.
constexpr int kDiagramMaxWidth = 500;
constexpr int kDiagramMaxHeight = 250;
constexpr int kMarkSize = 28;

bool IsWhite(QColor c) {
    return c.red() >= 245 && c.green() >= 245 && c.blue() >= 245;
}

class Diagram : public ::testing::TestWithParam<CircuitKind> {};

TEST_P(Diagram, IsAJpegThatFitsThePictureBox) {
    const CircuitKind kind = GetParam();
    // The same relative path that generation loads from the working directory.
    const std::string path = DataPath(DiagramPath(kind));
    ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(path))) << path;

    const Loaded loaded = Load(path);
    ASSERT_FALSE(loaded.image.isNull()) << path << ": " << loaded.error.toStdString();
    EXPECT_EQ(loaded.format, QByteArray("jpeg")) << path;
    EXPECT_LE(loaded.image.width(), kDiagramMaxWidth) << path;
    EXPECT_LE(loaded.image.height(), kDiagramMaxHeight) << path;
}

TEST_P(Diagram, IsADrawingOnWhite) {
    const QImage image = Load(DataPath(DiagramPath(GetParam()))).image;
    ASSERT_FALSE(image.isNull());
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    for (const auto& [x, y] : {std::pair{0, 0}, {right, 0}, {0, bottom}, {right, bottom}}) {
        EXPECT_TRUE(IsWhite(image.pixelColor(x, y))) << "corner " << x << "," << y;
    }
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).lightness() < 100) {
                ++dark;
            }
        }
    }
    // Wires, symbols and labels; an empty or washed-out render has next to none.
    EXPECT_GT(dark, 1000);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, Diagram, ::testing::ValuesIn(kAllKinds),
                         [](const ::testing::TestParamInfo<CircuitKind>& p) {
                             return std::string(KindPictureName(p.param));
                         });

struct Mark {
    const char* file;
    // Which colour the mark must be mostly of, so that the two cannot be swapped unseen.
    bool green;
};

void PrintTo(const Mark& mark, std::ostream* out) {
    *out << mark.file;
}

class EvaluationPicture : public ::testing::TestWithParam<Mark> {};

TEST_P(EvaluationPicture, IsA28PixelPngOfItsColour) {
    const std::string path = DataPath(GetParam().file);
    const Loaded loaded = Load(path);
    ASSERT_FALSE(loaded.image.isNull()) << path << ": " << loaded.error.toStdString();
    EXPECT_EQ(loaded.format, QByteArray("png")) << path;
    EXPECT_EQ(loaded.image.width(), kMarkSize) << path;
    EXPECT_EQ(loaded.image.height(), kMarkSize) << path;

    long red = 0;
    long green = 0;
    for (int y = 0; y < loaded.image.height(); ++y) {
        for (int x = 0; x < loaded.image.width(); ++x) {
            const QColor c = loaded.image.pixelColor(x, y);
            red += static_cast<long>(c.red()) * c.alpha();
            green += static_cast<long>(c.green()) * c.alpha();
        }
    }
    if (GetParam().green) {
        EXPECT_GT(green, 2 * red) << path;
    } else {
        EXPECT_GT(red, 2 * green) << path;
    }
}

INSTANTIATE_TEST_SUITE_P(RightAndWrong, EvaluationPicture,
                         ::testing::Values(Mark{"correct.png", true}, Mark{"false.png", false}),
                         [](const ::testing::TestParamInfo<Mark>& p) {
                             return p.param.green ? std::string("Correct") : "False";
                         });

} // namespace
} // namespace phasorama
