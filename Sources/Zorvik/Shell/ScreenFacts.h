#pragma once

#include "Zorvik/Shell/Section.h"

#include <QStringList>

class ContentModel;

/// What the models already know about one screen, a line for each fact. It only reads, and starts no work.
[[nodiscard]] QStringList screenFacts(const ContentModel &content, Section section);
