/*
 * Defines the program-wide globals with their start values, and ResetProgramState, which puts them
 * back. The engine is built over references to the two user lists, so it is made after them and
 * must be gone before they are replaced.
 */
#include "calculator/ProgramState.h"

#include <algorithm>
#include <iterator>

TF_Quelvo* F_Quelvo = nullptr;
double result = 0;
// Definition order is creation order: the engine refers to the two lists.
std::unique_ptr<List2<double>> userVar = std::make_unique<List2<double>>();
std::unique_ptr<List2<AnsiString>> userFunc = std::make_unique<List2<AnsiString>>();
std::unique_ptr<InToPostfix> inoutfix = std::make_unique<InToPostfix>(*userVar, *userFunc);
std::unique_ptr<List2<std::int16_t>> lines = std::make_unique<List2<std::int16_t>>();
std::int32_t linesPos = 0;
std::int32_t MARGIN = 0;
char separator = ' ';
bool zoomSaved = false;
std::int32_t zoomLevel = 0;
ZoomRecord zoomControlValues[zoomRecords] = {};
std::int32_t zoomWindowWidth = 0;
std::int32_t zoomWindowHeight = 0;

void ResetProgramState() {
    // Freed before the lists it refers to are replaced, then rebuilt over the new ones.
    inoutfix.reset();
    userVar = std::make_unique<List2<double>>();
    userFunc = std::make_unique<List2<AnsiString>>();
    inoutfix = std::make_unique<InToPostfix>(*userVar, *userFunc);
    lines = std::make_unique<List2<std::int16_t>>();
    result = 0;
    linesPos = 0;
    MARGIN = 0;
    separator = ' ';
    zoomSaved = false;
    zoomLevel = 0;
    // All 40 zoom records go back to zero along with zoomSaved, so sizes are recorded afresh.
    std::fill(std::begin(zoomControlValues), std::end(zoomControlValues), ZoomRecord{});
    zoomWindowWidth = 0;
    zoomWindowHeight = 0;
}
