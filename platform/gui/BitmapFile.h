#pragma once
// Saving a picture as a bitmap file, as the platform's bitmap pictures do.
#include <QImage>
#include <QString>

namespace gui {

// The file extension the platform registers for bitmap pictures.
inline constexpr const char* BitmapExtension = "bmp";

// True when a file (not a folder) of that name exists.
bool FileExists(const QString& fileName);

// Writes the picture as a 24-bit BMP file, whatever the name's extension. The
// file is created exclusively: when anything of that name exists at that moment
// (a link included), rtl::EFCreateError is raised and nothing is touched, so an
// existing file is never overwritten. A failing write raises rtl::EWriteError
// and removes the part written. A picture without pixels writes nothing.
void SaveBitmapFile(const QImage& picture, const QString& fileName);

} // namespace gui
