#pragma once
// A voyage file's logbook trace with the route of the ghost it raced drawn
// beside it: a file's ghost as traceVoyageFile finds it, and the captain's
// sailed again from the race's own start on its own sea, as the race sailed
// it. What the logbook window shows and `sorvane-chart --log-png` draws.
#include "storage/voyage_trace.h"

VoyageTrace traceRaceFile(const QString &path, std::shared_ptr<const ImageList> pictures);
