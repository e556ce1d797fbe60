#pragma once

#include "common/eventos.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace travenix {

struct TTelefoneTela;

// One phone of the company page: country code, area code and number, and the delete button.
// A shown frame stands for an active phone; the delete button hides it (phone removed).
class TframeTelefone : public QWidget {
    Q_OBJECT
public:
    TframeTelefone(const QString& nome, QWidget* parent);

    void Mostra(const TTelefoneTela& telefone);
    TTelefoneTela Le() const;
    void FocoDDD();
    // The delete button (after the frame hid itself).
    void SetEvent_Delete(TNotifyEvent evento) { FEvent_Delete = std::move(evento); }
    // An edit of the frame took the focus.
    void SetEvent_Focus(TNotifyEvent evento) { FEvent_Focus = std::move(evento); }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QLineEdit* edtDDI;
    QLineEdit* edtDDD;
    QLineEdit* edtTelefone;
    QPushButton* btnApagar;
    TNotifyEvent FEvent_Delete;
    TNotifyEvent FEvent_Focus;
};

} // namespace travenix
