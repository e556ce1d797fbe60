#include "common/falha.h"
#include "settings/json_ini.h"
#include "support/qt_gtest.h"

#include "json/json_lib.h"
#include "json/mutacao_json.h"
#include <gtest/gtest.h>

using namespace travenix;

namespace {

// A damaged settings text gives a store, no store, or Falha: never a crash, and whatever
// store comes out can be read and written back.
TEST(StoreMutadoTest, DamagedFilesNeverCrash) {
    TClass_JsonIni ini;
    ini.AddString("EQUIPAMENTO", "PORTA_USB", "/dev/ttyUSB0");
    ini.AddString("PASTAS", "TEMP", "C:\\temp\\x");
    ini.AddBoolean("NAVBAR", "VISIVEL", true);
    ini.AddInteger("NUMEROS", "N", 42);
    const QByteArray valida = TJsonLib::ConvertObjToJsonStr(ini.ParaJson()).toUtf8();

    teste::TMutadorJson mutador(4242);
    for (int i = 0; i < 1000; ++i) {
        // What Carrega does after reading the file: only JSON objects become stores.
        const QJsonValue json =
            TJsonLib::ConvertJsonStrToObj(QString::fromUtf8(mutador.Muta(valida)));
        if (!json.isObject())
            continue;
        try {
            TClass_JsonIni lido = TClass_JsonIni::DeJson(json);
            lido.AddString("EQUIPAMENTO", "NR_SERIE", "55");
            EXPECT_EQ(lido.ReadString("EQUIPAMENTO", "NR_SERIE"), "55");
            (void)lido.ReadBoolean("NAVBAR", "VISIVEL", false);
            (void)lido.ReadUInt64("NUMEROS", "N", 0);
            EXPECT_EQ(TClass_JsonIni::DeJson(lido.ParaJson()).ParaJson(), lido.ParaJson());
        } catch (const Falha&) {
        }
    }
}

} // namespace
