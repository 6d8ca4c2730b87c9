#pragma once

#include <QString>
#include <QStringList>

// The label of the broadcast band that holds the frequency (kHz), or an empty text.
// Fractional frequencies (6010.1) are placed by their numeric value.
const QString &bandLabel(double frequencyKhz);

// The band's place among the labels below (0 for "11 m" ... 15 for "LW"), or -1.
int bandIndex(double frequencyKhz);

// The heading of the transmissions outside every band, "Other", comes after "LW": its place.
int otherBandIndex();
// The label at a place, "Other" included.
const QString &bandLabelAt(int index);

// The sixteen labels from the shortest wavelength down to long wave.
QStringList bandLabels();
