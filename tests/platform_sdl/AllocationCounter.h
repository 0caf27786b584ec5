#pragma once

// Operator new calls made by this program so far (GL drivers allocate with malloc and are not
// counted). The sanitizer build keeps its own operator new, so nothing is counted there.
long AllocationCount();
bool AllocationCounting();
