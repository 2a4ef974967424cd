#include "FormFixture.h"

#include <QApplication>

namespace birth::testing {

QByteArray smallBook1()
{
    return QByteArrayLiteral(
        "001,1,Smith,John,M,W,\"John Henry Smith\",\"Mary (Jones) Smith\",\"Mill Creek\",Farmer,March,7,1896,"
        "\"Mill Creek\",\"4/12/1896\",\"\"\r\n"
        "001,2,[Adams,Anna,F,W,\"Peter Van Dyke\",(Unknown),\"  Oak Hill  \",Blacksmith,Mar,07,1871*,"
        "\"  Oak Hill \",\"\",\"twin, see line 3\"\r\n"
        "002,1,Brown,\"<b>x</b> & Co\",Female,B,---,\"Ann Brown\",\"Oak Hill\",Miller,,,,\"Oak Hill\",\"\",\"\"\r\n"
        "002,2,\"de Witt\",Carl,x,W,\"Henry de Witt Jr.\",\"Rose de Witt\",Riverside,Clerk,Unknown,Unknown,Unknown,"
        "Riverside,\"\",\"\"\r\n");
}

QByteArray smallBook2()
{
    return QByteArrayLiteral(
        "003,1,Zeller,Emma,F,W,\"Unknown\",\"Unknown\",\"Mill Creek\",Farmer,Feb,29,1892,\"Mill Creek\",\"\",\"\"\r\n"
        "003,2,smith,john,M,W,\"JOHN HENRY SMITH\",\"Mary (Jones) Smith\",\"Mill Creek\",Farmer,Sept,14,19--,"
        "\"Mill Creek\",\"\",\"\"\r\n"
        "010,1,Olsen,\"Bj\xF6rn\",M,W,\"Lars Olsen\",\"Kari Olsen\",Fjord,Fisher,December,31,1899,Fjord,\"\",\"\"\r\n"
        "010,2,Young,Amy,F,W,\"Tom Young\",\"Sue Young\",Riverside,Carter,Jan,1,1983,Riverside,\"\",\"\"\r\n");
}

FormFixture::FormFixture(const std::optional<QByteArray>& book1, const std::optional<QByteArray>& book2)
    : m_folder(book1, book2)
{
    m_form = std::make_unique<TForm1>(dialogs);
    if (m_form->booksLoaded()) {
        m_form->show();
        QApplication::processEvents();
    }
}

FormFixture::~FormFixture()
{
    if (m_form->booksLoaded())
        m_form->close();
}

} // namespace birth::testing
