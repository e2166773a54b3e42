#pragma once
#include "tests/support/TraceCapture.h"

using TraceCapture = pellowin::testing::TraceCapture;
