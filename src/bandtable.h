#pragma once

#include <QString>
#include <QStringList>

// The label of the broadcast band that holds the frequency (kHz), or an empty text.
// Fractional frequencies (6010.1) are placed by their numeric value.
const QString &bandLabel(double frequencyKhz);

// The sixteen labels from the shortest wavelength down to long wave.
QStringList bandLabels();
