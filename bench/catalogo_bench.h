#pragma once

// The large demo catalogue the benchmarks share: generated once into TRAVENIX_DEMO_BENCH_DIR
// (default /tmp/travenix-demo-bench) at TRAVENIX_DEMO_BENCH_SCALE (default 50), and generated
// again when the scale or the generator's output form changed. Needs a QGuiApplication (the
// generator draws pictures).
#include "gerador_demo.h"

#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <cstdio>
#include <cstdlib>

namespace travenix::bench {

inline QString Ambiente(const char* nome, const char* padrao) {
    const char* valor = std::getenv(nome);
    return QString::fromLocal8Bit(valor && *valor ? valor : padrao);
}

// Raised whenever the generator writes its folder in another form, so an old one is replaced.
inline constexpr int FormaCatalogoBench = 2;

// The folder holding "files/" (the installed catalogue) at the asked scale.
inline QString CatalogoBench() {
    const QString pasta = Ambiente("TRAVENIX_DEMO_BENCH_DIR", "/tmp/travenix-demo-bench");
    const int escala = Ambiente("TRAVENIX_DEMO_BENCH_SCALE", "50").toInt();
    const QByteArray marcaEsperada =
        QByteArray::number(escala) + " forma " + QByteArray::number(FormaCatalogoBench);
    QFile marca(pasta + QStringLiteral("/escala.txt"));
    const bool pronto =
        marca.open(QIODevice::ReadOnly) && marca.readAll().trimmed() == marcaEsperada;
    marca.close();
    if (!pronto) {
        QElapsedTimer relogio;
        relogio.start();
        const auto r = GeraDemo(pasta, QStringLiteral(TRAVENIX_DEMO_TEXTOS), escala);
        std::fprintf(stderr,
                     "escala %d gerada em %.1f s: %d montadoras, %d modelos, %d sistemas, "
                     "%d associações, %lld falhas; SQL %lld bytes em %d arquivos, banco "
                     "%lld bytes, %d pacotes (%lld bytes)\n",
                     escala, static_cast<double>(relogio.elapsed()) / 1000.0, r.Montadoras,
                     r.Modelos, r.Sistemas, r.Associacoes, static_cast<long long>(r.Falhas),
                     static_cast<long long>(r.BytesSql), r.ArquivosSql,
                     static_cast<long long>(r.BytesBanco), r.Pacotes,
                     static_cast<long long>(r.BytesPacotes));
        marca.open(QIODevice::WriteOnly | QIODevice::Truncate);
        marca.write(marcaEsperada);
    }
    return pasta;
}

} // namespace travenix::bench
