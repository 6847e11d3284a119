/*
 * Keeps colour records as ordinary kernel attributes, so they are cloned and freed with the entity
 * that carries them. Attaching appends without looking for an earlier record, so one entity can
 * hold several and lookup goes by order of attachment.
 */
#include "platform/kernel/HQxFFColorUtil.h"

#include "platform/kernel/PYxSaveText.h"
#include "platform/kernel/PYxTopologyWalk.h"
#include "platform/standin/Controls.h"

std::string HQxFFColorAttrib::SaveText() const {
  return "ff-colour " + std::to_string(m_data.colorType) + " " +
         pyx::detail::Quote(standin::detail::Narrow(m_data.styleName)) + " " +
         pyx::detail::Quote(standin::detail::Narrow(m_data.featureId)) + " " + (m_data.isFace ? "face" : "edge");
}

bool HQxFFColorUtil::AttachFFColorAttrib(const PYxENTITY& entity, int colorType, const std::wstring& styleName,
                                         const std::wstring& featureId, bool isFace) {
  if (!entity) return false;
  entity->add_attribute(std::make_unique<HQxFFColorAttrib>(HQxFFColorData{colorType, styleName, featureId, isFace}));
  return true;
}

bool HQxFFColorUtil::StripFFColorAttrib(const PYxBODY& body) {
  if (!body) return false;
  for (FACE* face : pyx::get_all_faces(body)) face->remove_attributes<HQxFFColorAttrib>();
  return true;
}

bool HQxFFColorUtil::GetFFColorData(const PYxENTITY& entity, int kind, HQxFFColorData& data) {
  if (!entity) return false;
  for (const HQxFFColorAttrib* attribute : entity->attributes_of<HQxFFColorAttrib>()) {
    // Kind 0 takes whatever comes first: with types 2 and 5 attached in that order, 0 gives 2
    // while 5 skips to the second. With no match, data stays as the caller passed it.
    if (kind != 0 && attribute->data().colorType != kind) continue;
    data = attribute->data();
    return true;
  }
  return false;
}
