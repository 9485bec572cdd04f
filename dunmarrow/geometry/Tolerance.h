#pragma once
// The tolerance the engine compares depths, levels and values with, where a
// rule gives none of its own.
constexpr double kEps = 1e-13;
