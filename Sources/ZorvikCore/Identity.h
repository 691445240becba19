#pragma once

inline constexpr char applicationIdentifier[] = "com.zorvik.mac";
