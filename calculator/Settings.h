#pragma once
// The settings file as the window uses it: Save writes it (B_saveClick), the
// start-up reads it.

// Reads INIFILE into userVar, userFunc and the history, applying each zoom
// level as it is read; false, with nothing read, when the file cannot be
// opened or is not a regular file. Raises EConvertError for a zoom value that
// is not an integer. When the reading ends at an error or passes over a line,
// or a regular file of that name cannot be opened for reading, the first Save
// keeps the file as it is beside the new one.
bool ReadInifile();
