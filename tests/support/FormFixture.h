#pragma once
// A main window started on book files written for the test, shown offscreen.

#include <QByteArray>
#include <memory>
#include <optional>

#include "BookFixture.h"
#include "QtPrinters.h"
#include "ScriptedDialogs.h"
#include "app/TForm1.h"

namespace birth::testing {

// Eight entries over two books with the odd spellings the program must cope with.
QByteArray smallBook1();
QByteArray smallBook2();

class FormFixture {
public:
    FormFixture(const std::optional<QByteArray>& book1 = smallBook1(),
                const std::optional<QByteArray>& book2 = smallBook2());
    ~FormFixture();

    ScriptedDialogs dialogs;
    TForm1& form() { return *m_form; }
    bool started() const { return m_form->booksLoaded(); }

private:
    BookFolder m_folder;
    std::unique_ptr<TForm1> m_form;
};

} // namespace birth::testing
