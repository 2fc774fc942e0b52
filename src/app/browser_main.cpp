// cnyplay in a browser page. A page has no command line, so the game starts as a plain run
// would: in the start menu, in a portrait view. The page's address may name the question file
// CS_GameVertical downloads (cnyplay.html?questions=URL), as --questions-url does on a desktop; the
// browser's language stands for the locale, and ?date=YYYY-MM-DD opens the game as on that day,
// as --date does.
#include "app/browser_run.h"
#include "boards/calendar_date.h"
#include "platform/backend/web/page_address.h"

int main() {
    cny::app::Options options;
    options.questionsUrl = cny::web::PageQueryParameter("questions");
    options.locale = cny::web::BrowserLanguage();
    const std::string date = cny::web::PageQueryParameter("date");
    if (CalendarDate::Parse(date)) {
        options.date = date;
    }
    return cny::app::RunInBrowser(options);
}
