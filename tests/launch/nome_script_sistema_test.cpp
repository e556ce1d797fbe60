// The script name of a system, decided before the device is asked anything.
#include "launch/nome_script_sistema.h"
#include "support/qt_gtest.h"
#include "support/temp_base.h"
#include "update/lista_zip_info.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace travenix;
using namespace travenix::teste;

namespace {

// Each system's name comes from the first source that has it. A file in the test folder counts
// only in test mode. Otherwise the package list entry is used, and failing both, the number padded
// to five digits plus ".flx". A TarvikV3 always gets ".app", even when the list holds "00700.flx".
TEST(NomeScriptSistema, PicksTheNameByEntryTestFolderAndDevice) {
    QTemporaryDir pasta;
    const QString pastaTeste = pasta.path() + u'/';
    // Only system 456 has a test-folder file, so test mode changes the answer for 456 alone. The
    // cases for 123 and 789 fall through to the list or the default.
    GravaArquivo(pastaTeste + QStringLiteral("00456.v4"), "v4");
    TLista_ZipInfo lista;
    // List entries for systems 123 and 700 only; system 789 is absent, so it checks the default
    // name.
    for (const char* arquivo : {"00123.flx", "00700.flx"}) {
        TClass_ZipInfo info;
        info.Farquivo = QString::fromLatin1(arquivo);
        lista.FItens.push_back(info);
    }

    const struct {
        quint32 Sistema;
        TType_Equipamento Tipo;
        bool ModoTeste;
        QString Nome;
    } casos[] = {
        {123, TarvikV4, false, "00123.flx"}, {123, TarvikV4, true, "00123.flx"},
        {456, TarvikV4, true, "00456.v4"},   {789, TarvikV4, true, "00789.flx"},
        {789, TarvikV4, false, "00789.flx"}, {700, TarvikV3, false, "00700.app"},
        {700, TarvikV3, true, "00700.app"},  {700, TarvikV4, false, "00700.flx"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Sistema);
        EXPECT_EQ(NomeScriptSistema(caso.Sistema, caso.Tipo, &lista, caso.ModoTeste, pastaTeste),
                  caso.Nome);
    }
    // With a null package list, system 123 still gets the default "00123.flx".
    EXPECT_EQ(NomeScriptSistema(123, TarvikV4, nullptr, false, pastaTeste), "00123.flx");
}

} // namespace
