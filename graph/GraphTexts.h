#pragma once
// The texts Vantro's handlers show (Windows-1252), in one place. Captions and
// hints of the design are in the control tables.

namespace texts {

inline constexpr const char* FirstShowGraph = "First click 'Show graph'";
inline constexpr const char* FileAlreadyExists = "File already exists";
inline constexpr const char* SaveImageTitle = "Save Image";
inline constexpr const char* BitmapFilter = "Bmp files (*.bmp)|*.BMP";
inline constexpr const char* PlotTooLong = "Plot stopped: it took too long";

} // namespace texts
