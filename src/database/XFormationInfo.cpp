/*
 * Tells fly-away formations from the rest; an unset type is not fly-away.
 */
#include "database/XFormationInfo.h"

XFormationInfo::XFormationInfo() = default;

bool XFormationInfo::IsFlyAway() const { return m_formationType == FORMATION_TYPE::FLYAWAY; }
