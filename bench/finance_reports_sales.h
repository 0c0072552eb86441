#pragma once
// The sales detail, per-customer, profit-and-loss, cash and chart reports' part of
// bench_finance_reports: fills its sales, cash rows and expenses through the floor's connection,
// times each report over a year beside the floor and prints its table. Returns the number of
// targets not met.
#include "support/BenchSupport.h"

int laporanPenjualanKas(bench::Mentah &lantai);
