#pragma once

// The lesson archive's verbs on the command line, answered without the window:
//
//   --lessons                       every lesson, newest first, one tab-separated line each
//   --export-lesson ID --to DIR     its transcript (RTF, HTML, text), attendance and report
//   --search TEXT                   every transcript line that holds the words
//   --attendance COURSE --to FILE [--from DATE] [--until DATE]   the term's attendance as CSV
//   --forget-lesson ID              removes the lesson completely
//
// They read the archive where the program keeps it, found from --config as the program finds
// it. Exit status 0 on success, 1 when a search finds nothing, 2 on any error (an unknown
// lesson, an archive that cannot be read, a wrong argument), said on standard error.

#include "session/CommandLine.h"

#include <optional>

// Call before the application object is made. Nothing when the arguments hold none of the
// verbs (the program then starts as usual); otherwise the verb is answered and its exit status
// returned.
std::optional<int> RunArchiveCommand(int argc, char** argv, const LanguageSetter& useLanguage = {});
