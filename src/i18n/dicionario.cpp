/*
 * Holds the program's one main dictionary, the optional form dictionary and the current language
 * in a single static state. Traduz looks a key up in that state. Until Inicializa loads a file,
 * and again after Finaliza, every key comes back unchanged.
 */
#include "i18n/dicionario.h"

#include <QFileInfo>
#include <memory>

namespace travenix {

namespace {

struct EstadoDicionario {
    std::unique_ptr<TDicionarioBase> Principal;
    std::unique_ptr<TDicionarioBase> Form;
    QString Idioma;
};

// Function-local static, built on first use rather than at program start.
EstadoDicionario& Estado() {
    static EstadoDicionario estado;
    return estado;
}

} // namespace

void TDicionario::Inicializa(const QString& FileName, const QString& ChaveIdioma) {
    if (!QFileInfo::exists(FileName))
        return;
    // The dictionary is built before the state is touched, so a Falha from reading the file leaves
    // the previous dictionary and language in place.
    auto novo = std::make_unique<TDicionarioBase>(FileName);
    EstadoDicionario& estado = Estado();
    estado.Idioma = ChaveIdioma;
    if (estado.Idioma.isEmpty() && !novo->Idiomas().isEmpty())
        estado.Idioma = novo->Idiomas().first().first;
    estado.Principal = std::move(novo);
}

void TDicionario::InicializaForm(const QString& FileName) {
    if (QFileInfo::exists(FileName))
        Estado().Form = std::make_unique<TDicionarioBase>(FileName);
}

void TDicionario::DefineIdioma(const QString& ChaveIdioma) {
    if (Estado().Principal)
        Estado().Idioma = ChaveIdioma;
}

QString TDicionario::Traduz(const QString& ChaveTraducao, const QString& ChaveIdioma) {
    const EstadoDicionario& estado = Estado();
    if (!estado.Principal)
        return ChaveTraducao;
    // Only an explicit language is upper-cased here. The stored one is kept as given, and
    // TDicionarioBase::Traduz upper-cases it anyway.
    const QString idioma = ChaveIdioma.isEmpty() ? estado.Idioma : ChaveIdioma.toUpper();
    if (idioma.isEmpty())
        return ChaveTraducao;
    if (estado.Form) {
        const QString doForm = estado.Form->Traduz(ChaveTraducao, idioma);
        // The form dictionary signals "no text" by returning the key itself, so a form text
        // identical to its key also falls through to the main dictionary.
        if (doForm != ChaveTraducao)
            return doForm;
    }
    return estado.Principal->Traduz(ChaveTraducao, idioma);
}

QString TDicionario::TraduzUpper(const QString& ChaveTraducao, const QString& ChaveIdioma) {
    return Traduz(ChaveTraducao, ChaveIdioma).toUpper();
}

const TDicionarioBase* TDicionario::DicionarioForm() {
    return Estado().Form.get();
}

QString TDicionario::IdiomaAtual() {
    return Estado().Idioma;
}

void TDicionario::Finaliza() {
    Estado().Principal.reset();
    Estado().Form.reset();
    Estado().Idioma.clear();
}

QString Traduz(const QString& ChaveTraducao) {
    return TDicionario::Traduz(ChaveTraducao);
}

QString TraduzUpper(const QString& ChaveTraducao) {
    return TDicionario::TraduzUpper(ChaveTraducao);
}

} // namespace travenix
