// The About box: a new one for every opening, gone when it closes.

#include "about/TForm2.h"
#include "app/Dialogs.h"
#include "app/TForm1.h"

namespace birth {

void TForm1::mnuAboutClick()
{
    TForm2 Form2(this);
    m_dialogs.runModal(Form2);
}

} // namespace birth
