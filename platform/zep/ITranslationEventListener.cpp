/*
 * Gives each event type an empty handler, so a listener overrides only what it needs. The handlers
 * ignore their pointer, which is why forward declarations of the event types are enough here.
 */
#include "platform/zep/ITranslationEventListener.h"

namespace ZEP {

ITranslationEventListener::~ITranslationEventListener() = default;
void ITranslationEventListener::OnEvent(const WorkDataEvent*) {}
void ITranslationEventListener::OnEvent(const TranslationEndEvent*) {}
void ITranslationEventListener::OnEvent(const ObjectProcessEvent*) {}
void ITranslationEventListener::OnEvent(const ExceptionEvent*) {}
void ITranslationEventListener::OnEvent(const TranslationCancelledEvent*) {}
void ITranslationEventListener::OnEvent(const TranslationProgressEvent*) {}
void ITranslationEventListener::OnEvent(const TranslationStartEvent*) {}

}  // namespace ZEP
