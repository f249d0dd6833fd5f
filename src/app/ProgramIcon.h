#pragma once
#include <QIcon>
#include <filesystem>

// The program's icon: the desktop's installed one when there is one, else the PNGs drawn beside
// the program (icons/<size>/org.quorvanta.Quorvanta.png). The PNGs are read only when a size is
// asked for, so a platform that shows no icon reads none.
QIcon programIcon(const std::filesystem::path& programImages);
