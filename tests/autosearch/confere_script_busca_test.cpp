// The automatic search's script check against the device simulator in process: whether the
// candidate may be probed, and what the device holds afterwards.
#include "autosearch/confere_script_busca.h"
#include "device/integration/tarvik_no_simulador.h"
#include "device/protocol/crc64.h"
#include "support/qt_gtest.h"
#include "support/temp_base.h"
#include "support/zip_teste.h"
#include "update/lista_zip_info.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace travenix::teste {
namespace {

// The package entry's CRC is always that of Atual; Anterior is an older content stored under the
// same name.
const QByteArray Atual = "script 00123 versao 2";
const QByteArray Anterior = "script 00123 versao 1";

struct TCasoScript {
    const char* Caso;
    TType_Equipamento Tipo;
    bool ModoTeste;
    QByteArray Pacote;   // normal mode: the package entry's script (empty: no entry)
    bool Zip;            // the entry's zip is in the zips folder
    QByteArray Local;    // test mode: the .v4 in the test-script folder (empty: none)
    QByteArray NoTarvik; // the device's script before the check (empty: none)
    QString Nome;        // the name the device keeps it under
    // This is the result ConfereScriptBusca is expected to return.
    bool Confere;
    // This is what the device holds under Nome after the check (empty: nothing).
    QByteArray Depois;
};

TEST(ConfereScriptBuscaTest, PassesWhenTheDeviceHoldsTheCurrentScriptUploadingItWhenItDiffers) {
    const QString flx = QStringLiteral("00123.flx");
    const QString v4 = QStringLiteral("00123.v4");
    // As the rows assert, a device script that differs is replaced only on a V4 and only from a
    // source that matches the declared CRC. A package whose content does not match that CRC fails
    // the check. When no usable source exists, the check passes only if the device already holds a
    // script.
    const TCasoScript casos[] = {
        {"same CRC", TarvikV4, false, Atual, true, {}, Atual, flx, true, Atual},
        {"other CRC: uploaded", TarvikV4, false, Atual, true, {}, Anterior, flx, true, Atual},
        {"other CRC on a V3: kept",
         TarvikV3,
         false,
         Atual,
         true,
         {},
         Anterior,
         flx,
         true,
         Anterior},
        {"damaged package",
         TarvikV4,
         false,
         "outro conteúdo",
         true,
         {},
         Anterior,
         flx,
         false,
         Anterior},
        {"zip missing, device holds it",
         TarvikV4,
         false,
         Atual,
         false,
         {},
         Anterior,
         flx,
         true,
         Anterior},
        {"no entry, device holds it",
         TarvikV4,
         false,
         {},
         false,
         {},
         Anterior,
         flx,
         true,
         Anterior},
        {"no entry, device lacks it", TarvikV4, false, {}, false, {}, {}, flx, false, {}},
        {"test script, same CRC", TarvikV4, true, Atual, true, Atual, Atual, v4, true, Atual},
        {"test script, other CRC: uploaded", TarvikV4, true, Atual, true, Atual, Anterior, v4, true,
         Atual},
        {"test mode without the script", TarvikV4, true, Atual, true, {}, {}, flx, false, {}},
        {"test mode, device holds it",
         TarvikV4,
         true,
         {},
         false,
         {},
         Anterior,
         flx,
         true,
         Anterior},
    };
    for (const TCasoScript& c : casos) {
        SCOPED_TRACE(c.Caso);
        TOpcoesSimulador opcoes;
        // The simulator takes the device type as a byte in its options.
        opcoes.TipoEquipamento = static_cast<quint8>(c.Tipo);
        TTarvikNoSimulador dispositivo(opcoes);
        ASSERT_TRUE(dispositivo.Tarvik->LocalizarTarvikNaUSB(QStringLiteral("/dev/ttyUSB0")));
        // Fresh folders are made for each row, so zips and test scripts never carry over between
        // cases.
        QTemporaryDir zips, scripts;
        TLista_ZipInfo lista;
        TDadosVerificacaoScript dados;
        dados.ModoTeste = c.ModoTeste;
        dados.ListaZip = &lista;
        dados.PastaZips = zips.path() + u'/';
        dados.PastaScriptsTeste = scripts.path() + u'/';
        if (!c.Pacote.isEmpty()) {
            TClass_ZipInfo info;
            info.Farquivo = flx;
            // The CRC comes from Atual whatever the zip holds, which is why the "outro conteúdo"
            // package counts as damaged.
            info.Fcrc = QString::number(Crc64(Atual));
            lista.FItens.push_back(info);
            if (c.Zip)
                CriaZip(dados.PastaZips + info.GetZipName(), {{flx, c.Pacote}});
        }
        if (!c.Local.isEmpty())
            GravaArquivo(dados.PastaScriptsTeste + v4, c.Local);
        // The script is stored under the row's Nome: the .flx name in normal mode and the .v4 name
        // in the test-script rows.
        if (!c.NoTarvik.isEmpty())
            dispositivo.Sim.Armazenamento().Grava(c.Nome, c.NoTarvik);
        QStringList avisos;
        // The first callback records each status key shown, the second records its hiding.
        const TAvisosScriptBusca aoMostrar{[&](const QString& chave) { avisos << chave; },
                                           [&] {
                                               avisos << QStringLiteral("EscondeStatus");
                                           }};

        // System 123 matches the "00123" file names; the sleep callback advances the simulator's
        // clock instead of waiting.
        EXPECT_EQ(ConfereScriptBusca(
                      *dispositivo.Tarvik, dados, 123, [&](int ms) { dispositivo.Sim.Avanca(ms); },
                      aoMostrar),
                  c.Confere);
        EXPECT_EQ(dispositivo.Sim.Armazenamento().Le(c.Nome), c.Depois);
        const QStringList gravando = {QStringLiteral("GravandoAtualizacao"),
                                      QStringLiteral("EscondeStatus")};
        // The update notice and its hiding are expected exactly when the device's content changed.
        // For example, "other CRC: uploaded" goes from Anterior to Atual and expects both entries,
        // while "same CRC" expects none.
        EXPECT_EQ(avisos, c.Depois != c.NoTarvik ? gravando : QStringList());
    }
}

} // namespace
} // namespace travenix::teste
