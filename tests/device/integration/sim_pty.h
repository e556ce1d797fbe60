#pragma once

#include "processo_tarvik_sim.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace travenix::teste {

// A tarvik-sim program on a pty link in a folder of its own, holding the scenario of
// system 123.
class SimPty : public ::testing::Test {
protected:
    QString Inicia(const QStringList& extras = {}) {
        FLink = FPasta.filePath(QStringLiteral("tarvik"));
        return FSim.Inicia(
            FLink, QStringList{"--arquivo",
                               QStringLiteral(TRAVENIX_SOURCE_DIR "/data/scenarios/00123.flx")} +
                       extras);
    }

    QTemporaryDir FPasta;
    QString FLink;
    TProcessoTarvikSim FSim{QStringLiteral(TARVIK_SIM_EXE)};
};

} // namespace travenix::teste
