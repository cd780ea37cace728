#pragma once
// The heavy plots through Vantro's windows, registered with the benchmark
// library before it runs.
void RegisterHeavyPlots();
