#include "webengine_teste.h"

#include "support/espera_eventos.h"
#include "ui/busca/motor_navegador.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QWebEngineView>
#include <optional>

// The engine's library is not built with our sanitizers: its own new/delete pairs look
// mismatched to them and its process-wide caches look leaked at exit, so do the font caches it
// fills through fontconfig (whose frames do not lead back to it).
extern "C" const char* __asan_default_options() {
    return "new_delete_type_mismatch=0";
}
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt6WebEngineCore.so\nleak:libfontconfig.so\n";
}

namespace travenix::teste {

void PreparaWebEngine() {
    PreparaMotorNavegador();
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
}

namespace {

QString Sonda() {
    // A helper process that is not there stops the program at the first browser: look first.
    QString processo = qEnvironmentVariable("QTWEBENGINEPROCESS_PATH");
    if (processo.isEmpty())
        processo = QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) +
                   QStringLiteral("/QtWebEngineProcess");
    if (!QFileInfo(processo).isExecutable())
        return QStringLiteral("Qt WebEngine: falta o processo auxiliar ") + processo;
    PreparaWebEngine();
    QWebEngineView navegador;
    std::optional<bool> carregou;
    QObject::connect(&navegador, &QWebEngineView::loadFinished,
                     [&carregou](bool ok) { carregou = ok; });
    navegador.setHtml(QStringLiteral("<html><head><title>sonda</title></head></html>"));
    if (!EsperaAte([&carregou] { return carregou.has_value(); }, 30000))
        return QStringLiteral("Qt WebEngine não carregou uma página em 30 s");
    if (!*carregou)
        return QStringLiteral("Qt WebEngine falhou ao carregar uma página local");
    return {};
}

} // namespace

QString MotivoSemWebEngine() {
    static const QString motivo = Sonda();
    return motivo;
}

} // namespace travenix::teste
