/*
 * Builds one message window per request, fills in its kind, log line, text and screen title, and
 * returns the window's answer.
 */
#include "App.Lib.Message.Display.h"

TMessageDisplay::~TMessageDisplay() = default;

int TMessageDisplay::Show(const TMessageRequest &request)
{
    std::unique_ptr<TFormMessage> window = TFormMessage::New();
    if (request.IsInitializateApp)
        window->IsInitializateApp();
    return window->MessageType(request.Kind)
        .FileLog(request.FileLog)
        .Message(request.Text)
        .TitleForm(request.TitleForm)
        .Execute();
}
