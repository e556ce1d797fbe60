#pragma once

#include <QLabel>

namespace travenix {

// A text label of the dialogs: named for the form dictionaries and tests, aligned as asked,
// and letting clicks through to the panel or button under it.
inline QLabel* CriaLabelTexto(const QString& nome, QWidget* parent, Qt::Alignment alinhamento,
                              bool quebraLinha) {
    auto* label = new QLabel(parent);
    label->setObjectName(nome);
    label->setAlignment(alinhamento);
    label->setWordWrap(quebraLinha);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace travenix
