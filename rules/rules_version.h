#pragma once
// The version of the game's rules. Raise it with every change that alters
// what a tick or a command does (a new rule, another number, another order
// of steps, other arithmetic): a voyage recorded under other rules cannot
// sail the same way again, and says so instead of going wrong. A test keeps
// the hash of a fixed voyage beside each version and fails when the rules
// change without a new one.
constexpr int kRulesVersion = 1;
