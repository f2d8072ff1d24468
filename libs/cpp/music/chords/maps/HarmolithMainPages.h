/*
 * Declares six page classes that add nothing to BaseHarmolithMainPage except a constructor and an
 * override of tunings().
 */
#pragma once

#include "music/chords/maps/BaseHarmolithMainPage.h"

namespace QMMusic {

// The chord map pages of the string instruments. Each is tuned to the
// stored tuning of its instrument when built.
class MandolinHarmolithMainPage : public BaseHarmolithMainPage
{
    Q_OBJECT
public:
    // Builds the whole page: adviser, stored tuning and first chord update.
    explicit MandolinHarmolithMainPage(QWidget* parent = nullptr);
    // The tunings that the instrument's adviser class offers, as a map of strings to strings.
    QMap<QString, QString> tunings() const override;
};

class GuitarHarmolithMainPage : public BaseHarmolithMainPage
{
    Q_OBJECT
public:
    // The tuning comes from HarmolithSettingsDialog::guitarTuning(); each page reads its own
    // instrument's tuning.
    explicit GuitarHarmolithMainPage(QWidget* parent = nullptr);
    QMap<QString, QString> tunings() const override;
};

class UkuleleHarmolithMainPage : public BaseHarmolithMainPage
{
    Q_OBJECT
public:
    explicit UkuleleHarmolithMainPage(QWidget* parent = nullptr);
    QMap<QString, QString> tunings() const override;
};

class BassHarmolithMainPage : public BaseHarmolithMainPage
{
    Q_OBJECT
public:
    explicit BassHarmolithMainPage(QWidget* parent = nullptr);
    QMap<QString, QString> tunings() const override;
};

class BalalaikaHarmolithMainPage : public BaseHarmolithMainPage
{
    Q_OBJECT
public:
    explicit BalalaikaHarmolithMainPage(QWidget* parent = nullptr);
    QMap<QString, QString> tunings() const override;
};

class BanjoHarmolithMainPage : public BaseHarmolithMainPage
{
    Q_OBJECT
public:
    explicit BanjoHarmolithMainPage(QWidget* parent = nullptr);
    QMap<QString, QString> tunings() const override;
};

} // namespace QMMusic
