// export-icons: writes the program's icon as the files a desktop installation
// needs, drawn by the same code as the window icon so the two always agree.
//   export-icons <scalable.svg> <48x48.png>

#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QString>
#include <cstdio>

#include "ui/widgets/Artwork.h"

namespace {
constexpr int kPngSide = 48;

bool writeSvg(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(birth::applicationIconSvg()) != -1 && file.flush();
}

bool writePng(const QString& path)
{
    return birth::applicationIcon().pixmap(kPngSide, kPngSide).save(path, "PNG");
}
} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fputs("usage: export-icons <scalable.svg> <48x48.png>\n", stderr);
        return 2;
    }
    const QString svgPath = QString::fromLocal8Bit(argv[1]);
    const QString pngPath = QString::fromLocal8Bit(argv[2]);
    if (!writeSvg(svgPath)) {
        std::fprintf(stderr, "export-icons: cannot write %s\n", argv[1]);
        return 1;
    }
    if (!writePng(pngPath)) {
        std::fprintf(stderr, "export-icons: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
